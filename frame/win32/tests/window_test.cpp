// SPDX-License-Identifier: GPL-3.0-or-later
// The six programs' windows as a user meets them, run under Wine: each window
// from its layout table, the README's battle typed in (and undone), the error
// box and the focus back on the field, an input set saved and opened, the
// window closed.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"
#include "color/unit1.h"
#include "crewloss/unit1.h"
#include "frame/session/command_table.h"
#include "battle/tests/readme_battle.h"
#include "frame/win32/calculator_window.h"
#include "frame/win32/document_window.h"
#include "frame/win32/menu_bar.h"
#include "frame/win32/tests/program_fields.h"
#include "frame/win32/tests/program_window.h"
#include "frame/win32/wide_text.h"
#include "hitpoint/unit1.h"
#include "output/unit1.h"
#include "scaling/unit1.h"

namespace calc {
namespace {

using testkit::Field;
using testkit::PlaceOf;
using testkit::ProgramWindow;
using testkit::TextOf;
using testkit::WaitUntil;

struct ProgramCase {
    const char* executable;
    std::function<std::unique_ptr<TForm>()> createForm;
};

const ProgramCase kPrograms[] = {
    {"battlecalc", [] { return std::make_unique<battle::TForm1>(); }},
    {"scalingcalc", [] { return std::make_unique<scaling::TForm1>(); }},
    {"outputcalc", [] { return std::make_unique<output::TForm1>(); }},
    {"crewlosscalc", [] { return std::make_unique<crewloss::TForm1>(); }},
    {"hitpointcalc", [] { return std::make_unique<hitpoint::TForm1>(); }},
    {"colorcalc", [] { return std::make_unique<color::TForm1>(); }},
};

// A failed case names its program, not the bytes of its factory.
void PrintTo(const ProgramCase& program, std::ostream* out) { *out << program.executable; }

const wchar_t* WindowClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit: return L"Edit";
        case ControlKind::Label: return L"Static";
        default: return L"Button";
    }
}

class ProgramWindowTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramWindowTest, OpensItsLayoutTitledAsOnLinuxAndEndsWhenClosed) {
    const std::unique_ptr<TForm> form = GetParam().createForm();
    ProgramWindow window(GetParam().executable);
    EXPECT_EQ(window.Title(), Wide(form->Layout().caption));
    const int dpi = static_cast<int>(window.Dpi());
    for (const auto& control : form->Controls()) {
        const ControlLayout& layout = control->Layout();
        const POINT at = PlaceOf(*form, layout);
        HWND handle = window.ControlAt(WindowClassOf(layout.kind), at.x, at.y);
        ASSERT_NE(handle, nullptr) << layout.name;
        RECT size;
        GetWindowRect(handle, &size);
        EXPECT_EQ(size.bottom - size.top, MulDiv(layout.height, dpi, 96)) << layout.name;
        // A label may grow to fit its caption in the system font; nothing shrinks.
        EXPECT_GE(size.right - size.left, MulDiv(layout.width, dpi, 96)) << layout.name;
        const std::string text = layout.kind == ControlKind::Edit ? static_cast<const TEdit&>(*control).Text()
                                                                  : std::string(layout.text);
        EXPECT_EQ(TextOf(handle), Wide(text)) << layout.name;
    }
    EXPECT_EQ(window.CloseAndWait(), 0);
}

// A control's rectangle in its window's client area.
RECT ClientRectOf(HWND window, HWND control) {
    RECT at;
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
    return at;
}

bool Dark(const unsigned char* bgra) { return bgra[0] + bgra[1] + bgra[2] < 3 * 128; }

