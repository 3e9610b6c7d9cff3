// The standard library that the engine lacks and scripts reach for (prelude/Prelude.js): Map,
// Set, console, padStart, Array.from, find, includes, Object.entries, ...
#pragma once

#include <optional>

#include "tools/k316js/engine/Engine.h"

namespace k316js {

// Runs the prelude in engine's heap; console.log writes as print does, console.error to the
// session's standard error.
std::optional<ScriptError> LoadPrelude(Engine& engine);

}  // namespace k316js
