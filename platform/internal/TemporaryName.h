// The names of the temporary files that replacing a file writes beside it.
#pragma once

#include <string>

namespace platform::internal {

// A name of a few ASCII characters for a new temporary file, different at every call within
// the process; process (the process's id) sets it apart from other processes' names. It does
// not grow with the name of the file it will replace, so it fits in that file's folder
// whatever that name is.
std::string TemporaryName(unsigned long process);

}  // namespace platform::internal