// The dark pixels of a label's caption drawn with nothing to stop it: in its
// font, black on white, with room to spare.
int InkOfWholeCaption(HWND label) {
    const std::wstring text = TextOf(label);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT room = {0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    room.right += 20;
    room.bottom += 4;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, room.right, -room.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    FillRect(dc, &room, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    GdiFlush();
    int ink = 0;
    for (int i = 0; i < room.right * room.bottom; ++i) {
        ink += Dark(static_cast<const unsigned char*>(bits) + 4 * i) ? 1 : 0;
    }
    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// The window's font can draw wider than the layout's face: Wine's cut the last
// letter of battlecalc's "shields down after" and crewlosscalc's captions at
// their box's edge. Every caption's ink must be in the window's picture, inside
// its label, whole.
TEST_P(ProgramWindowTest, EveryCaptionIsDrawnWhole) {
    const std::unique_ptr<TForm> form = GetParam().createForm();
    CalculatorWindow window(*form);
    const CalculatorWindow::Image image = window.Render();
    for (const auto& label : form->Controls()) {
        const ControlLayout& layout = label->Layout();
        HWND handle = window.Control(layout.name);
        if (layout.kind != ControlKind::Label || (GetWindowLongW(handle, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;
        }
        RECT at = ClientRectOf(window.Handle(), handle);
        int ink = 0;
        for (int y = std::max(at.top, 0L); y < std::min(at.bottom, static_cast<LONG>(image.height)); ++y) {
            for (int x = std::max(at.left, 0L); x < std::min(at.right, static_cast<LONG>(image.width)); ++x) {
                ink += Dark(&image.pixels[4 * (static_cast<std::size_t>(y) * image.width + x)]) ? 1 : 0;
            }
        }
        EXPECT_GE(ink, InkOfWholeCaption(handle) - 2) << layout.name << " \"" << layout.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindowTest, testing::ValuesIn(kPrograms),
                         [](const auto& program) { return std::string(program.param.executable); });


TEST(BattleWindow, TheReadmeBattleTypedInAndF5GiveTheLinuxDigits) {
    battle::TForm1 form;
    ProgramWindow window("battlecalc");
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        window.Type(Field(window, form, key), Wide(text));
    }
    window.PressKey(VK_F5);
    HWND last = Field(window, form, "unit2.destroyed");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(last) == L"---"; })) << Utf8(TextOf(last));
    EXPECT_EQ(TextOf(Field(window, form, "unit1.shields_down")), L"0.5");
    EXPECT_EQ(TextOf(Field(window, form, "unit1.destroyed")), L"20");
    EXPECT_EQ(TextOf(Field(window, form, "unit2.shields_down")), L"0.5");
    EXPECT_EQ(window.Title(), L"Battle Calculator*");  // typed fields are unsaved changes

    // Typing is on the window's undo list, with the results written since.
    window.Command(200);  // Edit > Undo
    ASSERT_TRUE(WaitUntil([&] { return TextOf(last) == L"0"; })) << Utf8(TextOf(last));
    EXPECT_EQ(TextOf(Field(window, form, "unit1.weapon1.damage")), L"0");
    EXPECT_EQ(window.Title(), L"Battle Calculator");
    window.Command(201);  // Edit > Redo
    ASSERT_TRUE(WaitUntil([&] { return TextOf(last) == L"---"; })) << Utf8(TextOf(last));
    EXPECT_EQ(TextOf(Field(window, form, "unit1.weapon1.damage")), L"100");
}

// The tooltip a field's pointer brings up, asked for as the tooltip control asks.
std::wstring TooltipOf(const DocumentWindow& window, HWND field) {
    NMTTDISPINFOW request = {};
    request.hdr = {window.Tooltips().Handle(), reinterpret_cast<UINT_PTR>(field), TTN_GETDISPINFOW};
    SendMessageW(window.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    return request.lpszText != nullptr ? std::wstring(request.lpszText) : L"(none)";
}

// Every field has a tooltip from the session, as on Linux: its key, a result the
// field cuts in whole, a stale result's press, and the survivor's time.
TEST(BattleWindow, FieldTooltipsNameTheKeyTheWholeResultAndTheSurvivorsTime) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const ProgramInfo program{"battlecalc", [] { return std::make_unique<battle::TForm1>(); }, "Battle Calculator"};
    battle::TForm1 form;
    DocumentWindow window(program, form);
    EXPECT_EQ(SendMessageW(window.Tooltips().Handle(), TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(form.Edits().size()));
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        form.Field(key).SetText(std::string(text));
    }
    window.Calculator().ShowFormTexts();
    window.Calculator().Press("Button1");
    const auto field = [&](const char* key) { return window.Calculator().Control(form.Field(key).Name()); };
    EXPECT_EQ(TooltipOf(window, field("unit1.hull")), L"unit1.hull");
    EXPECT_EQ(TooltipOf(window, field("unit2.destroyed")), L"unit2.destroyed\nUnit 2 would be destroyed at 30 s");
    form.Field("unit1.destroyed").SetText("20.0000000000000000000001");  // wider than its field
    window.Calculator().ShowFormTexts();
    EXPECT_TRUE(TooltipOf(window, field("unit1.destroyed")).starts_with(L"unit1.destroyed\n20.0000000000000000000001\n"));
    window.Calculator().Press("Button1");
    SetWindowTextW(field("unit1.hull"), L"100000");  // typed: now Unit 2 would be destroyed
    const std::wstring stale = TooltipOf(window, field("unit2.destroyed"));
    EXPECT_TRUE(stale.starts_with(L"unit2.destroyed\nOut of date: press Calculate")) << Utf8(stale);
}

// A 0–255 box laid out for another font shows three digits whole in this one:
// no first digit scrolled out of sight.
TEST(ColorWindow, TheByteBoxesShowThreeDigitsWhole) {
    color::TForm1 form;
    ProgramWindow window("colorcalc");
    for (const char* key : {"rgb255.red", "rgb255.green", "rgb255.blue"}) {
        HWND box = Field(window, form, key);
        window.Type(box, L"128");
        ASSERT_TRUE(WaitUntil([&] { return TextOf(box) == L"128"; })) << key;
        EXPECT_EQ(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << key;
    }
}

TEST(ColorWindow, ABadFieldShowsTheErrorBoxThenHasTheFocusWithItsTextSelected) {
    color::TForm1 form;
    ProgramWindow window("colorcalc");
    HWND red = Field(window, form, "rgb255.red");
    window.Type(red, L"1x");
    window.PressKey(VK_F5);
    HWND box = window.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box), L"Color Calculator");
    // The message as it stands, then the field's label from the session's press outcome.
    EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), Wide("'1x' ist kein gültiger Gleitkommawert.\n\nField: " +
                                                    form.AccessibleName(form.Field("rgb255.red"))));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(WaitUntil([&] { return window.FocusedControl() == red; }));
    DWORD start = 1, end = 0;
    SendMessageW(red, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
}

