// A fresh folder per test, removed with everything in it when the test ends; files are read
// and written as raw bytes, because the bytes are what the tests compare.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace k316test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of name inside the folder, as the UTF-16 text the library takes.
    std::u16string File(std::u16string_view name) const;

  private:
    std::filesystem::path path_;
};

std::u16string ToU16(const std::filesystem::path& p);
std::string ReadBytes(const std::filesystem::path& p);
void WriteBytes(const std::filesystem::path& p, std::string_view bytes);

}  // namespace k316test
