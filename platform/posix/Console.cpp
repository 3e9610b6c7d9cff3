/*
 * Gives a POSIX process its arguments as raw bytes or paths, and adapts its standard streams.
 */
#include "platform/Console.h"

#include <unistd.h>

#include <csignal>

#include "platform/internal/PathBytes.h"

namespace platform {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

std::u16string ArgumentPath(const std::string& argument) {
    return internal::PathFromBytes(argument);
}

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

// With SIGPIPE ignored, writing to a closed pipe fails with EPIPE instead of ending the process.
void KeepRunningWhenOutputCloses() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

}  // namespace platform
