// The window's controls: declaration order, tab order and what they start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "unit1.h"

namespace calc::output {
namespace {

std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(OutputLayout, WindowTitleCaptionAndFrame) {
    TForm1 form;
    const WindowLayout& window = form.Layout();
    EXPECT_EQ(window.applicationTitle, "Output Calculator");
    EXPECT_EQ(window.caption, "Weapon Output Calculator");
    EXPECT_EQ((std::vector<int>{window.left, window.top, window.width, window.height}),
              (std::vector<int>{80, 196, 906, 472}));
}

TEST(OutputLayout, SeventySixControlsInDeclarationOrder) {
    TForm1 form;
    std::vector<std::string> names;
    for (const auto& control : form.Controls()) {
        names.emplace_back(control->Name());
    }
    EXPECT_EQ(names, Joined({Numbered("Edit", 1, 27), {"Button1"}, Numbered("Label", 1, 20),
                             Numbered("Edit", 28, 30), {"Label21"}, Numbered("Edit", 31, 33),
                             Numbered("Label", 22, 26), Numbered("Edit", 34, 45),
                             Numbered("Label", 27, 30)}));
}

// Weapons 1 to 8, the averages, the button, exact and maximum, then weapons 9 to 12.
TEST(OutputLayout, TabOrderVisitsTheOutputsBeforeWeaponsNineToTwelve) {
    TForm1 form;
    std::vector<const ControlLayout*> focusable;
    for (const auto& control : form.Controls()) {
        if (control->Layout().tabOrder >= 0) {
            focusable.push_back(&control->Layout());
        }
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlLayout* a, const ControlLayout* b) { return a->tabOrder < b->tabOrder; });
    std::vector<std::string> chain;
    for (std::size_t i = 0; i < focusable.size(); ++i) {
        EXPECT_EQ(focusable[i]->tabOrder, static_cast<int>(i)) << focusable[i]->name;
        chain.emplace_back(focusable[i]->name);
    }
    EXPECT_EQ(chain, Joined({Numbered("Edit", 1, 27), {"Button1"}, Numbered("Edit", 28, 45)}));
}

TEST(OutputLayout, LabelsNeverTakeTheFocusAndEveryFieldStartsAtZero) {
    TForm1 form;
    for (const auto& control : form.Controls()) {
        const ControlLayout& layout = control->Layout();
        SCOPED_TRACE(std::string(layout.name));
        EXPECT_EQ(layout.kind == ControlKind::Label, layout.tabOrder == -1);
        EXPECT_TRUE(layout.parent.empty());
        if (layout.kind == ControlKind::Edit) {
            EXPECT_EQ(form.Edit(layout.name).Text(), "0");
            EXPECT_EQ(layout.height, 21);
        }
    }
    EXPECT_EQ(form.Edits().size(), 45U);
    EXPECT_TRUE(form.HasHandler("Button1"));
}

}  // namespace
}  // namespace calc::output
