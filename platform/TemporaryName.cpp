/*
 * Joins the process number and an atomic counter, so process 42 first gets ".~42-0.tmp", then
 * ".~42-1.tmp".
 */
#include "platform/internal/TemporaryName.h"

#include <atomic>

namespace platform::internal {

std::string TemporaryName(unsigned long process) {
    static std::atomic<unsigned> counter{0};
    return ".~" + std::to_string(process) + "-" + std::to_string(counter++) + ".tmp";
}

}  // namespace platform::internal
