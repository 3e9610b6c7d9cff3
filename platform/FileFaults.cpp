/*
 * Decides which file calls fail, from one plan shared by the whole process. A FileFaultPlan resets
 * that plan and raises the armed flag, and its destructor lowers it. PlannedFault looks at
 * standing faults first, then counts the call; a mutex guards the plan's fields.
 */
#include "platform/FileFaults.h"

#include <array>
#include <mutex>

#include "platform/internal/FaultSeam.h"

namespace platform {
namespace internal {

std::atomic<bool> faultPlanArmed{false};

namespace {

// Query must stay the last enumerator, as it sizes the array indexed by kind.
constexpr std::size_t kCallKinds = static_cast<std::size_t>(FileCall::Query) + 1;

struct Plan {
    std::mutex mutex;
    std::uint64_t nth = 0;
    FileFault fault = FileFault::IoError;
    std::uint64_t calls = 0;
    std::array<std::optional<FileFault>, kCallKinds> every{};
};

Plan& ThePlan() {
    static Plan plan;
    return plan;
}

}  // namespace

std::optional<FileFault> PlannedFault(FileCall call) {
    Plan& plan = ThePlan();
    const std::lock_guard lock(plan.mutex);
    if (const auto standing = plan.every[static_cast<std::size_t>(call)]) {
        return standing;
    }
    // Counting goes up before the comparison, so nth 1 hits the first counted call and a later
    // call passes again.
    if (++plan.calls == plan.nth) {
        return plan.fault;
    }
    return std::nullopt;
}

}  // namespace internal

FileFaultPlan::FileFaultPlan(std::uint64_t nth, FileFault fault) {
    internal::Plan& plan = internal::ThePlan();
    {
        // The plan is reset before the flag is raised, so no thread that sees it armed finds the
        // previous plan's counts.
        const std::lock_guard lock(plan.mutex);
        plan.nth = nth;
        plan.fault = fault;
        plan.calls = 0;
        plan.every = {};
    }
    internal::faultPlanArmed.store(true);
}

FileFaultPlan::~FileFaultPlan() {
    internal::faultPlanArmed.store(false);
}

void FileFaultPlan::FailEvery(FileCall call, FileFault fault) {
    internal::Plan& plan = internal::ThePlan();
    const std::lock_guard lock(plan.mutex);
    plan.every[static_cast<std::size_t>(call)] = fault;
}

std::uint64_t FileFaultPlan::Calls() const {
    internal::Plan& plan = internal::ThePlan();
    const std::lock_guard lock(plan.mutex);
    return plan.calls;
}

}  // namespace platform
