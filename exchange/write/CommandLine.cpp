// Building the command lines of the answer.
#include "exchange/write/CommandLine.h"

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

std::string& FloatsLine(std::string& into, std::string_view keyword,
                        std::initializer_list<double> values) {
    // The numbers go into a buffer of their own and from there into the line a few at a time.
    char numbers[8 * MyFunc::kFloatStrRoom];
    size_t size = 0;
    into.assign(keyword);
    for (const double* v = values.begin(); v != values.end(); ++v) {
        if (size + 1 + MyFunc::kFloatStrRoom > sizeof numbers) {
            into.append(numbers, size);
            size = 0;
        }
        if (v != values.begin()) {
            numbers[size++] = ' ';
        }
        size += MyFunc::PutFloatStr(*v, numbers + size);
    }
    into.append(numbers, size);
    return into;
}

std::u16string KeywordFloats(std::u16string_view keyword, std::initializer_list<double> values,
                             size_t room) {
    // The numbers are built as bytes, then copied out at the line's exact size.
    std::string numbers;
    FloatsLine(numbers, {}, values);
    std::u16string line;
    line.reserve(keyword.size() + numbers.size() + room);
    line = keyword;
    line.append(numbers.begin(), numbers.end());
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
