#include "helpers/MyFunc.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/TextCodec.h"

namespace MyFunc {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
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

// Two's complement negation without the overflow of -INT32_MIN.
int32_t Negate(uint32_t v) {
    return static_cast<int32_t>(0u - v);
}

// Moves i past the leading blanks (U+0020 only) and an optional sign of a number; true when
// the sign is "-".
bool SkipBlanksAndSign(std::u16string_view s, size_t& i) {
    while (i < s.size() && s[i] == u' ') {
        ++i;
    }
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        return s[i++] == u'-';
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

// Atomic: a tool may switch the key off on another thread than the one that writes.
std::atomic<bool> escKeyEnabled{true};

std::function<bool()>& EscProbe() {
    static std::function<bool()> probe;
    return probe;
}

// The general form of a number as the exchange file writes it, in ASCII.
struct FloatText {
    std::array<char, 32> text{};
    size_t size = 0;

    void Put(char c) { text[size++] = c; }
    void Put(std::string_view s) {
        for (char c : s) {
            Put(c);
        }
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

void AppendAscii(std::u16string& out, const char* text, size_t size) {
    const size_t at = out.size();
    out.resize(at + size);
    std::copy(text, text + size, out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int32_t StrInt(std::u16string_view s) {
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
            return 0;
        }
        uint64_t value = 0;
        for (char16_t c : rest) {
            if (!IsDigit(c)) {
                return 0;
            }
            value = value * 10 + static_cast<uint64_t>(c - u'0');
            if (value > 2147483648u) {
                return 0;
            }
        }
        if (value == 2147483648u && !negative) {
            return 0;
        }
        return negative ? Negate(static_cast<uint32_t>(value)) : static_cast<int32_t>(value);
    }
    if (hex.empty() || hex.size() > 8) {
        return 0;
    }
    uint32_t value = 0;
    for (char16_t c : hex) {
        const int digit = HexValue(c);
        if (digit < 0) {
            return 0;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return negative ? Negate(value) : static_cast<int32_t>(value);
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

double StrFloat(std::u16string_view s) {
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
            const unsigned d = static_cast<unsigned>(s[i]) - u'0';
            if (d > 9) {
                break;
            }
            mantissa = mantissa * 10 + d;  // wraps harmlessly beyond 19 digits
        }
        return i - first;
    };
    size_t mantissaDigits = digits();
    int scale = 0;  // the value is mantissa * 10^scale
    if (i < s.size() && s[i] == u'.') {
        ++i;
        const size_t fraction = digits();
        mantissaDigits += fraction;
        scale = -static_cast<int>(std::min<size_t>(fraction, 100000));
    }
    if (mantissaDigits == 0) {
        return 0.0;
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        const size_t expStart = i;
        int exponent = 0;
        while (i < s.size() && IsDigit(s[i])) {
            exponent = std::min(exponent * 10 + (s[i] - u'0'), 100000);
            ++i;
        }
        if (i == expStart) {
            return 0.0;
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != s.size()) {
        return 0.0;
    }

    // An integer of at most 53 bits and a power of ten up to 10^22 are both exact Doubles, so
    // one multiplication or division rounds the value correctly: the Double that the converter
    // below would give, found without it.
    constexpr uint64_t kExactInteger = uint64_t{1} << 53;
    static constexpr std::array<double, 23> kPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (FLT_EVAL_METHOD == 0 && mantissaDigits <= 19 && mantissa <= kExactInteger && scale >= -22 &&
        scale <= 22) {
        const auto m = static_cast<double>(mantissa);
        const double value = scale < 0 ? m / kPowersOfTen[static_cast<size_t>(-scale)]
                                       : m * kPowersOfTen[static_cast<size_t>(scale)];
        return negative ? -value : value;
    }

    // The form is pure ASCII now; convert a narrow copy, on the stack for ordinary numbers.
    const std::u16string_view number = s.substr(start);
    std::array<char, 64> small{};
    std::string large;
    char* text = small.data();
    if (number.size() > small.size()) {
        large.resize(number.size());
        text = large.data();
    }
    std::transform(number.begin(), number.end(), text,
                   [](char16_t c) { return static_cast<char>(c); });
    const std::string_view narrow(text, number.size());
    double value = 0.0;
    const auto res = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (res.ptr != narrow.data() + narrow.size()) {
        return 0.0;
    }
    if (res.ec == std::errc::result_out_of_range) {
        // The converter says the same for both ends of the range: a magnitude that rounds to
        // zero is a zero of the number's sign; one beyond the largest Double reads as 0.
        if (!BelowOne(narrow)) {
            return 0.0;
        }
        value = 0.0;
    } else if (res.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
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

double PointDist(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

int32_t StrLength(std::u16string_view s) {
    return static_cast<int32_t>(s.size());
}

std::u16string CharAt(std::u16string_view s, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= s.size()) {
        return {};
    }
    return std::u16string(1, s[static_cast<size_t>(i)]);
}

int32_t StrIndex(std::u16string_view t, std::u16string_view s) {
    if (t.empty() || s.empty()) {
        return -1;
    }
    const size_t at = s.find(t);
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

std::u16string StrTail(std::u16string_view s, int32_t k) {
    if (k <= 0) {
        return std::u16string(s);
    }
    if (static_cast<size_t>(k) >= s.size()) {
        return {};
    }
    return std::u16string(s.substr(static_cast<size_t>(k)));
}

std::u16string StrPart(std::u16string_view s, int32_t k, int32_t n) {
    const size_t start = static_cast<size_t>(std::clamp<int64_t>(k, 0, s.size()));
    const size_t count = static_cast<size_t>(std::clamp<int64_t>(n, 0, s.size() - start));
    return std::u16string(s.substr(start, count));
}

std::u16string StripBlanks(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char16_t c : s) {
        if (c != u'\u3000' && c != u' ' && c >= u'\u0020') {
            out += c;
        }
    }
    return out;
}

bool IsHalfWidth(std::u16string_view c) {
    if (c.empty()) {
        return false;
    }
    return (c[0] >= u'\u0020' && c[0] <= u'\u007E') || (c[0] >= u'\uFF61' && c[0] <= u'\uFF9F');
}

int32_t SurrogateKind(std::u16string_view c) {
    if (c.empty()) {
        return 0;
    }
    if (c[0] >= 0xD800 && c[0] <= 0xDBFF) {
        return 1;
    }
    if (c[0] >= 0xDC00 && c[0] <= 0xDFFF) {
        return 2;
    }
    return 0;
}

std::string ToUtf8(std::u16string_view text) {
    return platform::EncodeUtf8(text);
}

std::u16string FromUtf8(std::string_view bytes) {
    return platform::Decode(bytes, platform::TextEncoding::Utf8);
}

bool FileThere(const std::u16string& name) {
    return !name.empty() && platform::FileExists(name);
}

bool FileRemove(const std::u16string& name) {
    return !name.empty() && platform::RemoveFile(name);
}

bool EscPressed() {
    if (!escKeyEnabled.load(std::memory_order_relaxed)) {
        return false;
    }
    const auto& probe = EscProbe();
    return probe ? probe() : platform::EscKeyDown();
}

void SetEscKeyEnabled(bool enabled) {
    escKeyEnabled.store(enabled, std::memory_order_relaxed);
}

void SetEscPressedProbe(std::function<bool()> probe) {
    EscProbe() = std::move(probe);
}

int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                                static_cast<uint32_t>(b) * 65536u);
}

}  // namespace MyFunc
