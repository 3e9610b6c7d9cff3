// Arbitrary sequences of the library's public operations with arbitrary arguments: the bytes
// choose each operation and its arguments. After every call no buffered line may hold a line
// break, and the lists must agree with their counters and the order list; at the end, and
// whenever the sequence asks for it, the answer is made in memory, read back line by line and
// read again as an exchange file. The sequence may also set the public counters at the edges of
// their range, and run an operation with memory that runs out at its k-th allocation (the
// allocation seam of the tests, which also fails every allocation of 64 MiB or more, so that a
// counter set near the top makes no list grow for real).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "exchange/DazIvuve.h"
#include "fuzz/AnswerCheck.h"
#include "fuzz/FuzzCheck.h"
#include "helpers/MyFunc.h"
#include "tests/support/FailingAllocations.h"

namespace {

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

// Values near the edges of the library's rules are far likelier here than among arbitrary
// bits: the 1e-10 tolerance, the ranges of widths, colours and codes, the largest numbers.
double Number(FuzzedDataProvider& in) {
    // The tolerance is drawn from both sides: 5e-11 lies below 1e-10, 1e-10 is on it, and
    // 1.0000000000000002e-10 is just above, so a comparison that is strict where it should be
    // inclusive shows. The infinities and the NaN are here because finite arithmetic on the other
    // values seldom produces them.
    static constexpr double kEdges[] = {0.0,
                                        -0.0,
                                        1.0,
                                        -1.0,
                                        2.0,
                                        0.5,
                                        5e-11,
                                        1e-10,
                                        1.0000000000000002e-10,
                                        -1e-10,
                                        1e15,
                                        1e16,
                                        123456789012345.6,
                                        1e300,
                                        -1e300,
                                        DBL_MAX,
                                        -DBL_MAX,
                                        DBL_MIN,
                                        DBL_TRUE_MIN,
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN()};
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.PickValueInArray(kEdges);
        case 1:
            // Small whole numbers make coincidences likely, such as equal end points, zero lengths
            // and equal angles, which two arbitrary doubles would almost never give.
            return in.ConsumeIntegralInRange(-20, 20);
        case 2:
            // Gives thousandths from -1000 to 1000: a drawn 1234 becomes 1.234, a value that has
            // no exact binary form and so exercises the rounding of printed numbers.
            return in.ConsumeIntegralInRange(-1000000, 1000000) / 1000.0;
        default: {
            // Any 64 bits are a valid draw here, which reaches subnormals and NaNs of every
            // payload. The bits are copied with memcpy, since reading them through a cast pointer
            // would break the aliasing rules.
            const auto bits = in.ConsumeIntegral<uint64_t>();
            double x;
            static_assert(sizeof x == sizeof bits);
            __builtin_memcpy(&x, &bits, sizeof x);
            return x;
        }
    }
}

// Draws from three sources: listed edges, a small range, and any 32 bits. Several edges are
// neighbours, such as 10 and 11 or 255 and 256, so that both sides of a limit are likely to be
// tried in one run.
int32_t Integer(FuzzedDataProvider& in) {
    static constexpr int32_t kEdges[] = {-1,  0,   1,     2,         9,        10,       11,  15,
                                         16,  18,  19,    25,        100,      101,      116, 117,
                                         255, 256, 30000, 30001,     16777215, 16777216, -3,  -7,
                                         -8,  5,   8,     INT32_MIN, INT32_MAX};
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return in.PickValueInArray(kEdges);
        case 1:
            return in.ConsumeIntegralInRange(-40, 40);
        default:
            return in.ConsumeIntegral<int32_t>();
    }
}

