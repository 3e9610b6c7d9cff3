// Entity commands of lines, points, markers, circles and arcs.
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/Tolerance.h"
#include "exchange/write/CommandLine.h"
#include "exchange/write/WrittenEntities.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

// A marker code outside the range is written as the default code.
constexpr int32_t kMinMarkCode = -7;
constexpr int32_t kMaxMarkCode = 11;
constexpr int32_t kDefaultMarkCode = -3;

}  // namespace

// The keyword is empty, so a line goes out as its bare four numbers: (0, 0, 5, 2) has no word in
// front. Points that coincide within kCommandTolerance leave no line at all.
void TJGdata::S_Line(double x1, double y1, double x2, double y2) try {
    if (!WritesTwoPoints(x1, y1, x2, y2)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "", {x1, y1, x2, y2}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Ten(double x, double y) try {
    if (!AllFinite({x, y})) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "pt ", {x, y}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) try {
    if (!AllFinite({x, y, bai, ang})) {
        return;
    }
    // Both ends of the range are kept: -7 and 11 go out as they are, while 12 or -8 becomes -3.
    // The marker itself is still written.
    if (cod < kMinMarkCode || cod > kMaxMarkCode) {
        cod = kDefaultMarkCode;
    }
    // Only a value within the tolerance of zero is replaced, so a negative one passes through
    // unchanged.
    if (kCommandTolerance.IsZero(bai)) {
        bai = 1.0;
    }
    // line is lineBytes_ itself, not a copy. The code is therefore added in place, and the line
    // has to be handed on before another FloatsLine call on this object overwrites it.
    std::string& line = FloatsLine(lineBytes_, "pt ", {x, y, bai, ang});
    line += ' ';
    MyFunc::AppendIntStr(line, cod);
    AppendAsciiLine(*this, line);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Circle(double x, double y, double r) try {
    if (!WritesCircle(x, y, r)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "ci ", {x, y, r}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// WritesArc tests the radius and h against the tolerance, but the angles only for being finite, so
// equal angles sa and ea do not suppress the line.
void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) try {
    if (!WritesArc(x, y, r, sa, ea, h, ka)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "ci ", {x, y, r, sa, ea, h, ka}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
