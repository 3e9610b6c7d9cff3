// Fields of one line of the exchange file.
#include "exchange/LineSplitter.h"

namespace DazIvuve {

bool LineSplitter::Split(std::u16string_view line) {
    // Only the fields of the previous line can be non-empty.
    for (int32_t k = 0; k < fields_.count; ++k) {
        fields_.field[static_cast<size_t>(k)] = {};
    }
    fields_.count = 0;
    if (line.empty()) {
        return false;
    }
    // A line never grows when split, so the buffer holds it whole and the views stay valid.
    if (buffer_.size() < line.size()) {
        buffer_.resize(line.size());
    }
    char16_t* const out = buffer_.data();
    size_t len = 0;
    size_t start = 0;  // where field i begins in the buffer
    int32_t i = 0;
    // The two halves of a surrogate pair are neither separators nor control characters, so a
    // pair always stays whole in its field; a lone surrogate is kept as it is.
    size_t pos = 0;
    for (; pos < line.size(); ++pos) {
        const char16_t c = line[pos];
        if (c > u'"' && c != u'=') {  // by far the most common: part of a field
            out[len++] = c;
            continue;
        }
        if (c == u'"') {  // stops the splitting and is not kept
            ++pos;
            break;
        }
        if (c == u'=') {  // stops the splitting and is kept
            out[len++] = c;
            ++pos;
            break;
        }
        if (c == u' ' || c == u'\t') {
            if (len > start) {
                fields_.field[static_cast<size_t>(i)] = {out + start, len - start};
                start = len;
                if (++i == kMaxFields) {
                    // The rest of the line would be fields 401 and on: dropped.
                    fields_.count = kMaxFields;
                    return true;
                }
            }
            continue;
        }
        if (c >= u' ') {  // "!"
            out[len++] = c;
        }
    }
    // After a quote or "=" the rest of the line joins the current field, blanks, tabs, quotes
    // and "=" included; only control characters are dropped.
    for (; pos < line.size(); ++pos) {
        if (line[pos] >= u' ') {
            out[len++] = line[pos];
        }
    }
    if (i == 0 && len == 0) {
        return false;
    }
    fields_.field[static_cast<size_t>(i)] = {out + start, len - start};
    fields_.count = i + 1;
    return true;
}

}  // namespace DazIvuve
