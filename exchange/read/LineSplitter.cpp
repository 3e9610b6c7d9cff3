// Fields of one line of the exchange file.
#include "exchange/read/LineSplitter.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DazIvuve {

namespace {

// Copies units from line[pos] to out[len] while none of them is special, eight at a time, and
// stops before the first special unit or before fewer than eight units remain. out may be
// written up to eight units past len, never past the length of line. Special units are those
// at or below last, and equal (0 when none): the splitting looks at the controls, the blank
// and the double quote (all below "#") and at "="; once it is off, only controls are dropped.
// Where the processor has no SSE2, the caller's loop takes every unit one by one.
void CopyOrdinaryRun(std::u16string_view line, size_t& pos, char16_t* out, size_t& len,
                     char16_t last, char16_t equal) {
#if defined(__SSE2__)
    const __m128i above = _mm_set1_epi16(static_cast<short>(last));
    const __m128i other = _mm_set1_epi16(static_cast<short>(equal));
    while (line.size() - pos >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + pos));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + len), units);
        // Unsigned "at or below last": nothing remains when last is subtracted with saturation.
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(units, above), _mm_setzero_si128());
        const __m128i same = _mm_cmpeq_epi16(units, other);
        const auto flagged = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, same)));
        if (flagged != 0) {
            const auto ordinary = static_cast<size_t>(std::countr_zero(flagged) / 2);
            pos += ordinary;
            len += ordinary;
            return;
        }
        pos += 8;
        len += 8;
    }
#else
    (void)line, (void)pos, (void)out, (void)len, (void)last, (void)equal;
#endif
}

// The special units of a plain line in a block of units, as masks with one bit per byte of the
// block: stop (a double quote, "=", a control character but the tab, and among bytes one of
// 0x80 or more, which only a decoder reads) and separator (a blank or a tab).
struct PlainMasks {
    unsigned stop;
    unsigned separators;
};

#if defined(__SSE2__)
// Eight UTF-16 units: two bits per unit.
PlainMasks PlainBlock(const char16_t* p) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i tab = _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\t'));
    const __m128i control =
        _mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x1F)), _mm_setzero_si128());
    const __m128i stop = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'"')),
                                      _mm_cmpeq_epi16(units, _mm_set1_epi16(u'=')));
    return {static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(tab, control), stop))),
            static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(tab, _mm_cmpeq_epi16(units, _mm_set1_epi16(u' ')))))};
}

// Sixteen bytes: one bit per byte.
PlainMasks PlainBlock(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i tab = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'));
    const __m128i control =
        _mm_cmpeq_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_setzero_si128());
    const __m128i stop = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('=')));
    return {static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(tab, control), stop)) |
                _mm_movemask_epi8(bytes)),
            static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(tab, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))))};
}
#endif

