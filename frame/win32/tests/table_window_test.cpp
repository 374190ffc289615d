// SPDX-License-Identifier: GPL-3.0-or-later
// The units table window in this process, driven as the list view's own
// notifications and keys drive it: a cell edited in place and its row
// recomputed, the edit undone from the menu, a refused edit reported in the
// window, a header sorting and reversing, and a matchup cell opening its battle
// in the calculator window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/unit1.h"
#include "color/unit1.h"
#include "frame/testing/temp_folder.h"
#include "frame/win32/document_window.h"
#include "frame/win32/matchup_picture.h"
#include "frame/win32/message_font.h"
#include "frame/win32/table_window.h"
#include "frame/win32/tests/program_window.h"
#include "frame/win32/wide_text.h"
#include "frame/win32/window_keys.h"

namespace calc {
namespace {

using testkit::TextOf;

const ProgramInfo kColor{.executable = "colorcalc",
                         .createForm = [] { return std::make_unique<color::TForm1>(); },
                         .applicationTitle = "Color Calculator"};
const ProgramInfo kBattle{.executable = "battlecalc",
                          .createForm = [] { return std::make_unique<battle::TForm1>(); },
                          .applicationTitle = "Battle Calculator"};

// A program's calculator window with its units table open on a file.
class OpenTable {
public:
    OpenTable(const ProgramInfo& program, const std::string& path)
        : form_(program.createForm()), document_(program, *form_), table_(document_.ShowUnitsTable()) {
        opened = table_.Open(path);
    }

    TForm& Form() { return *form_; }
    TableWindow& Window() { return table_; }
    HWND UnitsList() { return table_.Units().Handle(); }
    bool opened = false;

