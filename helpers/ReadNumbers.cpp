// Reading the number forms of the exchange file: one scan gives a field's value and its form
// (ScanInt, ScanFloat); StrInt and StrFloat keep the value. ScanFloat reads UTF-16 text and the
// ASCII bytes of a line that was never decoded through one template, so both read one grammar.
#include "helpers/MyFunc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace MyFunc {

namespace {

template <class Char>
bool IsDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

int HexValue(char16_t c) {
    if (IsDigit(c)) {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Above every Integer's magnitude: decimal digits stop counting here.
constexpr uint64_t kBeyondInt = uint64_t{1} << 32;

// Two's complement negation without the overflow of -INT32_MIN.
int32_t Negate(uint32_t v) {
    return static_cast<int32_t>(0u - v);
}

// Moves i past the leading blanks (U+0020 only) and an optional sign of a number; true when
// the sign is "-".
template <class Char>
bool SkipBlanksAndSign(std::basic_string_view<Char> s, size_t& i) {
    while (i < s.size() && s[i] == Char(' ')) {
        ++i;
    }
    if (i < s.size() && (s[i] == Char('-') || s[i] == Char('+'))) {
        return s[i++] == Char('-');
    }
    return false;
}

// When the four UTF-16 units at p are all decimal digits, their value (0..9999). The units are
// tested and combined in one 64-bit word, the first in the lowest lane, on little-endian
// machines; elsewhere the caller reads the digits one by one.
bool FourDigits(const char16_t* p, uint32_t& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    uint64_t units;
    std::memcpy(&units, p, sizeof units);
    // A lane is a digit when it is 0x0030..0x0039: its bits above the lowest four are 0x003,
    // and adding 6 does not carry out of them.
    constexpr uint64_t kHigh = 0xFFF0FFF0FFF0FFF0ull;
    if (((units & kHigh) | (((units + 0x0006000600060006ull) & kHigh) >> 4)) !=
        0x0033003300330033ull) {
        return false;
    }
    const uint64_t d = units - 0x0030003000300030ull;                     // d0 d1 d2 d3, d0 lowest
    const uint64_t pairs = (d * 10 + (d >> 16)) & 0x0000FFFF0000FFFFull;  // d0d1, d2d3
    value = static_cast<uint32_t>((pairs * 100 + (pairs >> 32)) & 0xFFFF);
    return true;
}

// The same for four bytes, in one 32-bit word.
bool FourDigits(const char* p, uint32_t& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    uint32_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    constexpr uint32_t kHigh = 0xF0F0F0F0u;
    if (((bytes & kHigh) | (((bytes + 0x06060606u) & kHigh) >> 4)) != 0x33333333u) {
        return false;
    }
    const uint32_t d = bytes - 0x30303030u;                    // d0 d1 d2 d3, d0 lowest
    const uint32_t pairs = (d * 10 + (d >> 8)) & 0x00FF00FFu;  // d0d1, d2d3
    value = (pairs * 100 + (pairs >> 16)) & 0xFFFF;
    return true;
}

// Whether a number of StrFloat's form without its sign, with at least one digit that is not
// 0, lies below 1: the first such digit stands right of the decimal point once the exponent
// is applied. Only numbers far outside the range of a Double ask, so the exponent is clamped.
bool BelowOne(std::string_view number) {
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits.find_first_not_of("0.");
    // The power of ten of the first digit that is not 0, before the exponent.
    int64_t power = first < point ? static_cast<int64_t>(point - first - 1)
                                  : -static_cast<int64_t>(first - point);
    if (exponentAt < number.size()) {
        size_t i = exponentAt + 1;
        const bool negativeExponent = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') {
            ++i;
        }
        constexpr int64_t kFarBeyondAnyDouble = 1000000000000;
        int64_t exponent = 0;
        for (; i < number.size(); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kFarBeyondAnyDouble);
        }
        power += negativeExponent ? -exponent : exponent;
    }
    return power < 0;
}

}  // namespace

