#include "platform/Memory.h"

namespace platform {

// The heap's memory on Windows is committed when it is allocated and takes its pages as it is
// first written; no call here takes those faults ahead.
void PrefaultForWriting(void* /*data*/, std::size_t /*bytes*/) {}

}  // namespace platform
