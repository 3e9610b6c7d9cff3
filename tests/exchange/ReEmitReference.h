// A plain transcription of the re-emitting runs, written for the tests only: every entity is
// written through the public commands, and the polyline run walks the whole order list once
// per curve number and searches forward for each next segment. Its time grows with the
// highest curve number times the number of entities; the tests compare the library's runs
// with it, line for line and Esc poll for Esc poll.
//
// Like the library, it passes over order entries that name no stored entity.
#pragma once

#include <cstdint>

#include "exchange/DazIvuve.h"

namespace ReEmitReference {

struct Overrides {
    int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};

void EntAll(DazIvuve::TJGdata& jg, const Overrides& o);
void EntAllp(DazIvuve::TJGdata& jg, const Overrides& o);

}  // namespace ReEmitReference
