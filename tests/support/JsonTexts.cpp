/*
 * Rewrites surrogates without a partner as plain text, once in JSON source and once in UTF-16
 * text, so that what a strict reader makes of the first can be compared with the second. Both
 * double the backslashes already there, which keeps a real backslash followed by "ud800" apart
 * from a rewritten surrogate.
 */
#include "tests/support/JsonTexts.h"

#include <cstdlib>

namespace k316test {

namespace {

bool IsHigh(unsigned u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(unsigned u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The code unit of the escape \uXXXX at json[at] (at: the backslash), or nothing.
bool Escape(std::string_view json, size_t at, unsigned& unit) {
    if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') {
        return false;
    }
    const std::string hex(json.substr(at + 2, 4));
    char* end = nullptr;
    unit = static_cast<unsigned>(std::strtoul(hex.c_str(), &end, 16));
    return end == hex.c_str() + 4;
}

}  // namespace

std::string TakeLoneSurrogates(std::string_view json) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (!inString) {
            inString = c == '"';
            out += c;
            continue;
        }
        // An escaped quote does not get here, because the branches below take a backslash together
        // with the character after it.
        if (c == '"') {
            inString = false;
            out += c;
            continue;
        }
        if (c != '\\' || i + 1 >= json.size()) {
            out += c;
            continue;
        }
        unsigned unit = 0;
        unsigned next = 0;
        if (json[i + 1] == '\\') {
            // Two characters become four, which a reader turns into two backslashes. Skipping the
            // second one keeps it from starting an escape of its own.
            out += "\\\\\\\\";
            ++i;
        } else if (Escape(json, i, unit) && IsHigh(unit) && Escape(json, i + 6, next) &&
                   IsLow(next)) {
            out.append(json, i, 12);
            i += 11;
        } else if (Escape(json, i, unit) && (IsHigh(unit) || IsLow(unit))) {
            out += "\\\\";
            out.append(json, i + 1, 5);
            i += 5;
        } else {
            out.append(json, i, 2);
            ++i;
        }
    }
    return out;
}

std::u16string AsTaken(std::u16string_view text) {
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
            out += c;
            out += text[++i];
        } else if (IsHigh(c) || IsLow(c)) {
            out += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                // Takes the highest four bits first: 0xD83D gives d, 8, 3, d.
                out += kHex[(c >> shift) & 0xF];
            }
        } else if (c == u'\\') {
            out += u"\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace k316test
