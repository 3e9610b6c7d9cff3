// The extent: the box of each kind against boxes worked out by hand, arcs and ellipses that
// cross each axis direction against the box of thousands of their points, and the drawing's
// box with nothing drawn, entities that bound nothing and a chosen set.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>

#include "exchange/Extent.h"
#include "tests/exchange/AllKinds.h"

using namespace DazIvuve;

namespace {

// Serves both as a number that is not finite and as the starting edge of a box that holds no point
// yet.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kR = std::sqrt(0.5);  // cos 45 degrees

// The ASSERT returns from this helper before an empty optional is read, but the calling test goes
// on. The default tolerance leaves room for rounding in sines and cosines only.
void ExpectBox(const std::optional<TBox>& box, double x1, double y1, double x2, double y2,
               double tolerance = 1e-12) {
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->x1, x1, tolerance);
    EXPECT_NEAR(box->y1, y1, tolerance);
    EXPECT_NEAR(box->x2, x2, tolerance);
    EXPECT_NEAR(box->y2, y2, tolerance);
}

// Takes the start and end angles before flatness and tilt, whereas Round takes flatness and tilt
// first. Angles are in degrees.
TJwwEntArc Arc(double cx, double cy, double r, double sa, double ea, double he, double ka) {
    TJwwEntArc a{};
    a.cx = cx;
    a.cy = cy;
    a.cr = r;
    a.sa = sa;
    a.ea = ea;
    a.he = he;
    a.ka = ka;
    return a;
}

// Serves the solids that share these fields, the sector and the ring sector. da is a signed sweep
// from sa, not an end angle. A ring's inner radius ri stays 0 until the caller sets it.
template <class T>
T Round(double cx, double cy, double r, double he, double ka, double sa, double da) {
    T s{};
    s.cx = cx;
    s.cy = cy;
    s.cr = r;
    s.he = he;
    s.ka = ka;
    s.sa = sa;
    s.da = da;
    return s;
}

struct ArcCase {
    const char* what;
    TJwwEntArc arc;
    TBox box;
};

// Circular arcs of radius 1 about (10, 20) and ellipses about it, boxes worked out by hand.
const ArcCase kArcs[] = {
    {"a quarter between the axes: its ends", Arc(10, 20, 1, 0, 90, 1, 0), {10, 20, 11, 21}},
    {"across +y", Arc(10, 20, 1, 45, 135, 1, 0), {10 - kR, 20 + kR, 10 + kR, 21}},
    {"across -x", Arc(10, 20, 1, 135, 225, 1, 0), {9, 20 - kR, 10 - kR, 20 + kR}},
    {"across -y", Arc(10, 20, 1, 225, 315, 1, 0), {10 - kR, 19, 10 + kR, 20 - kR}},
    {"across +x, through 360", Arc(10, 20, 1, 315, 45, 1, 0), {10 + kR, 20 - kR, 11, 20 + kR}},
    {"across +x, negative start", Arc(10, 20, 1, -45, 45, 1, 0), {10 + kR, 20 - kR, 11, 20 + kR}},
    {"across +y, -x and -y", Arc(10, 20, 1, 45, 315, 1, 0), {9, 19, 10 + kR, 21}},
    {"equal angles: the whole circle", Arc(10, 20, 1, 30, 30, 1, 0), {9, 19, 11, 21}},
    {"angles a turn apart: the whole circle", Arc(10, 20, 1, 0, 720, 1, 0), {9, 19, 11, 21}},
    {"a tilt turns the angles", Arc(10, 20, 1, 0, 90, 1, 90), {9, 20, 10, 21}},
    {"a negative radius: the opposite half", Arc(10, 20, -1, 0, 180, 1, 0), {9, 19, 11, 20}},
    {"a whole ellipse", Arc(10, 20, 2, 0, 360, 0.5, 0), {8, 19, 12, 21}},
    {"a whole ellipse upright", Arc(10, 20, 2, 0, 360, 0.5, 90), {9, 18, 11, 22}},
    {"a quarter ellipse upright", Arc(10, 20, 2, 0, 90, 0.5, 90), {9, 20, 10, 22}},
    {"a whole ellipse at 45 degrees",
     Arc(10, 20, 2, 0, 360, 0.5, 45),
     {10 - std::sqrt(2.5), 20 - std::sqrt(2.5), 10 + std::sqrt(2.5), 20 + std::sqrt(2.5)}},
};

// An arc from 45 to 135 degrees has both ends at y 20 + kR, but its top is 21, where it crosses
// +y. A negative radius mirrors the points through the centre, so 0 to 180 gives the lower half.
// The ellipse with half axes 2 and 1 tilted by 45 degrees reaches sqrt((4 + 1) / 2) = sqrt(2.5)
// each way.
TEST(Extent, ArcsByTheirEndsAndWhereTheyCrossEachAxisDirection) {
    for (const ArcCase& c : kArcs) {
        SCOPED_TRACE(c.what);
        ExpectBox(Extent(c.arc), c.box.x1, c.box.y1, c.box.x2, c.box.y2);
    }
}