// The common line: no double quote, no "=" and no control character but the tab, and of bytes
// ASCII only. Its fields are the runs between blanks and tabs, as views into the line itself.
// Returns the field count (0 for a line of blanks and tabs only), or -1 when the line is not
// plain; fields then holds no field.
template <class Char>
int32_t SplitPlain(std::basic_string_view<Char> line, BasicLineFields<Char>& fields) {
    const Char* const in = line.data();
    int32_t i = 0;
    size_t start = 0;  // where field i begins
    // A separator at p ends field i when the field is not empty; true at the 400th field, after
    // which the rest of the line is dropped.
    const auto separator = [&](size_t p) {
        if (p > start) {
            fields.field[static_cast<size_t>(i)] = {in + start, p - start};
            if (++i == kMaxFields) {
                return true;
            }
        }
        start = p + 1;
        return false;
    };
    const auto notPlain = [&] {
        for (int32_t k = 0; k < i; ++k) {
            fields.field[static_cast<size_t>(k)] = {};
        }
        return -1;
    };
    size_t pos = 0;
#if defined(__SSE2__)
    // A block of 16 bytes at a time; the separators of a block are then taken one by one from
    // its mask.
    constexpr size_t kBlock = 16 / sizeof(Char);
    // The units from pos on of the block at at; false when the line is not plain.
    const auto block = [&](size_t at) {
        const auto taken = static_cast<unsigned>((pos - at) * sizeof(Char));
        const PlainMasks masks = PlainBlock(in + at);
        if ((masks.stop >> taken) != 0) {
            return false;
        }
        for (unsigned separators = masks.separators >> taken; separators != 0;
             separators &= separators - 1) {
            if (separator(pos + static_cast<size_t>(std::countr_zero(separators)) / sizeof(Char))) {
                return true;
            }
            if constexpr (sizeof(Char) == 2) {
                separators &= separators - 1;  // the unit's second bit
            }
        }
        return true;
    };
    for (; line.size() - pos >= kBlock && i < kMaxFields; pos += kBlock) {
        if (!block(pos)) {
            return notPlain();
        }
    }
    // The rest of a line of a block or more is the end of one last block, which overlaps the
    // units already taken: short lines then leave no unit to the loop below.
    if (pos < line.size() && line.size() >= kBlock && i < kMaxFields) {
        if (!block(line.size() - kBlock)) {
            return notPlain();
        }
        pos = line.size();
    }
    if (i == kMaxFields) {
        return kMaxFields;
    }
#endif
    for (; pos < line.size(); ++pos) {
        const auto c = static_cast<std::make_unsigned_t<Char>>(line[pos]);
        if (c == ' ' || c == '\t') {
            if (separator(pos)) {
                return kMaxFields;
            }
        } else if (c < ' ' || c == '"' || c == '=' || (sizeof(Char) == 1 && c >= 0x80)) {
            return notPlain();
        }
    }
    if (i == 0 && start >= line.size()) {
        return 0;
    }
    fields.field[static_cast<size_t>(i)] = {in + start, line.size() - start};
    return i + 1;
}

// True when the rest of a line after the 400th field holds what would have made a field: a
// unit other than a separator, a control character or a double quote.
bool DropsAField(std::u16string_view rest) {
    for (const char16_t c : rest) {
        if (c > u' ' && c != u'"') {
            return true;
        }
    }
    return false;
}

}  // namespace

bool LineSplitter::Split(std::u16string_view line) {
    // Only the fields of the previous line can be non-empty.
    for (int32_t k = 0; k < fields_.count; ++k) {
        fields_.field[static_cast<size_t>(k)] = {};
    }
    fields_.count = 0;
    cut_ = false;
    if (line.empty()) {
        return false;
    }
    if (const int32_t plain = SplitPlain<char16_t>(line, fields_); plain >= 0) {
        fields_.count = plain;
        if (plain == kMaxFields) {
            const std::u16string_view last = fields_[kMaxFields - 1];
            cut_ = DropsAField(
                line.substr(static_cast<size_t>(last.data() + last.size() - line.data())));
        }
        return plain > 0;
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
        CopyOrdinaryRun(line, pos, out, len, u'"', u'=');
        if (pos == line.size()) {
            break;
        }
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
                    cut_ = DropsAField(line.substr(pos));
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
        CopyOrdinaryRun(line, pos, out, len, u'\x1F', 0);
        if (pos == line.size()) {
            break;
        }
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

bool LineSplitter::SplitAscii(std::string_view line) {
    for (int32_t k = 0; k < ascii_.count; ++k) {
        ascii_.field[static_cast<size_t>(k)] = {};
    }
    ascii_.count = 0;
    const int32_t plain = SplitPlain<char>(line, ascii_);
    if (plain < 0 || plain == kMaxFields) {
        // Fields beyond the 400th are told of by Split, which reads the line again.
        for (int32_t k = 0; k < std::max(plain, 0); ++k) {
            ascii_.field[static_cast<size_t>(k)] = {};
        }
        return false;
    }
    ascii_.count = plain;
    return true;
}

}  // namespace DazIvuve
