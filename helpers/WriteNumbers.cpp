// Writing numbers in the forms of the exchange file: IntStr and FloatStr, whose 15 significant
// digits are rounded in exact integer arithmetic.
#include "helpers/MyFunc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace MyFunc {

namespace {

// The general form of a number as the exchange file writes it, in ASCII.
struct FloatText {
    std::array<char, 32> text{};
    size_t size = 0;

    void Put(char c) { text[size++] = c; }
    void Put(std::string_view s) {
        std::memcpy(text.data() + size, s.data(), s.size());
        size += s.size();
    }
};

// m * 5^k as a 128-bit number in two halves, for m below 2^53 and k up to 22.
struct Wide {
    uint64_t high;
    uint64_t low;
};

Wide MultiplyByPowerOfFive(uint64_t m, int k) {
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
                                                 95367431640625,
                                                 476837158203125,
                                                 2384185791015625};
    const uint64_t f = kPowersOfFive[k];
    // Schoolbook multiplication in 32-bit halves: no 128-bit type is needed.
    const uint64_t mLow = m & 0xFFFFFFFFu, mHigh = m >> 32;
    const uint64_t fLow = f & 0xFFFFFFFFu, fHigh = f >> 32;
    const uint64_t ll = mLow * fLow, lh = mLow * fHigh, hl = mHigh * fLow, hh = mHigh * fHigh;
    const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
}

bool Bit(const Wide& p, int i) {
    return ((i >= 64 ? p.high >> (i - 64) : p.low >> i) & 1) != 0;
}

// Whether any of the lowest count bits of p is set.
bool AnyBitBelow(const Wide& p, int count) {
    if (count <= 0) {
        return false;
    }
    if (count < 64) {
        return (p.low & ((uint64_t{1} << count) - 1)) != 0;
    }
    if (p.low != 0) {
        return true;
    }
    return count >= 128 ? p.high != 0
                        : count > 64 && (p.high & ((uint64_t{1} << (count - 64)) - 1)) != 0;
}

Wide ShiftRight(const Wide& p, int r) {
    if (r == 0) {
        return p;
    }
    if (r < 64) {
        return {p.high >> r, (p.high << (64 - r)) | (p.low >> r)};
    }
    return {0, r < 128 ? p.high >> (r - 64) : 0};
}

// m * 2^e * 10^k rounded to an integer, half to even, when it is below 2^64; false otherwise.
bool ScaledInteger(uint64_t m, int e, int k, uint64_t& value) {
    const Wide p = MultiplyByPowerOfFive(m, k);
    const int shift = e + k;  // the value is p * 2^shift
    if (shift >= 0) {
        if (p.high != 0 || shift >= 64 || p.low > (UINT64_MAX >> shift)) {
            return false;
        }
        value = p.low << shift;
        return true;
    }
    const int r = -shift;
    const Wide q = ShiftRight(p, r);
    if (q.high != 0 || q.low == UINT64_MAX) {
        return false;
    }
    // Up when the remainder is above one half, or exactly one half and q is odd.
    const bool up = r <= 128 && Bit(p, r - 1) && (AnyBitBelow(p, r - 1) || (q.low & 1) != 0);
    value = q.low + (up ? 1 : 0);
    return true;
}

