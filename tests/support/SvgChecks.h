// What every picture must be, whatever it draws: text that XML 1.0 takes, and only finite
// numbers.
#pragma once

#include <string>
#include <string_view>

namespace k316test {

// The first fault of svg (UTF-8): a character that XML 1.0 does not take (a control character
// but tab, LF and CR, a surrogate, a noncharacter) or bytes that are no UTF-8, or an attribute
// value that holds NAN or INF; the empty string when there is none.
std::string SvgFault(std::string_view svg);

}  // namespace k316test
