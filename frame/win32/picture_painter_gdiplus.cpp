// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/picture_painter_gdiplus.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "frame/win32/message_font.h"
#include "frame/win32/png_image.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// GDI+ runs from the first chart on, to the program's end.
bool StartGdiplus() {
    // A function-local static runs its initialiser once, even with several threads, and keeps the
    // result, so a failed start is not tried again.
    static const bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

Gdiplus::Color ColourOf(Rgb colour) { return Gdiplus::Color(colour.alpha, colour.red, colour.green, colour.blue); }

std::vector<Gdiplus::PointF> Points(const std::vector<PicturePoint>& points) {
    std::vector<Gdiplus::PointF> converted;
    converted.reserve(points.size());
    for (const PicturePoint& point : points) {
        converted.emplace_back(static_cast<Gdiplus::REAL>(point.x), static_cast<Gdiplus::REAL>(point.y));
    }
    return converted;
}

Gdiplus::DashStyle DashStyleOf(Dash dash) {
    switch (dash) {
        case Dash::Solid: return Gdiplus::DashStyleSolid;
        case Dash::Dashes: return Gdiplus::DashStyleDash;
        case Dash::Dots: return Gdiplus::DashStyleDot;
        case Dash::DashDot: return Gdiplus::DashStyleDashDot;
        case Dash::DashDotDot: return Gdiplus::DashStyleDashDotDot;
    }
    return Gdiplus::DashStyleSolid;
}

// The fonts of one face by size and weight.
class Fonts {
public:
    // The family GDI maps the font to: a face such as "MS Shell Dlg" names no
    // family of its own, and GDI+ knows only real ones.
    explicit Fonts(const LOGFONTW& font) {
        HDC dc = CreateCompatibleDC(nullptr);
        // Built through a device context, so that GDI's font mapper picks the real face behind the
        // description.
        const Gdiplus::Font mapped(dc, &font);
        const bool found = mapped.GetLastStatus() == Gdiplus::Ok && mapped.GetFamily(&family_) == Gdiplus::Ok;
        DeleteDC(dc);
        if (!found) {
            if (const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif()) {
                // The generic family is a shared object of GDI+; the clone is this object's own to
                // delete.
                fallback_.reset(generic->Clone());
            }
        }
    }
    const Gdiplus::FontFamily& Family() const { return fallback_ ? *fallback_ : family_; }
    // Fonts are made on first use and kept for the object's life, so the returned reference stays
    // valid while others are added. UnitPixel takes the size as pixels whatever the surface's
    // resolution.
    Gdiplus::Font& Get(double size, bool bold) {
        const auto key = std::make_pair(size, bold);
        auto found = fonts_.find(key);
        if (found == fonts_.end()) {
            found = fonts_
                        .emplace(key, std::make_unique<Gdiplus::Font>(&Family(), static_cast<Gdiplus::REAL>(size),
                                                                      bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                                                                      Gdiplus::UnitPixel))
                        .first;
        }
        return *found->second;
    }
    // How far the baseline lies below the top of a line, in pixels.
    double Ascent(double size, bool bold) const {
        const INT style = bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
        // The family gives its ascent in design units, which the em height turns into a share of
        // the size: an ascent of 1536 in an em of 2048 at size 16 is 12 pixels. The lower bound of
        // 1 keeps a zero em height from being divided by.
        return size * Family().GetCellAscent(style) / std::max<UINT16>(1, Family().GetEmHeight(style));
    }

private:
    Gdiplus::FontFamily family_;
    std::unique_ptr<Gdiplus::FontFamily> fallback_;
    std::map<std::pair<double, bool>, std::unique_ptr<Gdiplus::Font>> fonts_;
};

// Typographic measures: no padding around the ink, trailing spaces counted.
std::unique_ptr<Gdiplus::StringFormat> TextFormat() {
    const Gdiplus::StringFormat* typographic = Gdiplus::StringFormat::GenericTypographic();
    // A clone, since the flags set below must not change the format GDI+ shares; without one, a
    // default format stands in.
    std::unique_ptr<Gdiplus::StringFormat> format(typographic != nullptr ? typographic->Clone() : new Gdiplus::StringFormat());
    format->SetFormatFlags(format->GetFormatFlags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                           Gdiplus::StringFormatFlagsNoWrap);
    return format;
}

double MeasuredWidth(Gdiplus::Graphics& graphics, Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                 const std::wstring& text) {
    Gdiplus::RectF bounds;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format, &bounds);
    return bounds.Width;
}

