// How a field of the exchange file reads as a number, for the read report: the reader takes
// every field through MyFunc::StrFloat or MyFunc::StrInt, which give 0 both for a zero and for
// what they cannot read.
#pragma once

#include <string_view>

namespace DazIvuve {

enum class FieldNumber {
    Valid,       // reads as the number it spells (a zero, or a Double too small to hold, as 0)
    NotANumber,  // not of the number's form: reads as 0
    TooLarge,    // of the form, but beyond the largest Double or Integer: reads as 0
};

// As MyFunc::StrFloat reads s.
FieldNumber CheckFloatField(std::u16string_view s);
// As MyFunc::StrInt reads s.
FieldNumber CheckIntField(std::u16string_view s);

}  // namespace DazIvuve
