// The names of the entity kinds in k316x's output and options.
#pragma once

#include <array>
#include <string_view>

#include "exchange/EntityKinds.h"

namespace k316x {

// The kinds' names as the commands print them (the kind table's), by kind code 1..15 (entry 0
// unused), and the short names that --kinds takes.
extern const std::array<std::string_view, 16> kKindNames;
extern const std::array<std::string_view, 16> kKindKeys;

}  // namespace k316x
