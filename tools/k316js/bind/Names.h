// What a script is told when it names a member that an object does not have: the object as the
// script names it, the name it gave and, when one is close, the name it may have meant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "duktape.h"

namespace k316js {

// The name of names that key may have meant: one that differs only in case first, else the
// nearest by edits (inserted, removed or changed characters, case aside) when few enough for a
// slip of the hand; "" when none is.
std::string NearestName(std::string_view key, const std::vector<std::string>& names);

// Throws "object has no member key (did you mean name?)" as a TypeError at the script's line;
// key is the value at idx (a string; the script may have built it).
[[noreturn]] void NoMember(duk_context* ctx, const std::string& object, duk_idx_t idx,
                           const std::vector<std::string>& names);

}  // namespace k316js
