// The whole round of the tool's library on an exchange file of arbitrary bytes, in memory: the
// bytes are read as the host's file (a byte-order mark at their start picks UTF-8, UTF-16LE or
// UTF-16BE; without one they are read in the ANSI code page), prepared for writing, written back
// with and without polylines, and the answer made and read again. Some inputs are also read
// from a file and on two threads, which must give the same object, and their answer written
// to a file, which must hold the same bytes. Every input is also read with a read observer,
// which must give the same object and name lines in the file's order. Every other entity of the
// drawing is then taken out and the rest transformed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "fuzz/AnswerCheck.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/DrawingDiff.h"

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

// Transformations that keep every number in range, and ones that carry large numbers past it.
const std::array<DazIvuve::TTransform, 4> kTransforms = {
    DazIvuve::TTransform::Rotate(30, 7, -3)
        .Then(DazIvuve::TTransform::Mirror(0, 0, 1, 2))
        .Then(DazIvuve::TTransform::Translate(1e3, -0.5)),
    DazIvuve::TTransform::Rotate(90).Then(DazIvuve::TTransform::Scale(-0.25, 1, 1)),
    DazIvuve::TTransform::Scale(1e300, -1, 2).Then(DazIvuve::TTransform::Rotate(45)),
    DazIvuve::TTransform::Translate(1.7e308, -1.7e308),
};

// One input in this many is also read from a file and on two threads, and its answer also
// written to a file.
constexpr uint32_t kFileAndThreadsOneIn = 16;

// The bytes read from a file, and from memory on two threads, give the object that jg read
// from memory on one.
void CheckSameAsFileAndTwoThreads(const DazIvuve::TJGdata& jg, std::string_view bytes) {
    const std::filesystem::path host = k316fuzz::ScratchFolder() / "JWC_TEMP.TXT";
    {
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good(), "cannot write the host's file");
    }
    DazIvuve::TJGdata fromFile;
    FUZZ_CHECK(fromFile.OpenTempFile(host.u16string()), "the host's file was not read");
    std::filesystem::remove(host);
    FUZZ_CHECK(
        k316test::DrawingDifference(fromFile, jg).empty(),
        "the file read another drawing than memory: " + k316test::DrawingDifference(fromFile, jg));
    DazIvuve::TJGdata two;
    FUZZ_CHECK(two.OpenTempBytes(bytes, DazIvuve::TReadThreads::Two),
               "the host's bytes were not read on two threads");
    FUZZ_CHECK(
        k316test::DrawingDifference(two, jg).empty(),
        "two threads read another drawing than one: " + k316test::DrawingDifference(two, jg));
}

// Hears every finding and checks that it names a line of the bytes, in their order (only the
// groups still open at the end name the earlier line that opened them), and carries no more
// than the beginning of a long field.
struct Observer : DazIvuve::TReadObserver {
    void OnFinding(const DazIvuve::TReadFinding& f) override {
        const bool atEnd = f.reason == DazIvuve::TReadReason::OpenAtEnd;
        FUZZ_CHECK(f.line >= 1 && (atEnd || f.line >= last), "a finding names a line out of order");
        FUZZ_CHECK(f.keyword.size() <= DazIvuve::kFindingTextUnits &&
                       f.value.size() <= DazIvuve::kFindingTextUnits,
                   "a finding carries a whole long field");
        last = atEnd ? last : f.line;
    }
    int64_t last = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DazIvuve::TJGdata jg;
    FUZZ_CHECK(jg.OpenTempBytes(bytes), "the host's bytes were not read");
    k316fuzz::CheckLists(jg);
    Observer observer;
    DazIvuve::TJGdata observed;
    observed.SetReadObserver(&observer);
    FUZZ_CHECK(observed.OpenTempBytes(bytes), "the host's bytes were not read with an observer");
    FUZZ_CHECK(
        k316test::DrawingDifference(observed, jg).empty(),
        "an observer changed the drawing read: " + k316test::DrawingDifference(observed, jg));
    // A file and a thread cost far more than the rest of the round: some inputs only.
    const bool sampled = k316fuzz::Sampled(bytes, kFileAndThreadsOneIn);
    if (sampled) {
        CheckSameAsFileAndTwoThreads(jg, bytes);
    }

    jg.S_Init();
    const auto& o = kOverrides[size % kOverrides.size()];
    jg.S_EntAll(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6], o.a[7]);
    const int32_t checked = k316fuzz::CheckNoLineBreaks(jg, 0);
    const auto& p = kOverrides[(size / kOverrides.size()) % kOverrides.size()];
    jg.S_EntAllp(p.a[0], p.a[1], p.a[2], p.a[3], p.a[4], p.a[5], p.a[6], p.a[7]);
    k316fuzz::CheckNoLineBreaks(jg, checked);
    k316fuzz::CheckLists(jg);
    k316fuzz::CheckAnswerReadsBack(jg, sampled);
    if (sampled) {
        k316fuzz::CheckAnswerFileIsTheBytes(jg);
    }

    // jg's answer left its entities as read, as observed holds them.
    k316fuzz::CheckEraseEveryOther(observed, jg);
    k316fuzz::CheckTransformKeepsFinite(observed, kTransforms[size % kTransforms.size()]);
    return 0;
}
