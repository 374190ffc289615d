// Where a failing click stops, and which output columns it has written by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "output_form.h"

namespace calc::testkit {

using namespace calc::output;
namespace {

constexpr const char* kOld = "old";
constexpr const char* kOverflow = "Gleitkommaüberlauf.";

struct FieldText {
    const char* field;
    const char* text;
};

struct Fault {
    const char* what;
    std::vector<FieldText> inputs;  // every other input stays "0"
    const char* message;
    std::vector<const char*> written;  // Edit25 onwards; the fields after keep their old text
};

const Fault kFaults[] = {
    {"text that is no number, in the last field read",
     {{"Edit45", "x"}},
     "'x' ist kein gültiger Gleitkommawert.",
     {}},
    {"an empty field is no number",
     {{"Edit1", ""}},
     "'' ist kein gültiger Gleitkommawert.",
     {}},
    {"reading stops at the first bad text",
     {{"Edit1", "x"}, {"Edit2", "1e39"}},
     "'x' ist kein gültiger Gleitkommawert.",
     {}},
    {"an input too large for single faults before the next field is read",
     {{"Edit1", "1e39"}, {"Edit2", "x"}},
     kOverflow,
     {}},
    {"a weapon's average faults before the next row is read",
     {{"Edit1", "3e38"}, {"Edit2", "0.5"}, {"Edit3", "1"}, {"Edit4", "x"}},
     kOverflow,
     {}},
    {"the summed 1-second average overflows",
     {{"Edit1", "2e38"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "2e38"}, {"Edit5", "1"}, {"Edit6", "1"}},
     kOverflow,
     {}},
    {"scaling the average to 10 seconds overflows; the 1-second figure is not shown either",
     {{"Edit1", "1e38"}, {"Edit2", "1"}, {"Edit3", "1"}},
     kOverflow,
     {}},
    {"a shot count beyond 64 bits",
     {{"Edit1", "1"}, {"Edit2", "1e-20"}, {"Edit3", "1"}},
     "Ungültige Gleitkommaoperation.",
     {"1.00000002004088E20", "1.00000002004088E21", "2.99999998975389E21"}},
    {"a shot count beyond 64 bits only at 10 s; the fine 1-second exact figure is not shown",
     {{"Edit1", "1"}, {"Edit2", "1e-18"}, {"Edit3", "1"}},
     "Ungültige Gleitkommaoperation.",
     {"9.99999984306749E17", "9.99999998050645E18", "2.99999988420077E19"}},
    {"damage times hit chance overflows although the weapon never fires",
     {{"Edit1", "3e38"}, {"Edit2", "0"}, {"Edit3", "10"}},
     kOverflow,
     {"0", "0", "0"}},
    {"the summed exact figure overflows",
     {{"Edit1", "2e38"}, {"Edit2", "100"}, {"Edit3", "1"}, {"Edit4", "2e38"}, {"Edit5", "100"}, {"Edit6", "1"}},
     kOverflow,
     {"3.99999984676126E36", "3.99999997352633E37", "1.19999994135187E38"}},
    {"the maximum overflows at 10 s; its fine 1-second figure is not shown either",
     {{"Edit1", "3e38"}, {"Edit2", "1"}, {"Edit3", "0"}},
     kOverflow,
     {"0", "0", "0", "0", "0", "0"}},
};

// Names the case in failure output instead of dumping its bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class OutputFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(OutputFaults, StopsAtTheFaultAndKeepsLaterColumns) {
    OutputForm window;
    window.SetFigures(kOld);
    for (const FieldText& input : GetParam().inputs) {
        window.form.Edit(input.field).SetText(input.text);
    }
    EXPECT_EQ(window.Calculate(), GetParam().message);
    ShownFigures expected;
    expected.fill(kOld);
    std::copy(GetParam().written.begin(), GetParam().written.end(), expected.begin());
    EXPECT_EQ(window.Shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, OutputFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& fault) { return "Fault" + std::to_string(fault.index); });

TEST(OutputFaultRecovery, AfterAFailedClickTheNextComputesAfresh) {
    OutputForm window;
    window.Enter({1, "7", "1.5", "0.7"});
    ASSERT_EQ(window.Calculate(), std::nullopt);
    const ShownFigures before = window.Shown();

    window.form.Edit("Edit45").SetText("x");
    EXPECT_EQ(window.Calculate(), "'x' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(window.Shown(), before);

    window.form.Edit("Edit45").SetText("0");
    window.Enter({1, "10", "3", "1"});
    EXPECT_EQ(window.Calculate(), std::nullopt);
    EXPECT_EQ(window.Shown(), (ShownFigures{"3.33333325386047", "33.3333320617676", "100", "10",
                                            "30", "100", "10", "30", "100"}));
}

}  // namespace
}  // namespace calc::testkit
