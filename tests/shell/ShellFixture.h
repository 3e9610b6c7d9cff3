// A run of the tool on the in-memory backend, as if k316.exe stood in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/fake/FakeApplication.h"
#include "tests/support/TempDir.h"

namespace k316test {

// The answer the tool writes when the clipboard holds no visible text.
inline const std::string kNoDataAnsi =
    "h#\x83\x4E\x83\x8A\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x93\xE0\x82\xC9\x83\x66\x81\x5B"
    "\x83\x5E\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42\r\n";
inline const std::string kNoDataUtf8 = "\xEF\xBB\xBFh#クリップボード内にデータがありません。\r\n";

class ShellRun : public ::testing::Test {
  protected:
    ShellRun() { app.SetExeName(dir.File(u"k316.exe")); }

    std::filesystem::path Exchange() const { return dir.path() / "JWC_TEMP.TXT"; }
    std::filesystem::path Placement() const { return dir.path() / "k316.dat"; }

    TempDir dir;
    platform::ui::fake::FakeApplication app;
};

}  // namespace k316test
