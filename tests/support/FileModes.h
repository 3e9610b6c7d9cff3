// The permission bits of the files that tests make: a file made read-only for every user, and
// on POSIX systems the bits themselves.
#pragma once

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace k316test {

// Takes the write permission from the owner, the group and the others; on Windows the file
// becomes read-only.
inline void MakeReadOnly(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

#ifndef _WIN32
// The permission bits of p (07777), or 0 when it cannot be examined.
inline mode_t PermissionBits(const std::filesystem::path& p) {
    struct stat info;
    return ::stat(p.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}
#endif

}  // namespace k316test
