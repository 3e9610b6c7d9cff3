// The library's re-emitting runs against the plain transcription in ReEmitReference, on random
// drawings of a few thousand entities of every kind: the same lines, and the same Esc polls.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/ReEmitReference.h"
#include "tests/exchange/ReEmitRuns.h"
#include "tests/exchange/WrittenLines.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;
using k316test::Buffered;
using k316test::EscKey;
using k316test::Overrides;
using Lines = std::vector<std::u16string>;

namespace {

// Each draw advances rng_, so a given seed yields the same drawing only while the draws keep their
// number and order.
class Dice {
  public:
    explicit Dice(uint32_t seed) : rng_(seed) {}
    // Both ends are included and lo must not exceed hi.
    int32_t Int(int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
    }
    // Int gives 1 to 100, so Chance(25) holds for the 25 values 1 to 25.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    // A value listed twice is twice as likely. The list must not be empty, or Int would be asked
    // for 0 to -1. T has to be named where the elements differ in type, as with the whole and
    // fractional numbers in Coord.
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[Int(0, static_cast<int32_t>(values.size()) - 1)];
    }
    // Coordinates from a small set, so that some entities coincide or are degenerate.
    double Coord() { return Pick<double>({0, 1, 2, 2.5, -3, 1e-11, 1e3}); }

  private:
    std::mt19937 rng_;
};

// Makes one of eleven equally likely changes; the default case takes roll 10. BuildDrawing calls
// this between entities, so the current attributes vary along the drawing.
void ChangeAnAttribute(TJGdata& jg, Dice& d) {
    switch (d.Int(0, 10)) {
        case 0:
            jg.A_LGrp(d.Pick({0, 1, 15, 20}));
            break;
        case 1:
            jg.A_Lay(d.Pick({0, 3, 15, -1}));
            break;
        case 2:
            jg.A_Col(d.Pick({1, 2, 10, 101, 116}), d.Int(0, 1));
            break;
        case 3:
            jg.A_Ltp(d.Pick({1, 2, 9, 19}), d.Int(0, 1));
            break;
        case 4:
            jg.A_Wid(d.Pick({-1, 0, 3, 40000}));
            break;
        case 5:
            jg.A_Attr(d.Int(0, 31));
            break;
        case 6:
            jg.A_PCol(d.Pick({1, 5, 108}), 0);
            break;
        case 7:
            jg.A_SCol(d.Pick({0, 255, 0x123456}));
            break;
        case 8:
            jg.A_Mjs(d.Int(-1, 10), d.Coord(), 2, 0.5, d.Pick({1, 3, 102}), d.Int(0, 1));
            break;
        case 9:
            jg.A_Mbs(d.Int(-1, 9));
            break;
        default:
            jg.A_Font(d.Pick<std::u16string_view>({u"", u"<>", u"<ＭＳ 明朝>", u"<f>"}));
            break;
    }
}

