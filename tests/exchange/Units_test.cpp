// Lengths between paper millimetres and drawing units, by the scale of each layer group as the
// host's "hs" record gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "exchange/Units.h"

using DazIvuve::DrawingToPaper;
using DazIvuve::GroupScale;
using DazIvuve::PaperToDrawing;
using DazIvuve::TJGdata;

namespace {

struct UnitCase {
    const char* what;
    int32_t lgrp;
    double scale;  // GroupScale
    double mm;
    double drawing;  // mm on paper in the group's units
};

// The scales of the host's header below: group 0 at 1:1, group 1 at 1:100, group 2 at 1:50,
// group 3 at 2:1 (0.5), group 4 at 0, group 5 negative, the others at 1:200.
constexpr const char* kHeader = "hs 1 100 50 0.5 0 -10 200 200 200 200 200 200 200 200 200 200\r\n";

const UnitCase kCases[] = {
    {"1:1", 0, 1, 3, 3},
    {"1:100: a text 3 mm high is 300 units", 1, 100, 3, 300},
    {"1:50", 2, 50, 2.5, 125},
    {"2:1", 3, 0.5, 4, 2},
    {"the last group", 15, 200, 1, 200},
    {"a scale of 0 counts as 1", 4, 1, 3, 3},
    {"a negative scale counts as 1", 5, 1, 3, 3},
    {"a group below 0", -1, 1, 3, 3},
    {"a group past 15", 16, 1, 3, 3},
    {"negative lengths stay negative", 1, 100, -0.5, -50},
};

TEST(Units, PaperAndDrawingByTheLayerGroupsScale) {
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempBytes(kHeader));
    for (const UnitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupScale(jg, c.lgrp), c.scale);
        EXPECT_DOUBLE_EQ(PaperToDrawing(jg, c.lgrp, c.mm), c.drawing);
        EXPECT_DOUBLE_EQ(DrawingToPaper(jg, c.lgrp, c.drawing), c.mm);
    }
}

TEST(Units, WithoutAScaleRecordEveryGroupIsAtOneToOne) {
    TJGdata jg;
    for (int32_t g = 0; g < 16; ++g) {
        EXPECT_EQ(PaperToDrawing(jg, g, 2.5), 2.5);
    }
}

TEST(Units, AScaleThatIsNotFiniteCountsAsOne) {
    TJGdata jg;
    jg.LGrpScale[7] = std::numeric_limits<double>::infinity();
    jg.LGrpScale[8] = std::nan("");
    EXPECT_EQ(DrawingToPaper(jg, 7, 4), 4);
    EXPECT_EQ(DrawingToPaper(jg, 8, 4), 4);
}

}  // namespace
