#include "qtwindow.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>

#include <algorithm>
#include <climits>
#include <vector>

#include "locale_settings.h"

namespace calc {
namespace {

// The stored window sizes are outer sizes; these are the sizeable border and
// caption of the classic desktop at 96 DPI that they were laid out with.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

// Tab order runs through the window's own controls, and inside a group box at
// the box's place; the key is the path of tab orders from the window down.
std::vector<int> TabKey(const TForm& form, const ControlLayout& layout) {
    if (layout.parent.empty()) {
        return {layout.tabOrder};
    }
    const TControl* parent = form.Find(layout.parent);
    return {parent != nullptr ? parent->Layout().tabOrder : 0, layout.tabOrder};
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a field's text is quoted as typed, never read as markup
    box.exec();
}

void ApplyCalculatorLook() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font;
    // The layouts were drawn for an 8-point "MS Sans Serif"; take it where it
    // exists, else the closest sans-serif of similar width.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial",
                      "Helvetica", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

CalculatorWindow::CalculatorWindow(TForm& form, ErrorDisplay errorDisplay)
    : form_(form), errorDisplay_(std::move(errorDisplay)) {
    const WindowLayout& layout = form.Layout();
    setWindowTitle(Q(layout.caption));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);

    canvas_ = new QWidget;
    canvas_->setAutoFillBackground(true);
    QPalette face = canvas_->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    canvas_->setPalette(face);
    setPalette(face);
    BuildControls();
    ApplyTabOrder();

    // The canvas keeps at least the area its controls cover, so a smaller window scrolls.
    QRect covered;
    for (QWidget* control : std::as_const(controls_)) {
        if (control->parentWidget() == canvas_) {
            covered = covered.united(control->geometry());
        }
    }
    canvas_->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
    setWidget(canvas_);
    setWidgetResizable(true);

    const QSize client(std::max(layout.width - kFrameWidth, 1), std::max(layout.height - kFrameHeight, 1));
    resize(client);
    move(layout.left, layout.top);
}

void CalculatorWindow::BuildControls() {
    for (const auto& control : form_.Controls()) {
        const ControlLayout& layout = control->Layout();
        const QString name = Q(layout.name);
        QWidget* parent = layout.parent.empty() ? canvas_ : controls_.value(Q(layout.parent), canvas_);
        QWidget* widget = nullptr;
        switch (layout.kind) {
            case ControlKind::Edit: {
                auto* edit = new QLineEdit(Q(static_cast<const TEdit&>(*control).Text()), parent);
                edit->setMaxLength(INT_MAX);  // no length limit
                edit->setCursorPosition(0);    // an unfocused field shows the start of its text
                // The narrowest fields are 25 pixels: give the text all the room the frame leaves.
                edit->setTextMargins(-1, 0, -1, 0);
                edit->setFocusPolicy(Qt::StrongFocus);
                edits_.insert(name, edit);
                widget = edit;
                break;
            }
            case ControlKind::Label: {
                auto* label = new QLabel(Q(layout.text), parent);
                label->setAutoFillBackground(true);  // opaque, like the labels drawn over boxes
                label->setFocusPolicy(Qt::NoFocus);
                label->setWordWrap(false);
                widget = label;
                break;
            }
            case ControlKind::Button: {
                auto* button = new QPushButton(Q(layout.text), parent);
                // Neither default nor cancel: Enter and Esc press nothing.
                button->setAutoDefault(false);
                button->setDefault(false);
                button->setFocusPolicy(Qt::StrongFocus);
                connect(button, &QPushButton::clicked, this, [this, name] { Press(name); });
                widget = button;
                break;
            }
            case ControlKind::GroupBox: {
                auto* box = new QGroupBox(Q(layout.text), parent);
                box->setFocusPolicy(Qt::NoFocus);
                box->setAutoFillBackground(true);  // covers what lies under it
                widget = box;
                break;
            }
        }
        widget->setObjectName(name);
        widget->setAccessibleName(Q(form_.AccessibleName(*control)));
        if (layout.kind == ControlKind::Edit) {
            widget->setAccessibleDescription(QStringLiteral("Number field %1").arg(name));
        }
        QRect geometry(layout.left, layout.top, layout.width, layout.height);
        if (layout.kind == ControlKind::Label) {
            // Sized to its caption: never cut a caption the substitute font draws wider.
            geometry.setWidth(std::max(layout.width, widget->sizeHint().width()));
        }
        widget->setGeometry(geometry);
        widget->show();  // later controls lie above earlier ones, as created
        controls_.insert(name, widget);
    }
}

void CalculatorWindow::ApplyTabOrder() {
    std::vector<const ControlLayout*> stops;
    for (const auto& control : form_.Controls()) {
        const ControlLayout& layout = control->Layout();
        if (layout.kind == ControlKind::Edit || layout.kind == ControlKind::Button) {
            stops.push_back(&layout);
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [this](const ControlLayout* a, const ControlLayout* b) {
        return TabKey(form_, *a) < TabKey(form_, *b);
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(controls_.value(Q(stops[i - 1]->name)), controls_.value(Q(stops[i]->name)));
    }
    if (!stops.empty()) {
        QWidget* first = controls_.value(Q(stops.front()->name));
        first->setFocus(Qt::TabFocusReason);
        // As if tabbed into: the first field starts with its text selected, ready to be typed over.
        if (auto* edit = qobject_cast<QLineEdit*>(first)) {
            edit->selectAll();
        }
    }
}

void CalculatorWindow::PullTexts() {
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        form_.Edit(it.key().toStdString()).SetText(it.value()->text().toStdString());
    }
}

void CalculatorWindow::PushTexts() {
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QString text = Q(form_.Edit(it.key().toStdString()).Text());
        if (it.value()->text() != text) {
            it.value()->setText(text);
            it.value()->setCursorPosition(0);
        }
    }
}

void CalculatorWindow::Press(const QString& button) {
    PullTexts();
    const auto error = form_.Click(button.toStdString());
    PushTexts();
    if (error) {
        if (QWidget* grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
        QWidget* previous = QApplication::activeWindow();
        errorDisplay_(this, Q(form_.Layout().applicationTitle), Q(*error));
        if (previous != nullptr) {
            previous->activateWindow();
        }
    }
    emit Calculated();
}

QImage CalculatorWindow::Render() {
    PushTexts();
    return grab().toImage();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        form_.Settings().decimalSeparator = SystemDecimalSeparator();
    }
    QScrollArea::changeEvent(event);
}

}  // namespace calc
