// Properties that every answer must have, shared by the fuzz targets of the exchange library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "exchange/DazIvuve.h"

namespace k316fuzz {

// A folder of the fuzzer's own, made once per process under the system's temporary folder
// and removed with everything in it when the process ends.
const std::filesystem::path& ScratchFolder();

// Aborts when a buffered line from index `from` on holds a CR or LF: the host would read the
// rest of that line as a command of its own. Returns the number of buffered lines, the
// `from` of the next call.
int32_t CheckNoLineBreaks(const DazIvuve::TJGdata& jg, int32_t from);

// Aborts unless the counters and lengths of the output buffer, the order list and the entity
// lists agree with their growth in blocks of 1000 and, unless the caller appended order
// entries of its own with SetEntNo (which checks nothing), every stored entity has exactly one
// order entry.
void CheckLists(const DazIvuve::TJGdata& jg, bool orderOfItsOwn = true);

// Saves the answer of jg under name in the scratch folder, aborts unless the file reads back
// as the buffered lines (each as its encoding gives it back), reads it again as an exchange
// file into a fresh object, and removes the file.
void CheckAnswerReadsBack(DazIvuve::TJGdata& jg, const char* name);

}  // namespace k316fuzz
