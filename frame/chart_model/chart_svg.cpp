// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_svg.h"

#include <cstdio>
#include <initializer_list>
#include <variant>


namespace calc {
namespace {

// Pixels with at most two decimals, always with a dot: SVG's own syntax, never the window's separator.
std::string Px(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // The two decimals guarantee a dot, which stops this loop before whole digits: 100.00 becomes
    // "100." and then 100, while 12.50 becomes 12.5.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.001 prints as -0.00 and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

// The buffer holds exactly the hash, six digits and the terminator. Alpha is left out here;
// Opacity writes it as an attribute of its own.
std::string Colour(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return buffer;
}

// The result starts with a space so callers can append it straight after another attribute. An
// opaque colour needs none, as SVG defaults to full opacity; alpha 128 gives 0.5.
std::string Opacity(const char* attribute, Rgb colour) {
    if (colour.alpha == 255) {
        return {};
    }
    std::string text = " ";
    text += attribute;
    text += "=\"";
    text += Px(colour.alpha / 255.0);
    return text + "\"";
}

// One pass over the bytes, so the ampersands it inserts are not escaped again. UTF-8 sequences
// pass through whole, since none of their bytes equals one of these four characters.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Lengths are multiples of the line width, so a pattern keeps its look on thicker lines: Dashes at
// width 2 gives "8 4". Solid returns nothing and the attribute is left out.
std::string DashArray(Dash dash, double width) {
    const auto scaled = [width](std::initializer_list<double> lengths) {
        std::string text = " stroke-dasharray=\"";
        bool first = true;
        for (const double length : lengths) {
            if (!first) {
                text += ' ';
            }
            text += Px(length * width);
            first = false;
        }
        return text + "\"";
    };
    switch (dash) {
        case Dash::Solid: return {};
        case Dash::Dashes: return scaled({4, 2});
        case Dash::Dots: return scaled({1, 2});
        case Dash::DashDot: return scaled({4, 2, 1, 2});
        case Dash::DashDotDot: return scaled({4, 2, 1, 2, 1, 2});
    }
    return {};
}

// Points (1.5, 2) and (3, 4) become "1.5,2 3,4".
std::string Points(const std::vector<PicturePoint>& points) {
    std::string text;
    for (const PicturePoint& point : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Px(point.x);
        text += ',';
        text += Px(point.y);
    }
    return text;
}

// The visitor for PictureItem, with one overload per kind. A new kind in the variant needs an
// overload here before std::visit compiles. The text goes through the reference, which is why
// const operators can append.
struct Writer {
    std::string& out;

    void operator()(const PictureLine& line) const {
        if (line.points.empty()) {
            return;
        }
        // Without fill "none" SVG would fill the shape the polyline encloses with black.
        out += "<polyline points=\"" + Points(line.points) + "\" fill=\"none\" stroke=\"" + Colour(line.colour) +
               "\"" + Opacity("stroke-opacity", line.colour) + " stroke-width=\"" + Px(line.width) + "\"" +
               DashArray(line.dash, line.width) + (line.clipped ? " clip-path=\"url(#plot)\"" : "") + "/>\n";
    }
    void operator()(const PictureArea& area) const {
        out += "<polygon points=\"" + Points(area.points) + "\" fill=\"" + Colour(area.fill) + "\"" +
               Opacity("fill-opacity", area.fill) + " clip-path=\"url(#plot)\"/>\n";
    }
    void operator()(const PictureBox& box) const {
        out += "<rect x=\"" + Px(box.rect.left) + "\" y=\"" + Px(box.rect.top) + "\" width=\"" + Px(box.rect.width) +
               "\" height=\"" + Px(box.rect.height) + "\" fill=\"" + Colour(box.fill) + "\"" +
               Opacity("fill-opacity", box.fill) + "/>\n";
    }
    // A ring differs only in its fill. The stroke, 2 wide, is centred on the radius, so a dot of
    // radius 5 reaches 6 pixels from its centre.
    void operator()(const PictureDot& dot) const {
        out += "<circle cx=\"" + Px(dot.centre.x) + "\" cy=\"" + Px(dot.centre.y) + "\" r=\"" + Px(dot.radius) +
               "\" fill=\"" + (dot.filled ? Colour(dot.colour) : std::string("none")) + "\" stroke=\"" +
               Colour(dot.colour) + "\" stroke-width=\"2\"/>\n";
    }
    void operator()(const PictureText& text) const {
        // Indexed by TextAlign, so the order must stay that of Left, Centre, Right.
        static const char* const kAnchors[] = {"start", "middle", "end"};
        // A vertical text turns about its own anchor point, so x and y mean the same as for a
        // level one.
        out += "<text x=\"" + Px(text.at.x) + "\" y=\"" + Px(text.at.y) + "\" font-size=\"" + Px(text.size) +
               "\" fill=\"" + Colour(text.colour) + "\" text-anchor=\"" + kAnchors[static_cast<int>(text.align)] + "\"" +
               (text.bold ? " font-weight=\"bold\"" : "") +
               (text.vertical ? " transform=\"rotate(-90 " + Px(text.at.x) + " " + Px(text.at.y) + ")\"" : "") + ">" +
               Escaped(text.text) + "</text>\n";
    }
};

}  // namespace

std::string ChartSvg(const ChartPicture& picture, const std::string& title) {
    const PictureRect& plot = picture.axes.plot;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(picture.width) + "\" height=\"" +
           Px(picture.height) + "\" viewBox=\"0 0 " + Px(picture.width) + " " + Px(picture.height) +
           "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">\n";
    out += "<title>" + Escaped(title) + "</title>\n";
    // The id must match the url that the clipped lines and the areas refer to.
    out += "<defs><clipPath id=\"plot\"><rect x=\"" + Px(plot.left) + "\" y=\"" + Px(plot.top) + "\" width=\"" +
           Px(plot.width) + "\" height=\"" + Px(plot.height) + "\"/></clipPath></defs>\n";
    // SVG paints in document order, so keeping the order of the items keeps later ones on top.
    for (const PictureItem& item : picture.items) {
        std::visit(Writer{out}, item);
    }
    out += "</svg>\n";
    return out;
}

std::string ChartModelSvg(const ChartModel& model, bool logarithmic) {
    const ChartPicture picture = DrawChartPicture(model, logarithmic, kChartFileWidth, kChartFileHeight, PictureStyle{});
    // A model with an error gets that error as the document's title.
    return ChartSvg(picture, model.error.empty() ? model.title : model.error);
}

}  // namespace calc
