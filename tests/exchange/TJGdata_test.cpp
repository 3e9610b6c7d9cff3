/*
 * Exercises a TJGdata object directly, without reading a file: its starting values, the growth of
 * its lists, its output buffer and its attribute copies. Each test builds its own object, so they
 * can run in any order. EntN and t_MemN count the used entries while EntNo and t_Mem also hold
 * spare ones, so counter and size are checked separately. DataFree empties the lists but keeps the
 * counters, and DataInit brings both back to the starting state.
 */
#include <gtest/gtest.h>

#include "exchange/DazIvuve.h"

using DazIvuve::TJGdata;

namespace {

TEST(TJGdata, StartsWithTheHostDefaults) {
    TJGdata jg;
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.ZumenXsize, 1189.0);
    EXPECT_EQ(jg.ZumenYsize, 841.0);
    for (double scale : jg.LGrpScale) {
        EXPECT_EQ(scale, 1.0);
    }
    // Text kinds are numbered from 1, so the loop leaves out index 0.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(jg.Mojisyu[k].mw, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].mh, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].md, 0.0);
        EXPECT_EQ(jg.Mojisyu[k].mc, 2);
    }
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_EQ(jg.CurLtp, 1);
    EXPECT_EQ(jg.CurMjs, 1);
    // The current text width starts at 2.0 although the entry for kind 1 holds 3.0, so the working
    // values are not a copy of that entry.
    EXPECT_EQ(jg.CurMjsW, 2.0);
    EXPECT_EQ(jg.CurMjsC, 1);
    EXPECT_TRUE(jg.CurFont.empty());
    EXPECT_EQ(jg.IPoints.size(), 100u);
    EXPECT_EQ(jg.LGrpStat.size(), 16u);
    EXPECT_EQ(jg.LGrpName.size(), 16u);
    EXPECT_EQ(jg.LayStat.size(), 256u);
    EXPECT_EQ(jg.LayName.size(), 256u);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_EQ(jg.EntSunLine.att.Col, 1);
    EXPECT_EQ(jg.EntSunLine.att.Ltp, 1);
    EXPECT_EQ(jg.EntSunLine.x2, 1.0);
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_EQ(jg.aCol, 0);
}

TEST(TJGdata, OrderListGrowsInBlocksOfAThousand) {
    TJGdata jg;
    // Fills the first block exactly. The next call, the 1001st, has to add another thousand
    // entries and keep the old ones, which index 999 confirms.
    for (int i = 0; i < 1000; ++i) {
        jg.SetEntNo(1, i);
    }
    EXPECT_EQ(jg.EntN, 1000);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    jg.SetEntNo(2, 7);
    EXPECT_EQ(jg.EntN, 1001);
    EXPECT_EQ(jg.EntNo.size(), 2000u);
    EXPECT_EQ(jg.EntNo[1000].yn, 2);
    EXPECT_EQ(jg.EntNo[1000].no, 7);
    EXPECT_EQ(jg.EntNo[999].no, 999);
    EXPECT_EQ(jg.EntNo[1001].yn, 0);  // spare entries are zero-filled
}

TEST(TJGdata, ACounterSetPastItsListStillGetsRoom) {
    // The counters are public: a caller may set one without growing the list.
    TJGdata jg;
    jg.EntN = 5;
    // The list is still empty while the counter says 5. The new entry goes to index 5, so room
    // must be made from the counter and not from the assumption that both agree.
    jg.SetEntNo(1, 0);
    EXPECT_EQ(jg.EntN, 6);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    EXPECT_EQ(jg.EntNo[5].yn, 1);

    // A negative counter is treated as 0: the line lands at index 0 and the counter becomes 1, not
    // -2.
    jg.t_MemN = -3;
    jg.SendMem(u"a");
    EXPECT_EQ(jg.t_MemN, 1);
    EXPECT_EQ(jg.t_Mem[0], u"a");
}

TEST(TJGdata, OutputBufferKeepsLinesUnchanged) {
    TJGdata jg;
    jg.S_Comment(u"");
    jg.S_Comment(u"クリップボード");
    jg.SendMem(u" raw line ");
    ASSERT_EQ(jg.t_MemN, 3);
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
    // S_Comment puts "h#" before its text, even an empty one, while SendMem stores its line with
    // the outer blanks intact.
    EXPECT_EQ(jg.t_Mem[0], u"h#");
    EXPECT_EQ(jg.t_Mem[1], u"h#クリップボード");
    EXPECT_EQ(jg.t_Mem[2], u" raw line ");

    jg.StopDazIvuve();
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
}

TEST(TJGdata, DataFreeReleasesAndDataInitRestores) {
    TJGdata jg;
    jg.SetEntNo(1, 0);
    jg.SendMem(u"x");
    jg.ZumenFile = u"plan01";
    // From here until DataInit the counter still says 1 although EntNo is empty, so EntN must not
    // be used as a bound for the list in between.
    jg.DataFree();
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_TRUE(jg.t_Mem.empty());
    EXPECT_TRUE(jg.LayName.empty());
    EXPECT_EQ(jg.EntN, 1);  // counters stay until DataInit
    jg.DataInit();
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.ZumenFile.empty());
    EXPECT_EQ(jg.LayName.size(), 256u);
}

TEST(TJGdata, CopyEntAttrCopiesAllSevenFields) {
    TJGdata jg;
    // Seven different values make a swapped pair of fields visible as well as a missing one.
    DazIvuve::TJwwEntAttr a{}, b{1, 2, 3, 4, 5, 6, 7};
    jg.CopyEntAttr(a, b);
    EXPECT_EQ(a.IPNo, 1);
    EXPECT_EQ(a.LGrp, 2);
    EXPECT_EQ(a.Lay, 3);
    EXPECT_EQ(a.Col, 4);
    EXPECT_EQ(a.Ltp, 5);
    EXPECT_EQ(a.Wid, 6);
    EXPECT_EQ(a.Attr, 7);
}

TEST(TJGdata, SetEntAttrTakesTheWorkingAttributes) {
    TJGdata jg;
    // The nines differ from every expected value, so a field that SetEntAttr left untouched would
    // show. The expected 1 for Col and Ltp matches the starting CurCol and CurLtp.
    DazIvuve::TJwwEntAttr at{9, 9, 9, 9, 9, 9, 9};
    jg.SetEntAttr(at);
    EXPECT_EQ(at.IPNo, 0);
    EXPECT_EQ(at.LGrp, 0);
    EXPECT_EQ(at.Lay, 0);
    EXPECT_EQ(at.Col, 1);
    EXPECT_EQ(at.Ltp, 1);
    EXPECT_EQ(at.Wid, 0);
    EXPECT_EQ(at.Attr, 0);
}

}  // namespace
