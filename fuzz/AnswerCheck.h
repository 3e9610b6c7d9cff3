// Properties that every answer must have, shared by the fuzz targets of the exchange library.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"

namespace k316fuzz {

// A folder of the fuzzer's own, made once per process under the system's temporary folder
// and removed with everything in it when the process ends.
const std::filesystem::path& ScratchFolder();

// Aborts when a buffered line from index `from` on holds a CR or LF: the host would read the
// rest of that line as a command of its own. Returns the number of buffered lines, the
// `from` of the next call.
int32_t CheckNoLineBreaks(const DazIvuve::TJGdata& jg, int32_t from);

// Aborts when an entity line buffered from index `from` on holds a number that is not finite
// ("NAN", "INF", "-INF"): the host reads none of them. Attribute lines and the texts after a
// double quote are not looked at. Returns the number of buffered lines, as CheckNoLineBreaks.
int32_t CheckEntityNumbersFinite(const DazIvuve::TJGdata& jg, int32_t from);

// The counters of the entity lists, indexed by kind 1..15 (entry 0 unused).
using EntityCounters = std::array<int32_t, 16>;
EntityCounters CountEntities(const DazIvuve::TJGdata& jg);

// Aborts unless every entity stored since the counters were `before` holds finite numbers only,
// as the adders promise.
void CheckNewEntitiesFinite(const DazIvuve::TJGdata& jg, const EntityCounters& before);

// Aborts unless the counters and lengths of the output buffer, the order list and the entity
// lists agree with their growth in blocks of 1000 and, unless the caller appended order
// entries of its own with SetEntNo (which checks nothing), every stored entity has exactly one
// order entry.
void CheckLists(const DazIvuve::TJGdata& jg, bool orderOfItsOwn = true);

// True for about one input in oneIn, always the same ones: the checks that cost a file or a
// thread run on those only, so that the fuzzer spends its time on the library.
bool Sampled(std::string_view bytes, uint32_t oneIn);

// Makes the answer of jg in memory and aborts unless it reads back as the buffered lines (each
// as its encoding gives it back) and, when asExchangeFile, reads again as an exchange file into
// a fresh object.
void CheckAnswerReadsBack(const DazIvuve::TJGdata& jg, bool asExchangeFile = true);

// Aborts unless SaveTempFile writes exactly the bytes of the answer in memory; the file is
// written in the scratch folder and removed.
void CheckAnswerFileIsTheBytes(DazIvuve::TJGdata& jg);

// Transforms every stored entity of jg by t and aborts unless every value that was finite is
// finite still, and, when Transform says some entity kept its values, one did.
void CheckTransformKeepsFinite(DazIvuve::TJGdata& jg, const DazIvuve::TTransform& t);

// Takes every other order entry (the first, the third, ...) out of jg with EraseIf and aborts
// unless the count it returns, EntN, ForEachEntity and the counters agree, and the answer of
// S_EntAll and S_EntAllp is the one that `same`, a drawing holding what jg held with one order
// entry per entity, gives with only the order entries that stay. Both start a new answer after
// the lines they buffered.
void CheckEraseEveryOther(DazIvuve::TJGdata& jg, DazIvuve::TJGdata& same);

}  // namespace k316fuzz
