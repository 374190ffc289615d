// The calculator as a desktop program: the window's canvas under a menu bar.
// Dialogs and the chart window reach the fields only through this class.
#pragma once

#include <QMainWindow>

#include <string>
#include <utility>
#include <vector>

#include "program.h"
#include "qtwindow.h"

namespace calc {

class CalculatorMainWindow : public QMainWindow {
    Q_OBJECT

public:
    CalculatorMainWindow(const Program& program, TForm& form, ErrorDisplay errorDisplay = ShowErrorBox);

    const Program& GetProgram() const { return program_; }
    TForm& Form() const { return form_; }
    CalculatorWindow& Calculator() const { return *calculator_; }

    // Sets field texts (by key or EditN) in the form and the window as one undoable step.
    void ApplyFieldTexts(const std::vector<std::pair<std::string, std::string>>& texts, const QString& undoText);

signals:
    // After every button press, once its error box (if any) is closed.
    void Calculated();

private:
    void BuildMenus();

    const Program& program_;
    TForm& form_;
    CalculatorWindow* calculator_ = nullptr;
};

}  // namespace calc