// Draws a listed edge, a text of one byte per unit, or a text of two bytes per unit. The result
// need not be valid UTF-16: lone surrogates are wanted. The two in the list are built with the
// count constructor from a char16_t, and the last case can make more from raw bytes.
std::u16string Text(FuzzedDataProvider& in) {
    static const std::u16string kEdges[] = {u"",
                                            u" ",
                                            u"<>",
                                            u"\u3000 \t",
                                            u"a\r\nb",
                                            u"\r",
                                            u"\n\r",
                                            u"x\ny",
                                            u"\"quoted\" = text",
                                            u"\xD83D\xDE00",
                                            std::u16string(1, u'\xD800'),
                                            std::u16string(1, u'\xDC00'),
                                            u"\uFEFFmark",
                                            u"\u2028\u0085",
                                            u"\uFF76\uFF85",
                                            u"\uFFFD\uFFFF"};
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return in.PickValueInArray(kEdges);
        case 1: {
            std::u16string text;
            for (char c : in.ConsumeRandomLengthString(40)) {
                // The step through uint8_t keeps the unit within 0 to 255. Where char is signed,
                // byte 0xE9 converted directly would be sign-extended to 0xFFE9.
                text += static_cast<char16_t>(static_cast<uint8_t>(c));
            }
            return text;
        }
        default: {
            std::u16string text;
            const std::string bytes = in.ConsumeRandomLengthString(80);
            // Each pair of bytes makes one unit, low byte first: 0x0D 0x00 gives a CR, and 0x3D
            // 0xD8 gives the lone surrogate 0xD83D. A last odd byte is dropped. The test is
            // written as i + 1 < size because size() - 1 would wrap round for an empty string.
            for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
                text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                              static_cast<uint8_t>(bytes[i + 1]) << 8);
            }
            return text;
        }
    }
}

// Nothing is brought into range here, so the adders meet attributes that no setter has checked.
TJwwEntAttr Attributes(FuzzedDataProvider& in) {
    TJwwEntAttr at;
    at.IPNo = Integer(in);
    at.LGrp = Integer(in);
    at.Lay = Integer(in);
    at.Col = Integer(in);
    at.Ltp = Integer(in);
    at.Wid = Integer(in);
    at.Attr = Integer(in);
    return at;
}

// The attributes for an adder's explicit overload: often those of an entry of the very list
// that the adder grows, which the growth must not pull from under it.
template <class T>
const TJwwEntAttr& ExplicitAttributes(FuzzedDataProvider& in, const std::vector<T>& list,
                                      int32_t counter, TJwwEntAttr& own) {
    // The counter may have been set by SetCounter, so it can be negative or larger than the list.
    // A counter of -1 gives 0 entries to choose from, and INT32_MAX with a list of 1000 gives
    // 1000, which keeps the index below within the vector.
    const size_t stored = std::min(static_cast<size_t>(std::max(counter, 0)), list.size());
    // The test of stored comes first: with nothing stored, stored - 1 would wrap round to the
    // largest size_t. It also means that no byte is spent on the choice when there is none.
    if (stored > 0 && in.ConsumeBool()) {
        // This is a reference into the list's own storage, not a copy. It is good only as the
        // argument of the call being made, since a growing vector may move its elements.
        return list[in.ConsumeIntegralInRange<size_t>(0, stored - 1)].att;
    }
    // The drawn attributes are put into the caller's object because a reference to a local would
    // dangle after the return.
    own = Attributes(in);
    return own;
}

// A small host's file of the sequence's own, read into the present state: the reader then
// meets working values that the setters and commands left, not only its own.
void ReadHostFile(TJGdata& jg, FuzzedDataProvider& in) {
    jg.OpenTempBytes(in.ConsumeRandomLengthString(200));
}