    // The list column whose header is the text.
    static int ColumnOf(HWND list, const std::wstring& header) {
        for (int column = 0;; ++column) {
            wchar_t text[128] = {};
            LVCOLUMNW item = {};
            item.mask = LVCF_TEXT;
            item.pszText = text;
            item.cchTextMax = 128;
            if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item))) {
                return -1;
            }
            if (header == text) {
                return column;
            }
        }
    }

    static std::wstring Cell(HWND list, int item, int column) {
        wchar_t text[256] = {};
        LVITEMW request = {};
        request.iSubItem = column;
        request.pszText = text;
        request.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&request));
        return text;
    }

    // The list's own notification to its parent.
    void Notify(HWND list, UINT code, int item, int column) {
        NMITEMACTIVATE click = {};
        click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), code};
        click.iItem = item;
        click.iSubItem = column;
        SendMessageW(table_.Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    }

    // A double-click on the cell, the text typed into the editor, and Enter.
    void EditCell(int item, const std::wstring& header, const std::wstring& text) {
        Notify(UnitsList(), NM_DBLCLK, item, ColumnOf(UnitsList(), header));
        HWND editor = FindWindowExW(UnitsList(), nullptr, L"Edit", nullptr);
        ASSERT_NE(editor, nullptr);
        SetWindowTextW(editor, text.c_str());
        SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(FindWindowExW(UnitsList(), nullptr, L"Edit", nullptr), nullptr);
    }

    // Runs the table's menu entry whose text starts with the words.
    void Menu(const std::wstring& words) {
        HMENU bar = GetMenu(table_.Handle());
        for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
            SendMessageW(table_.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(bar, menu)), menu);
            HMENU entries = GetSubMenu(bar, menu);
            for (int entry = 0; entry < GetMenuItemCount(entries); ++entry) {
                wchar_t text[128] = {};
                GetMenuStringW(entries, static_cast<UINT>(entry), text, 128, MF_BYPOSITION);
                if (std::wstring(text).starts_with(words)) {
                    SendMessageW(table_.Handle(), WM_COMMAND, GetMenuItemID(entries, entry), 0);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no menu entry " << Utf8(words);
    }

    // The texts of the window's static controls, where a refusal is reported.
    std::wstring StatusTexts() {
        std::wstring texts;
        for (HWND child = GetWindow(table_.Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            if (std::wstring(name) == L"Static") {
                texts += TextOf(child) + L"\n";
            }
        }
        return texts;
    }

    std::vector<std::wstring> Column(HWND list, const std::wstring& header) {
        std::vector<std::wstring> cells;
        const int column = ColumnOf(list, header);
        for (int item = 0; item < ListView_GetItemCount(list); ++item) {
            cells.push_back(Cell(list, item, column));
        }
        return cells;
    }

private:
    std::unique_ptr<TForm> form_;
    DocumentWindow document_;
    TableWindow& table_;
};

class TableWindowTest : public testkit::TempFolderTest {};

TEST_F(TableWindowTest, AnEditedCellRecomputesItsRowAndUndoBringsItBack) {
    OpenTable table(kColor, Write("colours.csv", "name,rgb255.red,rgb255.green,rgb255.blue\n"
                                                 "Red,255,0,0\nTeal,0,128,128\nGrey,128,128,128\n"));
    ASSERT_TRUE(table.opened);
    EXPECT_EQ(TextOf(table.Window().Handle()).rfind(L"colours.csv \u2013 colorcalc units table", 0), 0U);
    HWND list = table.UnitsList();
    ASSERT_EQ(ListView_GetItemCount(list), 3);
    const int red = OpenTable::ColumnOf(list, L"rgb1.red");
    ASSERT_GE(red, 0);
    EXPECT_EQ(OpenTable::Cell(list, 0, red), L"1");

    table.EditCell(0, L"rgb255.red", L"0");
    EXPECT_EQ(OpenTable::Cell(list, 0, red), L"0");
    EXPECT_EQ(TextOf(table.Window().Handle()).rfind(L"colours.csv* \u2013 ", 0), 0U);

    table.Menu(L"&Undo");
    EXPECT_EQ(OpenTable::Cell(list, 0, red), L"1");
    EXPECT_EQ(OpenTable::Cell(list, 0, OpenTable::ColumnOf(list, L"rgb255.red")), L"255");
    table.Menu(L"&Redo");
    EXPECT_EQ(OpenTable::Cell(list, 0, red), L"0");
}

TEST_F(TableWindowTest, FailedRowsAndRefusedEditsAreReportedInTheWindow) {
    OpenTable table(kColor, Write("colours.csv", "name,rgb255.red,rgb255.green,rgb255.blue\nRed,255,0,0\nTeal,0,128,128\n"));
    ASSERT_TRUE(table.opened);
    HWND list = table.UnitsList();
    // A text that is no number fails the row: its error stands in the row (a box would hang this test).
    table.EditCell(1, L"rgb255.green", L"lots");
    EXPECT_NE(OpenTable::Cell(list, 1, OpenTable::ColumnOf(list, L"error")), L"");
    EXPECT_EQ(OpenTable::Cell(list, 0, OpenTable::ColumnOf(list, L"error")), L"");
    // A name another unit has is refused, and the window says why.
    table.EditCell(1, L"name", L"Red");
    EXPECT_EQ(OpenTable::Cell(list, 1, 0), L"Teal");
    EXPECT_NE(table.StatusTexts().find(L"taken"), std::wstring::npos) << Utf8(table.StatusTexts());
}

TEST_F(TableWindowTest, AHeaderSortsThenReversesAndTheFilterKeepsMatchingRows) {
    OpenTable table(kColor, Write("colours.csv", "name,rgb255.red,rgb255.green,rgb255.blue\n"
                                                 "Red,255,0,0\nTeal,0,128,128\nGrey,128,128,128\n"));
    ASSERT_TRUE(table.opened);
    HWND list = table.UnitsList();
    NMLISTVIEW click = {};
    click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), static_cast<UINT>(LVN_COLUMNCLICK)};
    click.iSubItem = OpenTable::ColumnOf(list, L"rgb255.red");
    SendMessageW(table.Window().Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(table.Column(list, L"name"), (std::vector<std::wstring>{L"Teal", L"Grey", L"Red"}));
    SendMessageW(table.Window().Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(table.Column(list, L"name"), (std::vector<std::wstring>{L"Red", L"Grey", L"Teal"}));

    table.Window().Units().SetFilter("e");  // as the filter box sets it
    EXPECT_EQ(table.Column(list, L"name"), (std::vector<std::wstring>{L"Red", L"Grey", L"Teal"}));
    table.Window().Units().SetFilter("gr");
    EXPECT_EQ(table.Column(list, L"name"), (std::vector<std::wstring>{L"Grey"}));
}

TEST_F(TableWindowTest, AMatchupCellOpensItsBattleInTheCalculatorWindow) {
    OpenTable table(kBattle, Write("units.csv", "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
                                                "Gunboat,100,10,1,150,50\nFrigate,50,5,1,200,100\nCorvette,30,2,0.8,120,0\n"));
    ASSERT_TRUE(table.opened);
    table.Window().ShowPage(1);
    HWND matrix = table.Window().Matchups()->Handle();
    EXPECT_EQ(OpenTable::Cell(matrix, 2, 1), L"wins 18 s");  // the Corvette against the Gunboat
    EXPECT_EQ(OpenTable::Cell(matrix, 1, 2), L"\u2014");     // a unit against itself

    table.Notify(matrix, NM_CLICK, 2, 1);
    EXPECT_EQ(table.Form().Field("unit1.hull").Text(), "120");
    EXPECT_EQ(table.Form().Field("unit2.hull").Text(), "150");
    EXPECT_EQ(table.Form().Field("unit2.weapon1.damage").Text(), "100");
    EXPECT_EQ(table.Form().Field("unit2.destroyed").Text(), "18");  // the battle ran

    // The matrix follows the units page: a renamed unit heads its column, a
    // stronger hull changes its battles.
    table.EditCell(0, L"name", L"Sloop");
    table.EditCell(0, L"hull", L"1000");
    EXPECT_EQ(OpenTable::ColumnOf(matrix, L"Sloop"), 1);
    EXPECT_EQ(OpenTable::Cell(matrix, 2, 1), L"loses 20 s");  // was "wins 18 s"
}

// Without a mouse: Ctrl+Tab turns to the matrix, the arrows move the current
// cell, Enter opens its battle and does nothing on a unit against itself.
TEST_F(TableWindowTest, TheMatrixKeysMoveTheCurrentCellAndEnterOpensItsBattle) {
    OpenTable table(kBattle, Write("units.csv", "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
                                                "Gunboat,100,10,1,150,50\nFrigate,50,5,1,200,100\nCorvette,30,2,0.8,120,0\n"));
    ASSERT_TRUE(table.opened);
    HWND matrix = table.Window().Matchups()->Handle();
    // As the message loop passes a key: the window's key routing first (where a
    // dialog's Enter would become its default button), then the control.
    const auto press = [](HWND control, WPARAM code, bool control_down = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control_down ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG message = {};
        message.hwnd = control;
        message.message = WM_KEYDOWN;
        message.wParam = code;
        message.lParam = 1;
        if (!RouteWindowKeys(message)) {
            DispatchMessageW(&message);
        }
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    };
    const auto key = [&](WPARAM code) { press(matrix, code); };

    press(table.UnitsList(), VK_TAB, true);
    EXPECT_TRUE(IsWindowVisible(matrix));
    EXPECT_FALSE(IsWindowVisible(table.UnitsList()));

    const std::string before = table.Form().Field("unit1.hull").Text();
    key(VK_RETURN);  // the Gunboat against itself
    EXPECT_EQ(table.Form().Field("unit1.hull").Text(), before);

    key(VK_DOWN);
    key(VK_RETURN);  // the Frigate against the Gunboat
    EXPECT_EQ(table.Form().Field("unit1.hull").Text(), "200");
    EXPECT_EQ(table.Form().Field("unit2.hull").Text(), "150");

    key(VK_RIGHT);
    key(VK_RIGHT);
    key(VK_RIGHT);  // stops at the last unit
    EXPECT_EQ(table.Window().Matchups()->CurrentColumn(), 3);
    key(VK_UP);
    key(VK_RETURN);  // the Gunboat against the Corvette
    EXPECT_EQ(table.Form().Field("unit1.hull").Text(), "150");
    EXPECT_EQ(table.Form().Field("unit2.hull").Text(), "120");

    key(VK_HOME);
    EXPECT_EQ(table.Window().Matchups()->CurrentColumn(), 1);
    press(matrix, VK_PRIOR, true);  // and back
    EXPECT_TRUE(IsWindowVisible(table.UnitsList()));
}

// The exported picture holds every battle on its heat colour, in the order the
// file stores (blue, green, red), with no cell left out.
TEST_F(TableWindowTest, TheMatchupPictureShowsEveryCellOnItsHeatColour) {
    UnitsTable table(kBattle, ".", 2);
    table.Open(Write("units.csv", "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
                                  "Gunboat,100,10,1,150,50\nFrigate,50,5,1,200,100\nCorvette,30,2,0.8,120,0\n"));
    HFONT font = MessageFont(96);
    const CalculatorWindow::Image picture = DrawMatchupPicture(table, font);
    const bool noMatrixNoPicture = DrawMatchupPicture(UnitsTable(kColor), font).pixels.empty();
    DeleteObject(font);
    ASSERT_GT(picture.width, 0);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    const auto pixels = [&](Rgb colour) {
        int count = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            count += picture.pixels[i] == colour.blue && picture.pixels[i + 1] == colour.green &&
                     picture.pixels[i + 2] == colour.red;
        }
        return count;
    };
    int cells = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (const MatchupCell* cell = table.Matrix()->Cell(row, column)) {
                EXPECT_GT(pixels(MatchupMatrix::CellColor(*cell)), 100) << row << ", " << column;
                ++cells;
            }
        }
    }
    EXPECT_EQ(cells, 6);
    EXPECT_TRUE(noMatrixNoPicture);
}

// PROGRAM --table FILE opens the calculator with its table on the file.
TEST_F(TableWindowTest, TheCommandLineOpensTheTableOnAFile) {
    const std::string path = Write("roster.csv", "name,hull\nGunboat,150\nFrigate,200\n");
    testkit::ProgramWindow program("battlecalc", L"--table \"" + Wide(path) + L"\"");
    HWND table = nullptr;
    EXPECT_TRUE(testkit::WaitUntil([&] {
        table = FindWindowW(L"UnitBalanceUnitsTable", nullptr);
        return table != nullptr && IsWindowVisible(table) && TextOf(table).starts_with(L"roster.csv \u2013 battlecalc");
    })) << (table ? Utf8(TextOf(table)) : "no table window");
    HWND calculator = FindWindowW(L"UnitBalanceCalculator", nullptr);
    ASSERT_NE(calculator, nullptr);
    PostMessageW(calculator, WM_CLOSE, 0, 0);
    EXPECT_TRUE(testkit::WaitUntil([&] { return !IsWindow(calculator); }));
}

}  // namespace
}  // namespace calc
