// The exchange file read on a thread of its own: the object it gives is the one that
// OpenTempFile gives, and it is given once, for the file that was read.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "shell/ReadAhead.h"
#include "tests/support/TempDir.h"

namespace k316test {
namespace {

TEST(ReadAhead, GivesTheObjectTheFileWasReadInto) {
    TempDir dir;
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    WriteBytes(dir.path() / "JWC_TEMP.TXT",
               "\xEF\xBB\xBF"
               "lc3\r\n1 2 3 4\r\nci 0 0 5\r\n");
    ReadAhead ahead(path);

    const auto jg = ahead.Take(path);

    ASSERT_NE(jg, nullptr);
    EXPECT_TRUE(jg->MojiCode);
    EXPECT_EQ(jg->EntLineN, 1);
    EXPECT_EQ(jg->EntLine[0].att.Col, 3);
    EXPECT_EQ(jg->EntCircN, 1);
    EXPECT_EQ(ahead.Take(path), nullptr);
}

TEST(ReadAhead, GivesNothingForAnotherFile) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "hq\r\n");
    ReadAhead ahead(dir.File(u"JWC_TEMP.TXT"));

    EXPECT_EQ(ahead.Take(dir.File(u"OTHER.TXT")), nullptr);
    EXPECT_NE(ahead.Take(dir.File(u"JWC_TEMP.TXT")), nullptr);
}

// The answer replaces the file once the read has finished, also when nothing took the read.
TEST(ReadAhead, FinishLeavesTheFileFreeToBeReplaced) {
    TempDir dir;
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "hq\r\n");
    ReadAhead ahead(path);

    ahead.Finish();

    EXPECT_TRUE(platform::ReplaceFileBytes(path, "answer"));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "answer");
    EXPECT_EQ(ahead.Take(path), nullptr);
    ahead.Finish();
}

TEST(ReadAhead, AMissingFileGivesAFreshObject) {
    TempDir dir;
    ReadAhead ahead(dir.File(u"JWC_TEMP.TXT"));

    const auto jg = ahead.Take(dir.File(u"JWC_TEMP.TXT"));

    ASSERT_NE(jg, nullptr);
    EXPECT_FALSE(jg->MojiCode);
    EXPECT_EQ(jg->EntLineN, 0);
}

}  // namespace
}  // namespace k316test
