// Checking the lines that command calls add to the answer: a case is a sequence of steps, each
// a call and the lines it must add, run on a fresh object prepared for writing. Buffered gives
// the lines of the answer buffer to any test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"

// One step of a case: a call on the object under test (or a field it sets).
#define ON(expr) [](DazIvuve::TJGdata& jg) { jg.expr; }

namespace k316test {

// The buffered lines from index first to the counter.
inline std::vector<std::u16string> Buffered(const DazIvuve::TJGdata& jg, int32_t first = 0) {
    return {jg.t_Mem.begin() + first, jg.t_Mem.begin() + jg.t_MemN};
}

struct WriteStep {
    std::function<void(DazIvuve::TJGdata&)> call;
    std::vector<std::u16string> written;  // the lines this call adds, in order
};

struct WriteCase {
    const char* name;
    std::vector<WriteStep> steps;
};

inline void ExpectWrites(const WriteCase& c) {
    SCOPED_TRACE(c.name);
    DazIvuve::TJGdata jg;
    jg.S_Init();
    for (size_t k = 0; k < c.steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        const int32_t before = jg.t_MemN;
        c.steps[k].call(jg);
        EXPECT_EQ(Buffered(jg, before), c.steps[k].written);
    }
}

}  // namespace k316test
