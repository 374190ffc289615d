// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run from the window's texts writes each field once, the CSV's cell
// winning, so its output runs again to the same rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/session/batch_model.h"
#include "frame/testing/temp_folder.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

class BatchModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Field("weapon.damage").SetText("5");  // set by the CSV too: its cells win, an empty one too
        form.Field("hull").SetText("7");           // only in the window: a column of its own
    }
    BatchRequest Run(const std::string& input, const std::string& output, bool fromWindow) {
        BatchRequest request;
        request.input = input;
        request.output = output;
        request.presses = {"Button1"};
        if (fromWindow) {
            StartFromWindowTexts(form, request);
        }
        std::ostringstream out;
        RunBatch(testkit::kTestProgramInfo, request, out);
        return request;
    }

    testkit::TestForm form;
    testkit::TempFolder folder;
};

TEST_F(BatchModelTest, TheWindowsTextsAreWrittenOnceAndTheOutputRunsAgainToTheSameRows) {
    const std::string rows = folder.Write("rows.csv", "weapon.damage,weapon.reload\n6,2\n,4\n");
    const BatchRequest first = Run(rows, folder.Path("first.csv"), true);
    EXPECT_EQ(first.prints, (std::vector<std::string>{"hull", "output"}));
    const std::string written = testkit::TempFolder::Read(folder.Path("first.csv"));
    EXPECT_EQ(written.find("weapon.damage"), written.rfind("weapon.damage")) << written;

    // The output, results and error included, runs again to the same rows, from
    // the initial texts (the command line) and from the window's texts alike.
    const std::string again = folder.Write("again.csv", written);
    for (const bool fromWindow : {false, true}) {
        ASSERT_NO_THROW(Run(again, folder.Path("second.csv"), fromWindow)) << fromWindow;
        EXPECT_EQ(testkit::TempFolder::Read(folder.Path("second.csv")), written) << fromWindow;
    }
}

TEST(BatchModel, SweepsAreOneALineAndNameTheFieldsTheRowsSet) {
    testkit::TestForm form;
    BatchRequest request;
    request.sweeps = SweepLines("  Edit1=1:3:1 \n\n hull=0:10:5\r\n");
    EXPECT_EQ(request.sweeps, (std::vector<std::string>{"Edit1=1:3:1", "hull=0:10:5"}));
    EXPECT_EQ(FieldsTheRowsSet(form, request), (std::vector<std::string>{"weapon.damage", "hull"}));
}

}  // namespace
}  // namespace calc