TEST(Extent, QuarterArcsOfWholeNumbersHaveWholeNumberBoxes) {
    // The arc runs from (3, 9) to (-2, 4). The comparisons are exact on purpose: a plain cosine of
    // 90 degrees in radians is about 6e-17, and 5 times that is enough to move x2 off 3.
    const std::optional<TBox> box = Extent(Arc(3, 4, 5, 90, 180, 1, 0));
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->x1, -2.0);
    EXPECT_EQ(box->y1, 4.0);
    EXPECT_EQ(box->x2, 3.0);
    EXPECT_EQ(box->y2, 9.0);
}

// The box of the points of an arc taken every few thousandths of a degree, as RoundPoint
// places them; the extent holds them all and is no larger than the sampling misses.
TEST(Extent, EllipseArcsOfAnyTiltAndFlatnessHoldAllTheirPointsAndNoMore) {
    // The fixed seed repeats the same arcs on each run with the same standard library; the
    // distributions may give other values with another one.
    std::mt19937 random(316);
    // The range goes past a full turn both ways, so angles that need reducing are covered, as are
    // negative flatness and flatness above 1.
    std::uniform_real_distribution<double> angle(-400.0, 400.0);
    std::uniform_real_distribution<double> flat(-2.0, 2.0);
    constexpr int kSamples = 20000;
    for (int n = 0; n < 200; ++n) {
        const TJwwEntArc a =
            Arc(5, -3, 4, angle(random), angle(random), flat(random), angle(random));
        SCOPED_TRACE(testing::Message()
                     << "sa " << a.sa << " ea " << a.ea << " he " << a.he << " ka " << a.ka);
        const double sweep = ArcSweep(a.sa, a.ea);
        // Starts inside out, so the first sampled point replaces all four edges.
        TBox sampled{kInf, kInf, -kInf, -kInf};
        // Runs up to and including kSamples, so that both ends of the arc are sampled; they are
        // often what bounds it.
        for (int i = 0; i <= kSamples; ++i) {
            double x = 0.0;
            double y = 0.0;
            RoundPoint(a.cx, a.cy, a.cr, a.he, a.ka, a.sa + sweep * i / kSamples, x, y);
            sampled = {std::min(sampled.x1, x), std::min(sampled.y1, y), std::max(sampled.x2, x),
                       std::max(sampled.y2, y)};
        }
        // A step of 360/20000 degrees misses at most r (1 - cos(step / 2)) of a turning point.
        ExpectBox(Extent(a), sampled.x1, sampled.y1, sampled.x2, sampled.y2, 1e-6);
    }
}

struct KindCase {
    const char* what;
    // A function and not an entity, since each row has another entity type and so calls another
    // overload of Extent.
    std::function<std::optional<TBox>()> extent;
    TBox box;
};

// x2 is set to 1 so that a box wrongly counting the second point would show: the text at (4, 5)
// must not reach x 1.
TJwwEntText TextAt(double x, double y) {
    TJwwEntText t{};
    t.x1 = x;
    t.y1 = y;
    t.x2 = 1;
    t.mw = t.mh = 50;  // a size changes nothing: a text is its start point
    t.st = u"a long text";
    return t;
}

