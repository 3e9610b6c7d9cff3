/*
 * Turns a held command back into a call on the drawing: Run replays it, Save sends it to a file,
 * and both choose by kind, so a new kind needs a case in each.
 */
#include "tools/k316js/WholeAnswer.h"

namespace k316js {

void WholeAnswer::Run(DazIvuve::TJGdata& jg) const {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8] = overrides;
    switch (kind) {
        case Kind::kDrawing:
            jg.S_Drawing();
            return;
        case Kind::kEntAll:
            jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
            return;
        case Kind::kEntAllp:
            jg.S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8);
            return;
    }
}

bool WholeAnswer::Save(DazIvuve::TJGdata& jg, const std::u16string& file) const {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8] = overrides;
    switch (kind) {
        case Kind::kDrawing:
            return jg.SaveDrawing(file);
        case Kind::kEntAll:
            return jg.SaveEntAll(file, a1, a2, a3, a4, a5, a6, a7, a8);
        case Kind::kEntAllp:
            return jg.SaveEntAllp(file, a1, a2, a3, a4, a5, a6, a7, a8);
    }
    // Only a kind outside the enumeration gets here, and it counts as not written.
    return false;
}

}  // namespace k316js
