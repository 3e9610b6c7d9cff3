// Scripts in the JavaScript of today (let and const, arrow functions, classes, template
// strings, destructuring, for...of, spread, **) made into the ES5 that the engine runs, by the
// compiler that k316js carries (Debian's node-buble, made ES5 at build time).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/k316js/engine/Engine.h"

namespace k316js {

struct Session;

struct CompiledScript {
    std::u16string code;         // the script in ES5
    std::vector<int32_t> lines;  // the script's line of each line of code (lines[0]: line 1)
};

// Compiles script (named name in messages) in an engine heap of its own, on the run's budget
// and stop, which is gone when Compile returns. What cannot be compiled is a ScriptError
// "move.js:3:14: SyntaxError: unexpected ')'" (line and column of the script, 1-based, and
// what is wrong in plain words; "generators are not supported"); the compiler stopped by Esc,
// the time or the memory limit is the ScriptError of that.
std::variant<CompiledScript, ScriptError> Compile(std::u16string_view script,
                                                  const std::u16string& name, MemoryBudget& budget,
                                                  const std::atomic<Stop>& stop, Session& session);

}  // namespace k316js
