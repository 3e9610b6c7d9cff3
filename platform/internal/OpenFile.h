// A file open for reading, the one file operation that the portable reading code needs from a
// backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::internal {

class ReadingFile {
  public:
    // Opens the file for reading; ok() tells whether it could be (never for a path that holds
    // U+0000, which no file name can).
    explicit ReadingFile(const std::u16string& path);
    // As above, but only a regular file is opened: never a folder, device, pipe or socket, nor
    // (on Windows) a reserved device name; a pipe without a writer does not hold the open up.
    enum RegularOnly { kRegularOnly };
    ReadingFile(const std::u16string& path, RegularOnly);
    ~ReadingFile();
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    bool ok() const;
    // The file's size in bytes, or 0 when the system cannot tell.
    std::uint64_t Size() const;
    // Reads the next bytes into buffer until it is full or the file ends, so that fewer than
    // size bytes mean the end; nothing when reading fails.
    std::optional<std::size_t> Read(char* buffer, std::size_t size);

  private:
    std::intptr_t handle_;  // the backend's descriptor or handle
};

}  // namespace platform::internal
