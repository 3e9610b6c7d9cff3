#include "platform/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

void PrefaultForWriting(void* data, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    // Only whole pages inside the range: a page it shares with other memory faults when it is
    // written, as before.
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kPage - 1);
    if (end <= first) {
        return;
    }
    // Advice only: a kernel without the call refuses it, one that cannot find the memory now
    // stops part way, and the writes that follow fault page by page as before.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)data, (void)bytes;
#endif
}

}  // namespace platform
