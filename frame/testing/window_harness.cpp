// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/testing/window_harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "frame/window/qtwindow.h"

namespace calc::testkit {

// Shows a form's real window and drives it with simulated key presses and mouse clicks. Controls
// are looked up by name, and an unknown name throws instead of giving a null widget. The window
// reports errors through a callback that stores the text in lastError, where Click picks it up.
struct WindowHarness::Impl {
    explicit Impl(TForm& form)
        : window(form, [this](QWidget*, const QString&, const QString& text) { lastError = text.toStdString(); }) {}
    QWidget* Widget(std::string_view name) const {
        QWidget* widget = window.Control(Q(name));
        if (widget == nullptr) {
            throw std::out_of_range("no control " + std::string(name));
        }
        return widget;
    }
    // Declared before window, so it exists before the callback can run and is destroyed after the
    // window.
    std::string lastError;
    CalculatorWindow window;
};

WindowHarness::WindowHarness(TForm& form) : impl_(std::make_unique<Impl>(form)) {
    ApplyCalculatorLook();
    impl_->window.show();
    // Keyboard focus goes to the active window, and TabChain reads the application's focus widget.
    impl_->window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&impl_->window)) {
        throw std::runtime_error("the window was not exposed");
    }
}

// Defaulted here, where Impl is complete, as unique_ptr needs to delete it.
WindowHarness::~WindowHarness() = default;

std::vector<std::string> WindowHarness::TabChain(std::string_view start, int presses) {
    QWidget* focused = impl_->Widget(start);
    focused->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> chain;
    for (int i = 0; i < presses; ++i) {
        // Each Tab goes to whichever control has the focus now, so the chain follows the window's
        // own order; the start itself is not listed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        chain.push_back(now != nullptr ? now->objectName().toStdString() : std::string("(none)"));
    }
    return chain;
}

void WindowHarness::Type(std::string_view edit, std::string_view text) {
    auto* line = qobject_cast<QLineEdit*>(impl_->Widget(edit));
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
    // Deleting first means an empty text leaves the field empty, since keyClicks then sends
    // nothing.
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, Q(text));
}

std::string WindowHarness::Click(std::string_view button) {
    // Cleared so that an error from an earlier click is not returned for this one.
    impl_->lastError.clear();
    QTest::mouseClick(impl_->Widget(button), Qt::LeftButton);
    return impl_->lastError;
}

std::string WindowHarness::Text(std::string_view edit) const {
    return qobject_cast<QLineEdit*>(impl_->Widget(edit))->text().toStdString();
}

std::string WindowHarness::AccessibleText(std::string_view control, QAccessible::Text kind) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(impl_->Widget(control));
    // The marker keeps a control without an accessible interface apart from one whose text is
    // empty.
    return accessible != nullptr ? accessible->text(kind).toStdString() : std::string("(not accessible)");
}

}  // namespace calc::testkit