// The menus come from the session's command table: a button drawn as an arrow
// is named by its action, as on Linux. (Menus are the process's own: built here.)
TEST(ColorWindow, TheCalculateMenuNamesEachAction) {
    color::TForm1 form;
    const MenuBar bar = BuildMenuBar(form);
    HMENU calculate = GetSubMenu(bar.menu, 2);
    ASSERT_NE(calculate, nullptr);
    const std::vector<CommandMenu> menus = CommandMenus(form, {});
    ASSERT_EQ(GetMenuItemCount(calculate), static_cast<int>(menus[2].entries.size()) + 1);  // and a separator
    for (int i = 0; menus[2].entries[static_cast<std::size_t>(i)].command == Command::Press; ++i) {
        const CommandEntry& entry = menus[2].entries[static_cast<std::size_t>(i)];
        wchar_t text[256] = {};
        GetMenuStringW(calculate, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(text), Wide(entry.text + "\t" + entry.shortcuts.front().Text()));
        EXPECT_EQ(std::wstring(text).find(L"==>"), std::wstring::npos);
    }
    DestroyMenu(bar.menu);
    DestroyAcceleratorTable(bar.accelerators);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HitPointWindow, AnInputSetOpensSavesAndOpensAgain) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "window-test.hitpointset";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "# hitpointcalc input set, version 0.1.0, decimal separator \".\"\nhull=1000000\n";
    }
    hitpoint::TForm1 form;
    {
        ProgramWindow window("hitpointcalc", L"\"" + Wide(path) + L"\"");
        ASSERT_TRUE(WaitUntil([&] { return TextOf(Field(window, form, "hull")) == L"1000000"; }));
        EXPECT_EQ(window.Title(), L"window-test.hitpointset - HitPoint Calculator");
        window.Type(Field(window, form, "shields.percent"), L"0.7");
        window.PressKey(VK_F5);
        ASSERT_TRUE(WaitUntil([&] { return TextOf(Field(window, form, "shields.hit_points")) == L"7000"; }));
        window.Command(101);  // File > Save, to the file it opened
        ASSERT_TRUE(WaitUntil([&] { return window.Title() == L"window-test.hitpointset - HitPoint Calculator"; }));
        EXPECT_EQ(window.CloseAndWait(), 0);  // saved: no question
    }
    const std::string saved = ReadAll(path);
    EXPECT_NE(saved.find("\nshields.percent=0.7\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nshields.hit_points=7000\n"), std::string::npos) << saved;
    ProgramWindow again("hitpointcalc", L"\"" + Wide(path) + L"\"");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(Field(again, form, "shields.hit_points")) == L"7000"; }));
    EXPECT_EQ(TextOf(Field(again, form, "shields.percent")), L"0.7");
    EXPECT_EQ(again.CloseAndWait(), 0);
    std::remove(path.c_str());
}

