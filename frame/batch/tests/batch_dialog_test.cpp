// SPDX-License-Identifier: GPL-3.0-or-later
// The batch dialog over a window: a small file through the worker thread, with
// the window's texts as the base, and the summary it shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "frame/window/batch_dialog.h"
#include "frame/testing/box_texts.h"
#include "frame/window/main_window.h"
#include "frame/window/program.h"
#include "frame/batch/tests/sum_program.h"
#include "frame/batch/tests/temp_folder.h"

namespace calc::testkit {
namespace {

using ::testing::HasSubstr;

TEST(BatchDialog, RunsASmallFileFromTheWindowsTextsAndSummarises) {
    Program program;
    static_cast<ProgramInfo&>(program) = SumProgram();
    const auto form = program.createForm();
    form->Settings().decimalSeparator = ",";
    form->Edit("Edit2").SetText("0,5");  // the base: a window text under the window's separator
    CalculatorMainWindow window(program, *form, [](QWidget*, const QString&, const QString&) {});
    BatchDialog dialog(window);
    dialog.show();

    TempFolder folder;
    dialog.InputEdit().setText(QString::fromStdString(folder.Write("in.csv", "name,term.a\nx,1.25\ny,q\nz,2\n")));
    dialog.OutputEdit().setText(QString::fromStdString(folder.Path("out.csv")));
    dialog.SeparatorBox().setCurrentIndex(0);  // the file has dot decimals
    QSignalSpy finished(&dialog, &BatchDialog::RunFinished);
    dialog.Run();
    EXPECT_TRUE(dialog.Running());
    ASSERT_TRUE(finished.wait(10000));

    EXPECT_EQ(TempFolder::Read(folder.Path("out.csv")),
              "name,term.a,sum,error\nx,1.25,1.75,\ny,q,,Sum Calculator: " + ConvertErrorText("q") + "\nz,2,2.5,\n");
    const std::string summary = dialog.SummaryLabel().text().toStdString();
    EXPECT_THAT(summary, HasSubstr("3 rows, 1 failed"));
    EXPECT_THAT(summary, HasSubstr("Row 2: Sum Calculator: " + ConvertErrorText("q")));
    EXPECT_EQ(form->Edit("Edit2").Text(), "0,5");  // the window's own texts are untouched
}

TEST(BatchDialog, ExplainsWhatIsMissingInsteadOfRunning) {
    Program program;
    static_cast<ProgramInfo&>(program) = SumProgram();
    const auto form = program.createForm();
    CalculatorMainWindow window(program, *form, [](QWidget*, const QString&, const QString&) {});
    BatchDialog dialog(window);
    dialog.InputEdit().setText("/tmp/whatever.csv");
    dialog.Run();
    EXPECT_FALSE(dialog.Running());
    EXPECT_THAT(dialog.SummaryLabel().text().toStdString(), HasSubstr("output file"));
}

}  // namespace
}  // namespace calc::testkit
