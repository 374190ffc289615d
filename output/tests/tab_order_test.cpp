// SPDX-License-Identifier: GPL-3.0-or-later
// The real window: Tab goes through weapons 1 to 8, the averages, the button, the
// exact and maximum figures, and only then weapons 9 to 12; a typed weapon gives
// its figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/unit1.h"
#include "frame/testing/window_harness.h"

namespace calc::output {
namespace {

using calc::testkit::WindowHarness;
using Names = std::vector<std::string>;

// Both ends are included and count from 1, as the row labels do. Within a row the expected order
// is damage, reload, hit chance.
void AddWeapons(Names& names, const TForm1& form, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const WeaponFields& weapon = form.weapons.at(static_cast<std::size_t>(k - 1));
        names.insert(names.end(), {std::string(weapon.damage.Name()), std::string(weapon.reload.Name()),
                                   std::string(weapon.hitChance.Name())});
    }
}

void AddSpans(Names& names, const SpanFields& figure) {
    names.insert(names.end(), {std::string(figure.in1s.Name()), std::string(figure.in10s.Name()),
                               std::string(figure.in30s.Name())});
}

TEST(OutputWindowTabs, TheResultsComeBetweenWeaponEightAndWeaponNine) {
    TForm1 form;
    WindowHarness window(form);
    Names expected;
    AddWeapons(expected, form, 1, 8);
    AddSpans(expected, form.average);
    expected.emplace_back("Button1");
    AddSpans(expected, form.exact);
    AddSpans(expected, form.maximum);
    AddWeapons(expected, form, 9, kWeaponCount);
    // The first field is added again at the end because Tab must wrap round to it. The 36 weapon
    // fields, 9 results and the button make 46 stops, so the 46th Tab lands where the chain began.
    expected.push_back(expected.front());
    // This must be a copy taken before the erase, since the erase moves the second name into the
    // front place.
    const std::string start = expected.front();
    expected.erase(expected.begin());
    EXPECT_EQ(window.TabChain(start, static_cast<int>(expected.size())), expected);
}

TEST(OutputWindowClick, TypedWeaponGivesItsFiguresInTheWindow) {
    TForm1 form;
    WindowHarness window(form);
    const WeaponFields& weapon12 = form.weapons[11];
    window.Type(weapon12.damage.Name(), "7");
    window.Type(weapon12.reload.Name(), "1.5");
    window.Type(weapon12.hitChance.Name(), "0.7");
    EXPECT_EQ(window.Click("Button1"), "");
    // The average is 7 * 0.7 / 1.5, shown with the digits of its single. In 10 seconds 6 whole
    // shots fit, giving 6 * 4.9 = 29.4; in 30 seconds 20 shots fit, giving 20 * 7 = 140 without
    // hit chance.
    EXPECT_EQ(window.Text(form.average.in1s.Name()), "3.26666665077209");
    EXPECT_EQ(window.Text(form.exact.in10s.Name()), "29.4000015258789");
    EXPECT_EQ(window.Text(form.maximum.in30s.Name()), "140");
}

}  // namespace
}  // namespace calc::output
