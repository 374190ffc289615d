// SPDX-License-Identifier: GPL-3.0-or-later
// Time to kill against the same battle with the other unit's guns taken away by
// hand, the '---' on either side, failures, and the sentence a view shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/tests/readme_battle.h"
#include "battle/time_to_kill.h"
#include "battle/unit1.h"
#include "frame/session/batch_model.h"
#include "frame/session/field_tooltip.h"
#include "frame/session/press_status.h"
#include "frame/session/result_freshness.h"
#include "frame/testing/box_texts.h"

namespace calc::battle {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct Case {
    const char* what;
    Texts inputs;             // key, text; every other field keeps "0"
    std::string unit1;        // unit1.time_to_kill
    std::string unit2;        // unit2.time_to_kill
};

// A unit that fires 100 every 10 s with 150 hull and 50 shields, against one
// that fires 50 every 5 s with 200 hull and 100 shields.
const Texts kReadme = [] {
    Texts texts;
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        texts.emplace_back(key, std::string(text));
    }
    return texts;
}();

Texts With(Texts texts, const Texts& changes) {
    texts.insert(texts.end(), changes.begin(), changes.end());
    return texts;
}

// The destroyed field of a battle in which `silenced` has lost its guns: its damage
// set to 0 by hand, which is another way to silence than the one under test.
std::string DestroyedWhenUnarmed(const Texts& inputs, const std::string& silenced) {
    TForm1 form;
    for (const auto& [key, text] : inputs) {
        form.Field(key).SetText(text);
    }
    for (const WeaponFields& weapon : BindWeaponRows(form, silenced + ".")) {
        weapon.damage.SetText("0");
    }
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    return form.Field(std::string(silenced).append(".destroyed")).Text();
}

