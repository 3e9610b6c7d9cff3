// Memory that a long read fills once, from its start to its end.
#pragma once

#include <cstddef>

namespace platform {

// Asks the system to back the pages of [data, data + bytes) with large pages where it can, so
// that filling a buffer of hundreds of megabytes takes a fault every 2 MiB instead of every
// 4 KiB. Changes neither the contents nor who owns the memory; does nothing for a buffer of a
// few megabytes, nor where the system offers no large pages to an ordinary process (Windows).
void AdviseLargePages(void* data, std::size_t bytes);

}  // namespace platform
