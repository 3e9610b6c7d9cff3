/*
 * Gives each block a front with its size and a counted mark, so that a free can hand back exactly
 * what was taken from the budget. Callers such as the engine's heap pass their budget directly;
 * operator new and delete use the one that CountedAllocations sets for the thread. Both ways meet
 * in the same allocate, reallocate and free functions over malloc.
 */
#include "tools/k316js/engine/MemoryBudget.h"

#include <cstdlib>
#include <new>

namespace k316js {

namespace {

constexpr std::size_t kFront = alignof(std::max_align_t);
// The front holds the block's size shifted left by one, and in its lowest bit whether a budget
// counted it: a block made before a run, or on another thread, is not given back to one.
constexpr std::size_t kCounted = 1;

thread_local MemoryBudget* threadBudget = nullptr;

std::size_t& Front(void* block) {
    return *reinterpret_cast<std::size_t*>(static_cast<unsigned char*>(block) - kFront);
}

// A counted block of 100 bytes has 201 in front: 201 >> 1 is the size again and the lowest bit
// says counted.
void* Place(unsigned char* raw, std::size_t size, bool counted) {
    *reinterpret_cast<std::size_t*>(raw) = (size << 1) | (counted ? kCounted : 0);
    return raw + kFront;
}

}  // namespace

bool MemoryBudget::Take(std::size_t bytes) {
    // Subtracting avoids the overflow that used_ + bytes could have; used_ never exceeds limit_.
    // With limit 100 and 90 used, 10 fits and 11 is refused.
    if (bytes > limit_ - used_) {
        refused_ = true;
        return false;
    }
    used_ += bytes;
    return true;
}

void MemoryBudget::Give(std::size_t bytes) {
    // Stops at zero, since a wrapped used_ would spoil the subtraction in Take.
    used_ -= bytes < used_ ? bytes : used_;
}

CountedAllocations::CountedAllocations(MemoryBudget& budget) {
    threadBudget = &budget;
}

CountedAllocations::~CountedAllocations() {
    // Clears the pointer instead of restoring an earlier one, so these objects must not be nested
    // on a thread.
    threadBudget = nullptr;
}

void* AllocateCounted(MemoryBudget* budget, std::size_t size) {
    // The size test comes first, so an absurd size takes nothing: beyond it the shift in Place
    // would lose the top bit.
    if (size > (static_cast<std::size_t>(-1) >> 1) - kFront ||
        (budget != nullptr && !budget->Take(size))) {
        return nullptr;
    }
    auto* raw = static_cast<unsigned char*>(std::malloc(kFront + size));
    if (raw == nullptr) {
        if (budget != nullptr) {
            budget->Give(size);
        }
        return nullptr;
    }
    return Place(raw, size, budget != nullptr);
}

void FreeCounted(MemoryBudget* budget, void* block) {
    if (block == nullptr) {
        return;
    }
    const std::size_t front = Front(block);
    if (budget != nullptr && (front & kCounted) != 0) {
        budget->Give(front >> 1);
    }
    std::free(static_cast<unsigned char*>(block) - kFront);
}

void* ReallocateCounted(MemoryBudget* budget, void* block, std::size_t size) {
    if (block == nullptr) {
        return AllocateCounted(budget, size);
    }
    // Read before realloc, which may move the block and free the old front.
    const std::size_t front = Front(block);
    const std::size_t old = front >> 1;
    const bool counted = budget != nullptr && (front & kCounted) != 0;
    // Only growth is taken: from 100 to 160 bytes takes 60. A block that was not counted stays so,
    // even with a budget here.
    if (size > (static_cast<std::size_t>(-1) >> 1) - kFront ||
        (counted && size > old && !budget->Take(size - old))) {
        return nullptr;
    }
    auto* raw = static_cast<unsigned char*>(
        std::realloc(static_cast<unsigned char*>(block) - kFront, kFront + size));
    // The old block and its front are still valid after a failed realloc, so only the growth goes
    // back.
    if (raw == nullptr) {
        if (counted && size > old) {
            budget->Give(size - old);
        }
        return nullptr;
    }
    if (counted && size < old) {
        budget->Give(old - size);
    }
    return Place(raw, size, counted);
}

}  // namespace k316js

// The program's operator new and delete: every block carries its size, so that a run's thread
// counts what it allocates and frees (CountedAllocations).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    k316js::MemoryBudget* budget = k316js::threadBudget;
    void* block = k316js::AllocateCounted(budget, size == 0 ? 1 : size);
    if (block == nullptr && budget != nullptr) {
        // Also reached when malloc itself fails. The engine's allocations bypass this operator and
        // so never set lost.
        budget->Lose();
    }
    return block;
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void* operator new(std::size_t size) {
    void* block = operator new(size, std::nothrow);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    k316js::FreeCounted(k316js::threadBudget, block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
