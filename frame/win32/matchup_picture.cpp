// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/matchup_picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Draws the whole unit matrix into a bitmap in memory and returns its pixels, with no window
// involved. A first pass over the names and cells finds the column widths, which fix the image
// size; a second fills in headers, heat colours and text, and the grid goes on last. Without a
// matrix the returned image is empty.
SIZE TextSize(HDC dc, const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void Fill(HDC dc, const RECT& box, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

}  // namespace

CalculatorWindow::Image DrawMatchupPicture(const UnitsTable& table, HFONT font) {
    const MatchupMatrix* matrix = table.Matrix();
    if (matrix == nullptr) {
        return {};
    }
    const std::size_t units = table.RowCount();
    HDC dc = CreateCompatibleDC(nullptr);
    // The font has to be selected before anything is measured, since the widths found here also
    // hold the text drawn later.
    HGDIOBJ oldFont = SelectObject(dc, font);
    const SIZE letter = TextSize(dc, L"M");
    int names = TextSize(dc, L"Unit").cx;
    int cells = TextSize(dc, L"neither").cx;
    for (std::size_t row = 0; row < units; ++row) {
        names = std::max(names, static_cast<int>(TextSize(dc, Wide(table.Unit(row).name)).cx));
        cells = std::max(cells, static_cast<int>(TextSize(dc, Wide(table.Unit(row).name)).cx));
        for (std::size_t column = 0; column < units; ++column) {
            if (const MatchupCell* cell = matrix->Cell(row, column)) {
                cells = std::max(cells, static_cast<int>(TextSize(dc, Wide(MatchupMatrix::CellText(*cell))).cx));
            }
        }
    }
    const int pad = letter.cx, height = letter.cy + pad;
    names += 2 * pad;
    cells += 2 * pad;
    CalculatorWindow::Image image;
    // The extra pixel holds the closing grid line. With names 100, cells 80 and 3 units, the width
    // is 100 + 240 + 1 = 341.
    image.width = names + cells * static_cast<int>(units) + 1;
    image.height = height * static_cast<int>(units + 1) + 1;
    BITMAPINFO info = {};
    // The negative height puts the top row first in memory. At 32 bits a pixel the rows need no
    // padding, so the copy at the end can take width * height * 4 bytes in one piece.
    info.bmiHeader = {sizeof info.bmiHeader, image.width, -image.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldPicture = SelectObject(dc, picture);
    SetBkMode(dc, TRANSPARENT);
    Fill(dc, {0, 0, image.width, image.height}, RGB(255, 255, 255));
    const auto text = [&](const std::wstring& words, RECT box, COLORREF colour, UINT align) {
        SetTextColor(dc, colour);
        InflateRect(&box, -pad / 2, 0);
        DrawTextW(dc, words.c_str(), static_cast<int>(words.size()), &box, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    const COLORREF header = RGB(235, 235, 235), grid = RGB(160, 160, 160), ink = RGB(0, 0, 0);
    Fill(dc, {0, 0, image.width, height}, header);
    Fill(dc, {0, 0, names, image.height}, header);
    text(L"Unit 1 \\ unit 2", {0, 0, names, height}, ink, DT_LEFT);
    for (std::size_t i = 0; i < units; ++i) {
        const int x = names + cells * static_cast<int>(i), y = height * static_cast<int>(i + 1);
        text(Wide(table.Unit(i).name), {x, 0, x + cells, height}, ink, DT_CENTER);
        text(Wide(table.Unit(i).name), {0, y, names, y + height}, ink, DT_LEFT);
        for (std::size_t column = 0; column < units; ++column) {
            const int left = names + cells * static_cast<int>(column);
            const RECT box = {left, y, left + cells, y + height};
            const MatchupCell* cell = matrix->Cell(i, column);
            // A pair without a cell keeps the white background.
            if (cell == nullptr) {
                continue;
            }
            const Rgb heat = MatchupMatrix::CellColor(*cell);
            const Rgb on = TextColorOn(heat);
            Fill(dc, box, RGB(heat.red, heat.green, heat.blue));
            text(Wide(MatchupMatrix::CellText(*cell)), box, RGB(on.red, on.green, on.blue), DT_CENTER);
        }
    }
    // Runs to units + 1 inclusive, as the header adds a row and a column and the far edge needs a
    // line. In the example above x is 0, 100, 180, 260 and 340, the last pixel column.
    for (std::size_t i = 0; i <= units + 1; ++i) {  // the grid over it all
        const int y = height * static_cast<int>(i);
        Fill(dc, {0, y, image.width, y + 1}, grid);
        const int x = i == 0 ? 0 : names + cells * static_cast<int>(i - 1);
        Fill(dc, {x, 0, x + 1, image.height}, grid);
    }
    // GDI may still hold drawing calls in a batch; they must be finished before the bits are read
    // directly.
    GdiFlush();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    // The bits belong to the bitmap, so they are copied before it is deleted.
    std::memcpy(image.pixels.data(), bits, image.pixels.size());
    // The old bitmap goes back first, because one still selected into a device context can't be
    // deleted.
    SelectObject(dc, oldPicture);
    DeleteObject(picture);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return image;
}

}  // namespace calc
