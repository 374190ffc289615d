// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window over a one-curve test chart: it follows every change of the
// fields, and its exports ask before replacing a file and replace it whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QScreen>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "frame/window/chart_window.h"
#include "frame/window/field_edit.h"
#include "frame/window/tests/isolated_settings.h"
#include "frame/testing/temp_folder.h"
#include "frame/window/main_window.h"
#include "frame/window/tests/window_test_form.h"

namespace calc {
namespace {

// Titled with the damage field's text: the title tells which texts were drawn.
ChartDefinition DamageChart() {
    ChartDefinition definition;
    definition.windowTitle = "Test chart";
    // The lambda reads the form when it is called, so the model's title holds the damage text as
    // it stood at that drawing. A title that lags behind the field means the chart was not drawn
    // again after the change.
    definition.build = [](const TForm& form, const ChartRequest&) {
        ChartModel model;
        model.title = form.Field("weapon.damage").Text();
        model.x = {0, 10};
        model.curves.push_back({"damage", CurveStyle::Lines, {{0, 0}, {10, 5}}});
        return model;
    };
    return definition;
}

// The calculator window here is real, but its prompts are lambdas that note what they were asked
// in suggestions and questions and answer from chosenPath and replace. The tests steer the dialogs
// through these members, so no box waits for a user.
class ChartWindowTest : public ::testing::Test {
protected:
    ChartWindowTest() {
        window = std::make_unique<CalculatorMainWindow>(
            program, form, [this](QWidget*, const QString&, const QString& text) { errors << text; });
        WindowPrompts prompts;
        prompts.savePath = [this](QWidget*, const QString&, const QString&, const QString& suggested) {
            suggestions << suggested;
            return chosenPath;
        };
        prompts.replaceFile = [this](QWidget*, const QString& path) {
            questions << path;
            return replace;
        };
        // Opening a file over changed fields goes on without a question box: the answer is
        // Discard.
        prompts.saveChanges = [](QWidget*, const QString&) { return QMessageBox::Discard; };
        window->SetPrompts(prompts);
        window->show();
        chart = new ChartWindow(*window, DamageChart());
    }

