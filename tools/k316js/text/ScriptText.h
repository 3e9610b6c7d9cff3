// The one rule by which k316js reads every text of a script's: the script itself and the
// files it reads with k316.readText.
#pragma once

#include <string>
#include <string_view>

namespace k316js {

// The text of a file's bytes: a byte-order mark decides (UTF-8, UTF-16LE, UTF-16BE) and is not
// part of the text; else bytes that are valid UTF-8 are UTF-8 (what editors save today); else
// the host's ANSI code page (CP932 on the host's machines, the old default of Notepad).
std::u16string ScriptText(std::string_view bytes);

// The text of a parameter file's bytes by that rule, as k316.readText gives it: each line
// ended by "\n", where the file's lines end at CR LF, a lone CR or a lone LF (a break at the
// very end makes no extra line).
std::u16string ParameterText(std::string_view bytes);

}  // namespace k316js
