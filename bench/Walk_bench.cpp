// Transforming and removing the entities of a drawing read from each file named with
// --input=PATH: Transform turns the whole drawing by 30 degrees about a point; EraseIf removes
// its circles and arcs from a fresh copy each time. Figures are per stored entity.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchSupport.h"
#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "platform/TextCodec.h"

namespace {

using DazIvuve::TJGdata;

std::unique_ptr<TJGdata> Read(const std::string& path) {
    auto jg = std::make_unique<TJGdata>();
    jg->OpenTempFile(platform::Decode(path, platform::TextEncoding::Utf8));
    return jg;
}

// The generic lambda is called with a tag per kind, and decltype(kind) reaches that kind's Stored
// container; the sizes are added up.
uint64_t StoredEntities(const TJGdata& jg) {
    uint64_t n = 0;
    DazIvuve::ForEachKind([&](auto kind) { n += decltype(kind)::Stored(jg).size(); });
    return n;
}

void TransformAll(benchmark::State& state, const std::string& input) {
    const auto jg = Read(input);
    const DazIvuve::TTransform turn = DazIvuve::TTransform::Rotate(30, 1000, 500);
    k316bench::ResetPeakMemory();
    // The same drawing is turned 30 degrees further each time, so after 12 rounds it is back near
    // its start. The reading is done before the loop and is not timed.
    for (auto _ : state) {
        benchmark::DoNotOptimize(DazIvuve::Transform(*jg, turn));
    }
    k316bench::ReportCounters(state, 0, StoredEntities(*jg));
}

void EraseRound(benchmark::State& state, const std::string& input) {
    uint64_t entities = 0;
    k316bench::ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        // A second pass over the same drawing would find no circles or arcs left, so each round
        // reads the file again with the clock stopped. The count is taken before the erasing
        // lowers it.
        auto jg = Read(input);
        entities = StoredEntities(*jg);
        state.ResumeTiming();
        // The predicate is instantiated per entity type, and its answer depends on the type alone.
        // decay_t strips the const reference first; without it is_same_v would never match.
        benchmark::DoNotOptimize(DazIvuve::EraseIf(*jg, [](const auto& e, int32_t) {
            using T = std::decay_t<decltype(e)>;
            return std::is_same_v<T, DazIvuve::TJwwEntCircle> ||
                   std::is_same_v<T, DazIvuve::TJwwEntArc>;
        }));
        state.PauseTiming();
        jg.reset();
        state.ResumeTiming();
    }
    k316bench::ReportCounters(state, 0, entities);
}

}  // namespace

int main(int argc, char** argv) {
    const auto inputs = k316bench::TakeInputs(argc, argv);
    for (const std::string& path : inputs) {
        const std::string name = k316bench::BaseName(path);
        benchmark::RegisterBenchmark(("Transform/" + name).c_str(), TransformAll, path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EraseIf/" + name).c_str(), EraseRound, path)
            ->Unit(benchmark::kMillisecond);
    }
    // Without inputs the loop above registers nothing, and the program ends here with 2.
    if (inputs.empty()) {
        std::fputs("usage: Walk_bench --input=FILE... [benchmark flags]\n", stderr);
        return 2;
    }
    return k316bench::RunBenchmarks(argc, argv);
}
