// Transformations of every kind, checked against the geometry computed here on its own: the
// points of each entity (ends, corners, centres, points along arcs and sectors) land where the
// plain formulas of the transformation put them, radii and sizes scale, and a mirrored arc
// covers the mirrored points, run the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "exchange/EntityWalk.h"
#include "tests/exchange/AllKinds.h"

using namespace DazIvuve;

namespace {

struct Pt {
    double x, y;
};

constexpr double kRad = std::numbers::pi / 180.0;

Pt Turned(Pt p, double deg, Pt about) {
    const double c = std::cos(deg * kRad);
    const double s = std::sin(deg * kRad);
    const double dx = p.x - about.x;
    const double dy = p.y - about.y;
    return {about.x + c * dx - s * dy, about.y + s * dx + c * dy};
}

// The mirror image of p in the line through a and b: twice its foot on the line, less p.
Pt Mirrored(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double u = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    return {2 * (a.x + u * dx) - p.x, 2 * (a.y + u * dy) - p.y};
}

struct Case {
    std::string name;
    TTransform t;
    std::function<Pt(Pt)> image;  // where a point goes, by the formulas above
    double scale;
    bool mirror;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"translate", TTransform::Translate(10, -4),
         [](Pt p) {
             return Pt{p.x + 10, p.y - 4};
         },
         1, false},
        {"rotate 90 about (1, 2)", TTransform::Rotate(90, 1, 2),
         [](Pt p) {
             return Turned(p, 90, {1, 2});
         },
         1, false},
        {"rotate 30", TTransform::Rotate(30),
         [](Pt p) {
             return Turned(p, 30, {0, 0});
         },
         1, false},
        {"rotate -30 about (3, -1)", TTransform::Rotate(-30, 3, -1),
         [](Pt p) {
             return Turned(p, -30, {3, -1});
         },
         1, false},
        {"scale 2.5 about (1, 1)", TTransform::Scale(2.5, 1, 1),
         [](Pt p) {
             return Pt{1 + 2.5 * (p.x - 1), 1 + 2.5 * (p.y - 1)};
         },
         2.5, false},
        {"scale -0.5", TTransform::Scale(-0.5),
         [](Pt p) {
             return Pt{-0.5 * p.x, -0.5 * p.y};
         },
         0.5, false},
        {"mirror in x = 2", TTransform::Mirror(2, 0, 2, 5),
         [](Pt p) {
             return Mirrored(p, {2, 0}, {2, 5});
         },
         1, true},
        {"mirror in the diagonal through (1, 0)", TTransform::Mirror(1, 0, 3, 2),
         [](Pt p) {
             return Mirrored(p, {1, 0}, {3, 2});
         },
         1, true},
        {"mirror in a line at 20 degrees",
         TTransform::Mirror(-1, 1, -1 + std::cos(20 * kRad), 1 + std::sin(20 * kRad)),
         [](Pt p) {
             return Mirrored(p, {-1, 1}, {-1 + std::cos(20 * kRad), 1 + std::sin(20 * kRad)});
         },
         1, true},
        {"rotate 30, scale 2, mirror, move",
         TTransform::Rotate(30, 1, 1)
             .Then(TTransform::Scale(2))
             .Then(TTransform::Mirror(0, 0, 0, 1))
             .Then(TTransform::Translate(5, 6)),
         [](Pt p) {
             const Pt q = Turned(p, 30, {1, 1});
             return Pt{-2 * q.x + 5, 2 * q.y + 6};
         },
         2, true},
    };
    return cases;
}

void ExpectNear(Pt got, Pt want) {
    const double tol = 1e-9 * (1 + std::fabs(want.x) + std::fabs(want.y));
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// Each point after (first) is the image of its point before (second).
void ExpectImages(const Case& c, std::initializer_list<std::pair<Pt, Pt>> afterBefore) {
    for (const auto& [after, before] : afterBefore) {
        ExpectNear(after, c.image(before));
    }
}

// The point at angle t of the round entity's own frame, measured from its tilted axis.
Pt RoundPoint(double cx, double cy, double r, double he, double ka, double t) {
    const double u = r * std::cos(t * kRad);
    const double v = r * he * std::sin(t * kRad);
    return {cx + u * std::cos(ka * kRad) - v * std::sin(ka * kRad),
            cy + u * std::sin(ka * kRad) + v * std::cos(ka * kRad)};
}

// Points along the part from `from` sweeping `sweep` degrees, start to end.
template <class T>
std::vector<Pt> Along(const T& e, double r, double from, double sweep) {
    std::vector<Pt> points;
    for (int i = 0; i <= 12; ++i) {
        points.push_back(RoundPoint(e.cx, e.cy, r, e.he, e.ka, from + sweep * i / 12));
    }
    return points;
}

// The counter-clockwise sweep from sa to ea, as the host draws an arc.
double ArcSweep(double sa, double ea) {
    const double s = std::fmod(ea - sa, 360.0);
    return s <= 0 ? s + 360 : s;
}

// The images of the points before lie on the entity after, in the same order or, after a
// mirror, in the reverse one.
void ExpectSameCurve(const Case& c, const std::vector<Pt>& before, const std::vector<Pt>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        ExpectNear(after[c.mirror ? after.size() - 1 - i : i], c.image(before[i]));
    }
}

