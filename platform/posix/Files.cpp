// Files on a POSIX system: paths are UTF-16 text handed to the system as UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/Files.h"
#include "platform/internal/OpenFile.h"
#include "platform/internal/WriteBlocks.h"

namespace platform {
namespace {

// The system's form of path, or nothing for a path that no file can have: empty, or holding
// U+0000, which would silently cut the name short.
std::optional<std::string> SystemPath(const std::u16string& path) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    return EncodeUtf8(path);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a new file beside target under a name no other file has; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A file that has no write permission for anyone is read-only: Windows will neither replace
// nor delete such a file, and the files behave the same here, whoever runs the process
// (permission bits do not stop root).
bool IsReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Devices, pipes and sockets are no files to replace or delete: renaming over /dev/full, or
// removing it, would take the device away from the whole system.
bool IsSpecial(const struct stat& info) {
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
}

}  // namespace

bool FileExists(const std::u16string& path) {
    const auto name = SystemPath(path);
    struct stat info;
    // Only a regular file: opening a pipe would wait for a writer, and a device such as
    // /dev/zero would never end.
    return name && ::stat(name->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RemoveFile(const std::u16string& path) {
    const auto name = SystemPath(path);
    struct stat info;
    if (!name || ::lstat(name->c_str(), &info) != 0) {
        return false;
    }
    if (IsSpecial(info) || (S_ISREG(info.st_mode) && IsReadOnly(info))) {
        return false;
    }
    return ::unlink(name->c_str()) == 0;
}

namespace {

// Replaces the file at path with what write puts into a new temporary file beside it.
template <class Write>
bool ReplaceWith(const std::u16string& path, Write write) {
    const auto target = SystemPath(path);
    if (!target) {
        return false;
    }
    struct stat info;
    if (::stat(target->c_str(), &info) == 0 && (IsSpecial(info) || IsReadOnly(info))) {
        return false;
    }
    std::string temporary;
    const int fd = CreateTemporary(*target, temporary);
    if (fd < 0) {
        return false;
    }
    // The data must be on the disk before the rename makes it the target, or a crash could
    // leave an empty file under the target's name.
    const bool written = write(fd) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), target->c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

bool ReplaceFile(const std::u16string& path, std::string_view bytes) {
    return ReplaceWith(path, [bytes](int fd) { return WriteAll(fd, bytes); });
}

bool ReplaceFileWith(const std::u16string& path,
                     const std::function<void(std::string& block)>& next) {
    return ReplaceWith(path, [&next](int fd) {
        return internal::WriteBlocks(next,
                                     [fd](std::string_view block) { return WriteAll(fd, block); });
    });
}

namespace internal {

std::FILE* OpenForReading(const std::u16string& path) {
    const auto name = SystemPath(path);
    return name ? std::fopen(name->c_str(), "rb") : nullptr;
}

std::uint64_t FileSize(std::FILE* file) {
    struct stat info;
    if (::fstat(::fileno(file), &info) != 0 || info.st_size < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace internal
}  // namespace platform
