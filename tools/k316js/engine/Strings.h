// Texts between the library (UTF-16) and the engine. The engine keeps a string as the UTF-8
// form of each UTF-16 code unit, surrogates one by one, so that a script sees exactly the code
// units that the library holds: "length", indexing and charCodeAt count UTF-16 units, and a
// lone surrogate survives the round trip.
#pragma once

#include <string>
#include <string_view>

#include "duktape.h"

namespace k316js {

// Pushes text as a string.
void PushText(duk_context* ctx, std::u16string_view text);

// The string at idx as UTF-16 (the caller has checked that it is a string).
std::u16string GetText(duk_context* ctx, duk_idx_t idx);

// The engine's form of text: each code unit as its own UTF-8 sequence.
std::string EngineForm(std::u16string_view text);

// UTF-16 of the engine's form; a sequence that is no character becomes U+FFFD.
std::u16string FromEngineForm(std::string_view bytes);

// The string at idx as UTF-8 for printing; unpaired surrogates become U+FFFD.
std::string GetUtf8(duk_context* ctx, duk_idx_t idx);

// The arguments of the running C function as print writes them: each as a text, one blank
// apart, and a line break.
std::string PrintedLine(duk_context* ctx);

}  // namespace k316js
