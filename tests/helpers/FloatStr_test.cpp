// FloatStr against the correctly rounding converter of the standard library, on the doubles
// where its shortcuts could go wrong and on millions of seeded ones of every kind.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "helpers/MyFunc.h"

using namespace MyFunc;

namespace {

// FloatStr's rules laid out on the digits that to_chars rounds to 15 significant digits (the
// standard library rounds correctly): the reference for FloatStr's own rounding.
std::string ReferenceFloatStr(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-INF" : "INF";
    }
    if (x == 0.0) {
        return "0";
    }
    char sci[40];
    const auto res =
        std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
    std::string digits(sci, 1);
    digits.append(sci + 2, 14);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int n = std::stoi(std::string(sci + 17, res.ptr)) + 1;
    std::string text = x < 0 ? "-" : "";
    const auto k = static_cast<int>(digits.size());
    // Appended piece by piece: GCC 12 warns wrongly about overlap in chains of +.
    if (n > 15 || n < -3) {
        text += digits[0];
        if (k > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(n - 1);
    } else if (n <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-n), '0');
        text += digits;
    } else if (n >= k) {
        text += digits;
        text.append(static_cast<size_t>(n - k), '0');
    } else {
        text.append(digits, 0, static_cast<size_t>(n));
        text += '.';
        text.append(digits, static_cast<size_t>(n));
    }
    return text;
}

std::u16string Widened(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

TEST(FloatStr, RoundsToFifteenDigitsAsTheCorrectlyRoundedConverterDoes) {
    std::vector<double> values = {
        123456789012345.5,  // halfway: to the even neighbour, upwards
        100000000000000.5,  // halfway: to the even neighbour, downwards
        12345678901234.25,  // halfway one place further right
        999999999999999.5,  // rounds up to the next power of ten
        999999999999999.4,   0.1,    1e-5,
        9.99999999999999e-6, 1e15,   1e15 - 0.125,
        0.30000000000000004, 2.5e-5, -780.139055129471,
    };
    for (int p = -8; p <= 17; ++p) {
        const double ten = std::pow(10.0, p);
        values.push_back(ten);
        values.push_back(std::nextafter(ten, 0.0));
        values.push_back(std::nextafter(ten, 1e300));
    }
    uint64_t state = 316;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    };
    for (int k = 0; k < 300000; ++k) {
        // Arbitrary doubles from 1e-8 to 1e17, and the halfway cases of every scale.
        const double mantissa = static_cast<double>(next() >> 11) * 0x1p-53 + 0.5;
        const double x = std::ldexp(mantissa, static_cast<int>(next() % 84) - 27);
        values.push_back(next() % 2 ? x : -x);
        const auto n = static_cast<double>(next() % 900000000000000u + 100000000000000u);
        values.push_back((n + 0.5) / std::pow(2.0, static_cast<double>(next() % 20)));
    }
    for (const double v : values) {
        ASSERT_EQ(FloatStr(v), Widened(ReferenceFloatStr(v))) << std::hexfloat << v;
    }
}

