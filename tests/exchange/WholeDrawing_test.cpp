// The everyday answer: S_Drawing writes what S_Init and S_EntAllp with every override off
// write, after the lines already buffered, and starts the answer anew each time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/AllKinds.h"
#include "tests/exchange/WrittenLines.h"

using DazIvuve::TJGdata;
using k316test::Buffered;

namespace {

void Build(TJGdata& jg) {
    k316test::AddAllKindsAndAPolyline(jg);
    jg.CurLay = 5;
}

TEST(WholeDrawing, WritesWhatSInitAndSEntAllpWithEveryOverrideOffWrite) {
    TJGdata expected;
    Build(expected);
    expected.S_Init();
    expected.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);

    TJGdata jg;
    Build(jg);
    jg.S_Drawing();
    EXPECT_EQ(Buffered(jg), Buffered(expected));
    EXPECT_EQ(Buffered(jg).back(), u"ly5") << "the host's own layer at the end";
}

TEST(WholeDrawing, KeepsTheLinesBeforeItAndStartsTheAnswerAnew) {
    TJGdata jg;
    jg.A_Col(3, 0);
    jg.A_Circle(0, 0, 1);
    jg.S_Init();
    jg.S_Comment(u"moved");
    jg.S_Col(3, 0);
    jg.S_Drawing();
    // S_Init set the must-write flags again: the colour in force is written once more.
    EXPECT_EQ(Buffered(jg), (std::vector<std::u16string>{u"h#moved", u"lc3", u"lg0", u"ly0", u"lc3",
                                                         u"lt1", u"ci 0 0 1"}));
}

}  // namespace
