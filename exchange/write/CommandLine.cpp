// Building the command lines of the answer.
#include "exchange/write/CommandLine.h"

#include <algorithm>

#include "helpers/MyFunc.h"

namespace DazIvuve {

std::u16string KeywordDecimal(std::u16string_view keyword, int32_t n) {
    // Most such lines ("lc5", "lw3") fit the string itself; no reserve, which would put them on
    // the heap.
    std::u16string line(keyword);
    MyFunc::AppendIntStr(line, n);
    return line;
}

std::u16string KeywordHex(std::u16string_view keyword, int32_t n) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    char16_t digits[8];
    size_t count = 0;
    auto bits = static_cast<uint32_t>(n);
    do {
        digits[count++] = kDigits[bits & 0xFu];
        bits >>= 4;
    } while (bits != 0);
    std::u16string line;
    line.reserve(keyword.size() + count);
    line += keyword;
    while (count > 0) {
        line += digits[--count];
    }
    return line;
}

namespace {

// A line's numbers separated by one blank, laid out as bytes in a buffer of their own, which
// holds eight of any form; the bytes of more go on in spill.
struct Floats {
    std::string spill;
    char text[8 * MyFunc::kFloatStrRoom];
    size_t size = 0;

    explicit Floats(std::initializer_list<double> values) {
        for (const double* v = values.begin(); v != values.end(); ++v) {
            if (size + 1 + MyFunc::kFloatStrRoom > sizeof text) {
                spill.append(text, size);
                size = 0;
            }
            if (v != values.begin()) {
                text[size++] = ' ';
            }
            size += MyFunc::PutFloatStr(*v, text + size);
        }
    }
};

}  // namespace

std::string& FloatsLine(std::string& into, std::string_view keyword,
                        std::initializer_list<double> values) {
    const Floats numbers(values);
    into.assign(keyword);
    if (!numbers.spill.empty()) {
        into += numbers.spill;
    }
    into.append(numbers.text, numbers.size);
    return into;
}

std::u16string KeywordFloats(std::u16string_view keyword, std::initializer_list<double> values,
                             size_t room) {
    // The numbers are built as bytes, then widened and copied out at the line's exact size.
    const Floats numbers(values);
    std::u16string line;
    line.reserve(keyword.size() + numbers.spill.size() + numbers.size + room);
    line = keyword;
    if (!numbers.spill.empty()) {
        line.append(numbers.spill.begin(), numbers.spill.end());
    }
    char16_t wide[sizeof numbers.text];
    std::copy(numbers.text, numbers.text + numbers.size, wide);
    line.append(wide, numbers.size);
    return line;
}

void AppendOneLine(std::u16string& line, std::u16string_view text) {
    while (!text.empty()) {
        const size_t brk = text.find_first_of(u"\r\n");
        line.append(text.substr(0, brk));
        if (brk == std::u16string_view::npos) {
            return;
        }
        line += u' ';
        const bool crlf = text[brk] == u'\r' && brk + 1 < text.size() && text[brk + 1] == u'\n';
        text.remove_prefix(brk + (crlf ? 2 : 1));
    }
}

std::u16string OneLine(std::u16string_view text) {
    std::u16string line;
    line.reserve(text.size());
    AppendOneLine(line, text);
    return line;
}

void AppendQuotedText(std::u16string& line, std::u16string_view text) {
    line.reserve(line.size() + 2 + text.size());
    line += u" \"";
    AppendOneLine(line, text);
}

}  // namespace DazIvuve
