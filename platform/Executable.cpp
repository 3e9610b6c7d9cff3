/*
 * Cuts the executable's path just after its last separator, so "/opt/app" gives "/opt/"; without a
 * separator the result is empty.
 */
#include "platform/Executable.h"

namespace platform {

std::u16string ExecutableFolder() {
#ifdef _WIN32
    constexpr const char16_t* kSeparators = u"\\/";
#else
    constexpr const char16_t* kSeparators = u"/";
#endif
    std::u16string path = ExecutablePath();
    const size_t separator = path.find_last_of(kSeparators);
    path.resize(separator == std::u16string::npos ? 0 : separator + 1);
    return path;
}

}  // namespace platform
