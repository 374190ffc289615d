// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/picture_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <memory>
#include <variant>

namespace calc {
namespace {

// Draws a chart picture, a list of simple shapes and texts, with Qt. PaintChartPicture visits the
// items in order and hands each to the Painter overload for its type, so later items cover earlier
// ones. ChartPng runs the same painting on an image and returns the encoded bytes, while
// QtPictureStyle supplies the text size and width measurement in terms of the same font. Both
// measuring and drawing go through SizedFont, so they round sizes alike.
QColor ToQt(Rgb colour) { return QColor(colour.red, colour.green, colour.blue, colour.alpha); }

QPolygonF Polygon(const std::vector<PicturePoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PicturePoint& point : points) {
        polygon.append(QPointF(point.x, point.y));
    }
    return polygon;
}

// Rounds to whole pixels, at least 1 because Qt rejects a pixel size of zero: 12.5 becomes 13 and
// 0.3 becomes 1. The font is a copy, so the caller's stays unchanged.
QFont SizedFont(QFont font, double size, bool bold = false) {
    font.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
    font.setBold(bold);
    return font;
}

Qt::PenStyle PenStyleOf(Dash dash) {
    switch (dash) {
        case Dash::Solid: return Qt::SolidLine;
        case Dash::Dashes: return Qt::DashLine;
        case Dash::Dots: return Qt::DotLine;
        case Dash::DashDot: return Qt::DashDotLine;
        case Dash::DashDotDot: return Qt::DashDotDotLine;
    }
    // Reached only by a value outside the cases above, which draws as a solid line.
    return Qt::SolidLine;
}

// The visitor for std::visit. It holds references only, so it must not outlive the painter,
// picture or font. Each overload sets the pen, brush or font it relies on instead of trusting what
// the previous item left.
struct Painter {
    QPainter& painter;
    const ChartPicture& picture;
    const QFont& font;

    // setClipRect switches clipping on by itself, so setClipping has to come second to have the
    // last word.
    void Clip(bool on) const {
        const PictureRect& plot = picture.axes.plot;
        painter.setClipRect(QRectF(plot.left, plot.top, plot.width, plot.height));
        painter.setClipping(on);
    }
    void operator()(const PictureLine& line) const {
        QPen pen(ToQt(line.colour));
        pen.setWidthF(line.width);
        pen.setStyle(PenStyleOf(line.dash));
        // Ends the line exactly at its points; Qt's default square cap would add half the pen's
        // width at each end.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        Clip(line.clipped);
        painter.drawPolyline(Polygon(line.points));
        // Clipping is switched off again so that later items can draw outside the plot.
        Clip(false);
    }
    void operator()(const PictureArea& area) const {
        // No outline, so the area does not grow past its points.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQt(area.fill));
        Clip(true);
        painter.drawPolygon(Polygon(area.points));
        Clip(false);
    }
    void operator()(const PictureBox& box) const {
        painter.fillRect(QRectF(box.rect.left, box.rect.top, box.rect.width, box.rect.height), ToQt(box.fill));
    }
    void operator()(const PictureDot& dot) const {
        QPen pen(ToQt(dot.colour));
        pen.setWidthF(2);
        painter.setPen(pen);
        // A hollow dot is outline only. The 2 pixel pen is centred on the radius, so a dot of
        // radius 4 reaches 5 pixels from its centre.
        painter.setBrush(dot.filled ? QBrush(ToQt(dot.colour)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QPointF(dot.centre.x, dot.centre.y), dot.radius, dot.radius);
    }
    // The anchor lies on the text's baseline, and alignment shifts the start along it: a 40 pixel
    // text starts at 0, at -20 when centred and at -40 when right-aligned.
    void operator()(const PictureText& text) const {
        const QFont sized = SizedFont(font, text.size, text.bold);
        painter.setFont(sized);
        painter.setPen(ToQt(text.colour));
        const QString string = QString::fromStdString(text.text);
        const double width = QFontMetricsF(sized).horizontalAdvance(string);
        double x = 0;
        if (text.align == TextAlign::Centre) {
            x = -width / 2;
        } else if (text.align == TextAlign::Right) {
            x = -width;
        }
        painter.save();
        // Moving the origin before rotating makes the text turn about its anchor, so the same x
        // offset serves vertical text, which reads upwards. restore() undoes both for the next
        // item.
        painter.translate(text.at.x, text.at.y);
        if (text.vertical) {
            painter.rotate(-90);
        }
        painter.drawText(QPointF(x, 0), string);
        painter.restore();
    }
};

}  // namespace

// A font sized in points reports a pixel size of -1; the text size then comes from its height, for
// example 20 / 1.25 = 16.
PictureStyle QtPictureStyle(const QFont& font, bool dark) {
    PictureStyle style;
    // The window's own text size, in pixels.
    style.textSize = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height() / 1.25;
    // The metrics of each size once, not per text: a chart measures hundreds of texts.
    auto cache = std::make_shared<std::vector<std::pair<double, std::unique_ptr<QFontMetricsF>>>>();
    // The font is captured by value, so the style can outlive the argument. Copies of the function
    // share one cache; the shared pointer is also what makes it copyable, as std::function
    // requires, since the entries own their metrics uniquely.
    style.textWidth = [font, cache](std::string_view text, double size) {
        for (const auto& [cached, metrics] : *cache) {
            if (cached == size) {
                return metrics->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            }
        }
        cache->emplace_back(size, std::make_unique<QFontMetricsF>(SizedFont(font, size)));
        return cache->back().second->horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    style.dark = dark;
    return style;
}

void PaintChartPicture(QPainter& painter, const ChartPicture& picture, const QFont& font) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Painter paint{painter, picture, font};
    for (const PictureItem& item : picture.items) {
        std::visit(paint, item);
    }
}

// Fractions of the picture's size are dropped before scaling: a width of 640.9 at ratio 2 gives
// 1280 pixels. What no item covers stays transparent, and a failed encoding returns an empty
// string.
std::string ChartPng(const ChartPicture& picture, const QFont& font, double pixelRatio) {
    const QSize size(static_cast<int>(picture.width), static_cast<int>(picture.height));
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is encoded, so painting is finished by
        // then.
        QPainter painter(&image);
        PaintChartPicture(painter, picture, font);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return {};
    }
    // The length is passed explicitly because PNG data contains zero bytes.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace calc
