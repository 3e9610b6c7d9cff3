// The picture: coordinates are written with y negated, so that the drawing's y axis points up;
// sizes are in the drawing's own units, a text's height being its paper height times its layer
// group's scale.
#include "tools/picture/Svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/Extent.h"
#include "helpers/MyFunc.h"
#include "platform/TextCodec.h"

namespace picture {

namespace {

using namespace DazIvuve;

// x as the exchange file writes it, which is short and exact enough for a picture.
std::string Number(double x) {
    return platform::EncodeUtf8(MyFunc::FloatStr(x));
}

// What a drawing under another is drawn in, whatever its own colours.
constexpr const char* kGrey = "#b4b4b4";

// The picture's larger side in pixels.
constexpr double kPictureSize = 1600.0;

// Dash patterns of the host's line types 1..9, in units of the thin line's width; the types
// 31 and on are the same patterns twice as long, and the other types are drawn solid.
constexpr std::array<const char*, 10> kDashes = {
    "", "", "8 4", "16 4", "1 3", "12 3 1 3", "20 4 2 4", "12 3 1 3 1 3", "20 4 2 4 2 4", "24 6"};

std::string Hex(int32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF,
                  (rgb >> 16) & 0xFF);
    return text;
}

// A character that XML 1.0 does not take, or takes only to be refused by readers of text: a
// control character but tab, LF and CR, a noncharacter (U+FDD0 to U+FDEF, and the last two of
// each plane), a surrogate without its pair.
bool Unwritable(char32_t c) {
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || (c >= 0xD800 && c <= 0xDFFF) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// A text as XML character data and attribute values take it: each character XML does not take
// as U+FFFD, the markup characters as their references.
std::string Escaped(std::u16string_view text) {
    std::u16string taken;
    taken.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            const char32_t pair = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            taken +=
                Unwritable(pair) ? std::u16string(1, u'\uFFFD') : std::u16string(text.substr(i, 2));
            ++i;
        } else {
            taken += Unwritable(c) ? u'\uFFFD' : c;
        }
    }
    std::string out;
    for (const char c : platform::EncodeUtf8(taken)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

struct Corner {
    double x, y;
};

// The picture's coordinates: the drawing's, y negated, times a power of two that keeps the
// view, and so every point and size drawn within it, well inside the range of a Double.
// Worked out in the wider long double, in which the extent of any finite drawing is finite.
struct View {
    long double minX = 0, minY = 0, width = 1, height = 1;  // in the picture's units
    long double scale = 1;
    long double extent = 0;      // the larger side of the box, in the drawing's units
    long double noteHeight = 0;  // a band above the drawing for a line of text, when asked

    View(const TBox& box, bool note) {
        const long double x1 = box.x1, x2 = box.x2, y1 = box.y1, y2 = box.y2;
        extent = std::max(x2 - x1, y2 - y1);
        const long double margin = std::max(extent * 0.02L, 1.0L);
        const long double largest =
            std::max({std::fabs(x1 - margin), std::fabs(x2 + margin), std::fabs(y1 - margin),
                      std::fabs(y2 + margin), x2 - x1 + 2 * margin, y2 - y1 + 2 * margin});
        // 2^996: room for a sum of a few such numbers, and for the sizes of what is drawn.
        constexpr int kLargestExponent = 996;
        if (std::ilogb(largest) > kLargestExponent) {
            scale = std::ldexp(1.0L, kLargestExponent - std::ilogb(largest));
        }
        minX = (x1 - margin) * scale;
        minY = (-y2 - margin) * scale;
        width = (x2 - x1 + 2 * margin) * scale;
        height = (y2 - y1 + 2 * margin) * scale;
        if (note) {
            noteHeight = std::max(width, height) / 30;
            minY -= noteHeight;
            height += noteHeight;
        }
    }
};

// Draws the entities one at a time; an entity with a number that is not finite in the picture
// (a size or a point beyond the largest Double) is left out and counted.
class Picture {
  public:
    // grey: every entity in grey, as the drawing under another.
    Picture(std::ostream& out, const TJGdata& jg, const View& view, bool grey)
        : target_(out), jg_(jg), scale_(view.scale), grey_(grey) {
        thin_ = view.extent / 1000.0L;
        if (!(thin_ > 0.0L)) {
            thin_ = 1.0L;
        }
        // The host's colours, as the library gives their RGB values.
        for (int32_t col = 0; col <= 116; ++col) {
            colours_[static_cast<size_t>(col)] = HostColourRGB(col);
        }
    }

    void Entity(int32_t k) {
        VisitEntity(jg_, k, [this](const auto& e) { Draw(e); });
        if (finite_) {
            target_ << out_.view();
        } else {
            ++skipped_;
        }
        out_.str({});
        finite_ = true;
    }

    // The entities left out.
    int64_t skipped() const { return skipped_; }

  private:
    void Draw(const TJwwEntLine& l) { Line(l.att, l.x1, l.y1, l.x2, l.y2); }
    void Draw(const TJwwEntCircle& c) { Round(c.att, c.cx, c.cy, c.cr, 1.0, 0.0, 0.0, 360.0); }
    void Draw(const TJwwEntArc& a) {
        Round(a.att, a.cx, a.cy, a.cr, a.he, a.ka, a.sa, ArcSweep(a.sa, a.ea));
    }
    void Draw(const TJwwEntText& t) { Text(t); }
    void Draw(const TJwwEntPnt& p) { Dot(p.att, p.px, p.py); }
    void Draw(const TJwwEntMark& m) { Mark(m); }
    void Draw(const TJwwEntDim& d) {
        Line(d.lin.att, d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2);
        Text(d.txt);
    }
    void Draw(const TJwwEntBlk& b) { Block(b); }
    void Draw(const TJwwEntSld2& s) { Polygon(s.att, s.Color, {{{s.x1, s.y1}, {s.x2, s.y2}}}, 2); }
    void Draw(const TJwwEntSld3& s) {
        Polygon(s.att, s.Color, {{{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}}}, 3);
    }
    void Draw(const TJwwEntSld4& s) {
        Polygon(s.att, s.Color, {{{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}, {s.x4, s.y4}}}, 4);
    }
    // The sc and se solids, sectors of a circle or an ellipse.
    void Draw(const TJwwEntSldC& s) {
        Sector(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, 0.0);
    }
    // The so and sg solids, sectors of a ring.
    void Draw(const TJwwEntSldD& s) {
        Sector(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri);
    }

    std::string Colour(int32_t col) const {
        if (grey_) {
            return kGrey;
        }
        return Hex(col >= 0 && col <= 116 ? colours_[static_cast<size_t>(col)] : 0);
    }
    std::string SolidColour(const TJwwEntAttr& att, int32_t rgb) const {
        return att.Col == kSpecialColour && !grey_ ? Hex(rgb) : Colour(att.Col);
    }

    // Writes the stroke of a line of the attributes: colour, width, dashes.
    void Stroke(const TJwwEntAttr& att) {
        const long double width = thin_ * std::clamp(att.Wid, 1, 10);
        out_ << " stroke=\"" << Colour(att.Col) << "\" stroke-width=\"" << L(width) << "\"";
        int32_t pattern = att.Ltp;
        long double scale = width;
        if (pattern >= 31 && pattern <= 39) {
            pattern -= 30;
            scale *= 2;
        }
        if (pattern >= 2 && pattern <= 9) {
            out_ << " stroke-dasharray=\"";
            const char* separator = "";
            for (const char* p = kDashes[static_cast<size_t>(pattern)]; *p != '\0';) {
                char* end = nullptr;
                out_ << separator << L(std::strtod(p, &end) * scale);
                separator = " ";
                p = end;
            }
            out_ << "\"";
        }
    }

    // A number of the picture in the drawing's own, shortest form: an angle or a factor as it
    // is, a length or a coordinate scaled.
    std::string N(long double v) {
        if (!(std::fabs(v) <= std::numeric_limits<double>::max())) {
            finite_ = false;
            return "0";
        }
        return Number(static_cast<double>(v));
    }
    std::string L(long double v) { return N(v * scale_); }
    std::string Y(long double y) { return L(-y); }

    void Line(const TJwwEntAttr& att, double x1, double y1, double x2, double y2) {
        out_ << "<line x1=\"" << L(x1) << "\" y1=\"" << Y(y1) << "\" x2=\"" << L(x2) << "\" y2=\""
             << Y(y2) << "\"";
        Stroke(att);
        out_ << "/>\n";
    }

    // Writes the point of the ellipse at the angle t.
    void At(double cx, double cy, double r, double he, double ka, double t) {
        double x = 0.0;
        double y = 0.0;
        RoundPoint(cx, cy, r, he, ka, t, x, y);
        out_ << L(x) << ' ' << Y(y);
    }

    // Writes the arcs of an ellipse from the angle from, sweeping sweep degrees
    // (counter-clockwise when positive), without their starting point; a whole turn is drawn as
    // two halves. In the picture's y-down coordinates a counter-clockwise sweep of the drawing
    // is SVG's negative sweep, and the tilt ka is -ka.
    void Arcs(double cx, double cy, double r, double he, double ka, double from, double sweep) {
        const char* direction = sweep < 0 ? " 1 " : " 0 ";
        const auto arc = [&](bool large, double to) {
            out_ << " A" << L(std::fabs(r)) << ' ' << L(std::fabs(static_cast<long double>(r) * he))
                 << ' ' << N(-ka) << ' ' << (large ? '1' : '0') << direction;
            At(cx, cy, r, he, ka, to);
        };
        if (std::fabs(sweep) >= 360.0) {
            const double half = sweep < 0 ? -180.0 : 180.0;
            arc(false, from + half);
            arc(false, from + 2 * half);
            return;
        }
        arc(std::fabs(sweep) > 180.0, from + sweep);
    }

    void Round(const TJwwEntAttr& att, double cx, double cy, double r, double he, double ka,
               double from, double sweep) {
        out_ << "<path d=\"M";
        At(cx, cy, r, he, ka, from);
        Arcs(cx, cy, r, he, ka, from, sweep);
        out_ << "\"";
        Stroke(att);
        out_ << "/>\n";
    }

    void Polygon(const TJwwEntAttr& att, int32_t rgb, const std::array<Corner, 4>& corners, int n) {
        const std::string fill = SolidColour(att, rgb);
        out_ << "<polygon points=\"";
        for (int i = 0; i < n; ++i) {
            out_ << (i > 0 ? " " : "") << L(corners[static_cast<size_t>(i)].x) << ","
                 << Y(corners[static_cast<size_t>(i)].y);
        }
        // A solid of two corners is a band along them.
        out_ << "\" fill=\"" << fill << "\" stroke=\"" << fill << "\" stroke-width=\""
             << L(thin_ * (n == 2 ? 4 : 1)) << "\"/>\n";
    }

    // A filled sector of an ellipse from sa sweeping da degrees (a whole turn when da is 0),
    // or of a ring down to the inner radius ri when ri is not 0.
    void Sector(const TJwwEntAttr& att, int32_t rgb, double cx, double cy, double r, double he,
                double ka, double sa, double da, double ri) {
        const double sweep = SectorSweep(da);
        const bool whole = sweep == 360.0;
        out_ << "<path d=\"M";
        At(cx, cy, r, he, ka, sa);
        Arcs(cx, cy, r, he, ka, sa, sweep);
        if (ri != 0.0) {
            out_ << (whole ? " Z M" : " L");
            At(cx, cy, ri, he, ka, sa + sweep);
            Arcs(cx, cy, ri, he, ka, sa + sweep, -sweep);
        } else if (!whole) {
            out_ << " L" << L(cx) << ' ' << Y(cy);
        }
        out_ << " Z\" fill=\"" << SolidColour(att, rgb) << "\" fill-rule=\"evenodd\"/>\n";
    }

    double Scale(const TJwwEntAttr& att) const {
        return att.LGrp >= 0 && att.LGrp <= 15 ? jg_.LGrpScale[static_cast<size_t>(att.LGrp)] : 1.0;
    }

    void Label(const TJwwEntAttr& att, int32_t col, long double x, long double y, double height,
               double angle, std::u16string_view text) {
        out_ << "<text x=\"" << L(x) << "\" y=\"" << Y(y) << "\" font-size=\""
             << L(static_cast<long double>(height) * Scale(att)) << "\" fill=\"" << Colour(col)
             << "\"";
        if (angle != 0.0) {
            out_ << " transform=\"rotate(" << N(-angle) << " " << L(x) << " " << Y(y) << ")\"";
        }
        out_ << ">" << Escaped(text) << "</text>\n";
    }

    void Text(const TJwwEntText& t) {
        const double angle = std::atan2(t.y2, t.x2) * 180.0 / std::numbers::pi;
        Label(t.att, t.att.Col, t.x1, t.y1, t.mh, angle, t.st);
    }

    void Dot(const TJwwEntAttr& att, double x, double y) {
        out_ << "<circle cx=\"" << L(x) << "\" cy=\"" << Y(y) << "\" r=\"" << L(thin_ * 2)
             << "\" fill=\"" << Colour(att.Col) << "\"/>\n";
    }

    void Mark(const TJwwEntMark& m) {
        const long double s = thin_ * 4 * (m.bai > 0.0 ? m.bai : 1.0);
        out_ << "<path d=\"M" << L(m.px - s) << " " << Y(m.py) << " L" << L(m.px + s) << " "
             << Y(m.py) << " M" << L(m.px) << " " << Y(m.py - s) << " L" << L(m.px) << " "
             << Y(m.py + s) << "\"";
        Stroke(m.att);
        out_ << "/>\n";
    }

    // A block insertion: a small square at its point, and its name.
    void Block(const TJwwEntBlk& b) {
        const long double s = thin_ * 4;
        out_ << "<rect x=\"" << L(b.px - s) << "\" y=\"" << Y(b.py + s) << "\" width=\"" << L(2 * s)
             << "\" height=\"" << L(2 * s) << "\"";
        Stroke(b.att);
        out_ << "/>\n";
        Label(b.att, b.att.Col, b.px + 2 * s, b.py + s, 2.5, 0.0, b.nam);
    }

    std::ostream& target_;
    std::ostringstream out_;  // the entity being drawn
    bool finite_ = true;      // whether every number of the entity so far was
    int64_t skipped_ = 0;
    const TJGdata& jg_;
    long double scale_;
    bool grey_;
    std::array<int32_t, 117> colours_{};
    long double thin_ = 1.0L;  // the width of the thinnest line, in the drawing's units
};

bool AnyStated(const std::vector<int32_t>& states) {
    for (const int32_t s : states) {
        if (s != 0) {
            return true;
        }
    }
    return false;
}

template <class T>
T At(const std::vector<T>& table, size_t i) {
    return i < table.size() ? table[i] : T{};
}

// The order entries of a drawing by layer (group * 16 + layer), in order, and which layers are
// shown; entries of layers outside 0..15 are not drawn.
class Layers {
  public:
    Layers(const TJGdata& jg, bool allLayers)
        : jg_(jg),
          all_(allLayers),
          groupsStated_(AnyStated(jg.LGrpStat)),
          layersStated_(AnyStated(jg.LayStat)) {
        ForEachEntity(jg, [&](const auto& e, int32_t k) {
            const TJwwEntAttr* a = &e.att;
            if (Drawn(*a)) {
                entries_[static_cast<size_t>(a->LGrp * 16 + a->Lay)].push_back(k);
            }
        });
    }

    bool Shown(size_t i) const {
        const size_t g = i / 16;
        return all_ || ((!groupsStated_ || At(jg_.LGrpStat, g) != 0) &&
                        (!layersStated_ || At(jg_.LayStat, i) != 0));
    }
    bool Drawn(const TJwwEntAttr& a) const {
        return a.LGrp >= 0 && a.LGrp <= 15 && a.Lay >= 0 && a.Lay <= 15;
    }
    const std::vector<int32_t>& Entries(size_t i) const { return entries_[i]; }

    // The box of what is drawn of the shown layers.
    std::optional<TBox> Box() const {
        return Extent(jg_, [&](const auto& e) {
            return Drawn(e.att) && Shown(static_cast<size_t>(e.att.LGrp * 16 + e.att.Lay));
        });
    }

    HiddenLayers Hidden() const {
        HiddenLayers hidden;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!Shown(i) && !entries_[i].empty()) {
                ++hidden.layers;
                hidden.entities += static_cast<int64_t>(entries_[i].size());
            }
        }
        return hidden;
    }

