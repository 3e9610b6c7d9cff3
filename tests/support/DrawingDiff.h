// Comparing two objects member for member: every public member of TJGdata in the library's
// members table, each list whole (its length, spare entries included, and every entry, by the
// records' own ==). Header only, so that the fuzz targets, which have no test framework, use
// it too.
#pragma once

#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/Members.h"

namespace k316test {

// The names of the public fields in which a and b differ, one blank after each; empty when
// they hold the same.
inline std::string DrawingDifference(const DazIvuve::TJGdata& a, const DazIvuve::TJGdata& b) {
    std::string differ;
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([&](const auto& row) {
        if (!(a.*row.member == b.*row.member)) {
            differ.append(row.name).append(" ");
        }
    });
    return differ;
}

}  // namespace k316test
