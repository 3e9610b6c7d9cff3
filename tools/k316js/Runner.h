// k316js SCRIPT [ARGS...]: runs a transformation written in JavaScript on the host's drawing.
// It reads the exchange file, runs the script with the global jg (the drawing, as TJGdata),
// MyFunc, k316 and print, and writes the answer that the script made when it returns: the
// answer is written when the script called S_Init or any command (or StopDazIvuve, or set
// t_Mem) since it last saved; a script that made none answers hq, so that the host changes
// nothing. A script that fails (a syntax error, an uncaught exception, the memory or the time
// limit, Esc held down) answers one comment line with its message, unless it saved an answer
// itself; the message goes to standard error too. From the moment the host's file is read it
// never holds the host's drawing again: until the answer replaces it, it holds the comment
// "k316js did not finish: SCRIPT ended before its answer".
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace k316js {

// Exit statuses: 0 the script returned; 1 it failed (its message is the answer); 2 the command
// line is wrong (nothing is read or written).
inline constexpr int kScriptFailed = 1;
inline constexpr int kBadCommandLine = 2;

// The limits of a run (--memory MIB, --time SECONDS): the memory counts the engine's heap and
// what the library and the bindings allocate for the script, not the drawing read from the
// host's file; the time is the wall clock's.
inline constexpr unsigned kDefaultMemoryMiB = 1024;
inline constexpr unsigned kMaxMemoryMiB = 65536;

// The memory limit when --memory sets none: kDefaultMemoryMiB for the script's own, and four
// times the host's file of hostBytes for what the library makes of the drawing for the script
// (the answer of a transformation of the whole drawing takes about three times the file in
// t_Mem, about the file when it is written straight into the answer's file);
// kMaxMemoryMiB at most.
unsigned DefaultMemoryMiB(std::size_t hostBytes);
inline constexpr unsigned kDefaultSeconds = 600;
inline constexpr unsigned kMaxSeconds = 86400;

// Runs the command line args (args[0] is the program's name; UTF-8). hostFolder is where the
// exchange file JWC_TEMP.TXT is looked for when --file does not name it (the executable's
// folder, ending in its separator). print writes to out, errors go to err.
int Run(const std::vector<std::string>& args, const std::u16string& hostFolder, std::ostream& out,
        std::ostream& err);

// Whether the runs that follow hold a script's whole-drawing answer (S_Drawing, S_EntAll,
// S_EntAllp) until the script looks at the drawing or the answer is saved, and then write it
// straight into the answer's file (the default), or run it at once into t_Mem as every other
// command: for comparing the two.
void HoldWholeAnswers(bool hold);

}  // namespace k316js
