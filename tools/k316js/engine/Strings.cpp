/*
 * Converts between UTF-16 and the engine's strings, one code unit at a time on the way in. The way
 * back also accepts four-byte sequences and replaces malformed bytes, so it yields text for any
 * input. The functions that take a context are thin layers over these two conversions, and
 * printing goes on from UTF-16 to UTF-8.
 */
#include "tools/k316js/engine/Strings.h"

#include <cstdint>

#include "helpers/MyFunc.h"

namespace k316js {

std::string EngineForm(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t u : text) {
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Surrogates land here too: 0xD83D becomes ED A0 BD, so a pair takes six bytes rather
            // than the four of standard UTF-8.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::u16string FromEngineForm(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        size_t length = 1;
        uint32_t cp = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            // Leads from 0xF8 up fall through to this branch and get length 0, which marks them
            // invalid, as does a stray continuation byte below.
            length = lead < 0xF0 ? 3 : 0;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0x80) {
            length = 0;
        }
        bool valid = length != 0 && i + length <= bytes.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<uint8_t>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The upper bound catches four-byte sequences past Unicode's end, such as F4 90 80 80.
        if (!valid || cp > 0x10FFFF) {
            out += u'\uFFFD';
            // Moves on by a single byte, so what follows a bad lead is read afresh: a text cut off
            // after E3 81 gives two U+FFFD.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // A character beyond the BMP that the engine made itself (String.fromCodePoint):
            // the pair of code units that stands for it.
            cp -= 0x10000;
            // U+1F600 leaves 0xF600 after the subtraction, which gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            // A surrogate stored as three bytes passes unchanged, which lets lone ones survive the
            // round trip.
            out += static_cast<char16_t>(cp);
        }
        i += length;
    }
    return out;
}

void PushText(duk_context* ctx, std::u16string_view text) {
    const std::string form = EngineForm(text);
    duk_push_lstring(ctx, form.data(), form.size());
}

std::u16string GetText(duk_context* ctx, duk_idx_t idx) {
    duk_size_t length = 0;
    const char* bytes = duk_get_lstring(ctx, idx, &length);
    return FromEngineForm(std::string_view(bytes == nullptr ? "" : bytes, length));
}

std::string GetUtf8(duk_context* ctx, duk_idx_t idx) {
    return MyFunc::ToUtf8(GetText(ctx, idx));
}

std::string PrintedLine(duk_context* ctx) {
    const duk_idx_t count = duk_get_top(ctx);
    std::string line;
    for (duk_idx_t i = 0; i < count; ++i) {
        // Replaces the argument on the stack by its text, so that GetUtf8 finds a string there.
        duk_to_string(ctx, i);
        if (i > 0) {
            line += ' ';
        }
        line += GetUtf8(ctx, i);
    }
    line += '\n';
    return line;
}

}  // namespace k316js
