#include "platform/Executable.h"

#include <windows.h>

#include <string>

namespace platform {

std::u16string ExecutablePath() {
    // GetModuleFileNameW cuts a name that does not fit the buffer and returns the buffer's
    // length: the buffer grows until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return {path.begin(), path.end()};
}

}  // namespace platform
