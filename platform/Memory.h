// Memory that a long read fills once, from its start to its end.
#pragma once

#include <cstddef>

namespace platform {

// Backs the whole pages inside [data, data + bytes) with memory now, as writing to each of
// them would, in one call: filling fresh memory then takes one system call for the range
// instead of a page fault every 4 KiB. Changes no byte and nothing of who owns the memory; does
// nothing where the system has no such call (Windows, Linux before 5.14). The range must lie
// inside one allocation of the caller's.
void PrefaultForWriting(void* data, std::size_t bytes);

}  // namespace platform
