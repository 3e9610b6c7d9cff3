// The solid records. "sl" gives two, three or four points; three or four points of which
// some coincide are reduced to the solid of fewer points that the host means. "sc", "se",
// "so" and "sg" are the round solids. Every solid carries the special colour as its Color.
#include <cmath>
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

namespace {

struct Point {
    double x, y;
};

// The host's coordinates coincide when both differences are at most 1e-12.
constexpr double kSamePoint = 1e-12;

// Each axis is compared by itself, not the distance. Sameness does not carry over: with x at 0,
// 0.8e-12 and 1.6e-12 and equal y, the first two and the last two coincide, but the first and
// third do not. The rules below therefore compare each pair they depend on.
bool Same(Point a, Point b) {
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

Point PointAt(const LineFields& f, int32_t k) {
    return {Num(f, k), Num(f, k + 1)};
}

void AddSolid2(TJGdata& jg, int32_t color, Point p1, Point p2) {
    TJwwEntSld2 s = NewEntity<TJwwEntSld2>(jg);
    s.Color = color;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    StoreEntity(jg, kSolid2, jg.EntSld2, jg.EntSld2N, std::move(s));
}

void AddSolid3(TJGdata& jg, int32_t color, Point p1, Point p2, Point p3) {
    TJwwEntSld3 s = NewEntity<TJwwEntSld3>(jg);
    s.Color = color;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
    StoreEntity(jg, kSolid3, jg.EntSld3, jg.EntSld3N, std::move(s));
}

void AddSolid4(TJGdata& jg, int32_t color, Point p1, Point p2, Point p3, Point p4) {
    TJwwEntSld4 s = NewEntity<TJwwEntSld4>(jg);
    s.Color = color;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
    s.x4 = p4.x;
    s.y4 = p4.y;
    StoreEntity(jg, kSolid4, jg.EntSld4, jg.EntSld4N, std::move(s));
}

// The fields that the four round solids share; the caller sets the last one and stores it.
template <class T>
T RoundSolid(TJGdata& jg, int32_t color, const LineFields& f) {
    T s = NewEntity<T>(jg);
    s.Color = color;
    s.cx = Num(f, 1);
    s.cy = Num(f, 2);
    s.cr = Num(f, 3);
    s.he = Num(f, 4);
    s.ka = Num(f, 5);
    s.sa = Num(f, 6);
    s.da = Num(f, 7);
    return s;
}

}  // namespace

void RecordReader::ReadSolidTwoPoints(TJGdata& jg, const LineFields& f) {
    AddSolid2(jg, jg.w_SlCol, PointAt(f, 1), PointAt(f, 3));
    EndEntity(jg);
}

void RecordReader::ReadSolidThreePoints(TJGdata& jg, const LineFields& f) {
    const Point p1 = PointAt(f, 1), p2 = PointAt(f, 3), p3 = PointAt(f, 5);
    if (Same(p1, p2)) {
        AddSolid2(jg, jg.w_SlCol, p1, p3);
    } else if (Same(p2, p3)) {
        AddSolid2(jg, jg.w_SlCol, p1, p2);
    } else {
        AddSolid3(jg, jg.w_SlCol, p1, p2, p3);
    }
    EndEntity(jg);
}

void RecordReader::ReadSolidFourPoints(TJGdata& jg, const LineFields& f) {
    const Point p1 = PointAt(f, 1), p2 = PointAt(f, 3), p3 = PointAt(f, 5), p4 = PointAt(f, 7);
    const int32_t color = jg.w_SlCol;
    // The first rule that holds decides; the points keep their order.
    if (Same(p1, p2) && Same(p1, p3)) {
        AddSolid2(jg, color, p1, p4);
    } else if (Same(p2, p3) && Same(p2, p4)) {
        AddSolid2(jg, color, p1, p2);
    } else if (Same(p1, p2) && Same(p3, p4)) {
        AddSolid2(jg, color, p1, p3);
    } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
        AddSolid3(jg, color, p1, p2, p3);
    } else if (Same(p3, p1) || Same(p3, p2)) {
        AddSolid3(jg, color, p1, p2, p4);
    } else if (Same(p2, p1)) {
        AddSolid3(jg, color, p1, p3, p4);
    } else {
        AddSolid4(jg, color, p1, p2, p3, p4);
    }
    EndEntity(jg);
}

void RecordReader::ReadSolidC(TJGdata& jg, const LineFields& f) {
    TJwwEntSldC s = RoundSolid<TJwwEntSldC>(jg, jg.w_SlCol, f);
    s.fl = Int(f, 8);
    StoreEntity(jg, kSolidC, jg.EntSldC, jg.EntSldCN, std::move(s));
    EndEntity(jg);
}

void RecordReader::ReadSolidE(TJGdata& jg, const LineFields& f) {
    TJwwEntSldC s = RoundSolid<TJwwEntSldC>(jg, jg.w_SlCol, f);
    s.fl = Int(f, 8);
    StoreEntity(jg, kSolidE, jg.EntSldE, jg.EntSldEN, std::move(s));
    EndEntity(jg);
}

void RecordReader::ReadSolidO(TJGdata& jg, const LineFields& f) {
    TJwwEntSldD s = RoundSolid<TJwwEntSldD>(jg, jg.w_SlCol, f);
    s.ri = Num(f, 8);
    StoreEntity(jg, kSolidO, jg.EntSldO, jg.EntSldON, std::move(s));
    EndEntity(jg);
}

void RecordReader::ReadSolidG(TJGdata& jg, const LineFields& f) {
    TJwwEntSldD s = RoundSolid<TJwwEntSldD>(jg, jg.w_SlCol, f);
    s.ri = Num(f, 8);
    StoreEntity(jg, kSolidG, jg.EntSldG, jg.EntSldGN, std::move(s));
    EndEntity(jg);
}

}  // namespace DazIvuve
