// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 view that the command line asks for: the window, screenshots and
// PNG charts.
#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <memory>
#include <string>

#include "frame/chart_model/program_chart.h"
#include "frame/command_line/view.h"
#include "frame/files/atomic_file.h"
#include "frame/platform/decimal_separator.h"
#include "frame/win32/calculator_window.h"
#include "frame/win32/chart_window.h"
#include "frame/win32/document_window.h"
#include "frame/win32/png_image.h"
#include "frame/win32/wide_text.h"
#include "frame/win32/window_keys.h"

namespace calc {
namespace {

// Shows a calculator in a Win32 window, or draws its form or chart into a PNG file, behind the
// View interface. LoadView hands out the view, whose constructor sets up the common control
// classes before a window is made. RunWindow creates the form, then the document window, and stays
// in the message loop until that ends. The two writers work on a form the caller passes in and
// return their errors as text instead of showing a box.
void StartCommonControls() {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                                          ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

// The strings made by Wide live until MessageBoxW returns, so the pointers into them stay valid
// while the box is open. The executable's name stands in for a missing title.
void ShowStartError(const ProgramInfo& program, const std::string& text) {
    const std::string_view title = program.applicationTitle.empty() ? program.executable : program.applicationTitle;
    MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_ICONERROR);
}

// A chart window's own keys first, then the calculator's shortcuts, then the
// dialog manager's keys (Tab, Shift+Tab, and the text selected in a field tabbed
// into), then the window's own messages.
int RunMessageLoop(HWND window, HACCEL accelerators) {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (ChartWindow::TakeMessage(message) || RouteWindowKeys(message)) {
            continue;
        }
        // Messages can still arrive after the window is destroyed, hence IsWindow. Comparing the
        // root window keeps the accelerators from acting on keys meant for another top-level
        // window.
        if (IsWindow(window) && GetAncestor(message.hwnd, GA_ROOT) == window && (TranslateAcceleratorW(window, accelerators, &message) ||
                                 IsDialogMessageW(window, &message))) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

class Win32View : public View {
public:
    explicit Win32View(const ProgramInfo& program) : program_(program) { StartCommonControls(); }

    int RunWindow(int argc, char** argv) override {
        // Declared outside the try block so that it outlives the DocumentWindow, which is given a
        // reference to it.
        std::unique_ptr<TForm> form;
        try {
            form = program_.createForm();
        } catch (...) {
            ShowStartError(program_, ErrorTextOfCurrentException());
            return 0;
        }
        form->Settings().decimalSeparator = SystemDecimalSeparator();
        try {
            DocumentWindow window(program_, *form);
            window.Calculator().Show(SW_SHOWDEFAULT);
            // argc counts the program itself: 2 is a lone file, 3 an option with its file. With
            // other counts the window opens with nothing loaded.
            if (argc == 2) {
                window.OpenAtStart(argv[1]);  // PROGRAM FILE
            } else if (argc == 3 && std::string(argv[1]) == "--table") {
                window.ShowUnitsTable().Open(argv[2]);  // PROGRAM --table FILE.csv
            }
            return RunMessageLoop(window.Handle(), window.Accelerators());
        } catch (const std::exception& error) {
            ShowStartError(program_, error.what());
            return 1;
        }
    }

    std::string WriteScreenshot(TForm& form, const std::string& path) override {
        try {
            CalculatorWindow window(form);
            // The picture is rendered and encoded in full before the write begins, so a failure in
            // either step leaves an existing file untouched.
            WriteFileAtomically(path, EncodePng(window.Render()));
            return {};
        } catch (const FileWriteError& error) {
            return error.what();  // names the file already
        } catch (const std::exception& error) {
            return path + ": " + error.what();
        }
    }

    std::string WriteChart(TForm& form, const std::string& path) override {
        const ChartDefinition* chart = ProgramChartDefinition();
        if (chart == nullptr) {
            return path + ": " + std::string(program_.executable) + " has no chart";
        }
        return WriteChartPng(*chart, form, path);
    }

private:
    const ProgramInfo& program_;
};

}  // namespace

const char* WhyNoWindow() { return nullptr; }

// Linked into the program: nothing to load, so nothing to report.
std::unique_ptr<View> LoadView(const ProgramInfo& program, std::string&) { return std::make_unique<Win32View>(program); }

}  // namespace calc
