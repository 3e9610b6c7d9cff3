// k316x: looks into an exchange file of the host. See Commands.h.
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

#include "platform/Console.h"
#include "tools/k316x/Commands.h"

int main(int argc, char** argv) {
    // Run tells every failure itself; this is for what fails before it can: memory for the
    // arguments.
    try {
        platform::UseBinaryStandardStreams();
        std::ios::sync_with_stdio(false);
        return k316x::Run(platform::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr,
                          platform::StandardErrorIsTerminal());
    } catch (const std::bad_alloc&) {
        std::fputs("k316x: out of memory\n", stderr);
        return k316x::kFailed;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "k316x: %s\n", e.what());
        return k316x::kFailed;
    }
}
