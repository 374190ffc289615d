#include <gtest/gtest.h>

#include <sstream>

#include "headless.h"

namespace calc {
namespace {

constexpr ControlLayout kControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 8, 48, 65, 21, 1, "0"},
    {ControlKind::Button, "Button1", 80, 24, 75, 25, 2, "Double"},
};
constexpr WindowLayout kWindow{"Doubler", "Doubler Window", 0, 0, 200, 150, kControls};

class Doubler : public TForm {
public:
    Doubler() : TForm(kWindow) {
        OnClick("Button1", [this] { WriteNumberField(Edit("Edit2"), 2 * ToDouble(ReadNumberField(Edit("Edit1")))); });
    }
};

struct HeadlessRun {
    int status;
    std::string out;
    std::string err;
    std::vector<std::string> shots;
};

HeadlessRun Headless(std::vector<std::string> args, const char* separator = ".") {
    Doubler form;
    form.Settings().decimalSeparator = separator;
    std::ostringstream out;
    std::ostringstream err;
    HeadlessRun run{};
    run.status = RunHeadless(form, "doubler", args, out, err, [&run](TForm& shown, const std::string& path) {
        run.shots.push_back(path + ":" + shown.Edit("Edit2").Text());
        return std::string();
    });
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(Headless, OptionsApplyInCommandLineOrderAndPrintsShowTheEnd) {
    const HeadlessRun run = Headless({"--print", "Edit2", "--set", "Edit1=1.5", "--press", "Button1", "--set", "Edit1=4",
                              "--print", "Edit1"});
    EXPECT_EQ(run.status, kHeadlessOk);
    EXPECT_EQ(run.out, "Edit2=3\nEdit1=4\n");
    EXPECT_EQ(run.err, "");
}

TEST(Headless, SetTakesTheWholeTextUnchangedAndTheEqualsFormOfOptions) {
    const HeadlessRun run = Headless({"--set=Edit1= 2,5 =x", "--print=Edit1"});
    EXPECT_EQ(run.out, "Edit1= 2,5 =x\n");
}

TEST(Headless, AFailedPressReportsAndGoesOn) {
    const HeadlessRun run = Headless({"--set", "Edit1=1.5", "--press", "Button1", "--set", "Edit1=1e500", "--press",
                              "Button1", "--set", "Edit1=", "--press", "Button1", "--print", "Edit2"});
    EXPECT_EQ(run.status, kHeadlessPressFailed);
    EXPECT_EQ(run.err, "Doubler: Gleitkommaüberlauf.\nDoubler: '' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(run.out, "Edit2=3\n");
}

TEST(Headless, TheSeparatorIsTheFormsOwn) {
    const HeadlessRun run = Headless({"--set", "Edit1=0,25", "--press", "Button1", "--print", "Edit2"}, ",");
    EXPECT_EQ(run.out, "Edit2=0,5\n");
}

TEST(Headless, UsageErrorsChangeNothingAndExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--press", "Button1", "--bogus"}, {"--set", "Edit3=1"}, {"--set", "Edit1"}, {"--press", "Edit1"},
        {"--print", "Button1"},           {"--print"},          {"Edit1"},          {"--screenshot="},
    };
    for (const auto& args : cases) {
        const HeadlessRun run = Headless(args);
        EXPECT_EQ(run.status, kHeadlessUsage) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
        EXPECT_TRUE(run.shots.empty());
        EXPECT_EQ(run.err.rfind("doubler: ", 0), 0u) << run.err;
    }
}

TEST(Headless, ScreenshotsShowTheFinalTextsAndDefaultPrintListsEveryField) {
    const HeadlessRun run = Headless({"--screenshot", "a.png", "--set", "Edit1=3", "--press", "Button1"});
    EXPECT_EQ(run.status, kHeadlessOk);
    EXPECT_EQ(run.shots, std::vector<std::string>{"a.png:6"});
    EXPECT_EQ(run.out, "Edit1=3\nEdit2=6\n");
}

TEST(Headless, WithoutPrintFieldsAreListedByTheirNumberNotTheirCreationOrder) {
    static constexpr ControlLayout controls[] = {
        {ControlKind::Edit, "Edit10", 0, 0, 10, 10, 0, "ten"},
        {ControlKind::Edit, "Edit2", 0, 0, 10, 10, 1, "two"},
        {ControlKind::Edit, "Edit1", 0, 0, 10, 10, 2, "one"},
    };
    static constexpr WindowLayout window{"t", "t", 0, 0, 10, 10, controls};
    TForm form(window);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunHeadless(form, "t", std::vector<std::string>{"--set", "Edit2=2"}, out, err, {}), kHeadlessOk);
    EXPECT_EQ(out.str(), "Edit1=one\nEdit2=2\nEdit10=ten\n");
}

TEST(Headless, HelpAndVersionRunNothing) {
    EXPECT_NE(Headless({"--set", "Edit1=1", "--help"}).out.find("--press BUTTON"), std::string::npos);
    EXPECT_EQ(Headless({"--version"}).out.rfind("doubler ", 0), 0u);
}

}  // namespace
}  // namespace calc
