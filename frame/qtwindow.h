// The window of a calculator, built with Qt Widgets from its form's layout table.
// The form holds the field texts; the window mirrors them around each click.
#pragma once

#include <QHash>
#include <QImage>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <string_view>

#include "form.h"

class QLineEdit;
class QPushButton;

namespace calc {

// Our texts are UTF-8; Qt's are UTF-16.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shows the error box. Tests replace it to capture the box without blocking.
using ErrorDisplay = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// The real box: application title as caption, the stop icon, one OK button, modal.
void ShowErrorBox(QWidget* parent, const QString& title, const QString& text);

class CalculatorWindow : public QScrollArea {
    Q_OBJECT

public:
    explicit CalculatorWindow(TForm& form, ErrorDisplay errorDisplay = ShowErrorBox);

    TForm& Form() const { return form_; }
    QWidget* Control(const QString& name) const { return controls_.value(name); }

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
    void PullTexts();
    void PushTexts();

    TForm& form_;
    ErrorDisplay errorDisplay_;
    QWidget* canvas_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QLineEdit*> edits_;
};

// The look every window shares: style, button-face colour, the 8-point sans font.
void ApplyCalculatorLook();

}  // namespace calc