// The direction at deg after the transformation: the image of the unit vector, turned as the
// points are.
void ExpectDirection(const Case& c, double before, double after) {
    const Pt o = c.image({0, 0});
    const Pt d = c.image({std::cos(before * kRad), std::sin(before * kRad)});
    ExpectNear({std::cos(after * kRad), std::sin(after * kRad)},
               {(d.x - o.x) / c.scale, (d.y - o.y) / c.scale});
}

void ExpectText(const Case& c, const TJwwEntText& before, const TJwwEntText& after) {
    ExpectNear({after.x1, after.y1}, c.image({before.x1, before.y1}));
    const double length = std::hypot(before.x2, before.y2);
    EXPECT_NEAR(std::hypot(after.x2, after.y2), length, 1e-12);
    const Pt o = c.image({before.x1, before.y1});
    const Pt d = c.image({before.x1 + before.x2, before.y1 + before.y2});
    ExpectNear({after.x2, after.y2}, {(d.x - o.x) / c.scale, (d.y - o.y) / c.scale});
    EXPECT_DOUBLE_EQ(after.mw, before.mw * c.scale);
    EXPECT_DOUBLE_EQ(after.mh, before.mh * c.scale);
    EXPECT_DOUBLE_EQ(after.md, before.md * c.scale);
    EXPECT_EQ(after.st, before.st);
    EXPECT_EQ(after.att.Col, before.att.Col);
}

void ExpectKind(const Case& c, const TJGdata& was, const TJGdata& is) {
    const auto& l0 = was.EntLine[0];
    const auto& l1 = is.EntLine[0];
    ExpectImages(c, {{{l1.x1, l1.y1}, {l0.x1, l0.y1}}, {{l1.x2, l1.y2}, {l0.x2, l0.y2}}});

    const auto& c0 = was.EntCirc[0];
    const auto& c1 = is.EntCirc[0];
    ExpectNear({c1.cx, c1.cy}, c.image({c0.cx, c0.cy}));
    EXPECT_DOUBLE_EQ(c1.cr, c0.cr * c.scale);

    const auto& a0 = was.EntArc[0];
    const auto& a1 = is.EntArc[0];
    EXPECT_DOUBLE_EQ(a1.cr, a0.cr * c.scale);
    EXPECT_EQ(a1.he, a0.he);
    EXPECT_NEAR(ArcSweep(a1.sa, a1.ea), ArcSweep(a0.sa, a0.ea), 1e-9);
    ExpectSameCurve(c, Along(a0, a0.cr, a0.sa, ArcSweep(a0.sa, a0.ea)),
                    Along(a1, a1.cr, a1.sa, ArcSweep(a1.sa, a1.ea)));

    ExpectText(c, was.EntText[0], is.EntText[0]);

    ExpectNear({is.EntPnt[0].px, is.EntPnt[0].py}, c.image({was.EntPnt[0].px, was.EntPnt[0].py}));

    const auto& m0 = was.EntMark[0];
    const auto& m1 = is.EntMark[0];
    ExpectNear({m1.px, m1.py}, c.image({m0.px, m0.py}));
    EXPECT_DOUBLE_EQ(m1.bai, m0.bai * c.scale);
    ExpectDirection(c, m0.ang, m1.ang);
    EXPECT_EQ(m1.cod, m0.cod);

    const auto& d0 = was.EntDim[0];
    const auto& d1 = is.EntDim[0];
    ExpectImages(c, {{{d1.lin.x1, d1.lin.y1}, {d0.lin.x1, d0.lin.y1}},
                     {{d1.lin.x2, d1.lin.y2}, {d0.lin.x2, d0.lin.y2}}});
    ExpectText(c, d0.txt, d1.txt);

    ExpectNear({is.EntBlk[0].px, is.EntBlk[0].py}, c.image({was.EntBlk[0].px, was.EntBlk[0].py}));
    EXPECT_EQ(is.EntBlk[0].nam, was.EntBlk[0].nam);

    const auto& s2 = is.EntSld2[0];
    const auto& w2 = was.EntSld2[0];
    ExpectImages(c, {{{s2.x1, s2.y1}, {w2.x1, w2.y1}}, {{s2.x2, s2.y2}, {w2.x2, w2.y2}}});
    const auto& s3 = is.EntSld3[0];
    const auto& w3 = was.EntSld3[0];
    ExpectImages(c, {{{s3.x3, s3.y3}, {w3.x3, w3.y3}}, {{s3.x2, s3.y2}, {w3.x2, w3.y2}}});
    const auto& s4 = is.EntSld4[0];
    const auto& w4 = was.EntSld4[0];
    ExpectImages(c, {{{s4.x1, s4.y1}, {w4.x1, w4.y1}},
                     {{s4.x2, s4.y2}, {w4.x2, w4.y2}},
                     {{s4.x3, s4.y3}, {w4.x3, w4.y3}},
                     {{s4.x4, s4.y4}, {w4.x4, w4.y4}}});

    // Arc solids: the sector from sa sweeping da.
    for (const auto& [before, after] :
         {std::pair{&was.EntSldC[0], &is.EntSldC[0]}, {&was.EntSldE[0], &is.EntSldE[0]}}) {
        EXPECT_DOUBLE_EQ(after->cr, before->cr * c.scale);
        EXPECT_EQ(after->da, before->da);
        EXPECT_EQ(after->fl, before->fl);
        EXPECT_EQ(after->Color, before->Color);
        ExpectSameCurve(c, Along(*before, before->cr, before->sa, before->da),
                        Along(*after, after->cr, after->sa, after->da));
    }
    // Ring solids: the outer and the inner arc.
    for (const auto& [before, after] :
         {std::pair{&was.EntSldO[0], &is.EntSldO[0]}, {&was.EntSldG[0], &is.EntSldG[0]}}) {
        EXPECT_DOUBLE_EQ(after->ri, before->ri * c.scale);
        ExpectSameCurve(c, Along(*before, before->cr, before->sa, before->da),
                        Along(*after, after->cr, after->sa, after->da));
        ExpectSameCurve(c, Along(*before, before->ri, before->sa, before->da),
                        Along(*after, after->ri, after->sa, after->da));
    }
}

