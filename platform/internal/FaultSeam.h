// The backends' side of the fault seam (platform/FileFaults.h): every call to the system asks
// first whether a test wants it to fail.
#pragma once

#include <atomic>
#include <optional>

#include "platform/FileFaults.h"

namespace platform::internal {

// True while a FileFaultPlan lives.
extern std::atomic<bool> faultPlanArmed;

// Counts the call and gives the fault that the plan sets for it, if any.
std::optional<FileFault> PlannedFault(FileCall call);

// The fault to make of this call, or nothing: the one check that an unarmed seam costs.
inline std::optional<FileFault> InjectedFault(FileCall call) {
    if (!faultPlanArmed.load(std::memory_order_relaxed)) {
        return std::nullopt;
    }
    return PlannedFault(call);
}

}  // namespace platform::internal
