// The forms of MyFunc::StrFloat and MyFunc::StrInt, told apart without converting: only a field
// of the right form whose digits could exceed the type is converted.
#include "exchange/FieldNumbers.h"

#include <cstdint>

#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Moves i past leading blanks and one sign.
void SkipBlanksAndSign(std::u16string_view s, size_t& i) {
    while (i < s.size() && s[i] == u' ') {
        ++i;
    }
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        ++i;
    }
}

// The largest Double has 309 digits before the point.
constexpr int64_t kDoubleDigits = 309;

}  // namespace

FieldNumber CheckFloatField(std::u16string_view s) {
    size_t i = 0;
    SkipBlanksAndSign(s, i);
    // The power of ten of the first digit that is not 0, counted from the point: the value lies
    // below 10 to the power of this.
    int64_t magnitude = 0;
    bool nonZero = false;
    size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
        nonZero = nonZero || s[i] != u'0';
        magnitude += nonZero ? 1 : 0;
    }
    if (i < s.size() && s[i] == u'.') {
        // Only the zeros before the first other digit lower it: 0.5 lies below 10^0.
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
            nonZero = nonZero || s[i] != u'0';
            magnitude -= nonZero ? 0 : 1;
        }
    }
    if (digits == 0) {
        return FieldNumber::NotANumber;
    }
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
            negative = s[i] == u'-';
            ++i;
        }
        const size_t start = i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            exponent = exponent < 1000000 ? exponent * 10 + (s[i] - u'0') : exponent;
        }
        if (i == start) {
            return FieldNumber::NotANumber;
        }
        exponent = negative ? -exponent : exponent;
    }
    if (i != s.size()) {
        return FieldNumber::NotANumber;
    }
    if (!nonZero || magnitude + exponent < kDoubleDigits) {
        return FieldNumber::Valid;
    }
    // Near the largest Double only the conversion tells; a value too small reads as 0 rightly.
    return MyFunc::StrFloat(s) == 0.0 ? FieldNumber::TooLarge : FieldNumber::Valid;
}

FieldNumber CheckIntField(std::u16string_view s) {
    size_t i = 0;
    SkipBlanksAndSign(s, i);
    const std::u16string_view rest = s.substr(i);
    std::u16string_view hex;
    if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X')) {
        hex = rest.substr(1);
    } else if (rest.size() >= 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
        hex = rest.substr(2);
    } else {
        if (rest.empty()) {
            return FieldNumber::NotANumber;
        }
        for (const char16_t c : rest) {
            if (!IsDigit(c)) {
                return FieldNumber::NotANumber;
            }
        }
        // Of the form: only a zero reads as 0 rightly.
        if (MyFunc::StrInt(s) != 0 || rest.find_first_not_of(u'0') == std::u16string_view::npos) {
            return FieldNumber::Valid;
        }
        return FieldNumber::TooLarge;
    }
    if (hex.empty()) {
        return FieldNumber::NotANumber;
    }
    for (const char16_t c : hex) {
        if (!IsHexDigit(c)) {
            return FieldNumber::NotANumber;
        }
    }
    return hex.size() <= 8 ? FieldNumber::Valid : FieldNumber::TooLarge;
}

}  // namespace DazIvuve