TEST(FloatStr, WritesTheShortestGeneralForm) {
    const struct {
        double value;
        std::u16string_view text;
    } cases[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {2.0, u"2"},
        {-0.25, u"-0.25"},
        {1.5, u"1.5"},
        {100.0, u"100"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-5"},
        {1.5e-5, u"1.5E-5"},
        {1e15, u"1E15"},
        {2.5e20, u"2.5E20"},
        {123456789012345.0, u"123456789012345"},
        {999999999999999.0, u"999999999999999"},
        {1234567890123456.0, u"1.23456789012346E15"},
        {1.0 / 3.0, u"0.333333333333333"},
        {2.0 / 3.0, u"0.666666666666667"},
        {0.1 + 0.2, u"0.3"},
        {-1e-300, u"-1E-300"},
        {1.7976931348623157e308, u"1.79769313486232E308"},
        {5e-324, u"4.94065645841247E-324"},
        {0.00012345, u"0.00012345"},
        {std::numeric_limits<double>::infinity(), u"INF"},
        {-std::numeric_limits<double>::infinity(), u"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatStr(c.value), c.text) << c.value;
    }
}

TEST(FloatStr, ReadsBackToFifteenDigits) {
    const double values[] = {0.1,           1.0 / 7.0, 12345.678901234, -9.87654321e-7,
                             6.02214076e23, 1e-10,     3.0e-4,          0.5e15,
                             42.0};
    for (double v : values) {
        const double back = StrFloat(FloatStr(v));
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

// Every double of the table and of the seeded kinds, through every writer (PutFloatStr within
// its room); the drawing's three-decimal numbers take a shortcut of their own, the others the
// exact 15-digit rounding.
TEST(FloatStr, WritesEveryKindOfDoubleAsTheCorrectlyRoundedConverterDoes) {
    std::vector<double> values = {
        0.0,
        -0.0,
        0.0005,  // x * 1000 is halfway between two integers
        0.0015,
        -0.0025,
        1e12 - 0.001,  // around the largest three-decimal number of the shortcut
        1e12 - 0.0005,
        1e12 + 0.001,
        999999999999.5,
        1e15 - 0.5,
        999999999999999.5,
        1e15 + 0.125,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(),
    };
    const auto withNeighbours = [&values](double v) {
        for (const double w : {v, std::nextafter(v, -1e300), std::nextafter(v, 1e300)}) {
            values.push_back(w);
            values.push_back(-w);
        }
    };
    const auto parsed = [](const std::string& text) {
        double v = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    };
    // Powers of ten and the three-decimal numbers on either side of each decade.
    for (int p = -330; p <= 310; ++p) {
        withNeighbours(parsed("1e" + std::to_string(p)));
        withNeighbours(parsed("5e" + std::to_string(p)));
    }
    for (int64_t ten = 1; ten <= 1000000000000000; ten *= 10) {
        for (int64_t k = ten - 40; k <= ten + 40; ++k) {
            withNeighbours(static_cast<double>(k) / 1000.0);
        }
    }
    for (int64_t k = -200000; k <= 200000; ++k) {
        values.push_back(static_cast<double>(k) / 1000.0);
        values.push_back((static_cast<double>(k) + 0.5) / 1000.0);
    }
    for (int64_t k = -40; k <= 40; ++k) {  // integers around 2^53
        values.push_back(0x1p53 + static_cast<double>(k));
    }
    uint64_t state = 31;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state ^ (state >> 29);
    };
    const auto below = [&next](uint64_t bound) { return next() % bound; };
    for (int k = 0; k < 200000; ++k) {
        // Any bits at all: every exponent, subnormals, infinities, NaNs.
        values.push_back(std::bit_cast<double>(next()));
        // k / 10^d: integers of up to 16 digits with up to six decimals.
        const auto whole = static_cast<double>(below(10000000000000000u) >> below(54));
        values.push_back(whole / std::pow(10.0, static_cast<double>(below(7))));
        // Typed millimetres, three decimals below 100 m, and their neighbours.
        const double typed = (static_cast<double>(below(200000000)) - 100000000.0) / 1000.0;
        values.push_back(typed);
        values.push_back(std::nextafter(typed, below(2) ? 1e300 : -1e300));
        // Computed coordinates: typed ones turned and scaled.
        const double angle = static_cast<double>(below(1000000)) * 1e-5;
        values.push_back(typed * std::cos(angle) - 0.5 * typed * std::sin(angle));
        // Arbitrary doubles of 53 bits at the scales of drawings, large and small.
        values.push_back(
            std::ldexp(static_cast<double>(next() >> 11), -static_cast<int>(below(80))));
        // Halfway between two 15-digit decimals: 16 digits ending in 5, at every scale.
        values.push_back(parsed(std::to_string(below(900000000000000u) + 100000000000000u) + "5e" +
                                std::to_string(static_cast<int>(below(60)) - 40)));
    }
    std::string line;
    char buffer[2 * kFloatStrRoom];
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        const std::string expected = ReferenceFloatStr(v);
        line.clear();
        AppendFloatStr(line, v);
        ASSERT_EQ(line, expected) << std::hexfloat << v;
        std::memset(buffer, '#', sizeof buffer);
        const size_t size = PutFloatStr(v, buffer);
        ASSERT_EQ(std::string(buffer, size), expected) << std::hexfloat << v;
        ASSERT_EQ(std::string(buffer + kFloatStrRoom, kFloatStrRoom),
                  std::string(kFloatStrRoom, '#'))
            << std::hexfloat << v;
        if (i % 8 == 0) {
            ASSERT_EQ(FloatStr(v), Widened(expected)) << std::hexfloat << v;
        }
    }
}

}  // namespace