// Draws one picture item on the surface, chosen by std::visit from the overloads for the item's
// type. It holds references only, so the surface, picture, fonts and format have to outlive it.
struct Painter {
    Gdiplus::Graphics& graphics;
    const ChartPicture& picture;
    Fonts& fonts;
    const Gdiplus::StringFormat& format;

    // Limits drawing to the plot rectangle or lifts the limit. The items that clip lift it again
    // afterwards, so the next item starts unclipped.
    void Clip(bool on) const {
        if (on) {
            const PictureRect& plot = picture.axes.plot;
            graphics.SetClip(Gdiplus::RectF(static_cast<Gdiplus::REAL>(plot.left), static_cast<Gdiplus::REAL>(plot.top),
                                            static_cast<Gdiplus::REAL>(plot.width), static_cast<Gdiplus::REAL>(plot.height)));
        } else {
            graphics.ResetClip();
        }
    }
    void operator()(const PictureLine& line) const {
        if (line.points.size() < 2) {
            return;
        }
        Gdiplus::Pen pen(ColourOf(line.colour), static_cast<Gdiplus::REAL>(line.width));
        pen.SetDashStyle(DashStyleOf(line.dash));
        pen.SetLineCap(Gdiplus::LineCapFlat, Gdiplus::LineCapFlat, Gdiplus::DashCapFlat);
        const std::vector<Gdiplus::PointF> points = Points(line.points);
        Clip(line.clipped);
        graphics.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
        Clip(false);
    }
    void operator()(const PictureArea& area) const {
        if (area.points.size() < 3) {
            return;
        }
        Gdiplus::SolidBrush brush(ColourOf(area.fill));
        const std::vector<Gdiplus::PointF> points = Points(area.points);
        Clip(true);
        graphics.FillPolygon(&brush, points.data(), static_cast<INT>(points.size()));
        Clip(false);
    }
    void operator()(const PictureBox& box) const {
        Gdiplus::SolidBrush brush(ColourOf(box.fill));
        graphics.FillRectangle(&brush, static_cast<Gdiplus::REAL>(box.rect.left), static_cast<Gdiplus::REAL>(box.rect.top),
                               static_cast<Gdiplus::REAL>(box.rect.width), static_cast<Gdiplus::REAL>(box.rect.height));
    }
    void operator()(const PictureDot& dot) const {
        // GDI+ wants the box around the circle: a centre of (50, 40) with radius 4 gives left 46,
        // top 36 and diameter 8.
        const auto left = static_cast<Gdiplus::REAL>(dot.centre.x - dot.radius);
        const auto top = static_cast<Gdiplus::REAL>(dot.centre.y - dot.radius);
        const auto diameter = static_cast<Gdiplus::REAL>(2 * dot.radius);
        if (dot.filled) {
            Gdiplus::SolidBrush brush(ColourOf(dot.colour));
            graphics.FillEllipse(&brush, left, top, diameter, diameter);
        }
        // The outline is drawn for filled dots too. Its 2 pixels straddle the edge, so a dot of
        // radius 4 reaches 5 pixels from its centre.
        Gdiplus::Pen pen(ColourOf(dot.colour), 2);
        graphics.DrawEllipse(&pen, left, top, diameter, diameter);
    }
    void operator()(const PictureText& text) const {
        Gdiplus::Font& font = fonts.Get(text.size, text.bold);
        const std::wstring string = Wide(text.text);
        // Offset from the anchor along the text: for a width of 30 it is 0 when left-aligned, -15
        // when centred and -30 otherwise.
        double x = 0;
        if (text.align != TextAlign::Left) {
            const double width = MeasuredWidth(graphics, font, format, string);
            x = text.align == TextAlign::Centre ? -width / 2 : -width;
        }
        // GDI+ places a text by the top of its line; the picture by its baseline.
        const double y = -fonts.Ascent(text.size, text.bold);
        Gdiplus::SolidBrush brush(ColourOf(text.colour));
        const Gdiplus::GraphicsState saved = graphics.Save();
        // With the origin moved to the anchor first, the rotation turns the text about that point
        // and the alignment offsets run along the turned text. In the other order the anchor
        // itself would be turned away.
        graphics.TranslateTransform(static_cast<Gdiplus::REAL>(text.at.x), static_cast<Gdiplus::REAL>(text.at.y));
        if (text.vertical) {
            graphics.RotateTransform(-90);
        }
        graphics.DrawString(string.c_str(), static_cast<INT>(string.size()), &font,
                            Gdiplus::PointF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y)), &format, &brush);
        // Undoes the shift and the turn, which would otherwise carry over to the next item.
        graphics.Restore(saved);
    }
};

}  // namespace

