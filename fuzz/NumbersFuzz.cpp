// The number forms of the exchange file against arbitrary input.
//
// ScanInt and ScanFloat, and StrInt and StrFloat on them, are compared with readings of the
// same rules written another way (a regular expression for the form, the C library for the
// value): the value and the form (a number, no number, or too large) of one scan; FloatStr is
// checked for its form, and FloatStr followed by StrFloat must give back the value rounded to 15
// significant digits. IntStr followed by StrInt must give back the Integer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "helpers/MyFunc.h"

namespace {

using NumberForm = MyFunc::TNumberForm;

// A field's value and its form.
template <typename T>
struct Reading {
    T value;
    NumberForm kind;
};

// The text as ASCII, or nothing when a code unit lies outside ASCII: every accepted form is
// ASCII, so such a text is no number.
std::optional<std::string> Ascii(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c > 0x7F) {
            return std::nullopt;
        }
        out += static_cast<char>(c);
    }
    return out;
}

Reading<int32_t> ExpectedStrInt(std::u16string_view s) {
    static const std::regex form("^ *([-+]?)(?:([0-9]+)|(?:\\$|[xX]|0[xX])([0-9A-Fa-f]+))$");
    const auto text = Ascii(s);
    std::smatch m;
    if (!text || !std::regex_match(*text, m, form)) {
        return {0, NumberForm::NotANumber};
    }
    const bool negative = m[1] == "-";
    if (m[2].matched) {
        std::string digits = m[2];
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.size() > 10) {
            return {0, NumberForm::TooLarge};
        }
        const long long v = digits.empty() ? 0 : std::stoll(digits);
        const long long signed_v = negative ? -v : v;
        if (signed_v < INT32_MIN || signed_v > INT32_MAX) {
            return {0, NumberForm::TooLarge};
        }
        return {static_cast<int32_t>(signed_v), NumberForm::Number};
    }
    // Up to eight hexadecimal digits are the 32 bits of the Integer.
    if (m[3].length() > 8) {
        return {0, NumberForm::TooLarge};
    }
    const auto bits = static_cast<uint32_t>(std::stoul(m[3].str(), nullptr, 16));
    return {static_cast<int32_t>(negative ? 0u - bits : bits), NumberForm::Number};
}

Reading<double> ExpectedStrFloat(std::u16string_view s) {
    static const std::regex form(
        "^ *([-+]?)((?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)$");
    const auto text = Ascii(s);
    std::smatch m;
    if (!text || !std::regex_match(*text, m, form)) {
        return {0.0, NumberForm::NotANumber};
    }
    // strtod rounds correctly, to a zero when the magnitude is too small for a Double.
    const double v = std::strtod(m[2].str().c_str(), nullptr);
    if (std::isinf(v)) {
        return {0.0, NumberForm::TooLarge};  // beyond the largest Double: the documented 0.0
    }
    return {m[1] == "-" ? -v : v, NumberForm::Number};
}

