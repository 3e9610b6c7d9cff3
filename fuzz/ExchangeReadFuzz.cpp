// The whole round of the tool's library on an exchange file of arbitrary bytes: the bytes
// are written as the host's file (a byte-order mark at their start picks UTF-8, UTF-16LE or
// UTF-16BE; without one they are read in the ANSI code page), read, prepared for writing,
// written back with and without polylines, and the answer saved and read again. A second
// object reads the same file on two threads and must write back the same lines.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "exchange/DazIvuve.h"
#include "fuzz/AnswerCheck.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Overrides of the re-emitting runs: none, values in range, values out of every range.
struct Overrides {
    int32_t a[8];
};
constexpr std::array<Overrides, 4> kOverrides = {{
    {{-1, -1, -1, -1, -1, -1, -1, -1}},
    {{3, 5, 2, 2, 1, 3, 4, 0}},
    {{20, -5, 10, 31, 40000, 99, 9, 0x123456}},
    {{0, 0, 10, -1, -1, -1, -1, -7}},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path host = k316fuzz::ScratchFolder() / "JWC_TEMP.TXT";
    {
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FUZZ_CHECK(out.good(), "cannot write the host's file");
    }
    DazIvuve::TJGdata jg;
    FUZZ_CHECK(jg.OpenTempFile(host.u16string()), "the host's file was not read");
    DazIvuve::TJGdata two;
    FUZZ_CHECK(two.OpenTempFile(host.u16string(), DazIvuve::TReadThreads::Two),
               "the host's file was not read on two threads");
    std::filesystem::remove(host);
    k316fuzz::CheckLists(jg);

    jg.S_Init();
    const auto& o = kOverrides[size % kOverrides.size()];
    jg.S_EntAll(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6], o.a[7]);
    const int32_t checked = k316fuzz::CheckNoLineBreaks(jg, 0);
    two.S_Init();
    two.S_EntAll(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6], o.a[7]);
    const bool sameOrder =
        std::equal(two.EntNo.begin(), two.EntNo.end(), jg.EntNo.begin(), jg.EntNo.end(),
                   [](const auto& a, const auto& b) { return a.yn == b.yn && a.no == b.no; });
    FUZZ_CHECK(
        two.MojiCode == jg.MojiCode && two.EntN == jg.EntN && sameOrder && two.t_Mem == jg.t_Mem,
        "two threads read another drawing than one");
    const auto& p = kOverrides[(size / kOverrides.size()) % kOverrides.size()];
    jg.S_EntAllp(p.a[0], p.a[1], p.a[2], p.a[3], p.a[4], p.a[5], p.a[6], p.a[7]);
    k316fuzz::CheckNoLineBreaks(jg, checked);
    k316fuzz::CheckLists(jg);
    k316fuzz::CheckAnswerReadsBack(jg, "answer.txt");
    return 0;
}
