// A drawing as the host writes it: a few hundred lines over several layers, with polylines,
// dimensions, Japanese texts, solids and blocks, read in CP932 without a mark and in UTF-8
// with its mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"
#include "tests/exchange/ExchangeFile.h"

namespace {

using DazIvuve::TJGdata;

// One group has four layers, so the drawing has 16 filled layers. The name tables in HostDrawing
// and the indexes in ExpectTheDrawing are tied to these two numbers.
constexpr int kGroups = 4;
constexpr int kLayers = 4;

template <class... Args>
std::string Format(const char* format, Args... args) {
    // snprintf cuts the text at 127 characters, so longer lines have to be joined from several
    // calls.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The host's drawing as UTF-8 text, CR LF after every line.
std::string HostDrawing() {
    std::string t;
    const auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("file=C:\\drawings\\図面 サンプル.dat");
    line("hk 0");
    // Sixteen values, one for each layer group; the odd one at the end shows up as LGrpScale[15],
    // so a list read one short or shifted is noticed.
    line("hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0.5");
    line("hzs 841 594");
    // Ten sizes for Mojisyu, which is indexed from 1: the last value here, 10, is expected in
    // Mojisyu[10].mw, and the 0.5 that ends "hcd" in Mojisyu[10].md.
    line("hcw 2 2.5 3 3.5 4 5 6 7 8 10");
    line("hch 2 2.5 3 3.5 4 5 6 7 8 10");
    line("hcd 0 0 0 0 0 0 0 0 0 0.5");
    line("hcc 1 2 3 4 5 6 7 8 9 2");
    line("bz");
    line("hn -100 -50 741 544");
    const char* const groupNames[kGroups] = {"平面図", "立面図", "断面図", "詳細 図"};
    const char* const layerNames[kLayers] = {"壁", "建具", "寸法", "文字 注記"};
    for (int g = 0; g < kGroups; ++g) {
        line(Format("lg%X %d", g, g == 0 ? 2 : 1));
        line(std::string("lgn") + groupNames[g]);
        for (int l = 0; l < kLayers; ++l) {
            const double x = 100.0 * g, y = 50.0 * l;
            line(Format("ly%X 2", l));
            line(std::string("lyn") + layerNames[l]);
            line(Format("lc%d", 1 + l));
            line("lt1");
            line(Format("lw%d", l));
            line("pl");
            line(Format("%g %g %g %g", x, y, x + 80, y));
            line(Format("%g %g %g %g", x + 80, y, x + 80, y + 40));
            line(Format("%g %g %g %g", x + 80, y + 40, x, y + 40));
            line(Format("%g %g %g %g", x, y + 40, x, y));
            line("#");
            line(Format("ci %g %g 5", x + 40, y + 20));
            line(Format("ci %g %g 10 0 90 1 0", x + 40, y + 20));
            line("msg");
            // These coordinates, between "msg" and "cs", become the line of the dimension and not
            // an entry of EntLine, which is why the test expects four lines per layer and not
            // five.
            line(Format("%g %g %g %g", x, y - 5, x + 80, y - 5));
            line(Format("cs %g %g 1 0 \"80", x + 38, y - 4));
            // It stands after "cs" and before "ch" on purpose of the expected values: in group 2,
            // layer 3 the text gets 1 + 5 = 6, while the dimension still has the 5 set in layer 2.
            line(Format("cn%d", 1 + (g + l) % 10));
            line(Format("ch %g %g 1 0 \"平面図 %d-%d", x + 2, y + 2, g, l));
            line(Format("pt %g %g", x + 40, y + 20));
            // The colour value differs by layer, from 255 to 1020, so a solid that took over its
            // neighbour's colour is noticed.
            line(Format("lc10 %d", 255 * (l + 1)));
            line(Format("sl %g %g %g %g", x, y, x + 10, y) +
                 Format(" %g %g %g %g", x + 10, y + 10, x, y + 10));
            line(Format("sc %g %g 3 1 0 0 360 %d", x + 60, y + 20, l));
            // The blocks are numbered through all groups: group 2, layer 3 gives 2 * 4 + 3 = 11.
            line(Format("BL %g %g \"ドア %d", x + 70, y + 30, g * kLayers + l));
        }
    }
    return t;
}

void ExpectTheDrawing(const TJGdata& jg) {
    const int layers = kGroups * kLayers;
    EXPECT_EQ(jg.ZumenFile, u"C:\\drawings\\図面 サンプル.dat");
    EXPECT_EQ(jg.LGrpScale[15], 0.5);
    EXPECT_EQ(jg.ZumenXsize, 841.0);
    EXPECT_EQ(jg.Mojisyu[10].mw, 10.0);
    EXPECT_EQ(jg.Mojisyu[10].md, 0.5);
    EXPECT_TRUE(jg.Zusun);
    EXPECT_EQ(jg.AreaX2, 741.0);

    EXPECT_EQ(jg.EntLineN, 4 * layers);
    EXPECT_EQ(jg.EntCircN, layers);
    EXPECT_EQ(jg.EntArcN, layers);
    EXPECT_EQ(jg.EntDimN, layers);
    EXPECT_EQ(jg.EntTextN, layers);
    EXPECT_EQ(jg.EntPntN, layers);
    EXPECT_EQ(jg.EntSld4N, layers);
    EXPECT_EQ(jg.EntSldCN, layers);
    EXPECT_EQ(jg.EntBlkN, layers);
    // Twelve per layer: four lines and one each of the eight other kinds counted above.
    EXPECT_EQ(jg.EntN, 12 * layers);

    EXPECT_EQ(jg.CurLGrp, 0);
    EXPECT_EQ(jg.CurLay, 0);
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_EQ(jg.CurWid, 0);
    EXPECT_TRUE(jg.WidF);
    EXPECT_EQ(jg.LGrpStat[0], 2);
    EXPECT_EQ(jg.LGrpStat[3], 1);
    // Layers lie in one flat list with 16 places per group, so layer 3 of group 3 is at 51, even
    // though the drawing fills just four layers of a group.
    EXPECT_EQ(jg.LayStat[3 * 16 + 3], 2);
    EXPECT_EQ(jg.LGrpName[2], u"断面図");
    EXPECT_EQ(jg.LGrpName[3], u"詳細 図");
    EXPECT_EQ(jg.LayName[1 * 16 + 3], u"文字 注記");

    // The first layer's entities in file order.
    const std::vector<std::pair<int32_t, int32_t>> first = {{1, 0}, {1, 1},  {1, 2},  {1, 3},
                                                            {2, 0}, {3, 0},  {7, 0},  {4, 0},
                                                            {5, 0}, {11, 0}, {12, 0}, {8, 0}};
    // The pairs are kind code and place in that kind's own list. The four sides of the rectangle
    // come first, then circle, arc, dimension, text, point, the two solids and the block; the
    // dimension (7) precedes the text (4) as it does in the file.
    for (size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(jg.EntNo[k].yn, first[k].first) << k;
        EXPECT_EQ(jg.EntNo[k].no, first[k].second) << k;
    }
    // The thirteenth entry opens the second layer, whose first line follows the four of the first.
    EXPECT_EQ(jg.EntNo[12].yn, 1);
    EXPECT_EQ(jg.EntNo[12].no, 4);

    // Group 2, layer 3: the fifteenth layer.
    const size_t n = 2 * kLayers + 3;
    const auto& line = jg.EntLine[4 * n + 1];
    EXPECT_EQ(line.CrvNo, static_cast<int32_t>(n) + 1);
    EXPECT_EQ(line.x1, 280.0);
    EXPECT_EQ(line.y2, 190.0);
    EXPECT_EQ(line.att.LGrp, 2);
    EXPECT_EQ(line.att.Lay, 3);
    EXPECT_EQ(line.att.Col, 4);
    EXPECT_EQ(line.att.Wid, 3);
    const auto& dim = jg.EntDim[n];
    EXPECT_EQ(dim.lin.y1, 145.0);
    EXPECT_EQ(dim.txt.st, u"80");
    EXPECT_EQ(dim.txt.cn, 5);  // the dimension comes before this layer's "cn"
    const auto& text = jg.EntText[n];
    EXPECT_EQ(text.st, u"平面図 2-3");
    EXPECT_EQ(text.cn, 6);
    // Text type 6 takes its size and colour from the sixth values of "hcw" and "hcc", 5 and 6.
    EXPECT_EQ(text.mw, 5.0);
    EXPECT_EQ(text.att.Col, 6);
    EXPECT_EQ(jg.EntPnt[n].att.Col, 1);
    EXPECT_EQ(jg.EntSld4[n].Color, 1020);
    EXPECT_EQ(jg.EntSld4[n].att.Col, 10);
    EXPECT_EQ(jg.EntSld4[n].x3, 210.0);
    EXPECT_EQ(jg.EntSldC[n].fl, 3);
    EXPECT_EQ(jg.EntBlk[n].nam, u"ドア 11");
    EXPECT_EQ(jg.EntArc[n].ea, 90.0);
    EXPECT_EQ(jg.EntCirc[n].cr, 5.0);
}

TEST(HostFile, ReadInCp932WithoutAMark) {
    TJGdata jg;
    // The same text as in the UTF-8 test is recoded by way of UTF-16, so both tests can share one
    // set of expected values.
    const std::string bytes = platform::EncodeAnsi(k316test::U16(HostDrawing()));
    ASSERT_TRUE(k316test::ReadExchangeFile(jg, bytes));
    EXPECT_FALSE(jg.MojiCode);
    ExpectTheDrawing(jg);
}

TEST(HostFile, ReadInUtf8WithItsMark) {
    TJGdata jg;
    ASSERT_TRUE(k316test::ReadExchangeFile(jg, "\xEF\xBB\xBF" + HostDrawing()));
    EXPECT_TRUE(jg.MojiCode);
    ExpectTheDrawing(jg);
}

}  // namespace
