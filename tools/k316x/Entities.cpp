/*
 * Fills two tables indexed by kind code: the printed names come from the kind table at start-up,
 * the option names are spelled out here.
 */
#include "tools/k316x/Entities.h"

namespace k316x {

using namespace DazIvuve;

const std::array<std::string_view, 16> kKindNames = [] {
    std::array<std::string_view, 16> names{};
    ForEachKind([&](auto kind) { names[decltype(kind)::code] = decltype(kind)::name; });
    return names;
}();

// A name's position is its kind code, which ParseKinds uses as the bit to set.
const std::array<std::string_view, 16> kKindKeys = {
    "",      "line",   "circle", "arc",    "text",   "point",  "mark",   "dim",
    "block", "solid2", "solid3", "solid4", "solidc", "solide", "solido", "solidg"};

}  // namespace k316x
