/*
 * Gives a test a folder of its own under the system's temporary directory and deletes it with the
 * object, and reads and writes whole files as bytes. The constructor reports trouble by exception,
 * while the destructor drops every error.
 */
#include "tests/support/TempDir.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace k316test {

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("k316-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        // The result is false when the name is already there, and the next counter value is tried;
        // other failures throw and so end the loop.
        if (std::filesystem::create_directory(path_)) {
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may leave a read-only file or folder behind; make it removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // This runs before the iterator steps into a folder, so its contents can be listed by
        // then.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TempDir::File(std::u16string_view name) const {
    return ToU16(path_ / std::filesystem::path(std::u16string(name)));
}

std::u16string ToU16(const std::filesystem::path& p) {
    return p.u16string();
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace k316test
