// Writing numbers in the forms of the exchange file: IntStr and FloatStr, whose 15 significant
// digits are rounded in exact integer arithmetic.
#include "helpers/MyFunc.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace MyFunc {

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutPair(char* at, uint32_t v) {
    std::memcpy(at, &kPairs[2 * v], 2);
}

// Digits in fixed point: v < 10^8 times 2^57 / 10^6, rounded up, has the first two digits as
// its integer part, and its fraction times 100 gives the next two, again and again; rounded up
// by less than 10^8 / 2^57 of a unit, it never reaches the next integer (checked for every v).
constexpr uint64_t kScale = (uint64_t{1} << 57) / 1000000 + 1;
constexpr uint64_t kFraction = (uint64_t{1} << 57) - 1;

uint32_t NextPair(uint64_t& fixed) {
    fixed = (fixed & kFraction) * 100;
    return static_cast<uint32_t>(fixed >> 57);
}

// The 8 digits of v < 10^8, leading zeros included.
void PutEightDigits(char* digits, uint32_t v) {
    uint64_t fixed = v * kScale;
    PutPair(digits, static_cast<uint32_t>(fixed >> 57));
    PutPair(digits + 2, NextPair(fixed));
    PutPair(digits + 4, NextPair(fixed));
    PutPair(digits + 6, NextPair(fixed));
}

// The 15 digits of v < 10^15, leading zeros included.
void PutFifteenDigits(char* digits, uint64_t v) {
    uint64_t fixed = (v / 100000000u) * kScale;
    digits[0] = static_cast<char>('0' + (fixed >> 57));
    PutPair(digits + 1, NextPair(fixed));
    PutPair(digits + 3, NextPair(fixed));
    PutPair(digits + 5, NextPair(fixed));
    PutEightDigits(digits + 7, static_cast<uint32_t>(v % 100000000u));
}

// The number of decimal digits of 0 < v < 10^15: 2^(b - 1) <= v < 2^b has floor(log10(2) b) or
// one more, and 1233 / 2^12 is log10(2) closely enough here.
size_t DecimalLength(uint64_t v) {
    static constexpr uint64_t kTens[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000};
    const auto guess = (static_cast<size_t>(std::bit_width(v)) * 1233) >> 12;
    return guess + (v >= kTens[guess] ? 1 : 0);
}

// a >= 0 as typed coordinates are, a decimal D = r / 1000 of at most three places below 10^12:
// when r / 1000.0 == a for an integer r (the division is correctly rounded), a is the double
// nearest D, so |a - D| <= ulp(a) / 2 <= a * 2^-53, less than half the spacing of the 15-digit
// decimals around a (more than a * 10^-15); D has at most 15 digits (r < 10^15), so D is the
// rounding that the exact path would give, and its digits are r's. A power of ten is a multiple
// of 0.001 here, and the doubles nearest 0.1, 0.01 and 0.001 lie above them, so a and D lie in
// one decade; D >= 0.001 is never in the exponent form. Writes D at out and returns its size; 0
// when a is no such decimal.
size_t PutThreeDecimals(double a, char* out) {
    if (!(a < 1e12)) {
        return 0;
    }
    const auto r = static_cast<int64_t>(a * 1000.0 + 0.5);
    if (static_cast<double>(r) / 1000.0 != a) {
        return 0;
    }
    // The whole part is digits 0..11 (7..11 below 10^5), the decimals 12..14, and zeros past
    // them for the copies of 16 at a time.
    char digits[32];
    if (r < 100000000) {
        PutEightDigits(digits + 7, static_cast<uint32_t>(r));
    } else {
        PutFifteenDigits(digits, static_cast<uint64_t>(r));
    }
    std::memset(digits + 15, 0, 17);
    const size_t whole = r < 1000 ? 1 : DecimalLength(static_cast<uint64_t>(r)) - 3;
    const size_t places = digits[14] != '0' ? 3 : digits[13] != '0' ? 2 : digits[12] != '0' ? 1 : 0;
    std::memcpy(out, digits + 12 - whole, 16);
    if (places == 0) {
        return whole;
    }
    out[whole] = '.';
    std::memcpy(out + whole + 1, digits + 12, 4);
    return whole + 1 + places;
}