// Sets one of the counters, public fields, at an edge of its range or of a block of 1000, or
// anywhere: a list at the top takes nothing more, and none overflows or is read past its end.
void SetCounter(TJGdata& jg, FuzzedDataProvider& in) {
    // Pointers rather than values, so that the choice below writes straight into the fields of jg.
    // A new entity list needs its counter added here to be covered.
    int32_t* const counters[] = {
        &jg.EntN,     &jg.EntLineN, &jg.EntCircN, &jg.EntArcN,  &jg.EntTextN, &jg.EntPntN,
        &jg.EntMarkN, &jg.EntDimN,  &jg.EntBlkN,  &jg.EntSld2N, &jg.EntSld3N, &jg.EntSld4N,
        &jg.EntSldCN, &jg.EntSldEN, &jg.EntSldON, &jg.EntSldGN, &jg.t_MemN,   &jg.t_PLineN};
    static constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kEdges[] = {0,    -1,   INT32_MIN, kTop, kTop - 1, kTop - 2, 999,
                                         1000, 1001, 1999,      2000, 2001,     2999,     3000};
    int32_t& counter = *in.PickValueInArray(counters);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            counter = in.PickValueInArray(kEdges);
            break;
        case 1:
            // The sum is made in 64 bits and then clamped, so this code itself cannot overflow:
            // INT32_MAX plus 2 is 2147483649 and comes back as 2147483647. After the clamp the
            // cast loses nothing.
            counter = static_cast<int32_t>(std::clamp<int64_t>(
                int64_t{counter} + in.ConsumeIntegralInRange(-2, 2), INT32_MIN, kTop));
            break;
        default:
            counter = in.ConsumeIntegral<int32_t>();
            break;
    }
}

// One operation that allocates, with only its first k allocations allowed; its arguments are
// made before, so that only the library runs short.
void RunShortOfMemory(TJGdata& jg, FuzzedDataProvider& in) {
    const int64_t allowed = in.ConsumeIntegralInRange(0, 400);
    const int choice = in.ConsumeIntegralInRange(0, 7);
    // Declarators separated by commas are initialised from left to right, so the same bytes always
    // give the same a and b.
    const int32_t a = Integer(in), b = Integer(in);
    const double x = Number(in), y = Number(in), z = Number(in), w = Number(in);
    // Text and bytes are drawn whatever the choice, so the bytes that follow are not shifted by
    // which operation was picked.
    const std::u16string text = Text(in);
    const std::string bytes = in.ConsumeRandomLengthString(200);
    std::string answer;
    // Everything the operations need has been built above this line. Nothing here catches an
    // exception, so one that leaves the library, std::bad_alloc included, ends the run as a
    // finding.
    const auto limit = k316test::FailingAllocations::After(allowed);
    switch (choice) {
        case 0:
            jg.S_EntAll(a, b, -1, -1, -1, -1, -1, 0);
            break;
        case 1:
            jg.S_EntAllp(-1, -1, a, b, -1, -1, -1, 0);
            break;
        case 2:
            jg.S_PLine();
            break;
        case 3:
            jg.S_Dim(x, y, z, w, x, y, 1, 0, text);
            break;
        case 4:
            jg.A_Text(a, x, y, z, w, text);
            break;
        case 5:
            jg.S_Comment(text);
            break;
        case 6:
            jg.OpenTempBytes(bytes);
            break;
        default:
            // The result is not compared with anything, since a write that ran short has no known
            // outcome; the main loop checks the state of jg afterwards.
            jg.SaveTempBytes(answer);
            break;
    }
}

// Read by the probe installed in LLVMFuzzerInitialize. It lives at namespace scope so that the
// probe can be a lambda without captures.
bool escHeld = false;
// Once set it holds until DataInit or the next input, and tells CheckLists not to expect exactly
// one order entry per stored entity.
bool orderForged = false;     // SetEntNo appended entries that name no stored entity
// Once set it holds until DataInit or the next input, and CheckLists is left out altogether
// meanwhile.
bool countersForged = false;  // a counter was set: its list no longer follows the block rule
// The last operation read a host's file: its texts take the working sizes, which the commands
// may have left not finite; only the adders promise finite entities.
bool readHostFile = false;