ChartFont ViewChartFont(UINT dpi) {
    const LOGFONTW font = MessageLogFont(dpi);
    // A negative height is the em size in pixels; a positive one the cell's, a fifth more.
    const double size = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight / 1.2;
    // A height of -12 gives 12 and one of 18 gives 15; anything below 8, the zero of an
    // unspecified height included, is raised to 8.
    return {font, std::max(size, 8.0)};
}

// The fonts, the text format and a surface to measure on, made once per view
// font: a chart measures and draws hundreds of texts.
struct ChartPainter::Resources {
    HDC dc = CreateCompatibleDC(nullptr);
    // This, the fonts and the format stay null when GDI+ does not start; ChartPainter tests fonts
    // before using any of them.
    std::unique_ptr<Gdiplus::Graphics> graphics;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Gdiplus::StringFormat> format;

    explicit Resources(const LOGFONTW& font) {
        if (StartGdiplus()) {
            graphics.reset(Gdiplus::Graphics::FromHDC(dc));
            // The same hint as in Paint, so that measured widths match the drawn text.
            graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
            fonts = std::make_unique<Fonts>(font);
            format = TextFormat();
        }
    }
    ~Resources() {
        // The graphics object draws on dc, so it has to go first.
        graphics.reset();
        DeleteDC(dc);
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    void Paint(Gdiplus::Graphics& target, const ChartPicture& picture) const {
        target.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        target.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        // Pixel centres at half coordinates, as the picture (and SVG) counts them.
        target.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        const Painter paint{target, picture, *fonts, *format};
        // Items are painted in list order, later ones over earlier ones.
        for (const PictureItem& item : picture.items) {
            std::visit(paint, item);
        }
    }
};

// Copies of a painter share one set of resources, as do the styles it hands out.
ChartPainter::ChartPainter(const ChartFont& font) : font_(font), resources_(std::make_shared<Resources>(font.font)) {}

ChartPainter::~ChartPainter() = default;

PictureStyle ChartPainter::Style(bool dark) const {
    PictureStyle style;
    style.textSize = font_.size;
    style.dark = dark;
    if (resources_->fonts) {
        // The function holds the resources themselves and not the painter, so a style can go on
        // measuring after its painter is gone. Without GDI+ the style keeps its own default.
        style.textWidth = [resources = resources_](std::string_view text, double size) {
            return MeasuredWidth(*resources->graphics, resources->fonts->Get(size, false), *resources->format, Wide(text));
        };
    }
    return style;
}

void ChartPainter::Paint(HDC dc, const ChartPicture& picture) const {
    if (resources_->fonts) {
        Gdiplus::Graphics graphics(dc);
        resources_->Paint(graphics, picture);
    }
}

std::string ChartPainter::Png(const ChartPicture& picture) const {
    if (!resources_->fonts) {
        return {};
    }
    const int width = static_cast<int>(std::lround(picture.width));
    const int height = static_cast<int>(std::lround(picture.height));
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    {
        // The inner scope ends the graphics object, and with it any pending drawing, before the
        // pixels are locked.
        Gdiplus::Graphics graphics(&bitmap);
        resources_->Paint(graphics, picture);
    }
    Gdiplus::BitmapData data;
    Gdiplus::Rect all(0, 0, width, height);
    // This format lies in memory as blue, green, red, alpha, the byte order EncodePng hands to the
    // encoder.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        return {};
    }
    CalculatorWindow::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // Rows are copied one at a time because Stride, the distance between them in the bitmap,
        // need not equal width * 4; the image's rows follow each other without gaps.
        const auto* from = static_cast<const unsigned char*>(data.Scan0) + static_cast<std::ptrdiff_t>(row) * data.Stride;
        std::copy(from, from + static_cast<std::ptrdiff_t>(width) * 4,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
    }
    bitmap.UnlockBits(&data);
    try {
        // EncodePng throws on failure; the caller gets an empty string, as in the other failures
        // here.
        return EncodePng(image);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace calc