    // Selecting the old text first makes the first key replace it, so the field ends with exactly
    // the given text. The keys go through the widget's own key handling, as a user's typing does.
    void Type(const char* field, const QString& text) const {
        FieldEdit* edit = window->Calculator().Field(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString Path(const QString& name) const { return QString::fromStdString(folder.Path(name.toStdString())); }
    std::string Contents(const std::string& name) const { return testkit::TempFolder::Read(folder.Path(name)); }

    testkit::TestForm form;
    Program program = testkit::TestProgram();
    testkit::TempFolder folder;
    std::unique_ptr<CalculatorMainWindow> window;
    ChartWindow* chart = nullptr;  // the window's child
    QStringList errors;
    QStringList suggestions;
    QStringList questions;
    QString chosenPath;
    bool replace = false;
};

// The cases run in order on one window and build on each other. The paste goes to Edit1 because
// the typing left the focus there, and the last undo takes back the open, which brings back the 0
// of the reset before it.
TEST_F(ChartWindowTest, DrawsTheTextsEveryChangeOfTheFieldsLeaves) {
    folder.Write("u.testset", "weapon.damage=3\n");
    const struct {
        const char* change;
        std::function<void()> make;
        const char* drawn;
    } kCases[] = {
        {"typing", [&] { Type("Edit1", "7"); }, "7"},
        {"paste row", [&] { window->PasteRow("5"); }, "5"},
        {"reset", [&] { window->ResetFields(); }, "0"},
        {"open", [&] { window->OpenFile(Path("u.testset")); }, "3"},
        {"undo", [&] { window->Undo(); }, "0"},
    };
    for (const auto& c : kCases) {
        c.make();
        // The chart may draw later than the change, so the test runs the event loop for up to two
        // seconds and goes on as soon as the title fits. Neighbouring cases expect different texts
        // (7, 5, 0, 3, 0), so a chart that missed a change cannot pass on the drawing before it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chart->Model().title == c.drawn; }, 2000))
            << c.change << ": still draws " << chart->Model().title;
    }
}

TEST_F(ChartWindowTest, ExportProposesTheDocumentsNameAndAsksBeforeReplacingAFileWhoseEndingItAdds) {
    // An empty chosenPath counts as a cancelled dialog, yet the proposed name is noted first.
    // Before any save the name comes from the program, testcalc-chart.png; after saving
    // unit.testset it is unit-chart.svg beside that file.
    chart->ExportWithDialog(ChartFileType::Png);  // cancelled
    ASSERT_TRUE(window->SaveFile(Path("unit.testset")));
    chart->ExportWithDialog(ChartFileType::Svg);
    EXPECT_EQ(suggestions, QStringList({"testcalc-chart.png", Path("unit-chart.svg")}));

    folder.Write("c.png", "earlier picture");
    // The chosen name has no ending, so the file to be written is c.png. The question must name
    // that file: asking about c, which does not exist, would let the earlier picture be replaced
    // unasked.
    chosenPath = Path("c");
    chart->ExportWithDialog(ChartFileType::Png);
    EXPECT_EQ(questions, QStringList{Path("c.png")});
    EXPECT_EQ(Contents("c.png"), "earlier picture");
    replace = true;
    chart->ExportWithDialog(ChartFileType::Png);
    // A PNG file starts with the byte 0x89 and the letters PNG, so this start shows that a picture
    // took the place of the earlier text.
    EXPECT_TRUE(Contents("c.png").starts_with("\x89PNG"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();

    // A folder that does not exist makes the write fail, which must end in one error box that
    // names the path. The count is asserted because the next line reads the first entry.
    chosenPath = Path("no/such/folder/c.png");
    chart->ExportWithDialog(ChartFileType::Png);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("no/such/folder/c.png")) << errors.first().toStdString();

    // The next export proposes the folder the last one went to, not the document's.
    std::filesystem::create_directory(folder.Path("pictures"));
    // The document and c.png lie in the same folder, so it takes a third place to tell the last
    // export's folder from the document's. The name proposed afterwards still comes from the
    // document, unit, with the ending of the type asked for.
    chosenPath = Path("pictures/d.png");
    chart->ExportWithDialog(ChartFileType::Png);
    chosenPath.clear();
    chart->ExportWithDialog(ChartFileType::Csv);
    EXPECT_EQ(suggestions.last(), Path("pictures/unit-chart.csv"));
}

// Beside the calculator where the screen has room, never over its results.
TEST_F(ChartWindowTest, OpensBesideTheCalculator) {
    window->move(0, 0);
    ChartWindow beside(*window, DamageChart());
    beside.show();
    const QRect screen = window->screen()->availableGeometry();
    // The calculator's frame, the chart's smallest width and 40 spare pixels must fit side by
    // side. On a narrower screen the windows may have to overlap, so the test is skipped there
    // rather than failed.
    if (screen.width() < window->frameGeometry().width() + beside.minimumSizeHint().width() + 40) {
        GTEST_SKIP() << "no room beside the calculator on this screen";
    }
    EXPECT_FALSE(beside.frameGeometry().intersects(window->frameGeometry()));
    EXPECT_TRUE(screen.contains(beside.frameGeometry().topLeft()));
}

// A new file takes the old one's name in one step: another name of the old file
// (a reader holding it) keeps the old bytes, never half of the new ones.
TEST_F(ChartWindowTest, EveryExportReplacesTheFileWhole) {
    const struct {
        const char* name;
        const char* start;
    } kCases[] = {{"c.png", "\x89PNG"}, {"c.svg", "<?xml"}, {"c.csv", "series,"}};
    for (const auto& c : kCases) {
        const std::string path = folder.Write(c.name, "earlier");
        // A hard link is a second name for the same file data. Writing into c.png in place would
        // change what c.png.old shows as well, while renaming a finished new file over c.png
        // leaves the old data under the second name.
        ASSERT_EQ(link(path.c_str(), (path + ".old").c_str()), 0);
        EXPECT_EQ(chart->Export(path), "") << c.name;
        EXPECT_TRUE(Contents(c.name).starts_with(c.start)) << c.name;
        EXPECT_EQ(Contents(c.name + std::string(".old")), "earlier") << c.name;
    }
}

}  // namespace
}  // namespace calc
