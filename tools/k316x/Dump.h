// k316x dump --json: the whole drawing as JSON, one key per public member of TJGdata named as in
// its header and in its order, each list cut at its counter, each entry an object keyed by its
// record's member names. Written entry by entry, so that a large drawing is never held twice.
#pragma once

#include <bitset>
#include <optional>
#include <ostream>
#include <string>

#include "exchange/DazIvuve.h"

namespace k316x {

// The entity kinds to write, by kind code 1..15.
using EntityKinds = std::bitset<16>;

// The kinds named in list ("line,circle"; empty: all of them), or nothing when a name is no
// kind's; bad is then that name.
std::optional<EntityKinds> ParseKinds(const std::string& list, std::string& bad);

// Writes jg as one JSON object. With only some kinds, the other kinds' counters and lists are
// left out and EntNo keeps only the entries of the kinds written (EntN stays the object's).
void WriteJson(std::ostream& out, const DazIvuve::TJGdata& jg, const EntityKinds& kinds);

}  // namespace k316x
