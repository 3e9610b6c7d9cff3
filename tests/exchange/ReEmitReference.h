// A plain transcription of the re-emitting runs, written for the tests only: every entity is
// written through the public commands, and the polyline run walks the whole order list once
// per curve number and searches forward for each next segment. Its time grows with the
// highest curve number times the number of entities; the tests compare the library's runs
// with it, line for line and Esc poll for Esc poll.
//
// Like the library, it passes over order entries that name no stored entity.
#pragma once

#include "exchange/DazIvuve.h"
#include "tests/exchange/ReEmitRuns.h"

namespace ReEmitReference {

using k316test::Overrides;

void EntAll(DazIvuve::TJGdata& jg, const Overrides& o);
void EntAllp(DazIvuve::TJGdata& jg, const Overrides& o);

}  // namespace ReEmitReference