// The drawing of every kind; with swapped shapes, the arc is a tilted ellipse, the "sc" and
// "sg" sectors are circular and the "so" ring a tilted ellipse.
void Drawing(TJGdata& jg, bool swapped) {
    k316test::AddAllKinds(jg);
    if (swapped) {
        jg.EntArc[0].he = 0.4;
        jg.EntArc[0].ka = 25;
        jg.EntSldC[0].he = 1;
        jg.EntSldG[0].he = 1;
        jg.EntSldO[0].he = 0.5;
        jg.EntSldO[0].ka = 300;
    }
}

TEST(Transform, EveryKindLandsWhereTheGeometrySaysForEachTransformation) {
    for (const Case& c : Cases()) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(c.name + (swapped ? ", swapped shapes" : ""));
            TJGdata was;
            Drawing(was, swapped);
            TJGdata is;
            Drawing(is, swapped);
            ASSERT_TRUE(Transform(is, c.t));
            ExpectKind(c, was, is);
        }
    }
}

TEST(Transform, AQuarterTurnOfWholeNumbersGivesWholeNumbers) {
    TJwwEntLine line{.att = {}, .CrvNo = 0, .x1 = 3, .y1 = 7, .x2 = -12, .y2 = 0.5};
    ASSERT_TRUE(Transform(line, TTransform::Rotate(90, 1, 1)));
    EXPECT_EQ(line.x1, -5);
    EXPECT_EQ(line.y1, 3);
    EXPECT_EQ(line.x2, 1.5);
    EXPECT_EQ(line.y2, -12);
    ASSERT_TRUE(Transform(line, TTransform::Rotate(-270).Then(TTransform::Mirror(0, 0, 0, 1))));
    EXPECT_EQ(line.x1, 3);
    EXPECT_EQ(line.y1, -5);

    // Angles too: a circular arc turned a quarter keeps its tilt and turns its angles.
    TJwwEntArc arc{.att = {}, .cx = 0, .cy = 0, .cr = 1, .sa = 10, .ea = 100, .he = 1, .ka = 0};
    ASSERT_TRUE(Transform(arc, TTransform::Rotate(90)));
    EXPECT_EQ(arc.sa, 100);
    EXPECT_EQ(arc.ea, 190);
    EXPECT_EQ(arc.ka, 0);
    // A mirror in the y axis: from 180 - 190 to 180 - 100.
    ASSERT_TRUE(Transform(arc, TTransform::Mirror(0, 0, 0, 1)));
    EXPECT_EQ(arc.sa, 350);
    EXPECT_EQ(arc.ea, 440);
}

