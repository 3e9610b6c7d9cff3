// A whole-drawing answer of a script, S_Drawing or S_EntAll or S_EntAllp with its overrides,
// held as what to run: the session runs it into t_Mem when the script looks, or writes it
// straight into the answer's file when the script saves it unseen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "exchange/DazIvuve.h"

namespace k316js {

struct WholeAnswer {
    enum class Kind { kDrawing, kEntAll, kEntAllp };
    Kind kind = Kind::kDrawing;
    std::array<int32_t, 8> overrides{};  // a1..a8 of S_EntAll and S_EntAllp

    // The command itself: its lines into t_Mem.
    void Run(DazIvuve::TJGdata& jg) const;
    // What the command followed by SaveTempFile(file) writes, written straight to the file
    // (SaveDrawing, SaveEntAll, SaveEntAllp); returns what SaveTempFile returns.
    bool Save(DazIvuve::TJGdata& jg, const std::u16string& file) const;
};

}  // namespace k316js
