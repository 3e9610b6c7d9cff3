// Entity commands of the solids: the corner solids "sl" and the arc-based solids "sc", "se",
// "so" and "sg".
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/SolidRules.h"
#include "exchange/model/Tolerance.h"
#include "exchange/write/CommandLine.h"
#include "exchange/write/WrittenEntities.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

// The line of an "sc" or "se" solid: seven numbers, then the type code in decimal.
std::u16string CodedSolidLine(std::u16string_view keyword, double x, double y, double r, double h,
                              double ka, double sa, double da, int32_t cod) {
    // kCodeRoom covers the blank and the longest code, the eleven characters of -2147483648, so
    // adding the code below does not make the string grow again.
    std::u16string line = KeywordFloats(keyword, {x, y, r, h, ka, sa, da}, kCodeRoom);
    line += u' ';
    MyFunc::AppendIntStr(line, cod);
    return line;
}

}  // namespace

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) try {
    if (!WritesTwoPoints(x1, y1, x2, y2)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "sl ", {x1, y1, x2, y2}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// S_Solid4 also comes through here with the triangle left of a degenerate quadrilateral, so such a
// triangle has to pass the same test as one given directly.
void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) try {
    if (!WritesSolid3(x1, y1, x2, y2, x3, y3)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "sl ", {x1, y1, x2, y2, x3, y3}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) try {
    // This test stands before the geometry, so the tolerance comparisons below see only finite
    // coordinates.
    if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) {
        return;
    }
    // The callback receives the six coordinates of the triangle that is left when corners fall
    // together, and S_Solid3 writes it as a line of its own.
    const auto triangle = [this](auto... corners) { S_Solid3(corners...); };
    // False means that the four-corner line must not be written: either the callback has already
    // dealt with the remaining triangle, or nothing is left. Going on here would write the solid a
    // second time. WritesSolid4 follows the same path without writing, so the two must change
    // together.
    if (!QuadrilateralIsWhole(kCommandTolerance, x1, y1, x2, y2, x3, y3, x4, y4, triangle)) {
        return;
    }
    // S_Solid3 uses lineBytes_ as well. There is no clash, because this line is built only after
    // QuadrilateralIsWhole has returned.
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "sl ", {x1, y1, x2, y2, x3, y3, x4, y4}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) try {
    // A code that IsSolidCCode refuses drops the whole solid; unlike a marker code in S_Mark, it
    // is not replaced by a default.
    if (!WritesSolidC(x, y, r, h, ka, sa, da, cod)) {
        return;
    }
    SendMem(CodedSolidLine(u"sc ", x, y, r, h, ka, sa, da, cod));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// The fields and their order are those of the "sc" line. What differs is the keyword and the set
// of codes accepted, here that of IsSolidDCode.
void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) try {
    if (!WritesSolidD(x, y, r, h, ka, sa, da, cod)) {
        return;
    }
    SendMem(CodedSolidLine(u"se ", x, y, r, h, ka, sa, da, cod));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// The eighth number is the inner radius ri, where "sc" and "se" carry an integer code, so the line
// is made of floating numbers throughout and can use the shared byte buffer.
void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) try {
    if (!WritesRing(x, y, r, h, ka, sa, da, ri)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "so ", {x, y, r, h, ka, sa, da, ri}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// Takes the same test and the same eight fields as S_SolidO, so the keyword alone tells the host
// which of the two solids is meant.
void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) try {
    if (!WritesRing(x, y, r, h, ka, sa, da, ri)) {
        return;
    }
    AppendAsciiLine(*this, FloatsLine(lineBytes_, "sg ", {x, y, r, h, ka, sa, da, ri}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
