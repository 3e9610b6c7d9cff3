// The Esc key that stops the re-emitting runs, with its switch and its test seam.
#include "helpers/MyFunc.h"

#include <atomic>
#include <functional>
#include <utility>

#include "platform/Keyboard.h"

namespace MyFunc {

namespace {

// Atomic: a tool may switch the key off on another thread than the one that writes.
std::atomic<bool> escKeyEnabled{true};

std::function<bool()>& EscProbe() {
    static std::function<bool()> probe;
    return probe;
}

}  // namespace

bool EscPressed() {
    if (!escKeyEnabled.load(std::memory_order_relaxed)) {
        return false;
    }
    const auto& probe = EscProbe();
    return probe ? probe() : platform::EscKeyDown();
}

void SetEscKeyEnabled(bool enabled) {
    escKeyEnabled.store(enabled, std::memory_order_relaxed);
}

void SetEscPressedProbe(std::function<bool()> probe) {
    EscProbe() = std::move(probe);
}

}  // namespace MyFunc