TEST(TimeToKill, IsTheDestructionTimeOfTheBattleWithTheOtherUnitSilenced) {
    const Case cases[] = {
        {"Unit 1 is destroyed first: Unit 2's '---' becomes when Unit 1 would have got it", kReadme, "30", "20"},
        {"Unit 2 is destroyed first: the mirror", With(kReadme, {{"unit2.shields", "1000"}, {"unit1.hull", "1e6"}}),
         "120", "100005"},
        {"a tie shows the same time both ways", With(kReadme, {{"unit2.weapon1.damage", "100"},
                                                               {"unit2.weapon1.reload", "10"},
                                                               {"unit2.hull", "150"}, {"unit2.shields", "50"}}),
         "20", "20"},
        {"a unit that deals no damage never kills", With(kReadme, {{"unit1.weapon1.damage", "0"}}), "---", "20"},
        {"nor on the other side", With(kReadme, {{"unit2.weapon1.reload", "0"}}), "30", "---"},
        {"a target with no hit points left is never destroyed", With(kReadme, {{"unit2.hull", "-100"}}), "---", "20"},
        {"the initial texts: nothing happens either way", {}, "---", "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1 form;
        for (const auto& [key, text] : c.inputs) {
            form.Field(key).SetText(text);
        }
        const auto texts = [&form] {
            std::vector<std::string> all;
            for (const TEdit* edit : form.Edits()) {
                all.push_back(edit->Text());
            }
            return all;
        };
        const std::vector<std::string> before = texts();
        EXPECT_EQ(DerivedResultText(form, "unit1.time_to_kill"), c.unit1);
        EXPECT_EQ(DerivedResultText(form, "unit2.time_to_kill"), c.unit2);
        EXPECT_EQ(c.unit1, DestroyedWhenUnarmed(c.inputs, "unit2"));
        EXPECT_EQ(c.unit2, DestroyedWhenUnarmed(c.inputs, "unit1"));
        EXPECT_EQ(texts(), before);  // asking writes no field
    }
}

TEST(TimeToKill, WritesTheFormsDecimalSeparator) {
    TForm1 form;
    form.Settings() = NumberSettings{","};
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    form.Field("unit1.shields").SetText("0");
    form.Field("unit1.hull").SetText("12,5");  // Unit 2 destroys it at the first half second
    EXPECT_EQ(DerivedResultText(form, "unit2.time_to_kill"), "0,5");
    EXPECT_EQ(WouldBeDestroyedSentence(form, 1), "Unit 1 would be destroyed at 0,5 s");
}

TEST(TimeToKill, FailsAsCalculateDoesOnTheTextsItReads) {
    TForm1 form;
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    form.Field("unit2.weapon1.reload").SetText("x");
    // Unit 2's guns are silenced for Unit 1's time to kill, so its bad text is never read.
    EXPECT_EQ(DerivedResultText(form, "unit1.time_to_kill"), "30");
    try {
        DerivedResultText(form, "unit2.time_to_kill");
        ADD_FAILURE() << "a bad text was read without a fault";
    } catch (...) {
        EXPECT_EQ(ErrorTextOfCurrentException(), testkit::ConvertErrorText("x"));
    }
    form.Field("unit1.hull").SetText("1e400");
    EXPECT_THROW(DerivedResultText(form, "unit1.time_to_kill"), EOverflow);
}

TEST(TimeToKill, NamesAndLookups) {
    TForm1 form;
    EXPECT_EQ(DerivedResultText(form, "unit1.destroyed"), std::nullopt);  // a field, not a derived result
    EXPECT_EQ(ResultText(form, "unit1.time_to_kill"), "---");
    EXPECT_EQ(ResultText(form, "Edit78"), "0");
    EXPECT_THROW(ResultText(form, "unit1.time_to_kil"), std::out_of_range);
    EXPECT_EQ(UnknownNameMessage(form, "unit2.time_to_kil"),
              "no field named 'unit2.time_to_kil' (did you mean 'unit2.time_to_kill'?)");
    EXPECT_EQ(WouldBeDestroyedSentence(form, 2), "Unit 2 would never be destroyed");
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    EXPECT_EQ(WouldBeDestroyedSentence(form, 2), "Unit 2 would be destroyed at 30 s");
}

// The status bar after Calculate says both, the condition once, after the first
// time that comes; "never" on either side.
TEST(TimeToKill, StatusBarSaysBothTimes) {
    const struct {
        const char* what;
        Texts inputs;
        const char* status;
    } cases[] = {
        {"both come", kReadme, "Unit 1 destroys Unit 2 at 30 s if never stopped; Unit 2 destroys Unit 1 at 20 s"},
        {"Unit 1 never kills", With(kReadme, {{"unit1.weapon1.damage", "0"}}),
         "Unit 1 never destroys Unit 2; Unit 2 destroys Unit 1 at 20 s if never stopped"},
        {"Unit 2 never kills", With(kReadme, {{"unit2.weapon1.reload", "0"}}),
         "Unit 1 destroys Unit 2 at 30 s if never stopped; Unit 2 never destroys Unit 1"},
        {"neither", {}, "Unit 1 never destroys Unit 2; Unit 2 never destroys Unit 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1 form;
        for (const auto& [key, text] : c.inputs) {
            form.Field(key).SetText(text);
        }
        EXPECT_EQ(StatusAfterPress(form), c.status);  // through the layout, as the views ask
    }
}

TEST(TimeToKill, StatusBarSaysNothingWhenTheTextsCannotBeRead) {
    TForm1 form;
    form.Settings() = NumberSettings{","};
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    form.Field("unit1.hull").SetText("12,5");
    form.Field("unit1.shields").SetText("0");
    EXPECT_EQ(StatusAfterPress(form), "Unit 1 destroys Unit 2 at 30 s if never stopped; Unit 2 destroys Unit 1 at 0,5 s");
    form.Field("unit2.weapon1.reload").SetText("x");
    EXPECT_EQ(StatusAfterPress(form), "");
}

const ProgramInfo kBattle{.executable = "battlecalc", .createForm = [] { return std::make_unique<TForm1>(); }};

// A "---" says in its tooltip how close that unit came; a time, a stale "---"
// or inputs the press refuses say nothing more.
TEST(TimeToKill, TheSurvivorsTooltipSaysWhenItWouldHaveBeenDestroyed) {
    TForm1 form;
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    ASSERT_FALSE(form.Click("Button1"));
    ASSERT_EQ(form.Field("unit2.destroyed").Text(), "---");
    ResultFreshness freshness;
    const auto tip = [&](const char* key) {
        freshness.Update(kBattle, form);
        return FieldTooltip(form, form.Field(key), freshness, {});
    };
    EXPECT_EQ(tip("unit2.destroyed"), "unit2.destroyed\nUnit 2 would be destroyed at 30 s");
    EXPECT_EQ(tip("unit1.destroyed"), "unit1.destroyed");
    form.Field("unit1.hull").SetText("100000");  // now Unit 2 is destroyed
    const std::string stale = "unit2.destroyed\nOut of date: press " + std::string(form.ActionName("Button1")) + " to update";
    EXPECT_EQ(tip("unit2.destroyed"), stale);
    form.Field("unit1.hull").SetText("150");
    form.Field("unit2.weapon1.reload").SetText("x");
    EXPECT_EQ(tip("unit2.destroyed"), stale);
}

// File > Batch run from the window's texts names what it prints; the results no
// field shows are among them, as in a run from the command line.
TEST(TimeToKill, ARunFromTheWindowsTextsPrintsItAsTheCommandLineDoes) {
    TForm1 form;
    for (const auto& [key, text] : kReadme) {
        form.Field(key).SetText(text);
    }
    BatchRequest request;
    request.sweeps = {"unit1.hull=100:200:100"};
    request.presses = {"Button1"};
    StartFromWindowTexts(form, request);
    for (const char* key : {"unit1.destroyed", "unit1.time_to_kill", "unit2.time_to_kill"}) {
        EXPECT_NE(std::ranges::find(request.prints, key), request.prints.end()) << key;
    }
}

// Batch workers ask on several threads at once, each with its own form.
TEST(TimeToKill, ThreadsAskingAtOnceGetTheirOwnAnswers) {
    const auto ask = [](const std::string& hull, std::string& answer) {
        TForm1 form;
        for (const auto& [key, text] : kReadme) {
            form.Field(key).SetText(text);
        }
        form.Field("unit2.hull").SetText(hull);
        for (int i = 0; i < 200; ++i) {
            answer = *DerivedResultText(form, "unit1.time_to_kill");
        }
    };
    std::string first;
    std::string second;
    std::thread other(ask, "200", std::ref(first));
    ask("2000", second);
    other.join();
    EXPECT_EQ(first, "30");
    EXPECT_EQ(DestroyedWhenUnarmed(With(kReadme, {{"unit2.hull", "2000"}}), "unit2"), second);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace calc::battle
