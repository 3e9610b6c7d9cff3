// Paper and drawing units. The host gives coordinates and radii in the drawing's own units,
// and sizes that are printed (texts' width, height and spacing) in millimetres of the paper;
// a layer group's scale LGrpScale[g] (the "hs" record: 100 for a scale of 1:100) ties the two,
// one millimetre of paper being LGrpScale[g] units of the drawing in that group.
//
//   // a circle that prints with a radius of 5 mm on the text's layer group
//   const double r = DazIvuve::PaperToDrawing(jg, text.att.LGrp, 5.0);
#pragma once

#include <cstdint>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// The scale of layer group lgrp: LGrpScale[lgrp]. 1 for a group outside 0..15 and for a scale
// that is not a positive finite number (no group draws at a scale of 0).
double GroupScale(const TJGdata& jg, int32_t lgrp);

// A length of mm millimetres on paper in the drawing units of layer group lgrp: mm times its
// GroupScale.
double PaperToDrawing(const TJGdata& jg, int32_t lgrp, double mm);
// A length in the drawing units of layer group lgrp in millimetres on paper: length over its
// GroupScale.
double DrawingToPaper(const TJGdata& jg, int32_t lgrp, double length);

}  // namespace DazIvuve
