// Whether a text holds anything visible, the test of every text and dimension command and
// adder.
#pragma once

#include <algorithm>
#include <string_view>

namespace DazIvuve {

// True when MyFunc::StripBlanks(m) would be empty: every unit is the ideographic space U+3000,
// the blank or a control below U+0020. Tested in place, without the stripped copy.
inline bool HoldsNothingVisible(std::u16string_view m) {
    return std::all_of(m.begin(), m.end(), [](char16_t c) { return c <= u' ' || c == u'\u3000'; });
}

}  // namespace DazIvuve
