// Opening a file for reading, the one file operation that the portable reading code needs
// from a backend.
#pragma once

#include <cstdio>
#include <string>

namespace platform::internal {

// The file opened for binary reading, or nullptr when it cannot be opened (also for a path
// that holds U+0000, which no file name can).
std::FILE* OpenForReading(const std::u16string& path);

}  // namespace platform::internal
