// The console of a command-line program: its arguments as UTF-8, its standard streams as bytes.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The program's arguments, argv[0] included, as UTF-8 text: on Windows from the wide command
// line, so that names outside the ANSI code page survive; elsewhere argv as it is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The path that an argument of Utf8Arguments names, as the file services take it: on POSIX
// systems a byte that is no part of valid UTF-8 is carried through, so that a file of any name
// the system gives can be named; on Windows the UTF-8 text decoded.
std::u16string ArgumentPath(const std::string& argument);

// Makes standard input and output carry bytes unchanged: on Windows no CR is added before LF on
// output and none removed on input, and a byte 0x1A does not end the input.
void UseBinaryStandardStreams();

// A write to a standard stream whose reader has gone (a closed pipe) fails as a write error
// instead of ending the process (SIGPIPE on POSIX systems), so that the program can still
// finish its work and say what failed.
void KeepRunningWhenOutputCloses();

// True when standard error goes to a terminal (a console window on Windows), where progress may
// be shown.
bool StandardErrorIsTerminal();

}  // namespace platform
