// Writing a large stored drawing back: the plain run against the polyline run. Both should
// take about the same time, because the polyline run buckets the segments by curve number
// instead of walking the order list once per curve number.
//
// The drawing: 100,000 polylines of 10 segments each (1,000,000 lines), their segments either
// side by side in the order list or interleaved with the segments of other polylines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/BenchSupport.h"
#include "exchange/DazIvuve.h"

using DazIvuve::TJGdata;

namespace {

constexpr int32_t kPolylines = 100000;
constexpr int32_t kSegments = 10;

std::unique_ptr<TJGdata> BuildDrawing(bool interleaved) {
    auto jg = std::make_unique<TJGdata>();
    jg->WidF = true;
    for (int32_t k = 0; k < kPolylines * kSegments; ++k) {
        // Interleaved: the k-th line belongs to polyline k mod 100,000.
        const int32_t curve = interleaved ? k % kPolylines : k / kSegments;
        const int32_t segment = interleaved ? k / kPolylines : k % kSegments;
        if (segment == 0) {
            jg->A_Col(1 + curve % 9, 0);
        }
        const double x = curve * 0.25;
        const double y = segment * 1.5;
        jg->A_Line(x, y, x + 0.125, y + 1.5);
        jg->EntLine[static_cast<size_t>(k)].CrvNo = curve + 1;
    }
    return jg;
}

TJGdata& Drawing(bool interleaved) {
    static const std::unique_ptr<TJGdata> together = BuildDrawing(false);
    static const std::unique_ptr<TJGdata> mixed = BuildDrawing(true);
    return interleaved ? *mixed : *together;
}

template <bool Polylines>
void ReEmit(benchmark::State& state) {
    TJGdata& jg = Drawing(state.range(0) != 0);
    k316bench::ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        jg.StopDazIvuve();
        jg.S_Init();
        state.ResumeTiming();
        if (Polylines) {
            jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        } else {
            jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        }
        benchmark::DoNotOptimize(jg.t_MemN);
    }
    k316bench::ReportCounters(state, 0, static_cast<uint64_t>(jg.t_MemN));
    state.SetItemsProcessed(state.iterations() * jg.EntN);
}

void S_EntAll(benchmark::State& state) {
    ReEmit<false>(state);
}
void S_EntAllp(benchmark::State& state) {
    ReEmit<true>(state);
}

}  // namespace

BENCHMARK(S_EntAll)->ArgName("interleaved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(S_EntAllp)->ArgName("interleaved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