// The default case takes roll 0 and rolls 15 to 19, so 6 of 20 calls add a line. That share gives
// BuildDrawing enough lines to number as curves.
void AddAnEntity(TJGdata& jg, Dice& d) {
    const double a = d.Coord(), b = d.Coord(), c = d.Coord(), e = d.Coord();
    const std::u16string_view text = d.Pick<std::u16string_view>({u"", u" ", u"abc", u"文字"});
    const TJwwEntAttr at{0, d.Int(0, 15), d.Int(0, 15), d.Pick({1, 10, 104}), 2, 1, d.Int(0, 31)};
    // Only circles, texts, dimensions, Solid4 and lines look at this; the other kinds go through
    // the call without at.
    const bool explicitAttr = d.Chance(10);
    switch (d.Int(0, 19)) {
        case 1:
            explicitAttr ? jg.A_Circle(at, a, b, c) : jg.A_Circle(a, b, c);
            break;
        case 2:
            jg.A_Arc(a, b, c, 0, 90, d.Pick<double>({0, 1, 0.5}), 10);
            break;
        case 3:
            explicitAttr ? jg.A_Text(at, d.Int(-1, 10), a, b, c, e, text)
                         : jg.A_Text(d.Int(-1, 10), a, b, c, e, text);
            break;
        case 4:
            jg.A_Ten(a, b);
            break;
        case 5:
            jg.A_Mark(a, b, c, 30, d.Int(-9, 12));
            break;
        case 6:
            explicitAttr ? jg.A_Dim(at, a, b, c, e, 1, 1, d.Coord(), 1, text)
                         : jg.A_Dim(a, b, c, e, 1, 1, d.Coord(), 1, text);
            break;
        case 7:
            jg.A_Solid2(a, b, c, e);
            break;
        case 8:
            jg.A_Solid3(a, b, c, e, d.Coord(), d.Coord());
            break;
        case 9:
            explicitAttr ? jg.A_Solid4(at, a, b, c, e, d.Coord(), d.Coord(), d.Coord(), d.Coord())
                         : jg.A_Solid4(a, b, c, e, d.Coord(), d.Coord(), d.Coord(), d.Coord());
            break;
        case 10:
            jg.A_SolidC(a, b, c, 1, 0, 0, 90, d.Pick({-1, 0, 3, 5, 100}));
            break;
        case 11:
            jg.A_SolidD(a, b, c, 1, 0, 0, 90, d.Pick({0, 5, 100}));
            break;
        case 12:
            jg.A_SolidO(a, b, 2, 1, 0, 0, 90, c);
            break;
        case 13:
            jg.A_SolidG(a, b, 2, 1, 0, 0, 90, c);
            break;
        case 14:
            // An order entry that names nothing, or a kind without a writer.
            jg.SetEntNo(d.Pick({0, 1, 2, 8, 16, -1}), d.Pick({-1, 0, 5000}));
            break;
        default:
            explicitAttr ? jg.A_Line(at, a, b, c, e) : jg.A_Line(a, b, c, e);
            break;
    }
}

// A drawing of every kind, with interleaved attribute changes, then curve numbers given to
// lines: runs of neighbours, scattered ones, gaps, zero and negative numbers.
void BuildDrawing(TJGdata& jg, uint32_t seed) {
    // The dice start afresh from the seed, so each call with one seed builds the same drawing. The
    // comparison rests on this, because every run gets a drawing of its own.
    Dice d(seed);
    const int entities = d.Int(2000, 4000);
    // A low limit makes many lines share a number, while 2500 leaves most numbers unused, which
    // the second pass must step over.
    const int32_t highest = d.Pick({3, 40, 300, 2500});
    for (int i = 0; i < entities; ++i) {
        if (d.Chance(25)) {
            ChangeAnAttribute(jg, d);
        }
        AddAnEntity(jg, d);
    }
    // run is the number being handed on from line to line, or 0 when there is none. Neighbours
    // here are neighbours in EntLine; in the order list other entities may stand between them.
    int32_t run = 0;
    for (int32_t k = 0; k < jg.EntLineN; ++k) {
        if (run > 0 && d.Chance(70)) {
            jg.EntLine[static_cast<size_t>(k)].CrvNo = run;
            continue;
        }
        run = 0;
        // Rolls 1 to 30 start a run, 31 to 50 number a single line, 51 to 60 give a negative
        // number, and the rest leave CrvNo as it was.
        const int roll = d.Int(1, 100);
        if (roll <= 30) {
            run = d.Int(1, highest);
            jg.EntLine[static_cast<size_t>(k)].CrvNo = run;
        } else if (roll <= 50) {
            jg.EntLine[static_cast<size_t>(k)].CrvNo = d.Int(1, highest) * 3;  // leaves gaps
        } else if (roll <= 60) {
            jg.EntLine[static_cast<size_t>(k)].CrvNo = d.Int(-5, -1);
        }
    }
    // These are set once the entities exist, so they cannot affect how those were added. The
    // reference reads Zusun at its start and CurLGrp and CurLay at its end.
    jg.Zusun = d.Chance(50);
    jg.WidF = d.Chance(70);
    jg.CurLGrp = d.Int(0, 15);
    jg.CurLay = d.Int(0, 15);
    jg.CurWid = d.Pick({0, 2, -7});
    jg.CurMjs = d.Pick({0, 2});
    jg.CurFont = u"<cur>";
    jg.S_Init();
    jg.S_Comment(u"before");
}

