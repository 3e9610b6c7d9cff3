// A failed property of a fuzz target: print what was seen and abort, so that libFuzzer keeps
// the input that caused it as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, what)                                                     \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", __FILE__, __LINE__, \
                         #condition, std::string(what).c_str());                        \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
