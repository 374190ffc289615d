// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"
#include "frame/testing/temp_folder.h"
#include "color/unit1.h"

namespace calc::testkit {
namespace {

// Runs the colorcalc program under each separator; Local fits the '#' in arguments and expected
// output to it.
class ColorProgram : public ProgramInLocale {
protected:
    ColorProgram() : ProgramInLocale("colorcalc") {}
};

// Options act from left to right. Edit5 is set after Button1 because that press would overwrite
// it, and Edit1 returns to 128 from the value Button1 left in Edit4.
TEST_P(ColorProgram, ConvertsBothWays) {
    const ProgramRun run = Run({"--set", "Edit1=128", "--press", "Button1", "--print", "Edit4", "--set",
                                Local("Edit5=0#5"), "--press", "Button2", "--print", "Edit1", "--print", "Edit2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Local("Edit4=0#501960813999176\nEdit1=128\nEdit2=127#5\n"));
}

// The second press succeeds and gives 1 for 255, yet the exit code still reports the earlier
// failure.
TEST_P(ColorProgram, AFailedPressReportsTheBoxTextAndTheRunGoesOn) {
    const ProgramRun run = Run({"--set", "Edit2=x", "--press", "Button1", "--set", "Edit2=255", "--press",
                                "Button1", "--print", "Edit5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Color Calculator: " + ConvertErrorText("x") + "\n");
    EXPECT_EQ(run.out, "Edit5=1\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, ColorProgram, BothSeparators(), SeparatorName);

// Fields can be set by names such as Edit6 but are listed under their keys. With no press nothing
// parses the text, so its spaces come back unchanged.
TEST(ColorHeadless, WithoutPrintEveryFieldIsListedInOrder) {
    const auto run = RunProgram("colorcalc", {"--set", "Edit6= 7 "});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "rgb255.red=0\nrgb255.green=0\nrgb255.blue=0\nrgb1.red=0\nrgb1.green=0\nrgb1.blue= 7 \n");
}

TEST(ColorHeadless, UsageErrorsExitWithTwoAndRunNothing) {
    // In order: an unknown option, an unknown field, a missing '=', an unknown button, a label
    // where a field is needed, and a missing argument.
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},
        {"--set", "Edit9=1"},
        {"--set", "Edit1"},
        {"--press", "Button3"},
        {"--print", "Label1"},
        {"--press"},
    };
    for (const auto& args : cases) {
        const auto run = RunProgram("colorcalc", args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("colorcalc: "), std::string::npos) << run.err;
        // The first line break must also be the last character, which allows exactly one line.
        // Empty output would pass this comparison by wraparound, but the check above rules it out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(ColorHeadless, ScreenshotWritesAPng) {
    const testkit::TempFolder folder;
    const std::string path = folder.Path("colorcalc.png");
    // The empty display variables show that a screenshot needs no screen.
    const auto run = RunProgram("colorcalc", {"--set", "Edit1=128", "--press", "Button1", "--screenshot", path},
                                {"QT_QPA_PLATFORM=", "DISPLAY="});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char header[8] = {};
    EXPECT_EQ(std::fread(header, 1, sizeof header, file), sizeof header);
    std::fclose(file);
    // A PNG starts with a non-ASCII byte followed by the letters PNG, so the check begins at index
    // 1.
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
}

TEST(ColorHeadless, WithoutADisplayTheWindowModeSaysSoInsteadOfAborting) {
    // All three variables are blanked so that a display on the test machine cannot be picked up.
    const auto run = RunProgram("colorcalc", {}, {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("colorcalc: no display"), std::string::npos) << run.err;
}

// Width and height from a PNG's header.
std::pair<unsigned, unsigned> PngSize(const std::string& path) {
    unsigned char header[24] = {};
    FILE* file = std::fopen(path.c_str(), "rb");
    // A missing or short file gives 0 by 0. The null test comes first, so fread never gets a null
    // file.
    if (file == nullptr || std::fread(header, 1, sizeof header, file) != sizeof header) {
        if (file != nullptr) std::fclose(file);
        return {0, 0};
    }
    std::fclose(file);
    const auto word = [&header](int at) {
        // PNG stores these numbers with the high byte first. Each byte is made unsigned before
        // shifting, since a high byte of 128 or more would not fit a signed int.
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 |
               unsigned(header[at + 3]);
    };
    // The 8-byte signature, the chunk's length and its type fill bytes 0 to 15; width and height
    // follow at 16 and 20.
    return {word(16), word(20)};
}

TEST(ColorHeadless, OnAHighDensityScreenTheWindowIsDrawnWithMorePixelsNotLarger) {
    const testkit::TempFolder folder;
    const std::string normal = folder.Path("color-1x.png");
    const std::string dense = folder.Path("color-2x.png");
    ASSERT_EQ(RunProgram("colorcalc", {"--screenshot", normal}, {"QT_SCALE_FACTOR=1"}).exitCode, 0);
    ASSERT_EQ(RunProgram("colorcalc", {"--screenshot", dense}, {"QT_SCALE_FACTOR=2"}).exitCode, 0);
    const auto [width, height] = PngSize(normal);
    // The stored outer size less a window frame of a few pixels.
    const color::TForm1 form;
    // The picture must be 1 to 19 pixels narrower than the stored width, and below 1 to 39 pixels
    // shorter than the stored height. An unreadable file's zero size fails here, so it cannot pass
    // the doubling check as twice zero.
    EXPECT_GT(width, static_cast<unsigned>(form.Layout().width) - 20);
    EXPECT_LT(width, static_cast<unsigned>(form.Layout().width));
    EXPECT_GT(height, static_cast<unsigned>(form.Layout().height) - 40);
    EXPECT_LT(height, static_cast<unsigned>(form.Layout().height));
    EXPECT_EQ(PngSize(dense), std::make_pair(2 * width, 2 * height));
}

TEST(ColorHeadless, HelpAndVersion) {
    EXPECT_EQ(RunProgram("colorcalc", {"--help"}).exitCode, 0);
    const auto version = RunProgram("colorcalc", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(version.out.rfind("colorcalc ", 0), 0u);
}

}  // namespace
}  // namespace calc::testkit
