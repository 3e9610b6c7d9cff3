#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void AdviseLargePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    // A large page covers 2 MiB on the machines this runs on; only whole large pages inside
    // the buffer can be given. Below a few of them the advice is not worth its system call.
    constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;
    if (bytes < 4 * kLarge) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t end = (start + bytes) & ~(kLarge - 1);
    // Advice only: a kernel without transparent large pages refuses it, and the buffer works
    // as before.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data, (void)bytes;
#endif
}

}  // namespace platform
