/*
 * Pins down how numbers are read from and written to the text of the exchange file, and how the
 * small helpers for strings, UTF-8, files, the Esc key and colours behave at their limits. The
 * readers are run over tables of a text and its expected value, then StrFloat and ScanFloat over
 * seeded random texts with std::from_chars as the reference. ScanFloat and ScanInt also report the
 * form of a field, and their values are tied to those of StrFloat and StrInt. The Esc probe and
 * switch outlast the call that sets them, so the tests that change them put them back at their
 * end.
 */
#include "helpers/MyFunc.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

using namespace MyFunc;

namespace {

// Hexadecimal digits are taken as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the
// smallest integer, which negation wraps back to itself. Decimal digits are held to the signed
// range instead: 2147483648 gives 0, not a wrapped value. Spaces may lead, but a tab, a trailing
// space or a space after the sign makes the whole text 0.
TEST(StrInt, ReadsTheFormsOfTheExchangeFile) {
    const struct {
        std::u16string_view text;
        int32_t value;
    } cases[] = {
        {u"12", 12},
        {u"   -7", -7},
        {u"+5", 5},
        {u"007", 7},
        {u"$F", 15},
        {u"$f", 15},
        {u"0x1A", 26},
        {u"0X1a", 26},
        {u"x1A", 26},
        {u"X10", 16},
        {u"-$10", -16},
        {u"$FFFFFFFF", -1},
        {u"$80000000", std::numeric_limits<int32_t>::min()},
        {u"-$80000000", std::numeric_limits<int32_t>::min()},
        {u"$7FFFFFFF", 2147483647},
        {u"2147483647", 2147483647},
        {u"-2147483648", std::numeric_limits<int32_t>::min()},
        {u"0", 0},
        {u"-0", 0},
        {u"00000000000000000000012", 12},
        // Everything else is 0.
        {u"", 0},
        {u"12a", 0},
        {u"1.5", 0},
        {u"12 ", 0},
        {u" ", 0},
        {u"-", 0},
        {u"$", 0},
        {u"0x", 0},
        {u"$G", 0},
        {u"$123456789", 0},
        {u"2147483648", 0},
        {u"-2147483649", 0},
        {u"99999999999999999999", 0},
        {u"- 7", 0},
        {u"\t7", 0},
        {u"１２", 0},  // full-width digits are no digits
        {u"--1", 0},
    };
    // The text in the failure message is cut to one byte per code unit, so the full-width case
    // shows up garbled there; the comparison itself uses the UTF-16 text.
    for (const auto& c : cases) {
        EXPECT_EQ(StrInt(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

// The smallest integer is the delicate case: its magnitude 2147483648 does not fit an int32_t, so
// negating it first and then writing the digits would overflow.
TEST(IntStr, WritesDecimal) {
    EXPECT_EQ(IntStr(0), u"0");
    EXPECT_EQ(IntStr(123), u"123");
    EXPECT_EQ(IntStr(-45), u"-45");
    EXPECT_EQ(IntStr(std::numeric_limits<int32_t>::min()), u"-2147483648");
    EXPECT_EQ(IntStr(2147483647), u"2147483647");
}

// One scan tells a number from what only reads as 0, and its value is StrInt's and StrFloat's.
TEST(ScanNumbers, TellNumbersFromWhatReadsAsZero) {
    // One field judged by two grammars: "1.5" is a number to ScanFloat and none to ScanInt, while
    // "$FF" is the reverse.
    struct Case {
        std::u16string_view field;
        TNumberForm asFloat;
        TNumberForm asInt;
    };
    // Here nan is an enumerator for text that is no number, not the floating-point value; it hides
    // the library function of that name inside this test.
    const TNumberForm ok = TNumberForm::Number, nan = TNumberForm::NotANumber,
                      big = TNumberForm::TooLarge;
    // TooLarge needs a well-formed field: $123456789 has nine hexadecimal digits and is too large,
    // but $12345678x is no number at all. For floats the size is judged after the exponent is
    // applied: .576E+309 is 5.76e308, above the largest Double of about 1.7977e308, while
    // .1797e309 is 1.797e308 and still fits. An exponent that is too small, as in 1e-999, leaves a
    // number.
    const Case cases[] = {
        {u"0", ok, ok},
        {u"-0", ok, ok},
        {u"  +00", ok, ok},
        {u"", nan, nan},
        {u" ", nan, nan},
        {u"0 ", nan, nan},
        {u"1.5", ok, nan},
        {u".5", ok, nan},
        {u"5.", ok, nan},
        {u".", nan, nan},
        {u"1e5", ok, nan},
        {u"1e", nan, nan},
        {u"0e99999", ok, nan},
        {u"1e-999", ok, nan},
        {u"1e308", ok, nan},
        {u"1.8e308", big, nan},
        {u"1e999", big, nan},
        {u"$FF", nan, ok},
        {u".576E+309", big, nan},
        {u"0.0576e310", big, nan},
        {u".1797e309", ok, nan},
        {u"0x", nan, nan},
        {u"0x0", nan, ok},
        {u"$123456789", nan, big},
        {u"$12345678x", nan, nan},
        {u"2147483647", ok, ok},
        {u"-2147483648", ok, ok},
        {u"2147483648", ok, big},
        {u"99999999999x", nan, nan},
        {u"1,5", nan, nan},
        {u"inf", nan, nan},
        {u"１", nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field.begin(), c.field.end()));
        const TFloatScan f = ScanFloat(c.field);
        const TIntScan i = ScanInt(c.field);
        EXPECT_EQ(f.form, c.asFloat);
        EXPECT_EQ(i.form, c.asInt);
        // The bits are compared because -0.0 equals 0.0 under ==, so a lost sign in "-0" would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint64_t>(f.value), std::bit_cast<uint64_t>(StrFloat(c.field)));
        EXPECT_EQ(i.value, StrInt(c.field));
        // The same grammar on the field's UTF-8 bytes, as a line that is never decoded holds it.
        const std::string bytes = ToUtf8(c.field);
        const TFloatScan b = ScanFloat(std::string_view(bytes));
        EXPECT_EQ(b.form, f.form);
        EXPECT_EQ(std::bit_cast<uint64_t>(b.value), std::bit_cast<uint64_t>(f.value));
        // What is no number reads as 0.
        if (c.asFloat != ok) {
            // All bits clear means a positive zero, which is stricter than comparing with 0.0.
            EXPECT_EQ(std::bit_cast<uint64_t>(f.value), 0u);
        }
        if (c.asInt != ok) {
            EXPECT_EQ(i.value, 0);
        }
    }
}

// Unreadable text and numbers beyond the range both come back as 0.0, so a caller that has to tell
// them from a real zero needs the form that ScanFloat gives.
TEST(StrFloat, ReadsDecimalNumbersWithAPoint) {
    const struct {
        std::u16string_view text;
        double value;
    } cases[] = {
        {u"1.5", 1.5},
        {u"-2.5e3", -2500.0},
        {u".5", 0.5},
        {u"5.", 5.0},
        {u"+3", 3.0},
        {u"  -0.25", -0.25},
        {u"1E-5", 1e-5},
        {u"1e+2", 100.0},
        {u"0.1", 0.1},
        {u"123456789012345678901234567890", 123456789012345678901234567890.0},
        {u"1e308", 1e308},
        // Not numbers of the exchange file: 0.
        {u"", 0.0},
        {u"1,5", 0.0},
        {u"abc", 0.0},
        {u".", 0.0},
        {u"-", 0.0},
        {u"1e", 0.0},
        {u"1e+", 0.0},
        {u"1.5 ", 0.0},
        {u"inf", 0.0},
        {u"nan", 0.0},
        {u"0x10", 0.0},
        {u"1.2.3", 0.0},
        {u"１", 0.0},
        // Beyond the largest Double.
        {u"1e309", 0.0},
        {u"-1e400", 0.0},
    };
    // The comparison is exact, without a tolerance: a result one unit off in the last place fails.
    // It does not see the sign of a zero.
    for (const auto& c : cases) {
        EXPECT_EQ(StrFloat(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(StrFloat, RoundsCorrectlyFromManyDigits) {
    // The nearest Double to 0.1, spelled with far more digits than a Double holds.
    EXPECT_EQ(StrFloat(u"0.1000000000000000055511151231257827021181583404541015625"), 0.1);
    // With 200 zeros after the point the 1 stands in decimal place 201, which makes the value
    // 1e-201. Leading zeros must therefore move the scale without using up the room for
    // significant digits.
    std::u16string longZeros = u"0.";
    longZeros.append(200, u'0');
    longZeros += u"1";
    EXPECT_EQ(StrFloat(longZeros), 1e-201);
}

TEST(StrFloat, RoundsCorrectlyAtTheEdgesOfExactIntegersAndPowersOfTen) {
    // Above 2^53 neighbouring Doubles are 2 apart, so odd integers lie halfway and go to the
    // neighbour with the even significand: ...993 goes down to ...992, ...995 up to ...996. 1e22
    // is the last power of ten that a Double holds exactly, so 1e23 and 1e-23 cannot come from one
    // exact multiplication or division. The exponent 99999999999 does not fit 32 bits, and with a
    // zero before it the result must still be 0.
    const struct {
        std::u16string_view text;
        double value;
    } cases[] = {
        {u"9007199254740992", 9007199254740992.0},     // 2^53
        {u"9007199254740993", 9007199254740992.0},     // 2^53 + 1: the even neighbour
        {u"9007199254740995", 9007199254740996.0},     // halfway: to even, upwards
        {u"900719925474099.3e1", 9007199254740992.0},  // the same with a scale
        {u"-780.139055129471", -780.139055129471},
        {u"0.000000000000000000001", 1e-21},
        {u"1e22", 1e22},
        {u"1e23", 1e23},
        {u"1e-22", 1e-22},
        {u"1e-23", 1e-23},
        {u"1234567890123456789", 1234567890123456789.0},
        {u"12345678901234567890", 12345678901234567890.0},
        {u"0.30000000000000004", 0.30000000000000004},
        {u"000000000000000000000000012.5", 12.5},
        {u"12.500000000000000000000000", 12.5},
        {u"4.9e-324", 4.9e-324},
        {u"2.2250738585072011e-308", 2.2250738585072011e-308},
        {u"1e99999999999", 0.0},  // beyond the largest Double
        {u"0e99999999999", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrFloat(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
    // A zero's sign is invisible to EXPECT_EQ, so it is asked for directly.
    EXPECT_TRUE(std::signbit(StrFloat(u"-0.0")));
    EXPECT_TRUE(std::signbit(StrFloat(u"-0e5")));
}

TEST(StrFloat, KeepsTheSignOfAMagnitudeThatRoundsToZero) {
    // Too small for a Double rounds to a zero of the number's sign, as a correctly rounded
    // conversion does; too large reads as 0, whatever the sign.
    const std::u16string zeros400(400, u'0');
    // The border is half the smallest Double, about 2.47e-324: -100000e-330 is -1e-325 and becomes
    // -0.0, while the text just above the border becomes the smallest Double itself. The exponent
    // alone decides nothing, since 1 with 400 zeros and e-800 is 1e-400, and -0.0000000001e400 is
    // -1e390 and too large. The texts are owned strings because some are joined at run time, and a
    // view of such a temporary would dangle.
    const struct {
        std::u16string text;
        double value;
    } cases[] = {
        {u"-1e-400", -0.0},
        {u"1e-400", 0.0},
        {u"-2e-324", -0.0},
        {u"-2.4703282292062327e-324", -0.0},  // just below half the smallest Double
        {u"-2.4703282292062328e-324", -std::numeric_limits<double>::denorm_min()},
        {u"-0." + zeros400 + u"1", -0.0},
        {u"-1" + zeros400 + u"e-800", -0.0},
        {u"-100000e-330", -0.0},
        {u"-0.0001e-99999999999", -0.0},
        {u"-1e400", 0.0},
        {u"-0.0000000001e400", 0.0},
        {u"-1" + zeros400, 0.0},
        {u"-0.1e-400", -0.0},
    };
    for (const auto& c : cases) {
        const double v = StrFloat(c.text);
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(v, c.value) << shown;
        // This is the check that separates -0.0 from 0.0; the comparison before it accepts either.
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << shown;
    }
}

TEST(StrFloat, AgreesWithTheCorrectlyRoundedConverterOnManyNumbers) {
    // Numbers of every length the exchange file holds and beyond, with and without exponents;
    // std::from_chars rounds correctly, so both must give the very same Double.
    uint64_t state = 316;
    // A linear congruential step modulo 2^64 from a fixed seed, so a failing text comes up again
    // in the next run. The low bits of such a generator repeat after short periods; the shift
    // drops them and keeps the upper 31.
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };
    for (int k = 0; k < 200000; ++k) {
        std::string text;
        const auto digits = 1 + next() % 22;
        // The point may fall before any digit or nowhere: with 3 digits, 0 gives ".ddd", 2 gives
        // "dd.d", and 3 is not reached by the loop, so the text stays an integer.
        const auto point = next() % (digits + 1);
        for (uint64_t d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + next() % 10);
        }
        // About a quarter of the texts get an exponent from -40 to 39. With at most 22 digits the
        // values stay far inside the Double range, so from_chars reports no range error and does
        // set expected.
        if (next() % 4 == 0) {
            text += 'e';
            text += std::to_string(static_cast<int>(next() % 80) - 40);
        }
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::u16string text16(text.begin(), text.end());
        // ASSERT ends the test at the first mismatch instead of reporting up to 200000 of them.
        ASSERT_EQ(StrFloat(text16), expected) << text;
        ASSERT_EQ(StrFloat(u"-" + text16), -expected) << text;
        ASSERT_EQ(ScanFloat(std::string_view(text)).value, expected) << text;
        ASSERT_EQ(ScanFloat(std::string_view("-" + text)).value, -expected) << text;
    }
}

// A line's bytes take a shortcut for "[-]digits[.digits]" of at most 19 digits; at its borders
// and just past them the bytes must read as the same text decoded does, bit for bit, and as the
// correctly rounding converter does.
TEST(ScanFloat, BytesReadAsTextAtTheBordersOfPlainDecimals) {
    // The fields come in pairs around each border: 19 digits and 20, 2^53 and 2^53 + 1, eight
    // digits and seven followed by a letter. 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit integer holds.
    const std::string_view fields[] = {
        "123456789012345",
        "1234567890123456",
        "1234567890123456789",
        "12345678901234567890",
        "9007199254740992",
        "9007199254740993",
        "900719925474099.3",
        "-9.007199254740993",
        "0.000000000000000000001",
        "0.0000000000000000000001",
        "1.0000000000000000000001",
        ".1234567890123456789",
        "00000000000000000001",
        "0000000012345678.5",
        "-0",
        "-0.0",
        "0.",
        ".5",
        "-.5",
        "-",
        ".",
        "-.",
        "1.",
        "1. ",
        "1 ",
        " 1",
        "+1",
        "--1",
        "1e5",
        "1.5.5",
        "12345678",
        "-12345678.87654321",
        "1234567x",
        "123456789012.1234567",
        "-450.553",
        "18446744073709551616",
    };
    for (const std::string_view field : fields) {
        SCOPED_TRACE(std::string(field));
        const std::u16string text(field.begin(), field.end());
        const TFloatScan fromText = ScanFloat(text);
        const TFloatScan fromBytes = ScanFloat(field);
        EXPECT_EQ(fromBytes.form, fromText.form);
        EXPECT_EQ(std::bit_cast<uint64_t>(fromBytes.value),
                  std::bit_cast<uint64_t>(fromText.value));
        // The sign is taken off here, and the magnitudes are compared below.
        const std::string_view unsigned_ = field.substr(field.starts_with('-') ? 1 : 0);
        double expected = 0.0;
        const auto res =
            std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), expected);
        // Both conditions are needed. For "-" nothing is left, so the pointer stands at the end
        // although no number was read, and "--1" leaves "-1", which from_chars reads in full. In
        // the other direction, from_chars takes neither a leading space nor a plus, so " 1" and
        // "+1" are not compared with it.
        if (fromBytes.form == TNumberForm::Number &&
            res.ptr == unsigned_.data() + unsigned_.size()) {
            EXPECT_EQ(std::abs(fromBytes.value), expected);
        }
    }
    // A view that ends inside a run of digits reads only its own: the bytes after it in memory
    // are digits too, within reach of an eight-byte load.
    const std::string line = "1234567.89012345678901234";
    // Each prefix is tried, the empty one and the whole line included. At size 12 the field is
    // "1234567.8901" and the digits 2345 follow it directly in memory; taking one of them in would
    // change the value.
    for (size_t size = 0; size <= line.size(); ++size) {
        const std::string_view field(line.data(), size);
        SCOPED_TRACE(std::string(field));
        // A copy of just the field, widened below, gives a reference that has none of the line's
        // further digits behind it.
        const std::string own(field);
        const TFloatScan inLine = ScanFloat(field);
        const TFloatScan alone = ScanFloat(std::u16string(own.begin(), own.end()));
        EXPECT_EQ(inLine.form, alone.form);
        EXPECT_EQ(std::bit_cast<uint64_t>(inLine.value), std::bit_cast<uint64_t>(alone.value));
    }
}

// The appenders add no separator and keep what the line holds, so the caller puts the space
// between two numbers itself.
TEST(AppendNumbers, AppendToWhatIsThere) {
    std::u16string line = u"ci ";
    AppendFloatStr(line, 1.5);
    line += u' ';
    AppendIntStr(line, -3);
    EXPECT_EQ(line, u"ci 1.5 -3");
}

TEST(PointDist, IsTheEuclideanDistance) {
    EXPECT_EQ(PointDist(0, 0, 3, 4), 5.0);
    EXPECT_EQ(PointDist(1, 1, 1, 1), 0.0);
    EXPECT_EQ(PointDist(-1, -1, 2, 3), 5.0);
    // Squares beyond the Double range stay finite in extended precision.
    EXPECT_DOUBLE_EQ(PointDist(0, 0, 3e200, 4e200), 5e200);
}

// Indices and lengths count UTF-16 code units from 0, and any index outside the text is accepted.
TEST(Substrings, UseZeroBasedClampedIndices) {
    EXPECT_EQ(StrLength(u""), 0);
    EXPECT_EQ(StrLength(u"a𝄞"), 3);  // a surrogate pair counts two units

    EXPECT_EQ(CharAt(u"abc", 1), u"b");
    EXPECT_EQ(CharAt(u"abc", 3), u"");

    // The first argument is sought in the second. An empty one is not found, unlike with
    // std::u16string::find, which would give 0.
    EXPECT_EQ(StrIndex(u"", u"abc"), -1);
    EXPECT_EQ(StrIndex(u"a", u""), -1);
    EXPECT_EQ(StrIndex(u"cs", u"cs1"), 0);
    EXPECT_EQ(StrIndex(u"ln", u"hp12ln"), 4);
    EXPECT_EQ(StrIndex(u"x", u"abc"), -1);

    EXPECT_EQ(StrTail(u"lg3", 2), u"3");
    EXPECT_EQ(StrTail(u"lg3", 5), u"");
    EXPECT_EQ(StrTail(u"lg3", 3), u"");
    EXPECT_EQ(StrTail(u"lg3", -4), u"lg3");
    EXPECT_EQ(StrTail(u"lg3", 0), u"lg3");

    // A negative start moves to 0 and the count stays as it is; shortening the count by the same
    // step would give an empty text here.
    EXPECT_EQ(StrPart(u"abc", -1, 1), u"a");
    EXPECT_EQ(StrPart(u"", -1, 1), u"");
    EXPECT_EQ(StrPart(u"abc", 1, 10), u"bc");
    EXPECT_EQ(StrPart(u"abc", 1, -1), u"");
    EXPECT_EQ(StrPart(u"abc", 5, 1), u"");
    EXPECT_EQ(StrPart(u"abcdef", 2, 3), u"cde");
    // Start plus count would overflow an int32_t, so the end cannot be found by simply adding the
    // two in 32 bits.
    EXPECT_EQ(StrPart(u"abc", 2147483647, 2147483647), u"");
}

// Blanks go from the middle of the text as well as from its ends, and control characters and the
// ideographic space U+3000 count as blanks.
TEST(StripBlanks, LeavesOnlyVisibleCharacters) {
    EXPECT_EQ(StripBlanks(u" \u3000\t\r\n \u0001"), u"");
    EXPECT_EQ(StripBlanks(u" a b\u3000c\td "), u"abcd");
    EXPECT_EQ(StripBlanks(u"ｱ\u00A0"), u"ｱ\u00A0");  // no-break space is visible
}

// Half width covers the space to the tilde and U+FF61 to U+FF9F. Both ends of each range are
// tested, with the neighbours just outside, and an empty text belongs to no class.
TEST(CharacterClasses, AreTestedByCodeUnit) {
    EXPECT_FALSE(IsHalfWidth(u"\t"));
    EXPECT_TRUE(IsHalfWidth(u" "));
    EXPECT_TRUE(IsHalfWidth(u"~"));
    EXPECT_FALSE(IsHalfWidth(u"\u007F"));
    EXPECT_TRUE(IsHalfWidth(u"\uFF61"));
    EXPECT_TRUE(IsHalfWidth(u"\uFF9F"));
    EXPECT_FALSE(IsHalfWidth(u"\uFFA0"));
    EXPECT_FALSE(IsHalfWidth(u"あ"));
    EXPECT_FALSE(IsHalfWidth(u""));

    EXPECT_EQ(SurrogateKind(u"\xD800"), 1);
    EXPECT_EQ(SurrogateKind(u"\xDBFF"), 1);
    EXPECT_EQ(SurrogateKind(u"\xDC00"), 2);
    EXPECT_EQ(SurrogateKind(u"\xDFFF"), 2);
    EXPECT_EQ(SurrogateKind(u"\xE000"), 0);
    EXPECT_EQ(SurrogateKind(u"a"), 0);
    EXPECT_EQ(SurrogateKind(u""), 0);
}

TEST(Utf8, ConvertsBothWaysAndMarksWhatIsNoText) {
    struct Case {
        std::u16string text;
        std::string bytes;
    };
    const Case both_ways[] = {
        {u"", ""},
        {u"line 1.5", "line 1.5"},
        {u"図面\u00E9", "\xE5\x9B\xB3\xE9\x9D\xA2\xC3\xA9"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : both_ways) {
        EXPECT_EQ(ToUtf8(c.text), c.bytes);
        EXPECT_EQ(FromUtf8(c.bytes), c.text);
    }
    // A surrogate without its partner has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD.
    // The hyphen also ends the hex escape, which would take in a hexadecimal digit that followed
    // it.
    EXPECT_EQ(ToUtf8(u"a\xD800-"), "a\xEF\xBF\xBD-");
    // The two bytes of a character cut short give one replacement mark together, not one each.
    EXPECT_EQ(FromUtf8("a\xFF-\xE5\x9B"), u"a\uFFFD-\uFFFD");
}

TEST(Files, ThereAndRemoveTellFilesFromFolders) {
    k316test::TempDir dir;
    const auto file = dir.path() / "a.txt";
    k316test::WriteBytes(file, "x");
    std::filesystem::create_directory(dir.path() / "sub");

    EXPECT_FALSE(FileThere(u""));
    EXPECT_TRUE(FileThere(dir.File(u"a.txt")));
    EXPECT_FALSE(FileThere(dir.File(u"sub")));
    EXPECT_FALSE(FileThere(dir.File(u"missing.txt")));

    // Removal reports whether a file was actually removed, so an empty or missing name gives
    // false.
    EXPECT_FALSE(FileRemove(u""));
    EXPECT_FALSE(FileRemove(dir.File(u"missing.txt")));
    EXPECT_TRUE(FileRemove(dir.File(u"a.txt")));
    EXPECT_FALSE(FileThere(dir.File(u"a.txt")));
}

TEST(Files, NamesOutsideAsciiWork) {
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / std::filesystem::path(u"図面.txt"), "x");
    EXPECT_TRUE(FileThere(dir.File(u"図面.txt")));
    EXPECT_TRUE(FileRemove(dir.File(u"図面.txt")));
}

TEST(EscPressed, FollowsTheProbeOfTests) {
    SetEscPressedProbe([] { return true; });
    EXPECT_TRUE(EscPressed());
    SetEscPressedProbe([] { return false; });
    EXPECT_FALSE(EscPressed());
    // An empty probe takes the test's own one out again; left in place, it would answer in later
    // tests of the same process.
    SetEscPressedProbe({});
    // No desktop session holds Esc down while the tests run.
    EXPECT_FALSE(EscPressed());
}

TEST(EscPressed, SwitchedOffIsNeverHeld) {
    SetEscPressedProbe([] { return true; });
    // The switch outranks the probe, which still reports the key as held. It is turned on again
    // below, since it too would carry over into later tests.
    SetEscKeyEnabled(false);
    EXPECT_FALSE(EscPressed());
    SetEscKeyEnabled(true);
    EXPECT_TRUE(EscPressed());
    SetEscPressedProbe({});
}

// The parts are added as red + 256 * green + 65536 * blue: 255 + 128 * 256 is 33023. A part
// outside 0 to 255 spills into the others, so a red of 256 looks like a green of 1. A blue of
// 32768 gives 2^31, which wraps to the smallest integer.
TEST(MakeRGB, SumsThePartsWithoutMasking) {
    EXPECT_EQ(MakeRGB(255, 128, 0), 33023);
    EXPECT_EQ(MakeRGB(0, 0, 255), 16711680);
    EXPECT_EQ(MakeRGB(256, 0, 0), 256);
    EXPECT_EQ(MakeRGB(-1, 0, 0), -1);
    // Wraps like 32-bit arithmetic.
    EXPECT_EQ(MakeRGB(0, 0, 32768), std::numeric_limits<int32_t>::min());
}

}  // namespace

namespace {

// CTest writes its file into the folder of the test programs it runs, this one's among them.
TEST(ExeFolder, IsTheFolderOfTheRunningProgram) {
    const std::u16string folder = ExeFolder();
    // The test must stop here on an empty text, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    const char16_t last = folder.back();
    // The folder ends with its separator, so a file name can be appended directly, as the next
    // check does.
    EXPECT_TRUE(last == u'/' || last == u'\\');
    // This ties the test to the build folder: the program fails here when it is run from a copy
    // elsewhere.
    EXPECT_TRUE(FileThere(folder + u"CTestTestfile.cmake"));
}

}  // namespace
