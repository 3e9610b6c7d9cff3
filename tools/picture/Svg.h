// A picture of a drawing as SVG, which k316x svg writes and k316js --preview: one <g> per layer
// group and per layer, each with its name as <title>; entities in their colour and line type
// through the host's numbering; y up; the view fitted to the extent of what is drawn. A layer
// or group whose state is 0 is hidden, and left out, when the file states any layer or group at
// all, and the picture says so; allLayers draws them too.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"

namespace picture {

// The layers a picture leaves out because they are hidden, and the entities on them.
struct HiddenLayers {
    int32_t layers = 0;
    int64_t entities = 0;
};

// What a picture says of the hidden layers it leaves out: how many, and how to draw them.
std::string HiddenText(const HiddenLayers& hidden);

// What a picture shows besides its drawing: another drawing under it, all in grey (the host's
// drawing under what an answer makes of it), and lines of text in a column to its right.
struct Overlay {
    const DazIvuve::TJGdata* under = nullptr;
    std::vector<std::u16string> notes;
};

// Writes the picture of jg over overlay.under, fitted to both; returns the hidden layers of jg
// that hold entities and are left out, of which the picture tells in a line of text above the
// drawing.
HiddenLayers WriteSvg(std::ostream& out, const DazIvuve::TJGdata& jg, bool allLayers,
                      const Overlay& overlay = {});

}  // namespace picture