// Doubling -1 makes "keep the entity's own value" frequent: two picks in three for {-1, -1, 2}.
// The 16 and -2 in the first two lists are out of range for a group or layer, and the reference
// then keeps the entity's own. The last value has no -1, as it counts only when the third is 10.
Overrides RandomOverrides(Dice& d) {
    return {d.Pick({-1, -1, 0, 3, 16}), d.Pick({-1, -1, 7, -2}),    d.Pick({-1, -1, 5, 10, -3}),
            d.Pick({-1, -1, 2}),        d.Pick({-1, -1, 3, 40000}), d.Pick({-1, -1, 2, 105}),
            d.Pick({-1, -1, 4, 9}),     d.Pick({0, 255, 0x123456})};
}

// Polls are kept beside the lines because two runs can write the same text and still ask for Esc a
// different number of times.
struct Outcome {
    Lines lines;
    int polls;
};

template <class F>
Outcome RunWithEsc(int down, F run) {
    // The key is set up before the run and read while still in scope. A down of 0 stands for Esc
    // never being held.
    const EscKey esc(down);
    TJGdata jg;
    run(jg);
    return {Buffered(jg), esc.polls()};
}

// The poll check is an EXPECT, so the lines are compared even when the counts differ. The size
// check must be an ASSERT, since the loop indexes both lists with one counter.
void ExpectSameRun(const Outcome& got, const Outcome& want) {
    EXPECT_EQ(got.polls, want.polls);
    ASSERT_EQ(got.lines.size(), want.lines.size());
    for (size_t i = 0; i < got.lines.size(); ++i) {
        ASSERT_EQ(got.lines[i], want.lines[i]) << "line " << i;
    }
}

// Both runs of one seed: once without Esc, once with Esc held from a random poll on, which
// may fall in the first pass or on any curve number of the second.
template <class Library, class Reference>
void CompareOnSeed(uint32_t seed, Library library, Reference reference) {
    // Overrides and the Esc poll come from a second sequence, so drawing them does not disturb the
    // one that BuildDrawing uses.
    Dice d(seed * 7919u);
    const Overrides o = RandomOverrides(d);
    auto run = [&](int down, auto write) {
        return RunWithEsc(down, [&](TJGdata& jg) {
            BuildDrawing(jg, seed);
            write(jg, o);
        });
    };
    const Outcome want = run(0, reference);
    const Outcome got = run(0, library);
    ExpectSameRun(got, want);
    // Keeps two equally short or empty outputs from passing as a match.
    EXPECT_GT(got.lines.size(), 2000u);
    // Drawn from the polls the reference made without Esc, so the key goes down at a poll that is
    // really reached. It needs at least one poll, which any non-empty order list gives at position
    // 0.
    const int down = d.Int(1, want.polls);
    SCOPED_TRACE(testing::Message() << "Esc from poll " << down << " of " << want.polls);
    ExpectSameRun(run(down, library), run(down, reference));
}

TEST(ReEmitRandom, PolylineRunWritesWhatThePlainAlgorithmWrites) {
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CompareOnSeed(seed, k316test::RunEntAllp,
                      [](TJGdata& jg, const Overrides& o) { ReEmitReference::EntAllp(jg, o); });
    }
}

// These seeds do not overlap those of the polyline test, so the plain run sees other drawings. It
// has a single pass, so Esc lands on one of its polls at every hundredth position.
TEST(ReEmitRandom, PlainRunWritesWhatThePlainAlgorithmWrites) {
    for (uint32_t seed = 101; seed <= 108; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CompareOnSeed(seed, k316test::RunEntAll,
                      [](TJGdata& jg, const Overrides& o) { ReEmitReference::EntAll(jg, o); });
    }
}

}  // namespace