  private:
    const TJGdata& jg_;
    bool all_;
    bool groupsStated_;
    bool layersStated_;
    std::array<std::vector<int32_t>, 256> entries_;
};

// One <g> per layer group and per layer that holds what is shown, each with its name as
// <title>; prefix begins each id.
void WriteLayers(std::ostream& out, const TJGdata& jg, const Layers& layers, Picture& picture,
                 const std::string& prefix) {
    for (size_t g = 0; g < 16; ++g) {
        bool any = false;
        for (size_t l = 0; l < 16; ++l) {
            any = any || (layers.Shown(g * 16 + l) && !layers.Entries(g * 16 + l).empty());
        }
        if (!any) {
            continue;
        }
        out << "<g id=\"" << prefix << "lg" << std::hex << std::uppercase << g << std::dec
            << "\"><title>" << Escaped(At(jg.LGrpName, g)) << "</title>\n";
        for (size_t l = 0; l < 16; ++l) {
            const size_t i = g * 16 + l;
            if (!layers.Shown(i) || layers.Entries(i).empty()) {
                continue;
            }
            out << "<g id=\"" << prefix << "lg" << std::hex << std::uppercase << g << "-ly" << l
                << std::dec << "\"><title>" << Escaped(At(jg.LayName, i)) << "</title>\n";
            for (const int32_t k : layers.Entries(i)) {
                picture.Entity(k);
            }
            out << "</g>\n";
        }
        out << "</g>\n";
    }
}

