// Test bodies that change what a whole process may do (its user, its mounts, its limits) run
// in a child process of their own, so that the test program itself keeps its rights. POSIX
// systems only.
#pragma once

#ifndef _WIN32

#include <functional>
#include <string>

namespace k316test {

// What a body run in a child process found: an empty message when it passed, else what did
// not hold; skipped when the body could not be run here, the message then saying why.
struct ChildReport {
    bool skipped = false;
    std::string message;
};

// Runs body in a child process and waits for it. A child that dies reports how it died.
ChildReport RunInChild(const std::function<ChildReport()>& body);

// Makes the calling process run as the user and group 65534 (nobody), which own no file and
// hold no right beyond those permission bits grant everyone; a process not run as root is
// left as it is, as such a user already. False when the system refuses.
bool DropRootRights();

// Gives the calling process a mount namespace of its own (a user namespace as well, when it
// does not run as root) and mounts there an empty memory file system of the given size on
// folder, gone when the process ends. False when the system refuses.
bool MountSmallDisk(const std::string& folder, unsigned kibibytes);

}  // namespace k316test

#endif