TIntScan ScanInt(std::u16string_view s) {
    constexpr TIntScan kNotANumber = {0, TNumberForm::NotANumber};
    constexpr TIntScan kTooLarge = {0, TNumberForm::TooLarge};
    size_t i = 0;
    const bool negative = SkipBlanksAndSign(s, i);
    const std::u16string_view rest = s.substr(i);
    std::u16string_view hex;
    if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X')) {
        hex = rest.substr(1);
    } else if (rest.size() >= 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
        hex = rest.substr(2);
    } else {
        if (rest.empty()) {
            return kNotANumber;
        }
        // Past the Integer's range the digits are still read: a text that goes on with
        // something else is no number at all.
        uint64_t value = 0;
        for (char16_t c : rest) {
            if (!IsDigit(c)) {
                return kNotANumber;
            }
            value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(c - u'0'), kBeyondInt);
        }
        if (value > (negative ? 2147483648u : 2147483647u)) {
            return kTooLarge;
        }
        return {negative ? Negate(static_cast<uint32_t>(value)) : static_cast<int32_t>(value),
                TNumberForm::Number};
    }
    if (hex.empty()) {
        return kNotANumber;
    }
    uint32_t value = 0;
    for (char16_t c : hex) {
        const int digit = HexValue(c);
        if (digit < 0) {
            return kNotANumber;
        }
        value = value * 16 + static_cast<uint32_t>(digit);  // wraps beyond eight digits
    }
    if (hex.size() > 8) {
        return kTooLarge;
    }
    return {negative ? Negate(value) : static_cast<int32_t>(value), TNumberForm::Number};
}

int32_t StrInt(std::u16string_view s) {
    return ScanInt(s).value;
}

namespace {

// An integer of at most 53 bits and a power of ten up to 10^22 are both exact Doubles, so one
// multiplication or division rounds the value correctly: the Double that the converter would
// give, found without it.
constexpr uint64_t kExactInteger = uint64_t{1} << 53;

bool IsExact(uint64_t mantissa, int scale) {
    return FLT_EVAL_METHOD == 0 && mantissa <= kExactInteger && scale >= -22 && scale <= 22;
}

// The value mantissa * 10^scale, of the sign asked for, where IsExact holds.
double Exact(uint64_t mantissa, int scale, bool negative) {
    static constexpr std::array<double, 23> kPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto m = static_cast<double>(mantissa);
    const double value = scale < 0 ? m / kPowersOfTen[static_cast<size_t>(-scale)]
                                   : m * kPowersOfTen[static_cast<size_t>(scale)];
    return negative ? -value : value;
}

// When the eight bytes at p are all decimal digits, their value (0..99999999), combined in one
// 64-bit word as FourDigits does.
bool EightDigits(const char* p, uint32_t& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
    if (((bytes & kHigh) | (((bytes + 0x0606060606060606ull) & kHigh) >> 4)) !=
        0x3333333333333333ull) {
        return false;
    }
    const uint64_t d = bytes - 0x3030303030303030ull;                    // d0 .. d7, d0 lowest
    const uint64_t pairs = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFull;  // d0d1 .. d6d7
    const uint64_t quads = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFFull;  // d0..d3, d4..d7
    value = static_cast<uint32_t>(quads * 10000 + (quads >> 32));
    return true;
}

// The shape of nearly every coordinate a line's bytes hold, "[-]digits[.digits]" up to the end
// of the view with at most 19 digits whose integer converts exactly, read in one pass without
// the general grammar's questions. False for every other text, which the general path reads;
// where this one answers, the general path gives the same value.
bool ScanPlainDecimal(std::string_view s, TFloatScan& scan) {
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    uint64_t mantissa = 0;
    const auto digits = [&] {
        const char* const first = p;
        uint32_t eight = 0;
        while (end - p >= 8 && EightDigits(p, eight)) {
            mantissa = mantissa * 100000000 + eight;  // wraps only past 19 digits, refused below
            p += 8;
        }
        for (unsigned d = 0; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9;
             ++p) {
            mantissa = mantissa * 10 + d;
        }
        return static_cast<size_t>(p - first);
    };
    size_t count = digits();
    size_t fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        fraction = digits();
        count += fraction;
    }
    const int scale = -static_cast<int>(fraction);
    if (p != end || count == 0 || count > 19 || !IsExact(mantissa, scale)) {
        return false;
    }
    scan = {Exact(mantissa, scale, negative), TNumberForm::Number};
    return true;
}

