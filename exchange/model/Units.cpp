// Lengths between the paper and the drawing, by the layer groups' scales.
#include "exchange/Units.h"

#include <cmath>

namespace DazIvuve {

double GroupScale(const TJGdata& jg, int32_t lgrp) {
    if (lgrp < 0 || static_cast<size_t>(lgrp) >= jg.LGrpScale.size()) {
        return 1.0;
    }
    const double scale = jg.LGrpScale[static_cast<size_t>(lgrp)];
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

double PaperToDrawing(const TJGdata& jg, int32_t lgrp, double mm) {
    return mm * GroupScale(jg, lgrp);
}

double DrawingToPaper(const TJGdata& jg, int32_t lgrp, double length) {
    return length / GroupScale(jg, lgrp);
}

}  // namespace DazIvuve