// Runs one operation; true when it may have emptied the output buffer.
bool RunOne(TJGdata& jg, FuzzedDataProvider& in) {
    // Storage for the attributes drawn by ExplicitAttributes; it must outlive the adder call that
    // takes them by reference.
    TJwwEntAttr own;
    const auto pick = [&]() -> bool { return in.ConsumeBool(); };
#define N Number(in)
#define I Integer(in)
#define T Text(in)
#define ADD(list, counter, call, ...)                                           \
    if (pick()) {                                                               \
        jg.call(ExplicitAttributes(in, jg.list, jg.counter, own), __VA_ARGS__); \
    } else {                                                                    \
        jg.call(__VA_ARGS__);                                                   \
    }
    // Cleared for each operation, so that the flag speaks of the present one only.
    readHostFile = false;
    // The cases run from 0 to 71 and 72 falls to the default. A new case needs this upper bound
    // raised as well, or it is never drawn. Renumbering changes what the inputs saved in a corpus
    // mean.
    switch (in.ConsumeIntegralInRange(0, 72)) {
        case 0:
            jg.S_Init();
            break;
        case 1:
            jg.S_Comment(T);
            break;
        case 2:
            jg.S_Area();
            break;
        case 3:
            jg.S_LGrp(I);
            break;
        case 4:
            jg.S_Lay(I);
            break;
        case 5: {
            const int32_t c = I;
            jg.S_Col(c, I);
            break;
        }
        case 6: {
            const int32_t t = I;
            jg.S_Ltp(t, I);
            break;
        }
        case 7:
            jg.S_Wid(I);
            break;
        case 8: {
            const int32_t k = I;
            const double w = N, h = N, d = N;
            const int32_t c = I;
            jg.S_Mjs(k, w, h, d, c, I);
            break;
        }
        case 9:
            jg.S_Mbs(I);
            break;
        case 10:
            jg.S_Font(T);
            break;
        case 11: {
            const int32_t c = I;
            jg.S_PCol(c, I);
            break;
        }
        case 12:
            jg.S_SCol(I);
            break;
        case 13: {
            const int32_t r = I, g = I;
            jg.S_SColRGB(r, g, I);
            break;
        }
        case 14:
            jg.S_Attr(I);
            break;
        case 15: {
            const bool a = pick(), b = pick(), c = pick(), d = pick();
            // Five bools select the bool overload of S_Attr, and the next case reaches the int32_t
            // one. Changing the type of these locals would silently move the call to the other
            // overload.
            jg.S_Attr(a, b, c, d, pick());
            break;
        }
        case 16: {
            const int32_t a = I, b = I, c = I, d = I;
            jg.S_Attr(a, b, c, d, I);
            break;
        }
        case 17: {
            const double a = N, b = N, c = N;
            jg.S_Line(a, b, c, N);
            break;
        }
        case 18:
            // Start, end, output, reset and set are separate operations, so they come in any
            // order: an end without a start, or a point set after a reset.
            jg.S_PLineStart();
            break;
        case 19:
            jg.S_PLineEnd();
            break;
        case 20:
            jg.S_PLine();
            break;
        case 21:
            jg.S_PLineReset();
            break;
        case 22: {
            const double a = N, b = N, c = N;
            jg.S_PLineSet(a, b, c, N);
            break;
        }
        case 23: {
            const double a = N;
            jg.S_Ten(a, N);
            break;
        }
        case 24: {
            const double a = N, b = N, c = N, d = N;
            jg.S_Mark(a, b, c, d, I);
            break;
        }
        case 25: {
            const double a = N, b = N;
            jg.S_Circle(a, b, N);
            break;
        }
        case 26: {
            const double a = N, b = N, c = N, d = N, e = N, f = N;
            jg.S_Arc(a, b, c, d, e, f, N);
            break;
        }
        case 27: {
            const int32_t no = I;
            const double a = N, b = N, c = N, d = N;
            jg.S_Text(no, a, b, c, d, T);
            break;
        }
        case 28: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N, h = N;
            jg.S_Dim(a, b, c, d, e, f, g, h, T);
            break;
        }
        case 29: {
            const double a = N, b = N, c = N;
            jg.S_Solid2(a, b, c, N);
            break;
        }
        case 30: {
            const double a = N, b = N, c = N, d = N, e = N;
            jg.S_Solid3(a, b, c, d, e, N);
            break;
        }
        case 31: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            jg.S_Solid4(a, b, c, d, e, f, g, N);
            break;
        }
        case 32: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            jg.S_SolidC(a, b, c, d, e, f, g, I);
            break;
        }
        case 33: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            jg.S_SolidD(a, b, c, d, e, f, g, I);
            break;
        }
        case 34: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            jg.S_SolidO(a, b, c, d, e, f, g, N);
            break;
        }
        case 35: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            jg.S_SolidG(a, b, c, d, e, f, g, N);
            break;
        }
        case 36: {
            const int32_t a = I, b = I, c = I, d = I, e = I, f = I, g = I;
            jg.S_EntAll(a, b, c, d, e, f, g, I);
            // True makes the caller check the buffer from index 0 again, because the answer may
            // have been started afresh and the old count of checked lines would skip new ones.
            return true;
        }
        case 37: {
            const int32_t a = I, b = I, c = I, d = I, e = I, f = I, g = I;
            jg.S_EntAllp(a, b, c, d, e, f, g, I);
            return true;
        }
        case 38:
            jg.A_LGrp(I);
            break;
        case 39:
            jg.A_Lay(I);
            break;
        case 40: {
            const int32_t c = I;
            jg.A_Col(c, I);
            break;
        }
        case 41: {
            const int32_t t = I;
            jg.A_Ltp(t, I);
            break;
        }
        case 42:
            jg.A_Wid(I);
            break;
        case 43: {
            const int32_t k = I;
            const double w = N, h = N, d = N;
            const int32_t c = I;
            jg.A_Mjs(k, w, h, d, c, I);
            break;
        }
        case 44:
            jg.A_Mbs(I);
            break;
        case 45:
            jg.A_Font(T);
            break;
        case 46: {
            const int32_t c = I;
            jg.A_PCol(c, I);
            break;
        }
        case 47:
            jg.A_SCol(I);
            break;
        case 48: {
            const int32_t r = I, g = I;
            jg.A_SColRGB(r, g, I);
            break;
        }
        case 49:
            jg.A_Attr(I);
            break;
        case 50: {
            const double a = N, b = N, c = N, d = N;
            // Expands either to jg.A_Line(a, b, c, d) or to the overload whose first argument is a
            // TJwwEntAttr, which may be the att of an entry in jg.EntLine itself.
            ADD(EntLine, EntLineN, A_Line, a, b, c, d);
            break;
        }
        case 51: {
            const double a = N, b = N, c = N;
            ADD(EntCirc, EntCircN, A_Circle, a, b, c);
            break;
        }
        case 52: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            ADD(EntArc, EntArcN, A_Arc, a, b, c, d, e, f, g);
            break;
        }
        case 53: {
            const int32_t no = I;
            const double a = N, b = N, c = N, d = N;
            const auto m = T;
            ADD(EntText, EntTextN, A_Text, no, a, b, c, d, m);
            break;
        }
        case 54: {
            const double a = N, b = N;
            ADD(EntPnt, EntPntN, A_Ten, a, b);
            break;
        }
        case 55: {
            const double a = N, b = N, c = N, d = N;
            const int32_t k = I;
            ADD(EntMark, EntMarkN, A_Mark, a, b, c, d, k);
            break;
        }
        case 56: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N, h = N;
            const auto m = T;
            ADD(EntDim, EntDimN, A_Dim, a, b, c, d, e, f, g, h, m);
            break;
        }
        case 57: {
            const double a = N, b = N, c = N, d = N;
            ADD(EntSld2, EntSld2N, A_Solid2, a, b, c, d);
            break;
        }
        case 58: {
            const double a = N, b = N, c = N, d = N, e = N, f = N;
            ADD(EntSld3, EntSld3N, A_Solid3, a, b, c, d, e, f);
            break;
        }
        case 59: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N, h = N;
            ADD(EntSld4, EntSld4N, A_Solid4, a, b, c, d, e, f, g, h);
            break;
        }
        case 60: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            const int32_t k = I;
            ADD(EntSldC, EntSldCN, A_SolidC, a, b, c, d, e, f, g, k);
            break;
        }
        case 61: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N;
            const int32_t k = I;
            // The list here is EntSldE although the method is A_SolidD; the letters do not match
            // as they do for the neighbouring adders.
            ADD(EntSldE, EntSldEN, A_SolidD, a, b, c, d, e, f, g, k);
            break;
        }
        case 62: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N, h = N;
            ADD(EntSldO, EntSldON, A_SolidO, a, b, c, d, e, f, g, h);
            break;
        }
        case 63: {
            const double a = N, b = N, c = N, d = N, e = N, f = N, g = N, h = N;
            ADD(EntSldG, EntSldGN, A_SolidG, a, b, c, d, e, f, g, h);
            break;
        }
        case 64:
            jg.StopDazIvuve();
            return true;
        case 65:
            // Takes jg as const, so the sequence goes on from the same state and the count of
            // checked lines stays good.
            k316fuzz::CheckAnswerReadsBack(jg);
            break;
        case 66:
            ReadHostFile(jg, in);
            readHostFile = true;
            break;
        case 67:
            jg.DataInit();
            // The lists start anew, so the full checks of CheckLists apply again.
            orderForged = countersForged = false;
            return true;
        case 68:
            jg.DataFree();
            // Follows DataFree at once, so that no later operation or check meets the object
            // between the two.
            jg.DataInit();
            orderForged = countersForged = false;
            return true;
        case 69: {
            const int32_t yn = I;
            jg.SetEntNo(yn, I);
            orderForged = true;
            break;
        }
        case 70:
            SetCounter(jg, in);
            countersForged = true;
            // The counter just set may be one that the line checks depend on, so the old starting
            // index can no longer be relied on.
            return true;
        case 71:
            RunShortOfMemory(jg, in);
            // The choices include operations that may start a new answer, and the caller does not
            // learn which one ran.
            return true;
        default:
            // Calls nothing in the library. It returns directly because the statement after the
            // switch would clear the flag before an operation could see it.
            escHeld = true;
            return false;  // held for the next operation only
    }
