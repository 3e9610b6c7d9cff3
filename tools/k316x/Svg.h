// k316x svg: a picture of the drawing. One <g> per layer group and per layer, each with its name
// as <title>; entities in their colour and line type through the host's numbering; y up; the
// view fitted to the extent of what is drawn. A layer or group whose state is 0 is hidden, and
// left out, when the file states any layer or group at all; allLayers draws them too.
#pragma once

#include <ostream>

#include "exchange/DazIvuve.h"

namespace k316x {

void WriteSvg(std::ostream& out, const DazIvuve::TJGdata& jg, bool allLayers);

}  // namespace k316x
