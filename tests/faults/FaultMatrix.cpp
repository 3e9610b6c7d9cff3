/*
 * Drives an operation through injected file faults and keeps a tally of how it came out. RunMatrix
 * first runs it without a fault; the calls counted there bound the loop that then fails them one
 * at a time, once per fault kind. RunOnce gives a run its own folder and turns an escaping
 * exception into a failed verdict. Finished matrices add their Row to one shared list, which
 * Summary prints after the tests.
 */
#include "tests/faults/FaultMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/TempDir.h"

namespace k316test {
namespace {

using platform::FileFault;

struct Kind {
    FileFault fault;
    const char* name;
};

const Kind kKinds[] = {
    {FileFault::NoSpace, "no space"},
    {FileFault::AccessDenied, "access denied"},
    {FileFault::IoError, "I/O error"},
    {FileFault::Interrupted, "interrupted"},
    {FileFault::ShortTransfer, "short transfer"},
};

#ifdef _WIN32
constexpr const char* kBackend = "win32";
#else
constexpr const char* kBackend = "posix";
#endif

struct Row {
    std::string operation;
    std::uint64_t calls = 0;
    std::uint64_t runs = 0;
    std::map<std::string, std::uint64_t> outcomes;  // allowed outcomes by name, and "wrong"
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

// Prints the table of counts when the tests end, and writes it to the file that the
// environment variable K316_FAULT_MATRIX_COUNTS names, when it is set (CTest sets it, for
// scripts/test to show).
class Summary : public ::testing::Environment {
  public:
    void TearDown() override {
        std::ostringstream table;
        table << "fault matrix, " << kBackend << " backend (calls x " << std::size(kKinds)
              << " fault kinds = failure points tried):\n";
        for (const Row& row : Rows()) {
            table << "  " << row.operation << ": " << row.calls << " calls, " << row.runs
                  << " failure points;";
            for (const auto& [outcome, count] : row.outcomes) {
                table << " " << outcome << " " << count << ",";
            }
            // Steps back onto the last character, so the newline replaces the comma after the
            // final outcome, or the semicolon when there were no outcomes.
            table.seekp(-1, std::ios_base::cur);
            table << "\n";
        }
        std::fputs(table.str().c_str(), stdout);
        if (const char* file = std::getenv("K316_FAULT_MATRIX_COUNTS")) {
            std::ofstream(file) << table.str();
        }
    }
};

// The initializer registers the environment before main runs; googletest owns the object and
// deletes it, so nothing here may.
[[maybe_unused]] const auto* const kSummary = ::testing::AddGlobalTestEnvironment(new Summary);

// One run of the operation in a fresh folder, with the nth call failing with fault (none when
// nth is 0); the number of calls counted goes to calls.
Verdict RunOnce(const MatrixOperation& operation, std::uint64_t nth, FileFault fault,
                std::uint64_t& calls) {
    const TempDir dir;
    operation.prepare(dir.path());
    bool result = false;
    try {
        // The plan lives only inside this block: prepare has finished before it exists, and check
        // runs after it is gone.
        platform::FileFaultPlan plan(nth, fault);
        for (const platform::FileCall call : operation.alwaysRefused) {
            plan.FailEvery(call, FileFault::AccessDenied);
        }
        result = operation.run(dir.path());
        // Skipped when run throws, so the caller's count stays 0. If that happens in the run
        // without a fault, the loops in RunMatrix have nothing to try, but the failure is still
        // recorded.
        calls = plan.Calls();
    } catch (const std::exception& e) {
        return {false, std::string("an exception left the operation: ") + e.what()};
    } catch (...) {
        return {false, "an exception left the operation"};
    }
    return operation.check(dir.path(), result);
}

}  // namespace

void RunMatrix(const MatrixOperation& operation) {
    std::vector<std::string> failures;
    Row row;
    row.operation = operation.name;
    std::uint64_t calls = 0;
    const Verdict unfailed = RunOnce(operation, 0, FileFault::IoError, calls);
    if (!unfailed.allowed) {
        failures.push_back("without a fault: " + unfailed.what);
    }
    row.calls = calls;
    for (const Kind& kind : kKinds) {
        // Calls count from 1, as 0 means no fault. An operation of 12 calls is run 60 times here,
        // 12 for each of the five kinds.
        for (std::uint64_t nth = 1; nth <= row.calls; ++nth) {
            std::uint64_t counted = 0;
            const Verdict verdict = RunOnce(operation, nth, kind.fault, counted);
            ++row.runs;
            ++row.outcomes[verdict.allowed ? verdict.what : "wrong"];
            if (!verdict.allowed) {
                failures.push_back(std::string(kind.name) + " at call " + std::to_string(nth) +
                                   ": " + verdict.what);
            }
        }
    }
    Rows().push_back(row);
    // The messages stop at twenty to keep the log readable; the check below still gives the full
    // number.
    for (std::size_t k = 0; k < failures.size() && k < 20; ++k) {
        ADD_FAILURE() << failures[k];
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " runs left what the rule does not allow";
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, and callers compare the result with literal lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace k316test