std::string Narrow(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

void CheckFloatStr(double x) {
    const std::u16string text = MyFunc::FloatStr(x);
    if (std::isnan(x)) {
        FUZZ_CHECK(text == u"NAN", "NaN written as " + Narrow(text));
        return;
    }
    if (std::isinf(x)) {
        FUZZ_CHECK(text == (x < 0 ? u"-INF" : u"INF"), "infinity written as " + Narrow(text));
        return;
    }
    // Fixed: digits with at most one ".", or scientific: d[.ddd]E[-]n. No "+", no blank, no
    // thousands separator, no leading zero in the exponent.
    static const std::regex form(
        "^-?(?:0|[1-9][0-9]*(?:\\.[0-9]*[1-9])?|0\\.[0-9]*[1-9]|"
        "[1-9](?:\\.[0-9]*[1-9])?E-?[1-9][0-9]*)$");
    const std::string narrow = Narrow(text);
    FUZZ_CHECK(std::regex_match(narrow, form), "FloatStr form: " + narrow);
    size_t significant = 0;
    bool leading = true;
    for (char c : narrow) {
        if (c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        if (c >= '0' && c <= '9' && !leading) {
            ++significant;
        }
    }
    FUZZ_CHECK(significant <= 15, "more than 15 significant digits: " + narrow);

    // The value rounded to 15 significant digits, as the C library rounds it.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", x);
    const double expected = std::strtod(rounded, nullptr);
    const double back = MyFunc::StrFloat(text);
    if (std::isinf(expected)) {
        // Within half a unit of the 15th digit of the largest Double the rounded value lies
        // beyond it; StrFloat reads such a text as 0.0, as it reads every overflow.
        FUZZ_CHECK(back == 0.0, "overflowing text read as a number: " + narrow);
        return;
    }
    FUZZ_CHECK(back == expected, "FloatStr " + narrow + " read back differs from " + rounded);
}

std::u16string TextFrom(FuzzedDataProvider& in) {
    std::u16string text;
    const std::string bytes = in.ConsumeRandomLengthString(80);
    if (in.ConsumeBool()) {
        // Whole code units, so that full-width digits, surrogates and the like occur too.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                          static_cast<uint8_t>(bytes[i + 1]) << 8);
        }
    } else {
        for (char c : bytes) {
            text += static_cast<char16_t>(static_cast<uint8_t>(c));
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::u16string text = TextFrom(in);
    const Reading<int32_t> i = ExpectedStrInt(text);
    const MyFunc::TIntScan scannedInt = MyFunc::ScanInt(text);
    FUZZ_CHECK(scannedInt.value == i.value, "ScanInt of " + Narrow(text));
    FUZZ_CHECK(scannedInt.form == i.kind, "form of the Integer " + Narrow(text));
    FUZZ_CHECK(MyFunc::StrInt(text) == i.value, "StrInt of " + Narrow(text));
    const MyFunc::TFloatScan scanned = MyFunc::ScanFloat(text);
    const Reading<double> g = ExpectedStrFloat(text);
    // The sign counts too: a magnitude that rounds to zero keeps it.
    for (const double f : {scanned.value, MyFunc::StrFloat(text)}) {
        FUZZ_CHECK((f == g.value && std::signbit(f) == std::signbit(g.value)) ||
                       (std::isnan(f) && std::isnan(g.value)),
                   "StrFloat of " + Narrow(text));
    }
    FUZZ_CHECK(scanned.form == g.kind, "form of the Double " + Narrow(text));
    // The same grammar on the text's UTF-8 bytes, as a line that is never decoded holds it.
    const std::string bytes = MyFunc::ToUtf8(text);
    const MyFunc::TFloatScan inBytes = MyFunc::ScanFloat(std::string_view(bytes));
    FUZZ_CHECK(std::memcmp(&inBytes.value, &scanned.value, sizeof(double)) == 0 &&
                   inBytes.form == scanned.form,
               "ScanFloat of the bytes of " + Narrow(text));

    const auto n = in.ConsumeIntegral<int32_t>();
    FUZZ_CHECK(MyFunc::StrInt(MyFunc::IntStr(n)) == n, "IntStr/StrInt of " + std::to_string(n));

    uint64_t bits = in.ConsumeIntegral<uint64_t>();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    CheckFloatStr(x);
    // Arbitrary bits seldom give a value whose decimal digits end in a 5 just past the 15th:
    // whole numbers below 2^53 and their halves, quarters, ... do, and so do the values next
    // to a decimal fraction.
    const auto whole = in.ConsumeIntegralInRange<int64_t>(-(int64_t{1} << 53), int64_t{1} << 53);
    CheckFloatStr(std::ldexp(static_cast<double>(whole), -in.ConsumeIntegralInRange(0, 70)));
    CheckFloatStr(static_cast<double>(whole) / std::pow(10.0, in.ConsumeIntegralInRange(0, 40)));
    return 0;
}
