// A table row of the record tests: some lines of an exchange file and what reading them
// leaves in the object.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/ExchangeFile.h"

namespace k316test {

struct RecordCase {
    const char* what;
    std::vector<std::string_view> lines;
    std::function<void(const DazIvuve::TJGdata&)> check;
};

inline void RunRecordCases(const std::vector<RecordCase>& cases) {
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto jg = ReadLines(c.lines);
        c.check(*jg);
    }
}

}  // namespace k316test
