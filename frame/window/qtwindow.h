// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a calculator, built with Qt Widgets from its form's layout table.
// The form holds the field texts; the window mirrors them around each click.
#pragma once

#include <QHash>
#include <QImage>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

class QPushButton;

namespace calc {

class FieldEdit;

// Our texts are UTF-8; Qt's are UTF-16.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shows the error box. Tests replace it to capture the box without blocking.
using ErrorDisplay = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// The real box: application title as caption, the stop icon, one OK button, modal.
// A long quoted field text is shortened in the box only (ErrorBoxDisplayText).
void ShowErrorBox(QWidget* parent, const QString& title, const QString& text);
// The same box naming the field to correct below the message, when there is one.
void ShowFieldErrorBox(QWidget* parent, const QString& title, const QString& text, const QString& fieldLabel);

// What the box shows of an error text: a quoted field text longer than a line is
// cut in its middle ("'1111…1111' ist kein ..."), so the box fits on the screen.
QString ErrorBoxDisplayText(const QString& text);

class CalculatorWindow : public QScrollArea {
    Q_OBJECT

public:
    explicit CalculatorWindow(TForm& form, ErrorDisplay errorDisplay = ShowErrorBox);

    TForm& Form() const { return form_; }
    QWidget* Control(const QString& name) const { return controls_.value(name); }
    FieldEdit* Field(const QString& editName) const { return edits_.value(editName); }
    // The edit fields (EditN names) in tab order.
    const std::vector<QString>& FieldsInTabOrder() const { return fieldTabOrder_; }

    // The window's field texts into the form, and the form's texts into the window.
    void TakeFieldTexts();
    void ShowFormTexts();

    // True while a button's handler or its error box runs.
    bool Busy() const { return busy_; }
    // Whether the last press ended in the error box.
    bool LastPressFailed() const { return lastPressFailed_; }

    // Runs a button's handler as a click does: field texts go to the form, the
    // handler runs, the texts come back and an error is shown in the box.
    void Press(const QString& button);

    // The client area with its current texts, as the user sees it.
    QImage Render();

signals:
    // After every press, once its error box (if any) is closed.
    void Calculated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void ApplyTabOrder();
    void ApplyButtonFace();
    void PointAtField(const QString& field);

    TForm& form_;
    ErrorDisplay errorDisplay_;
    QWidget* canvas_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QString, FieldEdit*> edits_;
    std::vector<QString> fieldTabOrder_;
    bool busy_ = false;
    bool lastPressFailed_ = false;
};

// The look every window shares: style, button-face colour, the 8-point sans font.
void ApplyCalculatorLook();

}  // namespace calc
