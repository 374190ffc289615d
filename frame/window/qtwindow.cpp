// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/qtwindow.h"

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

#include "frame/session/press_outcome.h"
#include "frame/form/tab_order.h"
#include "frame/window/field_edit.h"
#include "frame/platform/decimal_separator.h"
#include "frame/window/message_box_width.h"

namespace calc {
namespace {

// The stored window sizes are outer sizes; these are the sizeable border and
// caption of the classic desktop at 96 DPI that they were laid out with.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

}  // namespace

QString ErrorBoxDisplayText(const QString& text) {
    // Enough to recognise the text; a line of the box at most.
    constexpr qsizetype kHead = 40;
    constexpr qsizetype kTail = 16;
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    if (open < 0 || close - open - 1 <= kHead + kTail + 1) {
        return text;
    }
    return text.left(open + 1 + kHead) + QChar(0x2026) + text.mid(close - kTail);
}

void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) {
    ShowFieldErrorBox(parent, title, text, {});
}

void ShowFieldErrorBox(QWidget* parent, const QString& title, const QString& text, const QString& fieldLabel) {
    QMessageBox box(QMessageBox::Critical, title, ErrorBoxDisplayText(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a field's text is quoted as typed, never read as markup
    if (!fieldLabel.isEmpty()) {
        box.setInformativeText(QObject::tr("Field: %1").arg(fieldLabel).toHtmlEscaped());
    }
    WidenToTitle(box);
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
    ApplyButtonFace();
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
                auto* edit = new FieldEdit(Q(static_cast<const TEdit&>(*control).Text()), parent);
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
    for (const TControl* stop : TabStops(form_)) {
        stops.push_back(&stop->Layout());
    }
    for (const ControlLayout* stop : stops) {
        if (stop->kind == ControlKind::Edit) {
            fieldTabOrder_.push_back(Q(stop->name));
        }
    }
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

void CalculatorWindow::TakeFieldTexts() {
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        form_.Edit(it.key().toStdString()).SetText(it.value()->FullText().toStdString());
    }
}

void CalculatorWindow::ShowFormTexts() {
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QString text = Q(form_.Edit(it.key().toStdString()).Text());
        if (it.value()->FullLength() != text.size() || it.value()->FullText() != text) {
            it.value()->SetFullText(text);
            it.value()->setCursorPosition(0);
        }
    }
}

void CalculatorWindow::Press(const QString& button) {
    busy_ = true;
    TakeFieldTexts();
    const PressOutcome outcome = calc::Press(form_, button.toStdString());
    lastPressFailed_ = outcome.Failed();
    ShowFormTexts();
    if (outcome.Failed()) {
        if (QWidget* grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
        // A close requested while the handler ran must reach the window before the
        // modal box blocks it; the window defers it until the press is over.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QWidget* previous = QApplication::activeWindow();
        // The real box also names the field to correct; a test's display takes the message alone.
        using BoxFunction = void (*)(QWidget*, const QString&, const QString&);
        const BoxFunction* box = errorDisplay_.target<BoxFunction>();
        if (box != nullptr && *box == &ShowErrorBox) {
            ShowFieldErrorBox(this, Q(form_.Layout().applicationTitle), Q(*outcome.error), Q(outcome.fieldLabel));
        } else {
            errorDisplay_(this, Q(form_.Layout().applicationTitle), Q(*outcome.error));
        }
        if (previous != nullptr) {
            previous->activateWindow();
        }
        PointAtField(Q(outcome.field));
    }
    busy_ = false;
    emit Calculated();
}

// After a text that is no number, or a number too large to read, the user wants
// to correct that field: focus it with its text selected.
void CalculatorWindow::PointAtField(const QString& field) {
    if (FieldEdit* edit = edits_.value(field)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

QImage CalculatorWindow::Render() {
    ShowFormTexts();
    return grab().toImage();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        form_.Settings().decimalSeparator = SystemDecimalSeparator();
    }
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        ApplyButtonFace();  // a light or dark desktop palette: keep the face in step with it
    }
}

// The window's face is the button colour, as on the classic desktop the layouts
// come from. Only that one role is set; text and field colours follow the
// desktop's palette, light or dark, so they stay readable on the face.
void CalculatorWindow::ApplyButtonFace() {
    const QColor face = palette().color(QPalette::Button);
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == face) {
        return;
    }
    QPalette own;  // no role of its own but this one; the rest is inherited
    own.setColor(QPalette::Window, face);
    setPalette(own);
}

}  // namespace calc
