// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/matrix_picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "frame/files/atomic_file.h"
#include "frame/window/qt_color.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// The largest picture drawn: a huge roster would otherwise take gigabytes.
constexpr int kMostSide = 16384;

}  // namespace

// Measures all texts first, then draws a grid of n + 1 rows and columns: unit names along the top
// and left, cells in the rest.
QImage MatrixImage(const UnitsTable& table, const QFont& font, double pixelRatio) {
    const QFontMetrics metrics(font);
    const std::size_t n = table.RowCount();
    const int padding = metrics.averageCharWidth() * 2;
    // The fixed words set the least widths, so a table without rows still gives a usable size.
    int nameWidth = metrics.horizontalAdvance(QStringLiteral("Unit"));
    int cellWidth = metrics.horizontalAdvance(QStringLiteral("neither"));
    for (std::size_t r = 0; r < n; ++r) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(Q(table.Unit(r).name)));
        for (std::size_t c = 0; c < n; ++c) {
            if (const MatchupCell* cell = table.Matrix()->Cell(r, c)) {
                cellWidth = std::max(cellWidth, metrics.horizontalAdvance(Q(MatchupMatrix::CellText(*cell))));
            }
        }
    }
    nameWidth += padding;
    // Names also head the columns, so a cell must fit the widest name too. With padding 12, widest
    // name 50 and widest cell text 40, nameWidth is 62 and cellWidth is max(40, 62 - 12) + 12 =
    // 62.
    cellWidth = std::max(cellWidth, nameWidth - padding) + padding;
    const int rowHeight = metrics.height() + metrics.height() / 2;
    const int side = static_cast<int>(n);
    // The extra pixel holds the last right and bottom borders, which drawRect puts one pixel past
    // the box. What lies beyond the cap is cut off.
    const QSize logical(std::min(kMostSide, nameWidth + side * cellWidth + 1),
                        std::min(kMostSide, rowHeight * (side + 1) + 1));
    QImage image(logical * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Must precede the painter, which then works in logical units whatever the ratio.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Expects a black pen on entry and leaves one: a filled box switches to a contrasting text
    // colour, and the border then uses grey. The fill goes first so that it covers neither text
    // nor border.
    const auto draw = [&](int x, int y, int width, const QString& text, std::optional<Rgb> fill) {
        const QRect box(x, y, width, rowHeight);
        if (fill) {
            painter.fillRect(box, ToQColor(*fill));
            painter.setPen(ToQColor(TextColorOn(*fill)));
        }
        painter.drawText(box, Qt::AlignCenter, text);
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(box);
        painter.setPen(Qt::black);
    };
    // Starts after the name column, leaving the top left corner blank.
    for (int c = 0; c < side; ++c) {
        draw(nameWidth + c * cellWidth, 0, cellWidth, Q(table.Unit(static_cast<std::size_t>(c)).name), std::nullopt);
    }
    for (int r = 0; r < side; ++r) {
        const int y = rowHeight * (r + 1);
        draw(0, y, nameWidth, Q(table.Unit(static_cast<std::size_t>(r)).name), std::nullopt);
        for (int c = 0; c < side; ++c) {
            const MatchupCell* cell = table.Matrix()->Cell(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
            // A missing cell still gets its border, with no text or fill.
            const QString text = cell != nullptr ? Q(MatchupMatrix::CellText(*cell)) : QString();
            draw(nameWidth + c * cellWidth, y, cellWidth, text,
                 cell != nullptr ? std::optional<Rgb>(MatchupMatrix::CellColor(*cell)) : std::nullopt);
        }
    }
    return image;
}

// Encodes in memory before touching the path, so a failed encoding leaves an existing file as it
// was. Only FileWriteError becomes a returned text; other exceptions pass through.
std::string WriteMatrixPng(const UnitsTable& table, const QFont& font, double pixelRatio, const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!MatrixImage(table, font, pixelRatio).save(&buffer, "PNG")) {
        return path + ": cannot encode the picture";
    }
    try {
        WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return {};
    } catch (const FileWriteError& error) {
        return error.what();
    }
}

}  // namespace calc
