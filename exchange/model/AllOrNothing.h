// The operations that write many lines by calling the commands, S_EntAll, S_EntAllp and
// S_PLine, write all of them or none when memory runs out part way: an answer that stopped
// inside an entity, a polyline or a dimension would make the host read what follows as its rest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// Lives for one such run. The commands called meanwhile pass a memory failure on to the run;
// unless Done is called, the end of the run takes back every line written since it began and
// gives the attribute commands back what they remembered then, so that a later call writes
// what the failed one would have written. Making one copies the working state, its font
// included: it may raise std::bad_alloc, before anything has changed.
class AllOrNothing {
  public:
    explicit AllOrNothing(TJGdata& jg);
    ~AllOrNothing();
    AllOrNothing(const AllOrNothing&) = delete;
    AllOrNothing& operator=(const AllOrNothing&) = delete;

    // The run wrote what it was to write, or the user stopped it with Esc, which empties the
    // answer: nothing is to be taken back.
    void Done() { done_ = true; }

  private:
    TJGdata& jg_;
    // The working state: what the attribute commands remember (the last-written values and
    // the must-write flags) and the rest of it, which a run leaves as it found it.
    TJGworking working_;
    const bool passedOn_;    // whether failures were passed on before the run
    const int32_t lines_;    // t_MemN before the run
    const size_t length_;    // and the length of t_Mem
    const size_t capacity_;  // and its capacity
    // The same of the answer's bytes while SaveEntAll or SaveEntAllp run.
    const size_t blockBytes_;
    const int64_t blockLines_;
    bool done_ = false;
};

}  // namespace DazIvuve