TEST(Transform, CompositionIsTheOneAfterTheOther) {
    const TTransform first = TTransform::Rotate(30, 2, 1);
    const TTransform second = TTransform::Mirror(0, 3, 4, 0);
    const TTransform third = TTransform::Scale(3, -1, 5);
    const TTransform all = first.Then(second).Then(third);
    for (const Pt p : {Pt{0, 0}, Pt{1.5, -2}, Pt{100, 37}}) {
        double x = p.x;
        double y = p.y;
        first.ApplyToPoint(x, y);
        second.ApplyToPoint(x, y);
        third.ApplyToPoint(x, y);
        double ax = p.x;
        double ay = p.y;
        all.ApplyToPoint(ax, ay);
        ExpectNear({ax, ay}, {x, y});
    }
    EXPECT_EQ(all.ScaleFactor(), 3);
    EXPECT_TRUE(all.Mirrors());
    EXPECT_FALSE(second.Then(second).Mirrors());

    // Turns add exactly: 30 and 60 make a quarter turn, with its exact numbers.
    double x = 2;
    double y = 0;
    TTransform::Rotate(30).Then(TTransform::Rotate(60)).ApplyToPoint(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(TTransform::Rotate(-90).Angle(), 270);
    EXPECT_EQ(TTransform::Rotate(720).Angle(), 0);

    // A mirror undoes itself.
    const TTransform twice = second.Then(second);
    double mx = 7.25;
    double my = -3.5;
    twice.ApplyToPoint(mx, my);
    ExpectNear({mx, my}, {7.25, -3.5});
}

TEST(Transform, RefusedTransformationsAreTheIdentity) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    for (const TTransform& t :
         {TTransform::Scale(0), TTransform::Scale(0, 5, 5), TTransform::Scale(nan),
          TTransform::Scale(2, inf, 0), TTransform::Rotate(nan), TTransform::Rotate(90, 0, inf),
          TTransform::Translate(inf, 0), TTransform::Mirror(1, 1, 1, 1),
          TTransform::Mirror(0, 0, nan, 1), TTransform::Mirror(-1e308, 0, 1e308, 0)}) {
        double x = 3.25;
        double y = -8;
        t.ApplyToPoint(x, y);
        EXPECT_EQ(x, 3.25);
        EXPECT_EQ(y, -8);
        EXPECT_EQ(t.ScaleFactor(), 1);
        EXPECT_EQ(t.Angle(), 0);
        EXPECT_FALSE(t.Mirrors());
    }
}

TEST(Transform, AnEntityThatWouldNotBeFiniteStaysAsItWas) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 1);
    jg.A_Line(1e300, 0, 1e300, 1);
    jg.A_Circle(0, 0, 1e300);
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    jg.EntText[0].mh = 1e308;
    EXPECT_FALSE(Transform(jg, TTransform::Scale(1e10)));
    EXPECT_EQ(jg.EntLine[0].x2, 1e10);  // the others are transformed
    EXPECT_EQ(jg.EntLine[1].x1, 1e300);
    EXPECT_EQ(jg.EntLine[1].x2, 1e300);
    EXPECT_EQ(jg.EntLine[1].y2, 1);
    EXPECT_EQ(jg.EntCirc[0].cr, 1e300);
    EXPECT_EQ(jg.EntText[0].mh, 1e308);
}

TEST(Transform, TextsOfAKindThatChangeSizeBecomeFreeSize) {
    TJGdata jg;
    jg.Mojisyu[3] = {.mw = 4, .mh = 5, .md = 0.5, .mc = 6};
    jg.A_Mjs(3, 0, 0, 0, 1, 0);
    jg.A_Text(0, 1, 1, 1, 0, u"kind 3");
    ASSERT_EQ(jg.EntText[0].cn, 3);
    ASSERT_TRUE(Transform(jg, TTransform::Rotate(45)));
    EXPECT_EQ(jg.EntText[0].cn, 3);  // same size: the kind stays
    ASSERT_TRUE(Transform(jg, TTransform::Scale(2)));
    EXPECT_EQ(jg.EntText[0].cn, 0);
    EXPECT_EQ(jg.EntText[0].mw, 8);
    EXPECT_EQ(jg.EntText[0].mh, 10);
    EXPECT_EQ(jg.EntText[0].md, 1);
    EXPECT_EQ(jg.EntText[0].att.Col, 6);
}

}  // namespace
