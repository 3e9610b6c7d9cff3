// Files on a POSIX system: paths are UTF-16 text handed to the system as UTF-8, bytes that are
// no UTF-8 carried as PathBytes.h says.
#include <cerrno>
#include <climits>

#include "platform/Files.h"
#include "platform/internal/OpenFile.h"
#include "platform/internal/PathBytes.h"
#include "platform/internal/TemporaryName.h"
#include "platform/internal/WriteBlocks.h"
#include "platform/posix/SystemCalls.h"

namespace platform {
namespace {

// The system's form of path, or nothing for a path that no file can have: empty, or holding
// U+0000, which would silently cut the name short.
std::optional<std::string> SystemPath(const std::u16string& path) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    return internal::BytesFromPath(path);
}

// Keeps errno through the calls that tidy up after a failure, so that the caller hears the
// failure's own reason.
class KeptErrno {
  public:
    KeptErrno() : saved_(errno) {}
    ~KeptErrno() { errno = saved_; }
    KeptErrno(const KeptErrno&) = delete;
    KeptErrno& operator=(const KeptErrno&) = delete;

  private:
    int saved_;
};

// The file that path names once its symbolic links are followed, as deep as the system follows
// them: a link's target relative to the link's folder. The path itself when it is no link or
// names nothing yet (a dangling link names the file it would make); nothing for a loop or a
// link that cannot be read.
std::optional<std::string> FollowLinks(std::string path) {
    for (int depth = 0; depth <= 40; ++depth) {
        struct stat info;
        if (sys::LStat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = sys::ReadLink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) {
            errno = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        if (target.front() != '/' && slash != std::string::npos) {
            target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    errno = ELOOP;
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = sys::Write(fd, bytes.data(), bytes.size());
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

// An open file descriptor, closed when it goes.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&&) = delete;

    bool ok() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // The descriptor is gone even when the system reports an error (Linux frees it all the
    // same), so it is never closed twice. Nothing written is lost by a failed close once a
    // flush has put it on the disk, and only the flush decides whether a file was written.
    void Close() {
        if (fd_ >= 0) {
            sys::Close(fd_);
        }
        fd_ = -1;
    }

  private:
    int fd_;
};

// A file's folder, opened for the calls that name files relative to it, and the file's own name
// in it. Working relative to the folder keeps every name handed to the system short: a path that
// only just fits the system's limit still has room for the temporary file beside it.
struct Place {
    Fd folder;
    std::string name;
};

std::optional<Place> OpenPlace(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        errno = EISDIR;
        return std::nullopt;  // a path that ends in a slash names a folder
    }
    // O_PATH needs no permission on the folder itself: the calls below check their own.
    Fd fd(sys::Open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.ok()) {
        return std::nullopt;
    }
    return Place{std::move(fd), std::move(name)};
}

// Creates a new file in the folder under a name no other file has, with the permissions mode
// (before the process's mask); not ok when none can be made.
Fd CreateTemporary(int folder, std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = internal::TemporaryName(static_cast<unsigned long>(::getpid()));
        Fd fd(sys::OpenAt(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd.ok() || errno != EEXIST) {
            return fd;
        }
    }
    return Fd(-1);
}

// Gives the new file the owner and group of the one it replaces, as far as the system lets this
// process (the group where it is a member of it, the owner only as root), then its permission
// bits; false when the bits cannot be set. The owner goes first: changing it may clear bits.
bool TakePermissions(int fd, const struct stat& old) {
    if (sys::FChown(fd, old.st_uid, old.st_gid) != 0) {
        sys::FChown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return sys::FChmod(fd, old.st_mode & 07777) == 0;
}

bool WriteBlocksTo(int fd, const BlockMaker& blocks) {
    return internal::WriteBlocks(blocks,
                                 [fd](std::string_view block) { return WriteAll(fd, block); });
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

// Whether path names the file that info describes: the same device and file number.
bool Names(const std::u16string& path, const struct stat& info) {
    const auto name = SystemPath(path);
    struct stat other;
    return name && sys::Stat(name->c_str(), &other) == 0 && other.st_dev == info.st_dev &&
           other.st_ino == info.st_ino;
}

}  // namespace

bool FileExists(const std::u16string& path) {
    const auto name = SystemPath(path);
    struct stat info;
    // Only a regular file: opening a pipe would wait for a writer, and a device such as
    // /dev/zero would never end.
    return name && sys::Stat(name->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool SameFile(const std::u16string& a, const std::u16string& b) {
    const auto first = SystemPath(a);
    struct stat one;
    return first && sys::Stat(first->c_str(), &one) == 0 && Names(b, one);
}

bool IsStandardInput(const std::u16string& path) {
    struct stat in;
    return sys::FStat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode) && Names(path, in);
}

std::error_code ReadError(const std::u16string& path) {
    const auto name = SystemPath(path);
    if (!name) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    // Not blocking: a pipe without a writer must not hold the question up.
    const Fd file(sys::Open(name->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    char byte;
    if (!file.ok() || (sys::Read(file.get(), &byte, 1) < 0 && errno != EAGAIN)) {
        return std::error_code(errno, std::generic_category());
    }
    return {};
}

bool RemoveFile(const std::u16string& path) {
    const auto name = SystemPath(path);
    struct stat info;
    if (!name || sys::LStat(name->c_str(), &info) != 0) {
        return false;
    }
    if (IsSpecial(info) || (S_ISREG(info.st_mode) && IsReadOnly(info))) {
        return false;
    }
    // A link to a read-only file stays with it: the link is how the file is reached.
    struct stat target;
    if (S_ISLNK(info.st_mode) && sys::Stat(name->c_str(), &target) == 0 &&
        S_ISREG(target.st_mode) && IsReadOnly(target)) {
        return false;
    }
    return sys::Unlink(name->c_str()) == 0;
}

namespace {

// Writes the file through a new temporary file in its folder, renamed over it once the bytes are
// on the disk; on failure nothing of the temporary file is left. old: the file replaced, whose
// owner and permissions the new one takes, or null when there is none.
bool ReplaceThroughTemporary(const Place& place, const struct stat* old, const BlockMaker& blocks) {
    const int folder = place.folder.get();
    std::string temporary;
    // Only the owner may read the new file until it has the old one's permissions, which may
    // be narrower than the default ones.
    Fd file = CreateTemporary(folder, temporary, old != nullptr ? 0600 : 0666);
    if (!file.ok()) {
        return false;
    }
    // The data must be on the disk before the rename makes it the target, or a crash could
    // leave an empty file under the target's name.
    const bool written = (old == nullptr || TakePermissions(file.get(), *old)) &&
                         WriteBlocksTo(file.get(), blocks) && sys::Sync(file.get()) == 0;
    {
        const KeptErrno kept;
        file.Close();
    }
    if (written && sys::RenameAt(folder, temporary.c_str(), place.name.c_str()) == 0) {
        return true;
    }
    const KeptErrno kept;
    sys::UnlinkAt(folder, temporary.c_str());
    return false;
}

// Writes the existing regular file over in place. On failure the file is left empty when it
// was opened, so that neither its old bytes nor a part of the new ones can be taken for the
// new file.
bool OverwriteInPlace(const Place& place, const BlockMaker& blocks) {
    // Not through a symbolic link, which the rename would have replaced rather than followed;
    // O_NONBLOCK so that a pipe put in the file's place since it was looked at cannot block.
    Fd file(sys::OpenAt(place.folder.get(), place.name.c_str(),
                        O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.ok() || sys::FStat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // Cut first: on a full disk the space of the old bytes is what the new ones need.
    const bool written = sys::Truncate(file.get(), 0) == 0 && WriteBlocksTo(file.get(), blocks) &&
                         sys::Sync(file.get()) == 0;
    if (!written) {
        const KeptErrno kept;
        sys::Truncate(file.get(), 0);
    }
    return written;
}

}  // namespace

bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks, std::error_code& error) {
    errno = EINVAL;
    // A symbolic link stays a link: the file it names is replaced, in that file's folder.
    const auto named = SystemPath(path);
    const auto target = named ? FollowLinks(*named) : std::nullopt;
    const auto place = target ? OpenPlace(*target) : std::nullopt;
    bool replaced = false;
    if (place) {
        struct stat info;
        const bool exists = sys::StatAt(place->folder.get(), place->name.c_str(), &info) == 0;
        if (exists && (IsSpecial(info) || IsReadOnly(info))) {
            errno = EACCES;
        } else {
            replaced = ReplaceThroughTemporary(*place, exists ? &info : nullptr, blocks) ||
                       (exists && S_ISREG(info.st_mode) && OverwriteInPlace(*place, blocks));
        }
    }
    error = replaced ? std::error_code() : std::error_code(errno, std::generic_category());
    return replaced;
}

bool ReplaceFileWith(const std::u16string& path, const BlockMaker& blocks) {
    std::error_code error;
    return ReplaceFileWith(path, blocks, error);
}

bool ReplaceFileBytes(const std::u16string& path, std::string_view bytes) {
    return ReplaceFileWith(path, [bytes](const BlockWriter& write) { write(bytes); });
}

namespace internal {

ReadingFile::ReadingFile(const std::u16string& path) : handle_(-1) {
    if (const auto name = SystemPath(path)) {
        handle_ = sys::Open(name->c_str(), O_RDONLY | O_CLOEXEC);
    }
}

ReadingFile::ReadingFile(const std::u16string& path, RegularOnly) : handle_(-1) {
    const auto name = SystemPath(path);
    if (!name) {
        return;
    }
    // Not blocking, which only a pipe or a device would notice.
    const int fd = sys::Open(name->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (fd >= 0 && (sys::FStat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        sys::Close(fd);
        return;
    }
    handle_ = fd;
}

ReadingFile::~ReadingFile() {
    if (ok()) {
        sys::Close(static_cast<int>(handle_));
    }
}

bool ReadingFile::ok() const {
    return handle_ >= 0;
}

std::uint64_t ReadingFile::Size() const {
    struct stat info;
    if (sys::FStat(static_cast<int>(handle_), &info) != 0 || info.st_size < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<std::size_t> ReadingFile::Read(char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = sys::Read(static_cast<int>(handle_), buffer + filled, size - filled);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace internal
}  // namespace platform
