#include "platform/Memory.h"

namespace platform {

// Large pages on Windows need the right to lock pages in memory, which an ordinary user does
// not hold; the buffer keeps the system's ordinary pages.
void AdviseLargePages(void* /*data*/, std::size_t /*bytes*/) {}

}  // namespace platform