#undef N
#undef I
#undef T
#undef ADD
    // Reached by the operations that leave the switch with break, after they have run, so the one
    // drawn right after the default case still finds the key held.
    escHeld = false;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The library asks this probe for the state of the key, so a run depends on the input bytes
    // and not on a keyboard.
    MyFunc::SetEscPressedProbe([] { return escHeld; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    escHeld = false;
    // These flags outlive an input, since one process runs many. Left set, they would weaken the
    // checks of the next input and make its result depend on what ran before.
    orderForged = countersForged = false;
    TJGdata jg;
    jg.S_Init();
    // The limit is 67108864 bytes. It is declared after jg and so ends before jg is destroyed, and
    // it covers the whole loop and the final check.
    const auto noHugeLists = k316test::FailingAllocations::From(size_t{64} << 20);
    int32_t checked = 0;
    // Each round consumes at least the byte that picks the operation, so the loop ends. When the
    // input runs out inside an operation, the provider returns the lowest value of each range: a
    // number becomes 0.0, an integer -1 and a text the empty string.
    while (in.remaining_bytes() > 0) {
        // Must be taken before the operation, since the difference from the later counters is what
        // marks an entity as new.
        const k316fuzz::EntityCounters before = k316fuzz::CountEntities(jg);
        const bool emptied = RunOne(jg, in);
        // With 10 lines checked and 3 more buffered, only indexes 10 to 12 are looked at and
        // checked becomes 13. This keeps a long sequence from rereading the whole buffer after
        // each step.
        const int32_t from = emptied ? 0 : checked;
        checked = k316fuzz::CheckNoLineBreaks(jg, from);
        // Starts from the same index as the check before it; its result is the same count and is
        // not needed.
        k316fuzz::CheckEntityNumbersFinite(jg, from);
        if (!countersForged) {
            k316fuzz::CheckLists(jg, !orderForged);
        }
        if (!readHostFile) {
            k316fuzz::CheckNewEntitiesFinite(jg, before);
        }
    }
    // Runs for every input, so a sequence that never draws the read-back operation still has its
    // answer checked, whatever state it ended in.
    k316fuzz::CheckAnswerReadsBack(jg);
    return 0;
}
