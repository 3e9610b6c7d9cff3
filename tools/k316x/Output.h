// Where a command's result goes: standard output, or a file that is replaced whole through the
// platform's one service for it, so that a failed command leaves a previous file as it was and
// nothing half-written stays.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace k316x {

// Makes the result on the stream that it is given.
using ResultWriter = std::function<void(std::ostream& result)>;

// Writes the result of write to name ("-": to out, flushed). Returns the empty string when all
// of it was written; else the error, one line naming where it went and the system's reason.
// write may run more than once for a file and must make the same result each time.
std::string WriteResult(const std::string& name, std::ostream& out, const ResultWriter& write);

// The name in the messages of standard output when name is "-", else name.
std::string OutputName(const std::string& name);

}  // namespace k316x
