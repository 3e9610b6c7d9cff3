// An allocation seam for the tests of running out of memory: a program that links this file
// has a global operator new of its own, which fails (throws std::bad_alloc, or returns null for
// the nothrow forms) while a FailingAllocations is in scope and its rule says so. Outside such
// a scope every allocation is the system's. Only test programs link it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace k316test {

class FailingAllocations {
  public:
    // The next `allowed` allocations succeed, every one after them fails.
    static FailingAllocations After(std::int64_t allowed);
    // Every allocation of `bytes` or more fails, as for a drawing that does not fit.
    static FailingAllocations From(std::size_t bytes);

    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    FailingAllocations(FailingAllocations&&) = delete;
    ~FailingAllocations();

    // Whether an allocation failed in this scope so far.
    bool Failed() const;

  private:
    FailingAllocations(std::int64_t allowed, std::size_t bytes);
};

}  // namespace k316test