// The 15 significant digits of a > 0, correctly rounded (half to even, on the exact value),
// and the exponent n of 0.d1..d15 x 10^n: in integer arithmetic for 1e-5 <= a < 1e15, where
// the 15-digit integer is the double times a power of ten below 10^23; elsewhere by to_chars.
void FifteenDigits(double a, std::array<char, 15>& digits, int& n) {
    uint64_t value = 0;
    bool exact = false;
    if (a >= 1e-5 && a < 1e15) {
        const auto bits = std::bit_cast<uint64_t>(a);
        const int biased = static_cast<int>(bits >> 52);
        const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
        const int e = biased - 1075;
        // floor(log10(a)) is guess or guess + 1: 2^(biased - 1023) <= a < 2^(biased - 1022),
        // and 78913 / 2^18 is log10(2) closely enough for the exponents here.
        const int guess = ((biased - 1023) * 78913) >> 18;
        for (const int d : {guess, guess + 1, guess - 1}) {
            const int k = 14 - d;
            uint64_t scaled = 0;
            if (k >= 0 && k <= 22 && ScaledInteger(m, e, k, scaled) && scaled >= 100000000000000u &&
                scaled <= 1000000000000000u) {
                value = scaled;
                n = d + 1;
                exact = true;
                break;
            }
        }
    }
    if (!exact) {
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
        n = exponent + 1;
        return;
    }
    if (value == 1000000000000000u) {  // rounded up to the next power of ten
        value = 100000000000000u;
        ++n;
    }
    // Two digits at a time from the end, in two independent halves.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto low = static_cast<uint32_t>(value % 100000000u);   // digits 8..15
    auto high = static_cast<uint32_t>(value / 100000000u);  // digits 1..7
    for (const size_t k : {13, 11, 9, 7}) {
        std::memcpy(&digits[k], &kPairs[2 * (low % 100)], 2);
        low /= 100;
    }
    for (const size_t k : {5, 3, 1}) {
        std::memcpy(&digits[k], &kPairs[2 * (high % 100)], 2);
        high /= 100;
    }
    digits[0] = static_cast<char>('0' + high);
}

FloatText FormatFloat(double x) {
    FloatText out;
    if (std::isnan(x)) {
        out.Put("NAN");
        return out;
    }
    if (std::isinf(x)) {
        out.Put(x < 0 ? "-INF" : "INF");
        return out;
    }
    if (x == 0.0) {
        out.Put('0');
        return out;
    }
    // 15 significant digits, correctly rounded; the value is 0.d1d2..dk x 10^n.
    std::array<char, 15> digits{};
    int n = 0;
    FifteenDigits(std::fabs(x), digits, n);
    size_t k = digits.size();
    while (k > 1 && digits[k - 1] == '0') {
        --k;
    }

    if (x < 0) {
        out.Put('-');
    }
    if (n > 15 || n < -3) {
        out.Put(digits[0]);
        if (k > 1) {
            out.Put('.');
            out.Put(std::string_view(digits.data() + 1, k - 1));
        }
        out.Put('E');
        char exp[8];
        const auto w = std::to_chars(exp, exp + sizeof exp, n - 1);
        out.Put(std::string_view(exp, static_cast<size_t>(w.ptr - exp)));
    } else if (n <= 0) {
        out.Put("0.");
        for (int i = 0; i < -n; ++i) {
            out.Put('0');
        }
        out.Put(std::string_view(digits.data(), k));
    } else if (static_cast<size_t>(n) >= k) {
        out.Put(std::string_view(digits.data(), k));
        for (size_t i = k; i < static_cast<size_t>(n); ++i) {
            out.Put('0');
        }
    } else {
        out.Put(std::string_view(digits.data(), static_cast<size_t>(n)));
        out.Put('.');
        out.Put(std::string_view(digits.data() + n, k - static_cast<size_t>(n)));
    }
    return out;
}

void AppendAscii(std::u16string& out, const char* text, size_t size) {
    const size_t at = out.size();
    out.resize(at + size);
    std::copy(text, text + size, out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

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
    const FloatText text = FormatFloat(x);
    AppendAscii(out, text.text.data(), text.size);
}

void AppendFloatStr(std::string& out, double x) {
    const FloatText text = FormatFloat(x);
    out.append(text.text.data(), text.size);
}

void AppendIntStr(std::string& out, int32_t n) {
    char text[12];
    const auto res = std::to_chars(text, text + sizeof text, n);
    out.append(text, static_cast<size_t>(res.ptr - text));
}

}  // namespace MyFunc