const KindCase kKinds[] = {
    {"line",
     [] {
         // The start lies right of and above the end, so the box has to sort the coordinates.
         return Extent(TJwwEntLine{{}, 0, 5, 4, 1, 2});
     },
     {1, 2, 5, 4}},
    {"circle",
     [] {
         return Extent(TJwwEntCircle{{}, 3, 1, 2});
     },
     {1, -1, 5, 3}},
    {"text: its start point", [] { return Extent(TextAt(4, 5)); }, {4, 5, 4, 5}},
    {"point",
     [] {
         return Extent(TJwwEntPnt{{}, 6, 1});
     },
     {6, 1, 6, 1}},
    {"mark: its position",
     [] {
         return Extent(TJwwEntMark{{}, 7, 2, 10, 45, 3});
     },
     {7, 2, 7, 2}},
    {"dimension: its line and its text's start",
     [] {
         TJwwEntDim d{};
         // The line alone would give a flat box at y -1; the text's start at y -2 is what lowers
         // it.
         d.lin = TJwwEntLine{{}, 0, 0, -1, 10, -1};
         d.txt = TextAt(5, -2);
         return Extent(d);
     },
     {0, -2, 10, -1}},
    {"block: its insertion point",
     [] {
         return Extent(TJwwEntBlk{{}, 8, 9, u"door"});
     },
     {8, 9, 8, 9}},
    {"solid of two corners",
     [] {
         return Extent(TJwwEntSld2{{}, 0, 2, 1, 0, 0});
     },
     {0, 0, 2, 1}},
    {"solid of three corners",
     [] {
         return Extent(TJwwEntSld3{{}, 0, 0, 0, 2, -1, 1, 2});
     },
     {0, -1, 2, 2}},
    {"solid of four corners",
     [] {
         return Extent(TJwwEntSld4{{}, 0, 0, 0, 3, 0, 3, 2, -1, 2});
     },
     {-1, 0, 3, 2}},
    {"sector: its arc and its centre",
     [] { return Extent(Round<TJwwEntSldC>(0, 0, 4, 1, 0, 45, 90)); },
     {-4 * kR, 0, 4 * kR, 4}},
    {"sector running clockwise",
     [] { return Extent(Round<TJwwEntSldC>(0, 0, 1, 1, 0, 0, -90)); },
     {0, -1, 1, 0}},
    {"sector of da 0: the whole ellipse",
     [] { return Extent(Round<TJwwEntSldC>(1, 1, 2, 0.5, 90, 10, 0)); },
     {0, -1, 2, 3}},
    {"ring sector: its outer and inner arcs, not the centre",
     [] {
         auto s = Round<TJwwEntSldD>(0, 0, 4, 1, 0, 45, 90);
         // The lowest points are the inner arc's ends, at 1 * kR. A plain sector of the same
         // angles reaches down to its centre at y 0.
         s.ri = 1;
         return Extent(s);
     },
     {-4 * kR, kR, 4 * kR, 4}},
};

// The sector with da 0 has radius 2, flatness 0.5 and tilt 90 about (1, 1), so it reaches 1
// sideways and 2 up and down: 0 to 2 by -1 to 3.
TEST(Extent, EachKindByWhatBoundsIt) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        ExpectBox(c.extent(), c.box.x1, c.box.y1, c.box.x2, c.box.y2);
    }
}

TEST(Extent, AnEntityWithANumberThatIsNotFiniteBoundsNothing) {
    EXPECT_FALSE(Extent(TJwwEntLine{{}, 0, 0, 0, kInf, 1}).has_value());
    EXPECT_FALSE(Extent(Arc(0, 0, std::nan(""), 0, 90, 1, 0)).has_value());
    EXPECT_FALSE(Extent(Arc(0, 0, 1, kInf, 90, 1, 0)).has_value());
    // Each number finite, the outline beyond the largest Double.
    EXPECT_FALSE(Extent(TJwwEntCircle{{}, 1.5e308, 0, 1e308}).has_value());
    auto ring = Round<TJwwEntSldD>(0, 0, 4, 1, 0, 0, 90);
    // The outer arc stays finite, so this checks that the inner radius is judged as well.
    ring.ri = kInf;
    EXPECT_FALSE(Extent(ring).has_value());
}

TEST(Extent, TheDrawingIsTheBoxOfEveryEntityAndNothingWhenNothingIsDrawn) {
    TJGdata jg;
    EXPECT_FALSE(Extent(jg).has_value());
    jg.EntLine.resize(1000);
    jg.EntLine[0] = TJwwEntLine{{}, 0, 0, 0, kInf, 0};
    // The list, the order entry and the counter are all set by hand here, and they have to agree
    // for the line to count as drawn.
    jg.SetEntNo(kLine, 0);
    jg.EntLineN = 1;
    EXPECT_FALSE(Extent(jg).has_value()) << "only an entity that bounds nothing";

    // Added to the same drawing, so the infinite line stays in it and must not spoil the box of
    // the others.
    k316test::AddAllKinds(jg);
    jg.SetEntNo(kCircle, 99);  // names nothing
    // The ring solid about (3, 1) of radius 4 from 0 to 270 degrees to the left and below,
    // the dimension's line to x 10, the block at (8, 9) above.
    ExpectBox(Extent(jg), -1, -3, 10, 9);
}

TEST(Extent, OfTheEntitiesAPredicatePicks) {
    TJGdata jg;
    k316test::AddAllKinds(jg);
    // A predicate that accepts one entity type picks among that kind alone; the box is that of the
    // circle about (3, 1) with radius 2.
    ExpectBox(Extent(jg, [](const TJwwEntCircle&) { return true; }), 1, -1, 5, 3);
    // A predicate may take a number besides the entity. With a generic entity parameter its body
    // has to compile for each kind it is called with.
    ExpectBox(Extent(jg, [](const auto& e, int32_t k) { return k < 2 && e.att.IPNo > 0; }), 1, -1,
              5, 4);
    // Picking nothing gives no box, just as an empty drawing does.
    EXPECT_FALSE(Extent(jg, [](const auto&) { return false; }).has_value());
}

}  // namespace
