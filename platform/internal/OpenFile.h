// Opening a file for reading and asking its size, the file operations that the portable
// reading code needs from a backend.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform::internal {

// The file opened for binary reading, or nullptr when it cannot be opened (also for a path
// that holds U+0000, which no file name can).
std::FILE* OpenForReading(const std::u16string& path);

// The size in bytes of the open file, or 0 when the system cannot tell.
std::uint64_t FileSize(std::FILE* file);

}  // namespace platform::internal
