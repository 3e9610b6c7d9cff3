// The short texts of the read report's reasons. Tools print them and scripts may match them:
// change none.
#include <array>

#include "exchange/ReadObserver.h"

namespace DazIvuve {

namespace {

constexpr std::array<std::string_view, kReadReasonCount> kTexts = {
    "unknown keyword",
    "too few fields",
    "wrong field count",
    "read as a line of four numbers",
    "not a number, read as 0",
    "number too large, read as 0",
    "out of range, replaced by 0",
    "out of range, not stored",
    "outside the host's numbering, kept",
    "degenerate, not written back",
    "corners coincide, fewer corners kept",
    "fields after the 400th dropped",
    "still open at the end of the file",
    "invalid bytes, read as U+FFFD",
    "text without its quote, words after the first dropped",
};

}  // namespace

std::string_view ReadReasonText(TReadReason reason) {
    const auto i = static_cast<size_t>(reason);
    return i < kTexts.size() ? kTexts[i] : std::string_view("unknown reason");
}

}  // namespace DazIvuve
