// Fields of one line of the exchange file.
#include "exchange/LineSplitter.h"

#include <bit>
#include <cstring>

namespace DazIvuve {

namespace {

// Four UTF-16 units in one 64-bit word, the first in the lowest lane (little-endian only),
// so that runs of ordinary characters are tested and copied four at a time.
constexpr bool kFourAtATime = std::endian::native == std::endian::little;
constexpr uint64_t kLaneOnes = 0x0001000100010001ull;
constexpr uint64_t kLaneHighs = 0x8000800080008000ull;

// The high bit of each lane below limit (1..0x8000). Only the lowest flagged lane is sure: a
// borrow out of it may flag lanes above it as well.
constexpr uint64_t LanesBelow(uint64_t units, uint64_t limit) {
    return (units - kLaneOnes * limit) & ~units & kLaneHighs;
}

constexpr uint64_t LanesEqual(uint64_t units, uint64_t c) {
    return LanesBelow(units ^ (kLaneOnes * c), 1);
}

// Copies units from line[pos] to out[len] while none of them is special, four at a time, and
// stops before the first special unit or before fewer than four units remain. out may be
// written up to four units past len, never past the length of line.
template <class Special>
void CopyOrdinaryRun(std::u16string_view line, size_t& pos, char16_t* out, size_t& len,
                     Special special) {
    if constexpr (kFourAtATime) {
        while (line.size() - pos >= 4) {
            uint64_t units;
            std::memcpy(&units, line.data() + pos, sizeof units);
            std::memcpy(out + len, &units, sizeof units);
            const uint64_t flagged = special(units);
            if (flagged != 0) {
                const auto ordinary = static_cast<size_t>(std::countr_zero(flagged) / 16);
                pos += ordinary;
                len += ordinary;
                return;
            }
            pos += 4;
            len += 4;
        }
    }
}

// Controls, blank, double quote (all below "#") and "=": the units that the splitting looks at.
uint64_t SplittingUnits(uint64_t units) {
    return LanesBelow(units, u'#') | LanesEqual(units, u'=');
}

// Controls: the units that are dropped once the splitting is off.
uint64_t ControlUnits(uint64_t units) {
    return LanesBelow(units, u' ');
}

}  // namespace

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
        CopyOrdinaryRun(line, pos, out, len, SplittingUnits);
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
        CopyOrdinaryRun(line, pos, out, len, ControlUnits);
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

}  // namespace DazIvuve
