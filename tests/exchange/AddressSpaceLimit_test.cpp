// A drawing that does not fit in the address space the process may have, as `ulimit -v` sets it:
// the read, on one thread and on two, returns false without an exception, the object stays in
// step and, once it has let the drawing go, writes an answer. Each read runs in a child process
// of its own (a death test), since the limit binds the whole process. AddressSanitizer reserves
// more address space for its shadow memory than any such limit leaves, so its builds skip this.
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define K316_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define K316_ASAN 1
#endif
#if !defined(_WIN32) && !defined(K316_ASAN)
#define K316_ADDRESS_SPACE_LIMIT 1
#endif

#ifdef K316_ADDRESS_SPACE_LIMIT

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "exchange/DazIvuve.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/ListShapes.h"
#include "tests/support/TempDir.h"

namespace {

using DazIvuve::TJGdata;

// The address space the process holds now, from /proc/self/status (VmSize, in kB).
rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) {
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
        }
    }
    return 0;
}

// Lists in step with their counters, each by the block rule.
bool InStep(const TJGdata& jg) {
    return k316test::ListsOutOfStep(jg).empty();
}

// In the child: reads path with 32 MiB of address space to spare, which the drawing needs
// more than; ends the process with 0 when everything held.
[[noreturn]] void ReadUnderLimit(const std::u16string& path, DazIvuve::TReadThreads threads) {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + (rlim_t{32} << 20);
    bool held = ::setrlimit(RLIMIT_AS, &limit) == 0;
    TJGdata jg;
    held = held && !jg.OpenTempFile(path, threads) && !jg.MojiCode && InStep(jg) && jg.EntN > 0;
    jg.DataInit();
    jg.S_Comment(u"no room");
    std::string answer;
    held = held && jg.SaveTempBytes(answer) && answer == "h#no room\r\n";
    ::_exit(held ? 0 : 1);
}

TEST(AddressSpaceLimitDeathTest, ADrawingThatDoesNotFitIsNotRead) {
    k316test::TempDir dir;
    k316test::WriteBytes(
        dir.path() / "JWC_TEMP.TXT",
        k316test::GeneratedDrawing(48'000'000, k316bench::GenEncoding::Utf8WithMark));
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    EXPECT_EXIT(ReadUnderLimit(path, DazIvuve::TReadThreads::One), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EXIT(ReadUnderLimit(path, DazIvuve::TReadThreads::Two), ::testing::ExitedWithCode(0),
                "");
}

}  // namespace

#else

TEST(AddressSpaceLimitDeathTest, ADrawingThatDoesNotFitIsNotRead) {
    GTEST_SKIP() << "needs the address-space limit of a POSIX system, which AddressSanitizer's "
                    "shadow memory does not fit in";
}

#endif
