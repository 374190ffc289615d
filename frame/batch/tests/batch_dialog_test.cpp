// SPDX-License-Identifier: GPL-3.0-or-later
// The batch dialog over a window: small files through the worker thread, the
// base every row starts from, the question before an output is replaced, and
// the summary it shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "frame/window/batch_dialog.h"
#include "frame/testing/box_texts.h"
#include "frame/window/main_window.h"
#include "frame/window/program.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"
#include <memory>

namespace calc::testkit {
namespace {

using ::testing::HasSubstr;

enum BaseChoice { kWindowTexts, kInitialTexts };

// The multiplier's window under a comma separator, with factor typed as 0,5
// and a dot-decimal file of rows that leave factor empty.
class BatchDialogTest : public ::testing::Test {
protected:
    BatchDialogTest() {
        static_cast<ProgramInfo&>(program) = MultiplierProgram();
        form = program.createForm();
        form->Settings().decimalSeparator = ",";
        form->Edit("Edit2").SetText("0,5");
        window = std::make_unique<CalculatorMainWindow>(program, *form, [](QWidget*, const QString&, const QString&) {});
        WindowPrompts prompts;
        prompts.savePath = [this](QWidget*, const QString&, const QString&, const QString&) { return chosenPath; };
        prompts.replaceFile = [this](QWidget*, const QString& path) {
            questions.push_back(path.toStdString());
            return replace;
        };
        window->SetPrompts(prompts);
        dialog = std::make_unique<BatchDialog>(*window);
        dialog->show();
        dialog->InputEdit().setText(QString::fromStdString(folder.Write("in.csv", "name,number,factor\nx,1.25,\ny,q,\nz,2,\n")));
        dialog->OutputEdit().setText(QString::fromStdString(folder.Path("out.csv")));
        dialog->SeparatorBox().setCurrentIndex(0);  // the file has dot decimals
    }

    // Runs to the end; false when the dialog did not start a run.
    bool Run() {
        QSignalSpy finished(dialog.get(), &BatchDialog::RunFinished);
        dialog->Run();
        return dialog->Running() && finished.wait(10000);
    }
    std::string Output() const { return TempFolder::Read(folder.Path("out.csv")); }
    std::string Summary() const { return dialog->SummaryLabel().text().toStdString(); }

    Program program;
    std::unique_ptr<TForm> form;
    std::unique_ptr<CalculatorMainWindow> window;
    std::unique_ptr<BatchDialog> dialog;
    TempFolder folder;
    QString chosenPath;
    bool replace = false;
    std::vector<std::string> questions;
};

TEST_F(BatchDialogTest, RowsStartFromTheInitialTextsAsOnTheCommandLine) {
    EXPECT_EQ(dialog->BaseBox().currentIndex(), kWindowTexts);  // what the user sees, unless chosen otherwise
    dialog->BaseBox().setCurrentIndex(kInitialTexts);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Output(),
              "name,number,factor,product,error\nx,1.25,,1.25,\ny,q,,,Multiplier: " + ConvertErrorText("q") + "\nz,2,,2,\n");
    const std::string summary = Summary();
    EXPECT_THAT(summary, HasSubstr("3 rows, 1 failed"));
    EXPECT_THAT(summary, HasSubstr("Row 2: Multiplier: " + ConvertErrorText("q")));
}

// The dialog follows the session's batch model: the window's factor is a column
// of the input too, so the input's cells (empty: the initial text) win and the
// field is written once; the output runs again to the same rows.
TEST_F(BatchDialogTest, RowsFromTheWindowsTextsShowThoseThatDifferFromTheInitialOnes) {
    dialog->BaseBox().setCurrentIndex(kWindowTexts);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Output(), "name,number,factor,product,error\nx,1.25,,1.25,\ny,q,,,Multiplier: " +
                            ConvertErrorText("q") + "\nz,2,,2,\n");
    EXPECT_EQ(form->Edit("Edit2").Text(), "0,5");  // the window's own texts are untouched
}

TEST_F(BatchDialogTest, AnExistingOutputIsReplacedOnlyAfterAsking) {
    folder.Write("out.csv", "earlier output\n");
    EXPECT_FALSE(Run());
    EXPECT_EQ(questions, std::vector<std::string>{folder.Path("out.csv")});
    EXPECT_EQ(Output(), "earlier output\n");
    EXPECT_THAT(Summary(), HasSubstr("Not run"));

    replace = true;
    ASSERT_TRUE(Run());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_THAT(Output(), HasSubstr("product,error"));

    // A file chosen in the file dialog was asked about there, for the next run.
    chosenPath = QString::fromStdString(folder.Path("out.csv"));
    replace = false;
    dialog->OutputEdit().parentWidget()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(Run());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(Run());
    EXPECT_EQ(questions.size(), 3u);
}

// Dot-decimal game data read with the window's comma: every row fails on the
// separator, so the earlier output stays and the summary names the choice to make.
TEST_F(BatchDialogTest, RowsThatAllFailOnTheSeparatorWriteNothingAndNameTheFix) {
    dialog->InputEdit().setText(QString::fromStdString(folder.Write("dots.csv", "number\n1.25\n2.5\n")));
    dialog->SeparatorBox().setCurrentIndex(dialog->SeparatorBox().findData(QStringLiteral(",")));
    folder.Write("out.csv", "earlier output\n");
    replace = true;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Output(), "earlier output\n");
    EXPECT_THAT(Summary(), HasSubstr("Nothing was written"));
    EXPECT_THAT(Summary(), HasSubstr("Decimal separator"));
}

TEST_F(BatchDialogTest, ExplainsWhatIsMissingInsteadOfRunning) {
    dialog->OutputEdit().clear();
    EXPECT_FALSE(Run());
    EXPECT_THAT(Summary(), HasSubstr("output file"));
}

}  // namespace
}  // namespace calc::testkit
