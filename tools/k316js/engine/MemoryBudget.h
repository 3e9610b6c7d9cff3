// The memory of one run, counted against its limit (--memory): what the engine's heap holds and
// everything else that the run's thread allocates with operator new while the run lasts (the
// lists, texts and answer lines that the library makes for the script, the bindings' own).
// What was allocated before the run (the drawing read from the host's file) is not counted,
// nor freed from the count; nor is anything that other threads allocate.
#pragma once

#include <cstddef>

namespace k316js {

class MemoryBudget {
  public:
    explicit MemoryBudget(std::size_t limit) : limit_(limit) {}

    // True when bytes more fit under the limit, which then counts them; otherwise refused()
    // becomes true and stays so.
    bool Take(std::size_t bytes);
    void Give(std::size_t bytes);

    std::size_t limit() const { return limit_; }
    // An allocation was refused for the limit.
    bool refused() const { return refused_; }
    // An allocation of operator new was refused (CountedAllocations): what the library or the
    // bindings were doing is not done, even when they went on quietly. The engine's own
    // refusals are not lost: it collects its garbage and tries again, or fails the script.
    bool lost() const { return lost_; }
    void Lose() { lost_ = true; }

  private:
    std::size_t limit_;
    std::size_t used_ = 0;
    bool refused_ = false;
    bool lost_ = false;
};

// While it lives, operator new and delete of the calling thread take from and give to budget;
// an allocation that does not fit throws std::bad_alloc (or returns null, for the nothrow
// forms), as when the system has no memory left.
class CountedAllocations {
  public:
    explicit CountedAllocations(MemoryBudget& budget);
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
};

// Blocks with their size in front, for allocators that count what they free: the front keeps
// the alignment that malloc gives. Allocate gives null when budget (if any) refuses the block or
// the system has no memory.
void* AllocateCounted(MemoryBudget* budget, std::size_t size);
void* ReallocateCounted(MemoryBudget* budget, void* block, std::size_t size);
void FreeCounted(MemoryBudget* budget, void* block);

}  // namespace k316js
