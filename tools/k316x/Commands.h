// The commands of k316x: info, audit, dump and svg. Run is the whole program but for the
// process: tests run it in their own process with their own streams.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace k316x {

// Exit statuses: 0 done (audit: nothing found), 1 audit found something, 2 bad arguments or a
// file that cannot be read or written.
inline constexpr int kFound = 1;
inline constexpr int kFailed = 2;

// Runs the command line args (args[0] is the program's name, arguments in UTF-8). Standard input
// is in; results go to out, errors as one line to err. progress: a terminal is behind err, so
// long reads may show a bar there. An output file that the process's own standard input is
// redirected from is refused, whatever in is.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, bool progress);

}  // namespace k316x