// How wide a line of text is, in units of its font size: a sans-serif character is at most
// about 0.6 of its size wide, a character of the East Asian scripts a whole size.
long double TextWidth(std::u16string_view text) {
    long double width = 0;
    for (const char16_t c : text) {
        if (c >= 0xDC00 && c <= 0xDFFF) {
            continue;  // the second half of a pair
        }
        width += c >= 0x1100 ? 1.0L : 0.6L;
    }
    return width;
}

// The notes' column to the right of the drawing: its size, then its lines.
struct Notes {
    long double size = 0;  // of the font, in the picture's units
    long double width = 0;
    long double height = 0;

    Notes(const std::vector<std::u16string>& lines, long double drawingSize) {
        if (lines.empty()) {
            return;
        }
        size = drawingSize / 60;
        long double widest = 0;
        for (const std::u16string& line : lines) {
            widest = std::max(widest, TextWidth(line));
        }
        width = size * (widest + 2);
        height = size * (1.4L * static_cast<long double>(lines.size()) + 1);
    }
};

}  // namespace

std::string HiddenText(const HiddenLayers& hidden) {
    return std::to_string(hidden.entities) + (hidden.entities == 1 ? " entity" : " entities") +
           " on " + std::to_string(hidden.layers) +
           (hidden.layers == 1 ? " hidden layer" : " hidden layers") +
           " not drawn (state 0); k316x svg --all-layers draws them";
}

