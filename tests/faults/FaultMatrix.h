// The fault matrix: an operation is run once to count its calls to the system, then once more
// for every one of those calls and every kind of fault, with that call failing. After every run
// the folder it worked in must hold what the operation's rule allows, and nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileFaults.h"

namespace k316test {

// What a run left: the name of an outcome that the rule allows ("whole answer", "absent"), or,
// when allowed is false, what is wrong.
struct Verdict {
    bool allowed;
    std::string what;
};

struct MatrixOperation {
    std::string name;
    // Makes the files as they are before the operation, in a fresh folder of each run.
    std::function<void(const std::filesystem::path& folder)> prepare;
    // Performs the operation in the folder; its result goes to check.
    std::function<bool(const std::filesystem::path& folder)> run;
    // Judges what the run left in the folder, and its result.
    std::function<Verdict(const std::filesystem::path& folder, bool result)> check;
    // Standing faults besides: every call of these kinds is refused (access denied).
    std::vector<platform::FileCall> alwaysRefused;
};

// Runs the matrix of operation; each run that left what the rule does not allow, or let an
// exception out, fails the test (the first twenty are told). The counts go to the summary
// printed when the tests end.
void RunMatrix(const MatrixOperation& operation);

// The entries of a folder, by name.
std::vector<std::string> Entries(const std::filesystem::path& folder);

}  // namespace k316test