// The one grammar of StrFloat, on UTF-16 units or on ASCII bytes alike.
template <class Char>
TFloatScan ScanFloatOf(std::basic_string_view<Char> s) {
    constexpr TFloatScan kNotANumber = {0.0, TNumberForm::NotANumber};
    if constexpr (std::is_same_v<Char, char>) {
        TFloatScan scan;
        if (ScanPlainDecimal(s, scan)) {
            return scan;
        }
    }
    size_t i = 0;
    const bool negative = SkipBlanksAndSign(s, i);
    // Check the form first: the converter alone would also take "inf", "nan" and hex forms.
    // Meanwhile gather the digits as an integer, which holds them exactly while there are at
    // most 19, and the power of ten that scales it.
    const size_t start = i;
    uint64_t mantissa = 0;
    const auto digits = [&] {
        const size_t first = i;
        uint32_t four = 0;
        while (s.size() - i >= 4 && FourDigits(s.data() + i, four)) {
            mantissa = mantissa * 10000 + four;
            i += 4;
        }
        for (; i < s.size(); ++i) {
            const unsigned d = static_cast<unsigned>(s[i]) - unsigned{'0'};
            if (d > 9) {
                break;
            }
            mantissa = mantissa * 10 + d;  // wraps harmlessly beyond 19 digits
        }
        return i - first;
    };
    size_t mantissaDigits = digits();
    int scale = 0;  // the value is mantissa * 10^scale
    if (i < s.size() && s[i] == Char('.')) {
        ++i;
        const size_t fraction = digits();
        mantissaDigits += fraction;
        scale = -static_cast<int>(std::min<size_t>(fraction, 100000));
    }
    if (mantissaDigits == 0) {
        return kNotANumber;
    }
    if (i < s.size() && (s[i] == Char('e') || s[i] == Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == Char('-') || s[i] == Char('+'))) {
            negativeExponent = s[i] == Char('-');
            ++i;
        }
        const size_t expStart = i;
        int exponent = 0;
        while (i < s.size() && IsDigit(s[i])) {
            exponent = std::min(exponent * 10 + (s[i] - Char('0')), 100000);
            ++i;
        }
        if (i == expStart) {
            return kNotANumber;
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != s.size()) {
        return kNotANumber;
    }

    if (mantissaDigits <= 19 && IsExact(mantissa, scale)) {
        return {Exact(mantissa, scale, negative), TNumberForm::Number};
    }

    // The form is pure ASCII now; convert it, or a narrow copy of it, on the stack for ordinary
    // numbers.
    const std::basic_string_view<Char> number = s.substr(start);
    std::array<char, 64> small{};
    std::string large;
    std::string_view narrow;
    if constexpr (std::is_same_v<Char, char>) {
        narrow = number;
    } else {
        char* text = small.data();
        if (number.size() > small.size()) {
            large.resize(number.size());
            text = large.data();
        }
        std::transform(number.begin(), number.end(), text,
                       [](char16_t c) { return static_cast<char>(c); });
        narrow = std::string_view(text, number.size());
    }
    double value = 0.0;
    const auto res = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (res.ptr != narrow.data() + narrow.size()) {
        return kNotANumber;
    }
    if (res.ec == std::errc::result_out_of_range) {
        // The converter says the same for both ends of the range: a magnitude that rounds to
        // zero is a zero of the number's sign; one beyond the largest Double reads as 0.
        if (!BelowOne(narrow)) {
            return {0.0, TNumberForm::TooLarge};
        }
        value = 0.0;
    } else if (res.ec != std::errc()) {
        return kNotANumber;
    }
    return {negative ? -value : value, TNumberForm::Number};
}

}  // namespace

TFloatScan ScanFloat(std::u16string_view s) {
    return ScanFloatOf(s);
}

TFloatScan ScanFloat(std::string_view s) {
    return ScanFloatOf(s);
}

double StrFloat(std::u16string_view s) {
    return ScanFloat(s).value;
}

}  // namespace MyFunc
