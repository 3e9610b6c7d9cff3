// The picture: coordinates are written with y negated, so that the drawing's y axis points up;
// sizes are in the drawing's own units, a text's height being its paper height times its layer
// group's scale.
#include "tools/k316x/Svg.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "exchange/Colours.h"
#include "tools/k316x/Entities.h"
#include "tools/k316x/Text.h"

namespace k316x {

namespace {

using namespace DazIvuve;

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

std::string Escaped(std::u16string_view text) {
    std::string out;
    for (const char c : Utf8(text)) {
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

class Picture {
  public:
    Picture(std::ostream& out, const TJGdata& jg, const Box& box) : out_(out), jg_(jg) {
        thin_ = std::max(box.maxX - box.minX, box.maxY - box.minY) / 1000.0;
        if (!(thin_ > 0.0)) {
            thin_ = 1.0;
        }
        // The host's colours, as the library gives their RGB values.
        for (int32_t col = 0; col <= 116; ++col) {
            palette_.A_Col(col, 0);
            colours_[static_cast<size_t>(col)] = palette_.aCol;
        }
    }

    void Entity(int32_t k) {
        VisitEntity(jg_, k, [this](const auto& e) { Draw(e); });
    }

  private:
    void Draw(const TJwwEntLine& l) { Line(l.att, l.x1, l.y1, l.x2, l.y2); }
    void Draw(const TJwwEntCircle& c) { Round(c.att, c.cx, c.cy, c.cr, 1.0, 0.0, 0.0, 360.0); }
    void Draw(const TJwwEntArc& a) {
        // Counter-clockwise from sa to ea; equal angles make the whole ellipse.
        double sweep = std::fmod(a.ea - a.sa, 360.0);
        sweep = sweep <= 0.0 ? sweep + 360.0 : sweep;
        Round(a.att, a.cx, a.cy, a.cr, a.he, a.ka, a.sa, sweep);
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
        return Hex(col >= 0 && col <= 116 ? colours_[static_cast<size_t>(col)] : 0);
    }
    std::string SolidColour(const TJwwEntAttr& att, int32_t rgb) const {
        return att.Col == kSpecialColour ? Hex(rgb) : Colour(att.Col);
    }

    // Writes the stroke of a line of the attributes: colour, width, dashes.
    void Stroke(const TJwwEntAttr& att) {
        const double width = thin_ * std::clamp(att.Wid, 1, 10);
        out_ << " stroke=\"" << Colour(att.Col) << "\" stroke-width=\"" << N(width) << "\"";
        int32_t pattern = att.Ltp;
        double scale = width;
        if (pattern >= 31 && pattern <= 39) {
            pattern -= 30;
            scale *= 2;
        }
        if (pattern >= 2 && pattern <= 9) {
            out_ << " stroke-dasharray=\"";
            const char* separator = "";
            for (const char* p = kDashes[static_cast<size_t>(pattern)]; *p != '\0';) {
                char* end = nullptr;
                out_ << separator << N(std::strtod(p, &end) * scale);
                separator = " ";
                p = end;
            }
            out_ << "\"";
        }
    }

    // A number of the picture: the drawing's own, shortest form.
    static std::string N(double v) { return Number(v); }
    static std::string Y(double y) { return Number(-y); }

    void Line(const TJwwEntAttr& att, double x1, double y1, double x2, double y2) {
        out_ << "<line x1=\"" << N(x1) << "\" y1=\"" << Y(y1) << "\" x2=\"" << N(x2) << "\" y2=\""
             << Y(y2) << "\"";
        Stroke(att);
        out_ << "/>\n";
    }

    // Writes the point of the ellipse at the angle t.
    void At(double cx, double cy, double r, double he, double ka, double t) {
        const Point p = EllipsePoint(cx, cy, r, he, ka, t);
        out_ << N(p.x) << ' ' << Y(p.y);
    }

    // Writes the arcs of an ellipse from the angle from, sweeping sweep degrees
    // (counter-clockwise when positive), without their starting point; a whole turn is drawn as
    // two halves. In the picture's y-down coordinates a counter-clockwise sweep of the drawing
    // is SVG's negative sweep, and the tilt ka is -ka.
    void Arcs(double cx, double cy, double r, double he, double ka, double from, double sweep) {
        const char* direction = sweep < 0 ? " 1 " : " 0 ";
        const auto arc = [&](bool large, double to) {
            out_ << " A" << N(std::fabs(r)) << ' ' << N(std::fabs(r * he)) << ' ' << N(-ka) << ' '
                 << (large ? '1' : '0') << direction;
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

    void Polygon(const TJwwEntAttr& att, int32_t rgb, const std::array<Point, 4>& corners, int n) {
        const std::string fill = SolidColour(att, rgb);
        out_ << "<polygon points=\"";
        for (int i = 0; i < n; ++i) {
            out_ << (i > 0 ? " " : "") << N(corners[static_cast<size_t>(i)].x) << ","
                 << Y(corners[static_cast<size_t>(i)].y);
        }
        // A solid of two corners is a band along them.
        out_ << "\" fill=\"" << fill << "\" stroke=\"" << fill << "\" stroke-width=\""
             << N(thin_ * (n == 2 ? 4 : 1)) << "\"/>\n";
    }

    // A filled sector of an ellipse from sa sweeping da degrees (a whole turn when da is 0),
    // or of a ring down to the inner radius ri when ri is not 0.
    void Sector(const TJwwEntAttr& att, int32_t rgb, double cx, double cy, double r, double he,
                double ka, double sa, double da, double ri) {
        const double sweep = da == 0.0 || std::fabs(da) >= 360.0 ? 360.0 : da;
        const bool whole = sweep == 360.0;
        out_ << "<path d=\"M";
        At(cx, cy, r, he, ka, sa);
        Arcs(cx, cy, r, he, ka, sa, sweep);
        if (ri != 0.0) {
            out_ << (whole ? " Z M" : " L");
            At(cx, cy, ri, he, ka, sa + sweep);
            Arcs(cx, cy, ri, he, ka, sa + sweep, -sweep);
        } else if (!whole) {
            out_ << " L" << N(cx) << ' ' << Y(cy);
        }
        out_ << " Z\" fill=\"" << SolidColour(att, rgb) << "\" fill-rule=\"evenodd\"/>\n";
    }

    double Scale(const TJwwEntAttr& att) const {
        return att.LGrp >= 0 && att.LGrp <= 15 ? jg_.LGrpScale[static_cast<size_t>(att.LGrp)] : 1.0;
    }

    void Label(const TJwwEntAttr& att, int32_t col, double x, double y, double height, double angle,
               std::u16string_view text) {
        out_ << "<text x=\"" << N(x) << "\" y=\"" << Y(y) << "\" font-size=\""
             << N(height * Scale(att)) << "\" fill=\"" << Colour(col) << "\"";
        if (angle != 0.0) {
            out_ << " transform=\"rotate(" << N(-angle) << " " << N(x) << " " << Y(y) << ")\"";
        }
        out_ << ">" << Escaped(text) << "</text>\n";
    }

    void Text(const TJwwEntText& t) {
        const double angle = std::atan2(t.y2, t.x2) * 180.0 / std::numbers::pi;
        Label(t.att, t.att.Col, t.x1, t.y1, t.mh, angle, t.st);
    }

    void Dot(const TJwwEntAttr& att, double x, double y) {
        out_ << "<circle cx=\"" << N(x) << "\" cy=\"" << Y(y) << "\" r=\"" << N(thin_ * 2)
             << "\" fill=\"" << Colour(att.Col) << "\"/>\n";
    }

    void Mark(const TJwwEntMark& m) {
        const double s = thin_ * 4 * (m.bai > 0.0 ? m.bai : 1.0);
        out_ << "<path d=\"M" << N(m.px - s) << " " << Y(m.py) << " L" << N(m.px + s) << " "
             << Y(m.py) << " M" << N(m.px) << " " << Y(m.py - s) << " L" << N(m.px) << " "
             << Y(m.py + s) << "\"";
        Stroke(m.att);
        out_ << "/>\n";
    }

    // A block insertion: a small square at its point, and its name.
    void Block(const TJwwEntBlk& b) {
        const double s = thin_ * 4;
        out_ << "<rect x=\"" << N(b.px - s) << "\" y=\"" << Y(b.py + s) << "\" width=\"" << N(2 * s)
             << "\" height=\"" << N(2 * s) << "\"";
        Stroke(b.att);
        out_ << "/>\n";
        Label(b.att, b.att.Col, b.px + 2 * s, b.py + s, 2.5, 0.0, b.nam);
    }

    std::ostream& out_;
    const TJGdata& jg_;
    TJGdata palette_;
    std::array<int32_t, 117> colours_{};
    double thin_ = 1.0;  // the width of the thinnest line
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

}  // namespace

void WriteSvg(std::ostream& out, const TJGdata& jg, bool allLayers) {
    // The order entries of each layer, in order; entries of layers outside 0..15 are not drawn.
    std::array<std::vector<int32_t>, 256> layers;
    const int32_t n = OrderCount(jg);
    for (int32_t k = 0; k < n; ++k) {
        const TJwwEntAttr* a = EntityAttr(jg, k);
        if (a != nullptr && a->LGrp >= 0 && a->LGrp <= 15 && a->Lay >= 0 && a->Lay <= 15) {
            layers[static_cast<size_t>(a->LGrp * 16 + a->Lay)].push_back(k);
        }
    }
    const bool groupsStated = AnyStated(jg.LGrpStat);
    const bool layersStated = AnyStated(jg.LayStat);
    const auto groupShown = [&](size_t g) {
        return allLayers || !groupsStated || At(jg.LGrpStat, g) != 0;
    };
    const auto layerShown = [&](size_t i) {
        return groupShown(i / 16) && (allLayers || !layersStated || At(jg.LayStat, i) != 0);
    };
    Box box;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layerShown(i)) {
            for (const int32_t k : layers[i]) {
                EntityPoints(jg, k, [&](double x, double y) { box.Add(x, y); });
            }
        }
    }
    if (box.empty()) {
        box.Add(0, 0);
        box.Add(1, 1);
    }
    const double margin = std::max(std::max(box.maxX - box.minX, box.maxY - box.minY) * 0.02, 1.0);
    const double w = box.maxX - box.minX + 2 * margin;
    const double h = box.maxY - box.minY + 2 * margin;
    const double pixels = kPictureSize / std::max(w, h);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(std::round(w * pixels))
        << "\" height=\"" << Number(std::round(h * pixels)) << "\" viewBox=\""
        << Number(box.minX - margin) << " " << Number(-box.maxY - margin) << " " << Number(w) << " "
        << Number(h) << "\">\n"
        << "<rect x=\"" << Number(box.minX - margin) << "\" y=\"" << Number(-box.maxY - margin)
        << "\" width=\"" << Number(w) << "\" height=\"" << Number(h) << "\" fill=\"#ffffff\"/>\n"
        << "<g fill=\"none\" stroke-linecap=\"round\" font-family=\"sans-serif\">\n";
    Picture picture(out, jg, box);
    for (size_t g = 0; g < 16; ++g) {
        bool any = false;
        for (size_t l = 0; l < 16; ++l) {
            any = any || (layerShown(g * 16 + l) && !layers[g * 16 + l].empty());
        }
        if (!any) {
            continue;
        }
        out << "<g id=\"lg" << std::hex << std::uppercase << g << std::dec << "\"><title>"
            << Escaped(At(jg.LGrpName, g)) << "</title>\n";
        for (size_t l = 0; l < 16; ++l) {
            const size_t i = g * 16 + l;
            if (!layerShown(i) || layers[i].empty()) {
                continue;
            }
            out << "<g id=\"lg" << std::hex << std::uppercase << g << "-ly" << l << std::dec
                << "\"><title>" << Escaped(At(jg.LayName, i)) << "</title>\n";
            for (const int32_t k : layers[i]) {
                picture.Entity(k);
            }
            out << "</g>\n";
        }
        out << "</g>\n";
    }
    out << "</g>\n</svg>\n";
}

}  // namespace k316x
