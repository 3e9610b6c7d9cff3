/*
 * Replaces the program's global operator new and delete with versions built on malloc and free
 * that ask the rule in force before they hand out memory. A FailingAllocations object saves that
 * rule when it is made, sets its own and puts the old one back when it is destroyed. The rule is
 * shared by the whole process, so scopes must end in the reverse order of their start, and
 * allocations of other threads meet it too.
 */
#include "tests/support/FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The rule in force; a count below 0 and a size of 0 mean no rule. Atomic, because the reading
// thread of the library allocates as well.
std::atomic<std::int64_t> allowedCount{-1};
std::atomic<std::size_t> failingSize{0};
std::atomic<bool> failed{false};

// The size is checked first, so an allocation refused for its size leaves the count as it was.
bool MayAllocate(std::size_t size) {
    const std::size_t limit = failingSize.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit) {
        failed = true;
        return false;
    }
    if (allowedCount.load(std::memory_order_relaxed) >= 0 &&
        allowedCount.fetch_sub(1, std::memory_order_relaxed) <= 0) {
        failed = true;
        return false;
    }
    return true;
}

void* Allocate(std::size_t size) noexcept {
    // malloc(0) may return null, which callers would take for a failure, so an empty request asks
    // for one byte.
    return MayAllocate(size) ? std::malloc(size == 0 ? 1 : size) : nullptr;
}

void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace k316test {

FailingAllocations::FailingAllocations(bool count, std::int64_t allowed, std::size_t bytes)
    : count_(count), outerAllowed_(allowedCount), outerBytes_(failingSize) {
    failed = false;
    failingSize = bytes;
    allowedCount = allowed;
}

FailingAllocations FailingAllocations::After(std::int64_t allowed) {
    // Hands on the size limit in force, so that an enclosing From rule still holds; the result is
    // built directly in the caller's variable and never copied.
    return FailingAllocations(true, allowed, failingSize);
}

FailingAllocations FailingAllocations::From(std::size_t bytes) {
    return FailingAllocations(false, allowedCount, bytes);
}

FailingAllocations::~FailingAllocations() {
    // An enclosing count goes on where this scope left it.
    if (count_) {
        // This scope used up a count of its own, so the enclosing one gets back its value from
        // before: 5 on entry is 5 again here.
        allowedCount = outerAllowed_;
    }
    failingSize = outerBytes_;
}

bool FailingAllocations::Failed() const {
    return failed;
}

}  // namespace k316test