// File > Batch run... runs a sweep on its worker thread into the file the
// console twin writes for the same sweep, byte for byte.
TEST(ScalingWindow, AboutSaysWhatTheProgramAnswersAndWhereTheManualIs) {
    scaling::TForm1 form;
    ProgramWindow window("scalingcalc");
    window.Command(401);  // Help > About
    HWND box = window.WaitForBox();
    ASSERT_NE(box, nullptr);
    const std::wstring title = L"About " + Wide(form.Layout().applicationTitle);
    EXPECT_EQ(TextOf(box), title);
    const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
    for (const wchar_t* part : {L"scalingcalc", L"scaleSOD", L"Version", L"GPL-3.0-or-later", L"scalingcalc --help"}) {
        EXPECT_NE(text.find(part), std::wstring::npos) << Utf8(part) << " in " << Utf8(text);
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(window.CloseAndWait(), 0);
}

// Black pixels on the screen inside a group box, past its frame and clear of
// the controls lying over it: a box that leaves its inside unpainted shows what
// the screen held there before (black on a fresh display).
int BlackOnScreenInside(HWND window, HWND box) {
    RECT inside;
    GetWindowRect(box, &inside);
    InflateRect(&inside, -3, -3);
    const int width = inside.right - inside.left, height = inside.bottom - inside.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, picture);
    BitBlt(dc, 0, 0, width, height, screen, inside.left, inside.top, SRCCOPY);
    GdiFlush();
    int black = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const POINT at = {inside.left + x, inside.top + y};
            bool covered = false;
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT other;
                GetWindowRect(child, &other);
                covered = covered || (child != box && IsWindowVisible(child) && PtInRect(&other, at));
            }
            const auto* pixel = static_cast<const unsigned char*>(bits) + 4 * (static_cast<std::size_t>(y) * width + x);
            black += !covered && pixel[0] + pixel[1] + pixel[2] < 30 ? 1 : 0;
        }
    }
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return black;
}

