// The solid records. "sl" gives two, three or four points; three or four points of which
// some coincide are reduced to the solid of fewer points that the host means. "sc", "se",
// "so" and "sg" are the round solids. Every solid carries the special colour as its Color.
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "exchange/model/SolidRules.h"
#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

namespace {

struct Point {
    double x, y;
};

// The host's coordinates coincide when both differences are at most 1e-12.
constexpr double kSamePoint = 1e-12;

bool Same(Point a, Point b) {
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

template <class Sink>
Point PointAt(const LineFields& f, int32_t k, Sink& sink) {
    const double x = Num(f, k, sink);
    return {x, Num(f, k + 1, sink)};
}

// A solid of straight sides with its corners at points.
template <class T, size_t N>
T SolidAt(TJGdata& jg, int32_t color, const std::array<Point, N>& points) {
    T s = NewEntity<T>(jg);
    s.Color = color;
    const std::array<Corner, N> corners = CornersOf(s);
    for (size_t i = 0; i < N; ++i) {
        *corners[i].x = points[i].x;
        *corners[i].y = points[i].y;
    }
    return s;
}

template <class Sink>
void AddSolid2(TJGdata& jg, int32_t color, Point p1, Point p2, Sink& sink) {
    StoreRead<TKindSolid2>(jg, SolidAt<TJwwEntSld2, 2>(jg, color, {p1, p2}), sink);
}

template <class Sink>
void AddSolid3(TJGdata& jg, int32_t color, Point p1, Point p2, Point p3, Sink& sink) {
    StoreRead<TKindSolid3>(jg, SolidAt<TJwwEntSld3, 3>(jg, color, {p1, p2, p3}), sink);
}

template <class Sink>
void AddSolid4(TJGdata& jg, int32_t color, Point p1, Point p2, Point p3, Point p4, Sink& sink) {
    StoreRead<TKindSolid4>(jg, SolidAt<TJwwEntSld4, 4>(jg, color, {p1, p2, p3, p4}), sink);
}

// The fields that the four round solids share; the caller sets the last one and stores it.
template <class T, class Sink>
T RoundSolid(TJGdata& jg, int32_t color, const LineFields& f, Sink& sink) {
    T s = NewEntity<T>(jg);
    s.Color = color;
    Nums(f, sink, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da);
    return s;
}

// Corners that coincide leave a solid of fewer corners.
constexpr std::string_view kTwoCornersKept = "2 corners kept";
constexpr std::string_view kThreeCornersKept = "3 corners kept";

}  // namespace

template <class Sink>
void RecordReader::ReadSolidTwoPoints(TJGdata& jg, const LineFields& f, Sink& sink) {
    const Point p1 = PointAt(f, 1, sink), p2 = PointAt(f, 3, sink);
    AddSolid2(jg, jg.w_SlCol, p1, p2, sink);
    EndEntity(jg);
}

template <class Sink>
void RecordReader::ReadSolidThreePoints(TJGdata& jg, const LineFields& f, Sink& sink) {
    const Point p1 = PointAt(f, 1, sink), p2 = PointAt(f, 3, sink), p3 = PointAt(f, 5, sink);
    const int32_t color = jg.w_SlCol;
    if (Same(p1, p2)) {
        sink.Report(TReadReason::SolidReduced, -1, kTwoCornersKept);
        AddSolid2(jg, color, p1, p3, sink);
    } else if (Same(p2, p3)) {
        sink.Report(TReadReason::SolidReduced, -1, kTwoCornersKept);
        AddSolid2(jg, color, p1, p2, sink);
    } else {
        AddSolid3(jg, color, p1, p2, p3, sink);
    }
    EndEntity(jg);
}

template <class Sink>
void RecordReader::ReadSolidFourPoints(TJGdata& jg, const LineFields& f, Sink& sink) {
    const Point p1 = PointAt(f, 1, sink), p2 = PointAt(f, 3, sink), p3 = PointAt(f, 5, sink),
                p4 = PointAt(f, 7, sink);
    const int32_t color = jg.w_SlCol;
    // The first rule that holds decides; the points keep their order.
    if (Same(p1, p2) && Same(p1, p3)) {
        sink.Report(TReadReason::SolidReduced, -1, kTwoCornersKept);
        AddSolid2(jg, color, p1, p4, sink);
    } else if (Same(p2, p3) && Same(p2, p4)) {
        sink.Report(TReadReason::SolidReduced, -1, kTwoCornersKept);
        AddSolid2(jg, color, p1, p2, sink);
    } else if (Same(p1, p2) && Same(p3, p4)) {
        sink.Report(TReadReason::SolidReduced, -1, kTwoCornersKept);
        AddSolid2(jg, color, p1, p3, sink);
    } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
        sink.Report(TReadReason::SolidReduced, -1, kThreeCornersKept);
        AddSolid3(jg, color, p1, p2, p3, sink);
    } else if (Same(p3, p1) || Same(p3, p2)) {
        sink.Report(TReadReason::SolidReduced, -1, kThreeCornersKept);
        AddSolid3(jg, color, p1, p2, p4, sink);
    } else if (Same(p2, p1)) {
        sink.Report(TReadReason::SolidReduced, -1, kThreeCornersKept);
        AddSolid3(jg, color, p1, p3, p4, sink);
    } else {
        AddSolid4(jg, color, p1, p2, p3, p4, sink);
    }
    EndEntity(jg);
}

template <class K, class Sink>
void RecordReader::ReadRoundSolid(TJGdata& jg, const LineFields& f, Sink& sink) {
    typename K::Record s = RoundSolid<typename K::Record>(jg, jg.w_SlCol, f, sink);
    // The last field: the arc solids' type code, the rings' inner radius.
    if constexpr (std::is_same_v<typename K::Record, TJwwEntSldC>) {
        s.fl = Int(f, 8, sink);
    } else {
        s.ri = Num(f, 8, sink);
    }
    StoreRead<K>(jg, std::move(s), sink);
    EndEntity(jg);
}

K316_RECORD_FOR_BOTH_SINKS(ReadSolidTwoPoints);
K316_RECORD_FOR_BOTH_SINKS(ReadSolidThreePoints);
K316_RECORD_FOR_BOTH_SINKS(ReadSolidFourPoints);
#define K316_ROUND_SOLID_FOR_BOTH_SINKS(kind)                                               \
    template void RecordReader::ReadRoundSolid<kind>(TJGdata&, const LineFields&, Silent&); \
    template void RecordReader::ReadRoundSolid<kind>(TJGdata&, const LineFields&, ReadReport&)
K316_ROUND_SOLID_FOR_BOTH_SINKS(TKindSolidC);
K316_ROUND_SOLID_FOR_BOTH_SINKS(TKindSolidE);
K316_ROUND_SOLID_FOR_BOTH_SINKS(TKindSolidO);
K316_ROUND_SOLID_FOR_BOTH_SINKS(TKindSolidG);
#undef K316_ROUND_SOLID_FOR_BOTH_SINKS

}  // namespace DazIvuve
