// Reading generated host exchange files: the floor (the bytes read in 1 MiB chunks and their
// line breaks counted) against OpenTempFile on the same file, on one thread and on two, and on
// one thread with a read observer. Every file named with --input=PATH gets four benchmarks:
// Floor/<name>, OpenTempFile/<name>, OpenTempFileTwo/<name> (timed by the clock, since two
// threads work) and OpenTempFileObserved/<name>.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchSupport.h"
#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"

namespace {

void Floor(benchmark::State& state, const std::string& path, uint64_t bytes) {
    k316bench::ResetPeakMemory();
    uint64_t lines = 0;
    for (auto _ : state) {
        lines = k316bench::CountLineBreaks(path);
        benchmark::DoNotOptimize(lines);
    }
    k316bench::ReportCounters(state, bytes, lines);
}

// Counts the findings, as a tool that reports them at the end would.
struct CountingObserver : DazIvuve::TReadObserver {
    void OnFinding(const DazIvuve::TReadFinding&) override { ++findings; }
    int64_t findings = 0;
};

void OpenTempFile(benchmark::State& state, const std::string& path, uint64_t bytes, uint64_t lines,
                  DazIvuve::TReadThreads threads, bool observed) {
    const std::u16string name = platform::Decode(path, platform::TextEncoding::Utf8);
    k316bench::ResetPeakMemory();
    int32_t entities = 0;
    CountingObserver observer;
    for (auto _ : state) {
        auto jg = std::make_unique<DazIvuve::TJGdata>();
        if (observed) {
            jg->SetReadObserver(&observer);
        }
        jg->OpenTempFile(name, threads);
        entities = jg->EntN;
        benchmark::DoNotOptimize(entities);
        state.PauseTiming();
        jg.reset();
        state.ResumeTiming();
    }
    k316bench::ReportCounters(state, bytes, lines);
    state.counters["entities"] = entities;
}

}  // namespace

int main(int argc, char** argv) {
    const auto inputs = k316bench::TakeInputs(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: Read_bench --input=FILE... [benchmark flags]\n");
        return 2;
    }
    for (const std::string& path : inputs) {
        const uint64_t bytes = k316bench::FileBytes(path);
        const uint64_t lines = k316bench::CountLineBreaks(path);
        const std::string name = k316bench::BaseName(path);
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), Floor, path, bytes)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenTempFile/" + name).c_str(), OpenTempFile, path, bytes,
                                     lines, DazIvuve::TReadThreads::One, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenTempFileTwo/" + name).c_str(), OpenTempFile, path, bytes,
                                     lines, DazIvuve::TReadThreads::Two, false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("OpenTempFileObserved/" + name).c_str(), OpenTempFile, path,
                                     bytes, lines, DazIvuve::TReadThreads::One, true)
            ->Unit(benchmark::kMillisecond);
    }
    return k316bench::RunBenchmarks(argc, argv);
}
