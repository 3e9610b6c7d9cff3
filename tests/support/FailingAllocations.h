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
    // The next `allowed` allocations succeed, every one after them fails. Inside the scope of a
    // From rule, that rule holds as well.
    static FailingAllocations After(std::int64_t allowed);
    // Every allocation of `bytes` or more fails, as for a drawing that does not fit. Inside the
    // scope of an After rule, that rule holds as well.
    static FailingAllocations From(std::size_t bytes);

    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    FailingAllocations(FailingAllocations&&) = delete;
    // The rule of the enclosing scope, if any, holds again.
    ~FailingAllocations();

    // Whether an allocation failed in this scope so far.
    bool Failed() const;

  private:
    FailingAllocations(bool count, std::int64_t allowed, std::size_t bytes);

    const bool count_;  // the scope sets a count of its own
    const std::int64_t outerAllowed_;
    const std::size_t outerBytes_;
};

}  // namespace k316test
