#include "platform/Executable.h"

#include <unistd.h>

#include <string>

#include "platform/TextCodec.h"

namespace platform {

std::u16string ExecutablePath() {
    // Linux names the running executable by the link /proc/self/exe; its target has no length
    // limit the buffer could know in advance, so the buffer grows until the name fits.
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0) {
            return {};
        }
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    return Decode(path, TextEncoding::Utf8);
}

}  // namespace platform
