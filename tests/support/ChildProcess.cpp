/*
 * Forks a child to run a test body and carries its result back through a pipe, as one letter, S
 * for skipped or R otherwise, followed by the message. The parent reads the pipe to its end, then
 * reaps the child and turns bytes and exit status into a report. Dropping root and mounting a
 * small disk change the calling process for good, so they belong inside such a body.
 */
#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string_view>

namespace k316test {
namespace {

bool WriteAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Flushes before testing the stream, since the kernel's refusal of a value shows only once the
// bytes are written.
bool WriteProcFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

ChildReport RunInChild(const std::function<ChildReport()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {true, "no pipe to a child process"};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {true, "no child process"};
    }
    if (child == 0) {
        ::close(channel[0]);
        const ChildReport report = body();
        const std::string message = (report.skipped ? "S" : "R") + report.message;
        // _exit: the child must not run the test program's exit handlers a second time.
        ::_exit(WriteAllTo(channel[1], message) ? 0 : 1);
    }
    ::close(channel[1]);
    // Reading comes before waitpid: a message larger than the pipe holds would block the child in
    // write while the parent waited for its exit.
    std::string message;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        message.append(buffer, static_cast<size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Even a passed body sends its letter, so an empty message means that no report came.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.empty()) {
        return {false, "the child process died (status " + std::to_string(status) + ")"};
    }
    return {message[0] == 'S', message.substr(1)};
}

bool DropRootRights() {
    if (::geteuid() != 0) {
        return true;
    }
    constexpr uid_t kNobody = 65534;
    // The user goes last: once setuid has given up root, the groups could no longer be changed.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

bool MountSmallDisk(const std::string& folder, unsigned kibibytes) {
    // Taken before unshare, because in a new user namespace the ids read as unmapped until the
    // maps are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        // Inside a user namespace of its own the process is root of its mounts.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Private, so that the mount is not passed on to the test program's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const std::string options = "size=" + std::to_string(kibibytes) + "k";
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace k316test
