// The system calls of the POSIX file backend, each through the fault seam: a test can make
// any of them fail as the system would, with errno set and -1 returned. Nothing else of the
// backend calls the system's file functions.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/internal/FaultSeam.h"

namespace platform::sys {

// errno for each fault; a short transfer is no failure.
inline int Refuse(FileFault fault) {
    switch (fault) {
        case FileFault::NoSpace:
            errno = ENOSPC;
            break;
        case FileFault::AccessDenied:
            errno = EACCES;
            break;
        case FileFault::Interrupted:
            errno = EINTR;
            break;
        case FileFault::IoError:
        case FileFault::ShortTransfer:
            errno = EIO;
            break;
    }
    return -1;
}

// The fault to make of a call that moves no bytes: a short transfer leaves it alone.
inline std::optional<FileFault> Failing(FileCall call) {
    const auto fault = internal::InjectedFault(call);
    return fault == FileFault::ShortTransfer ? std::nullopt : fault;
}

// Repeats call while a signal interrupts it before it has done anything (EINTR), as one may
// interrupt opening a file on a slow device or cutting a file; the caller would otherwise take
// the interruption for a file that cannot be written.
template <class Call>
int Uninterrupted(Call call) {
    for (;;) {
        const int result = call();
        if (result != -1 || errno != EINTR) {
            return result;
        }
    }
}

inline int Open(const char* path, int flags) {
    return Uninterrupted([&] {
        if (const auto fault = Failing(FileCall::Open)) {
            return Refuse(*fault);
        }
        return ::open(path, flags);
    });
}

// Opens name in folder; with O_CREAT in flags the call counts as creating a file.
inline int OpenAt(int folder, const char* name, int flags, mode_t mode = 0) {
    return Uninterrupted([&] {
        if (const auto fault =
                Failing((flags & O_CREAT) != 0 ? FileCall::Create : FileCall::Open)) {
            return Refuse(*fault);
        }
        return ::openat(folder, name, flags, mode);
    });
}

inline int Stat(const char* path, struct stat* info) {
    if (const auto fault = Failing(FileCall::Query)) {
        return Refuse(*fault);
    }
    return ::stat(path, info);
}

inline int LStat(const char* path, struct stat* info) {
    if (const auto fault = Failing(FileCall::Query)) {
        return Refuse(*fault);
    }
    return ::lstat(path, info);
}

inline int StatAt(int folder, const char* name, struct stat* info) {
    if (const auto fault = Failing(FileCall::Query)) {
        return Refuse(*fault);
    }
    return ::fstatat(folder, name, info, 0);
}

// Reads the target of the symbolic link path into buffer, without a NUL; its length.
inline ssize_t ReadLink(const char* path, char* buffer, std::size_t size) {
    if (const auto fault = Failing(FileCall::Query)) {
        return Refuse(*fault);
    }
    return ::readlink(path, buffer, size);
}

inline int FChmod(int fd, mode_t mode) {
    if (const auto fault = Failing(FileCall::Permissions)) {
        return Refuse(*fault);
    }
    return ::fchmod(fd, mode);
}

inline int FChown(int fd, uid_t owner, gid_t group) {
    if (const auto fault = Failing(FileCall::Permissions)) {
        return Refuse(*fault);
    }
    return ::fchown(fd, owner, group);
}

inline int FStat(int fd, struct stat* info) {
    if (const auto fault = Failing(FileCall::Query)) {
        return Refuse(*fault);
    }
    return ::fstat(fd, info);
}

// A test's short transfer moves half the bytes asked for.
inline ssize_t Read(int fd, void* buffer, std::size_t size) {
    const auto fault = internal::InjectedFault(FileCall::Read);
    if (fault == FileFault::ShortTransfer) {
        size -= size / 2;
    } else if (fault) {
        return Refuse(*fault);
    }
    return ::read(fd, buffer, size);
}

inline ssize_t Write(int fd, const void* bytes, std::size_t size) {
    const auto fault = internal::InjectedFault(FileCall::Write);
    if (fault == FileFault::ShortTransfer) {
        size -= size / 2;
    } else if (fault) {
        return Refuse(*fault);
    }
    return ::write(fd, bytes, size);
}

inline int Sync(int fd) {
    if (const auto fault = Failing(FileCall::Flush)) {
        return Refuse(*fault);
    }
    return ::fsync(fd);
}

inline int Truncate(int fd, off_t length) {
    return Uninterrupted([&] {
        if (const auto fault = Failing(FileCall::Truncate)) {
            return Refuse(*fault);
        }
        return ::ftruncate(fd, length);
    });
}

// A failed close has closed the descriptor all the same, as Linux does.
inline int Close(int fd) {
    const auto fault = Failing(FileCall::Close);
    const int closed = ::close(fd);
    return fault ? Refuse(*fault) : closed;
}

inline int RenameAt(int folder, const char* from, const char* to) {
    if (const auto fault = Failing(FileCall::Rename)) {
        return Refuse(*fault);
    }
    return ::renameat(folder, from, folder, to);
}

inline int Unlink(const char* path) {
    if (const auto fault = Failing(FileCall::Remove)) {
        return Refuse(*fault);
    }
    return ::unlink(path);
}

inline int UnlinkAt(int folder, const char* name) {
    if (const auto fault = Failing(FileCall::Remove)) {
        return Refuse(*fault);
    }
    return ::unlinkat(folder, name, 0);
}

}  // namespace platform::sys