HiddenLayers WriteSvg(std::ostream& out, const TJGdata& jg, bool allLayers,
                      const Overlay& overlay) {
    const Layers layers(jg, allLayers);
    std::optional<Layers> under;
    std::optional<TBox> box = layers.Box();
    if (overlay.under != nullptr) {
        under.emplace(*overlay.under, allLayers);
        if (const std::optional<TBox> more = under->Box()) {
            box = box ? TBox{std::min(box->x1, more->x1), std::min(box->y1, more->y1),
                             std::max(box->x2, more->x2), std::max(box->y2, more->y2)}
                      : more;
        }
    }
    const HiddenLayers hidden = layers.Hidden();
    View view(box.value_or(TBox{0, 0, 1, 1}), hidden.layers > 0);
    const long double drawingWidth = view.width;
    const Notes notes(overlay.notes, std::max(view.width, view.height));
    view.width += notes.width;
    view.height = std::max(view.height, notes.height + view.noteHeight);
    const long double pixels = kPictureSize / std::max(view.width, view.height);
    const auto v = [](long double v) { return Number(static_cast<double>(v)); };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        << v(std::round(view.width * pixels)) << "\" height=\""
        << v(std::round(view.height * pixels)) << "\" viewBox=\"" << v(view.minX) << " "
        << v(view.minY) << " " << v(view.width) << " " << v(view.height) << "\">\n"
        << "<rect x=\"" << v(view.minX) << "\" y=\"" << v(view.minY) << "\" width=\""
        << v(view.width) << "\" height=\"" << v(view.height) << "\" fill=\"#ffffff\"/>\n"
        << "<g fill=\"none\" stroke-linecap=\"round\" font-family=\"sans-serif\">\n";
    int64_t skipped = 0;
    if (under) {
        Picture grey(out, *overlay.under, view, true);
        WriteLayers(out, *overlay.under, *under, grey, "under-");
        skipped += grey.skipped();
    }
    Picture picture(out, jg, view, false);
    WriteLayers(out, jg, layers, picture, "");
    skipped += picture.skipped();
    out << "</g>\n";
    if (hidden.layers > 0) {
        // A character of a sans-serif font is at most about 0.6 of its size wide: the line
        // fits the width of a tall picture too.
        const std::string note = HiddenText(hidden);
        const long double size =
            std::min(view.noteHeight * 0.7L,
                     drawingWidth / (0.6L * static_cast<long double>(note.size() + 1)));
        out << "<text x=\"" << v(view.minX + size * 0.5L) << "\" y=\""
            << v(view.minY + view.noteHeight * 0.8L) << "\" font-size=\"" << v(size)
            << "\" font-family=\"sans-serif\" fill=\"#c00000\">" << note << "</text>\n";
    }
    if (!overlay.notes.empty()) {
        out << "<g id=\"notes\" font-size=\"" << v(notes.size)
            << "\" font-family=\"sans-serif\" fill=\"#000000\">\n";
        const long double x = view.minX + drawingWidth + notes.size;
        long double y = view.minY + view.noteHeight + notes.size * 1.5L;
        for (const std::u16string& line : overlay.notes) {
            out << "<text x=\"" << v(x) << "\" y=\"" << v(y) << "\">" << Escaped(line)
                << "</text>\n";
            y += notes.size * 1.4L;
        }
        out << "</g>\n";
    }
    if (skipped > 0) {
        out << "<!-- " << skipped << (skipped == 1 ? " entity" : " entities")
            << " left out: a point or size beyond the largest number of the picture -->\n";
    }
    out << "</svg>\n";
    return hidden;
}

}  // namespace picture