TEST(ScalingWindow, TheInsideOfItsGroupBoxIsPaintedOnTheScreen) {
    scaling::TForm1 form;
    ProgramWindow window("scalingcalc");
    const ControlLayout& layout = form.Find("GroupBox1")->Layout();
    HWND box = window.ControlAt(L"Button", layout.left, layout.top);
    ASSERT_NE(box, nullptr);
    int black = -1;
    EXPECT_TRUE(WaitUntil([&] { return (black = BlackOnScreenInside(window.Window(), box)) == 0; }))
        << black << " black pixels";
    EXPECT_EQ(window.CloseAndWait(), 0);
}

// The first of a dialog's controls whose text holds the given one.
HWND ChildSaying(HWND dialog, const std::wstring& part) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TextOf(child).find(part) != std::wstring::npos) {
            return child;
        }
    }
    return nullptr;
}

TEST(ColorWindow, EnterInTheGoalSeekDialogPressesSolve) {
    ProgramWindow window("colorcalc");
    window.Command(350);  // Calculate > Goal seek...
    HWND dialog = window.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(TextOf(dialog), L"Goal Seek");
    HWND target = GetDlgItem(dialog, 11);  // To value, for the result chosen first (rgb255.red)
    SetWindowTextW(target, L"127.5");
    SendMessageW(GetDlgItem(dialog, 12), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(L"rgb1.red"));  // By changing
    PostMessageW(target, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(target, WM_KEYUP, VK_RETURN, 0xC0000001);
    EXPECT_TRUE(WaitUntil([&] { return ChildSaying(dialog, L"Apply sets rgb1.red to 0.5,") != nullptr; })) << [&] {
        std::string texts;  // what the dialog says instead
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            texts += Utf8(TextOf(child)) + " | ";
        }
        return texts;
    }();
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
    EXPECT_EQ(window.CloseAndWait(), 0);
}

