/*
 * Hands the program its command line as UTF-8, turns such arguments back into UTF-16 paths, and
 * adjusts or queries the standard streams.
 */
#include "platform/Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "platform/TextCodec.h"

namespace platform {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    // argv has already been converted to the ANSI code page, which may lack some characters, so
    // the UTF-16 command line is split afresh.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view arg(wide[i]);
        args.push_back(EncodeUtf8(std::u16string(arg.begin(), arg.end())));
    }
    // One block holds the array and its strings, so it is freed only after the last copy.
    LocalFree(wide);
    return args;
}

std::u16string ArgumentPath(const std::string& argument) {
    return Decode(argument, TextEncoding::Utf8);
}

void UseBinaryStandardStreams() {
    // Text mode would turn each written LF into CR LF and end input at byte 1A.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// Windows ends no process for a closed pipe: the write fails.
void KeepRunningWhenOutputCloses() {}

bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

}  // namespace platform
