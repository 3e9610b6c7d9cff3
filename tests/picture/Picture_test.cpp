#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "exchange/DazIvuve.h"
#include "tests/support/SvgChecks.h"
#include "tools/picture/Svg.h"

namespace {

std::string Picture(const DazIvuve::TJGdata& jg, const picture::Overlay& overlay) {
    std::ostringstream out;
    picture::WriteSvg(out, jg, false, overlay);
    return out.str();
}

// The viewBox's four numbers.
std::vector<double> ViewBox(const std::string& svg) {
    std::smatch m;
    std::regex_search(svg, m, std::regex("viewBox=\"([^ ]+) ([^ ]+) ([^ ]+) ([^\"]+)\""));
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// The drawing under the other is drawn first and in grey, whatever its colours and its solids'
// own colours; the drawing over it in its own colours, after it.
TEST(Picture, DrawsTheDrawingUnderInGreyAndTheOtherInItsColours) {
    DazIvuve::TJGdata before;
    before.A_Col(5, 0);
    before.A_Line(0, 0, 100, 0);
    before.A_Col(10, 0xFF0000);
    before.A_Solid3(0, 0, 10, 0, 10, 10);
    DazIvuve::TJGdata after;
    after.A_Col(5, 0);
    after.A_Line(0, 50, 100, 50);
    const std::string svg = Picture(after, {&before, {}});
    EXPECT_EQ(k316test::SvgFault(svg), "") << svg;
    const size_t under = svg.find("<g id=\"under-lg0\">");
    const size_t over = svg.find("<g id=\"lg0\">");
    ASSERT_NE(under, std::string::npos) << svg;
    ASSERT_NE(over, std::string::npos) << svg;
    EXPECT_LT(under, over);
    const std::string grey = svg.substr(under, over - under);
    EXPECT_NE(grey.find("<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke=\"#b4b4b4\""),
              std::string::npos)
        << grey;
    EXPECT_NE(grey.find("<polygon points=\"0,0 10,0 10,-10\" fill=\"#b4b4b4\""), std::string::npos)
        << grey;
    const std::string coloured = svg.substr(over);
    EXPECT_NE(coloured.find("<line x1=\"0\" y1=\"-50\""), std::string::npos) << coloured;
    EXPECT_EQ(coloured.find("#b4b4b4"), std::string::npos) << coloured;
    // Without a drawing under it, the picture is the drawing's alone.
    std::ostringstream alone;
    picture::WriteSvg(alone, after, false);
    EXPECT_EQ(alone.str().find("under-"), std::string::npos);
    EXPECT_EQ(Picture(after, {}), alone.str());
}

// The view takes in both drawings: what the answer took away stays in the picture.
TEST(Picture, FitsTheViewToBothDrawings) {
    DazIvuve::TJGdata before;
    before.A_Line(-1000, -1000, 0, 0);
    DazIvuve::TJGdata after;
    after.A_Line(0, 0, 10, 10);
    const std::vector<double> view = ViewBox(Picture(after, {&before, {}}));
    EXPECT_LE(view[0], -1000);
    EXPECT_LE(view[1], -10);
    EXPECT_GE(view[0] + view[2], 10);
    EXPECT_GE(view[1] + view[3], 1000);
    // An empty answer over the drawing: the drawing's box.
    const DazIvuve::TJGdata empty;
    EXPECT_EQ(ViewBox(Picture(empty, {&before, {}})), ViewBox(Picture(before, {})));
}

// The notes are listed in order to the right of the drawing, each a text that XML takes; the
// picture widens for them.
TEST(Picture, ListsTheNotesBesideTheDrawing) {
    DazIvuve::TJGdata jg;
    jg.A_Line(0, 0, 100, 100);
    const std::string svg = Picture(jg, {nullptr, {u"点 1 2 3", u"a < b & \x0001", u"last"}});
    EXPECT_EQ(k316test::SvgFault(svg), "") << svg;
    const size_t notes = svg.find("<g id=\"notes\"");
    ASSERT_NE(notes, std::string::npos) << svg;
    const size_t first = svg.find(">点 1 2 3</text>", notes);
    const size_t second = svg.find(">a &lt; b &amp; \uFFFD</text>", notes);
    const size_t third = svg.find(">last</text>", notes);
    EXPECT_NE(first, std::string::npos) << svg;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_NE(third, std::string::npos);
    const std::vector<double> plain = ViewBox(Picture(jg, {}));
    const std::vector<double> noted = ViewBox(svg);
    EXPECT_GT(noted[2], plain[2]);
    // Each note starts right of the drawing.
    std::smatch m;
    const std::string tail = svg.substr(notes);
    ASSERT_TRUE(std::regex_search(tail, m, std::regex("<text x=\"([^\"]+)\"")));
    EXPECT_GT(std::stod(m[1]), 100);
    // Many notes make the picture as tall as their list.
    std::vector<std::u16string> many(200, u"note");
    const std::vector<double> tall = ViewBox(Picture(jg, {nullptr, many}));
    EXPECT_GT(tall[3], plain[3] * 3);
}

}  // namespace