// The 15 significant digits of 1e-5 <= a < 1e15, correctly rounded (half to even, on the exact
// value), and the exponent n of 0.d1..d15 x 10^n. With a = m 2^e (2^52 <= m < 2^53), d the
// decade of a (10^d <= a < 10^(d+1)) and k = 14 - d, the digits are a 10^k = m 5^k 2^(e+k)
// rounded: m 5^k is below 2^100, and 2^(e+k) is a right shift by 3 to 50 bits for these a.
int FifteenDigits(double a, char* digits) {
    static constexpr uint64_t kPowersOfFive[] = {1,
                                                 5,
                                                 25,
                                                 125,
                                                 625,
                                                 3125,
                                                 15625,
                                                 78125,
                                                 390625,
                                                 1953125,
                                                 9765625,
                                                 48828125,
                                                 244140625,
                                                 1220703125,
                                                 6103515625,
                                                 30517578125,
                                                 152587890625,
                                                 762939453125,
                                                 3814697265625,
                                                 19073486328125,
                                                 95367431640625};
    constexpr uint64_t kFifteenDigits = 1000000000000000u;
    const auto bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // 2^(biased - 1023) <= a < 2^(biased - 1022), so d is floor(log10(2) (biased - 1023)) or
    // one more; 78913 / 2^18 is log10(2) closely enough for the exponents here.
    int d = ((biased - 1023) * 78913) >> 18;
    int shift = 1075 - biased - (14 - d);
    unsigned __int128 p = static_cast<unsigned __int128>(m) * kPowersOfFive[14 - d];
    if ((p >> shift) >= kFifteenDigits) {
        ++d;
        ++shift;
        p = static_cast<unsigned __int128>(m) * kPowersOfFive[14 - d];
    }
    auto value = static_cast<uint64_t>(p >> shift);
    const uint64_t rest = static_cast<uint64_t>(p) & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (value & 1) != 0)) {
        ++value;
    }
    if (value == kFifteenDigits) {  // rounded up to the next power of ten
        value /= 10;
        ++d;
    }
    PutFifteenDigits(digits, value);
    return d + 1;
}

// The same for every other a > 0, from the digits of the correctly rounding to_chars.
int FifteenDigitsOfAny(double a, char* digits) {
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 14);
    const char* e = std::find(sci, res.ptr, 'e');
    size_t k = 0;
    for (const char* p = sci; p != e; ++p) {
        if (*p != '.') {
            digits[k++] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exponent);
    return exponent + 1;
}

// Widened in a buffer of its own and appended at once: no filling of the string's new room.
void AppendAscii(std::u16string& out, const char* text, size_t size) {
    char16_t wide[kFloatStrRoom];
    std::copy(text, text + size, wide);
    out.append(wide, size);
}

}  // namespace

size_t PutFloatStr(double x, char* out) {
    char* at = out;
    if (x < 0) {
        *at++ = '-';
    }
    const double a = std::fabs(x);
    // Zero (also -0) is among the three-place decimals.
    if (const size_t size = PutThreeDecimals(a, at)) {
        return static_cast<size_t>(at - out) + size;
    }
    if (std::isnan(x)) {
        std::memcpy(out, "NAN", 3);
        return 3;
    }
    if (std::isinf(x)) {
        std::memcpy(at, "INF", 3);
        return static_cast<size_t>(at - out) + 3;
    }
    // The value is 0.d1d2..dk x 10^n; zeros past the 15 digits for the layout's copies.
    char digits[32];
    const int n = a >= 1e-5 && a < 1e15 ? FifteenDigits(a, digits) : FifteenDigitsOfAny(a, digits);
    std::memset(digits + 15, '0', 17);
    size_t k = 15;
    while (k > 1 && digits[k - 1] == '0') {
        --k;
    }
    if (n > 15 || n < -3) {
        at[0] = digits[0];
        at[1] = '.';
        std::memcpy(at + 2, digits + 1, 16);
        at += k > 1 ? k + 1 : 1;
        *at++ = 'E';
        return static_cast<size_t>(std::to_chars(at, out + kFloatStrRoom, n - 1).ptr - out);
    }
    if (n <= 0) {
        std::memcpy(at, "0.000", 5);
        std::memcpy(at + 2 - n, digits, 16);
        return static_cast<size_t>(at - out + 2 - n) + k;
    }
    // The digits past k are zeros, so an integer of n <= 15 digits is the first n.
    std::memcpy(at, digits, 16);
    if (static_cast<size_t>(n) >= k) {
        return static_cast<size_t>(at - out + n);
    }
    at[n] = '.';
    std::memcpy(at + n + 1, digits + n, 16);
    return static_cast<size_t>(at - out) + k + 1;
}

std::u16string IntStr(int32_t n) {
    std::u16string out;
    AppendIntStr(out, n);
    return out;
}

void AppendIntStr(std::u16string& out, int32_t n) {
    char text[12];
    const auto res = std::to_chars(text, text + sizeof text, n);
    AppendAscii(out, text, static_cast<size_t>(res.ptr - text));
}

std::u16string FloatStr(double x) {
    std::u16string out;
    AppendFloatStr(out, x);
    return out;
}

void AppendFloatStr(std::u16string& out, double x) {
    char text[kFloatStrRoom];
    AppendAscii(out, text, PutFloatStr(x, text));
}

void AppendFloatStr(std::string& out, double x) {
    char text[kFloatStrRoom];
    out.append(text, PutFloatStr(x, text));
}

void AppendIntStr(std::string& out, int32_t n) {
    char text[12];
    const auto res = std::to_chars(text, text + sizeof text, n);
    out.append(text, static_cast<size_t>(res.ptr - text));
}

}  // namespace MyFunc
