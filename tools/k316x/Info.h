// k316x info: what a drawing holds, in a few lines of text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "tools/k316x/Input.h"

namespace k316x {

// Writes the summary of drawing, read from name with findings findings.
void WriteInfo(std::ostream& out, const std::string& name, const Drawing& drawing,
               int64_t findings);

}  // namespace k316x
