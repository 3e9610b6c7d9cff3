// File names that are no UTF-8, as POSIX systems allow: every name the system gives can be
// named by an argument, opened and written under the same bytes.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <filesystem>
#include <string>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/internal/PathBytes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::internal::BytesFromPath;
using platform::internal::PathFromBytes;

TEST(PathBytes, EveryNameComesBackAsItsBytes) {
    struct Case {
        std::string bytes;
        std::u16string path;
    };
    const Case cases[] = {
        {"plan.txt", u"plan.txt"},
        {"\xE5\xB9\xB3\xE9\x9D\xA2.txt", u"平面.txt"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"plan\xE9.txt", u"plan\xDCE9.txt"},                // Latin-1
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                      // an overlong slash
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},  // past U+10FFFF
        {"\xE5\xB9", u"\xDCE5\xDCB9"},                      // a cut sequence
        {"\xFF\x80", u"\xDCFF\xDC80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(PathFromBytes(c.bytes), c.path);
        EXPECT_EQ(BytesFromPath(c.path), c.bytes);
    }
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
        all += 'a';
    }
    EXPECT_EQ(BytesFromPath(PathFromBytes(all)), all);
    // A surrogate that no name gives: written as U+FFFD; a carried byte after a high surrogate
    // is that surrogate's pair.
    EXPECT_EQ(BytesFromPath(u"a\xD800"
                            u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(BytesFromPath(std::u16string(u"\xD800\xDCE9")), "\xF0\x90\x83\xA9");
}

TEST(PathBytes, ANameOfLatin1BytesIsReadAndWritten) {
    k316test::TempDir dir;
    const std::string folder = dir.path().string();
    const std::u16string name = platform::ArgumentPath(folder + "/plan\xE9.txt");
    ASSERT_TRUE(platform::ReplaceFileBytes(name, "hq\r\n"));
    EXPECT_TRUE(fs::exists(folder + "/plan\xE9.txt"));
    EXPECT_TRUE(platform::FileExists(name));
    EXPECT_FALSE(platform::ReadError(name));
    const auto lines = platform::LoadTextLines(name);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::u16string>{u"hq"});
    EXPECT_TRUE(platform::RemoveFile(name));
    EXPECT_FALSE(fs::exists(folder + "/plan\xE9.txt"));
}

}  // namespace

#endif