// Balancing two units as the README does: the status line says both times to
// kill, and Goal seek, beside the window, makes them meet on a step of 1 with a
// filtered list of inputs and another result as its target.
TEST(BattleWindow, GoalSeekMakesTheTimesToKillMeetOnAStep) {
    battle::TForm1 form;
    ProgramWindow window("battlecalc");
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        window.Type(Field(window, form, key), Wide(text));
    }
    window.PressKey(VK_F5);
    HWND status = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (status = FindWindowExW(window.Window(), nullptr, STATUSCLASSNAMEW, nullptr)) != nullptr; }));
    EXPECT_TRUE(WaitUntil([&] {
        return TextOf(status) == L"Unit 1 destroys Unit 2 at 30 s if never stopped; Unit 2 destroys Unit 1 at 20 s";
    })) << Utf8(TextOf(status));

    window.Command(350);  // Calculate > Goal seek...
    HWND dialog = window.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    RECT beside = {}, results = {};
    GetWindowRect(dialog, &beside);
    GetWindowRect(Field(window, form, "unit2.destroyed"), &results);  // the rightmost result
    EXPECT_GE(beside.left, results.right) << "over the results";

    HWND inputs = GetDlgItem(dialog, 12);
    const auto count = [&] { return SendMessageW(inputs, CB_GETCOUNT, 0, 0); };
    EXPECT_EQ(count(), 76);
    SetWindowTextW(GetDlgItem(dialog, 15), L"HULL");  // the filter
    ASSERT_TRUE(WaitUntil([&] { return count() == 2; })) << count();
    const auto select = [&](int combo, const wchar_t* key) {
        return SendMessageW(GetDlgItem(dialog, combo), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(key));
    };
    ASSERT_GE(select(12, L"unit1.hull"), 0);
    ASSERT_GE(select(10, L"unit2.time_to_kill"), 0);
    ASSERT_GE(select(14, L"unit1.time_to_kill"), 0);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(26, BN_CLICKED), 0);  // Another result
    SetWindowTextW(GetDlgItem(dialog, 18), L"1");                     // Round to
    HWND step = GetDlgItem(dialog, 18);
    PostMessageW(step, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(step, WM_KEYUP, VK_RETURN, 0xC0000001);
    EXPECT_TRUE(WaitUntil([&] {
        return ChildSaying(dialog, L"At unit1.hull = 201 unit2.time_to_kill is 30 against 30, at 200 25 against 30.");
    }));
    GUITHREADINFO focus = {};
    focus.cbSize = sizeof focus;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &focus));
    EXPECT_TRUE(IsChild(dialog, focus.hwndFocus)) << focus.hwndFocus << " active " << focus.hwndActive << " dialog "
                                                   << dialog;  // the keys still go to the dialog

    PostMessageW(dialog, WM_COMMAND, 32, 0);  // Apply
    HWND hull = Field(window, form, "unit1.hull");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(hull) == L"201"; })) << Utf8(TextOf(hull));
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));

    window.Command(350);  // the question is asked again
    dialog = window.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, 18)), L"1");
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 26), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 11)));  // To value waits while another result is the target
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(ColorWindow, TheBatchDialogWritesWhatTheCommandLineWrites) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string fromWindow = std::string(folder) + "window-batch.csv";
    const std::string fromCommandLine = std::string(folder) + "command-line-batch.csv";
    std::remove(fromWindow.c_str());
    ASSERT_EQ(testkit::RunConsoleProgram("colorcalc", L"--sweep rgb255.red=0:255:51 --output \"" +
                                                          Wide(fromCommandLine) + L"\""),
              0);

    ProgramWindow window("colorcalc");
    window.Command(104);  // File > Batch run...
    HWND dialog = window.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog), L"Batch Run");
    SendMessageW(GetDlgItem(dialog, 11), BM_CLICK, 0, 0);  // From sweeps: one group, so no longer from a CSV file
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 10), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 11), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Tab into the multi-line sweeps box and out of it to the output file, as from any field.
    for (int i = 0; i < 2; ++i) {
        PostMessageW(GetDlgItem(dialog, 13), WM_KEYDOWN, VK_TAB, 1);
        PostMessageW(GetDlgItem(dialog, 13), WM_KEYUP, VK_TAB, 0xC0000001);
    }
    EXPECT_TRUE(WaitUntil([&] { return window.FocusedControl() == GetDlgItem(dialog, 14); }));
    SetWindowTextW(GetDlgItem(dialog, 13), L"rgb255.red=0:255:51");
    SetWindowTextW(GetDlgItem(dialog, 14), Wide(fromWindow).c_str());
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(60, BN_CLICKED), 0);  // Run
    HWND summary = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (TextOf(child).starts_with(L"6 rows, all calculated.")) {
                summary = child;
            }
        }
        return summary != nullptr;
    })) << [&] {
        std::string texts;  // what the dialog says instead
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            texts += Utf8(TextOf(child)) + " | ";
        }
        return texts;
    }();
    // The summary lies above the buttons, and a clean run leaves the focus on Close.
    RECT overlap;
    for (const int button : {60, 61, IDCANCEL}) {
        const RECT below = ClientRectOf(dialog, GetDlgItem(dialog, button));
        const RECT text = ClientRectOf(dialog, summary);
        EXPECT_FALSE(IntersectRect(&overlap, &text, &below)) << button;
    }
    EXPECT_TRUE(WaitUntil([&] { return window.FocusedControl() == GetDlgItem(dialog, IDCANCEL); }));
    EXPECT_EQ(ReadAll(fromWindow), ReadAll(fromCommandLine));
    EXPECT_NE(ReadAll(fromWindow).find("\n255,1,"), std::string::npos) << ReadAll(fromWindow);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
    EXPECT_EQ(window.CloseAndWait(), 0);
    std::remove(fromWindow.c_str());
    std::remove(fromCommandLine.c_str());
}

}  // namespace
}  // namespace calc
