#include <cstdint>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/internal/OpenFile.h"

namespace platform {

std::optional<std::string> LoadRegularFile(const std::u16string& path, std::size_t maxBytes) {
    internal::ReadingFile file(path, internal::ReadingFile::kRegularOnly);
    if (!file.ok()) {
        return std::nullopt;
    }
    // The size is a hint only: files of the system's own (/proc) tell 0 and still hold bytes.
    std::string bytes;
    const std::uint64_t size = file.Size();
    bytes.reserve(size < maxBytes ? static_cast<std::size_t>(size) + 1 : maxBytes);
    std::size_t filled = 0;
    for (;;) {
        const std::size_t room = maxBytes - filled;
        bytes.resize(filled + (room < (std::size_t{1} << 16) ? room : std::size_t{1} << 16) + 1);
        const auto read = file.Read(bytes.data() + filled, bytes.size() - filled);
        if (!read) {
            return std::nullopt;
        }
        filled += *read;
        if (filled > maxBytes) {
            return std::nullopt;
        }
        if (filled < bytes.size()) {
            bytes.resize(filled);
            return bytes;
        }
    }
}

}  // namespace platform
