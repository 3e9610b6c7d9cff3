// The adders: building a drawing of 1,000,000 entities of one kind in memory, a new TJGdata
// each time, with the attributes changing every ten entities as a tool's loop changes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/BenchSupport.h"
#include "exchange/DazIvuve.h"

using DazIvuve::TJGdata;

namespace {

constexpr int32_t kEntities = 1000000;

// Each adder comes in as its own lambda type, so the call in the loop is resolved at compile time
// instead of through a function pointer. The clock covers creating the drawing and adding to it,
// not freeing it.
template <class Add>
void Build(benchmark::State& state, Add add) {
    k316bench::ResetPeakMemory();
    for (auto _ : state) {
        auto jg = std::make_unique<TJGdata>();
        for (int32_t k = 0; k < kEntities; ++k) {
            // Colour runs from 1 to 9 and layer from 0 to 15: k = 90 gives colour 1 + 9 % 9 = 1
            // and layer 9. The pair repeats after 144 blocks, or 1,440 entities.
            if (k % 10 == 0) {
                jg->A_Col(1 + k / 10 % 9, 0);
                jg->A_Lay(k / 10 % 16);
            }
            add(*jg, k * 0.25, (k % 1000) * 1.5);
        }
        benchmark::DoNotOptimize(jg->EntN);
        state.PauseTiming();
        jg.reset();
        state.ResumeTiming();
    }
    // With 0 bytes the per-byte figure stays 0, and the entities take the place of lines, so
    // ns_per_line is the time per entity.
    k316bench::ReportCounters(state, 0, kEntities);
    state.SetItemsProcessed(state.iterations() * kEntities);
}

}  // namespace

int main(int argc, char** argv) {
    const auto register_ = [](const char* name, auto add) {
        // The lambda holds add by value because it runs inside RunBenchmarks, after this call has
        // returned.
        benchmark::RegisterBenchmark(name, [add](benchmark::State& s) {
            Build(s, add);
        })->Unit(benchmark::kMillisecond);
    };
    register_("A_Line", [](TJGdata& jg, double x, double y) { jg.A_Line(x, y, x + 1.5, y + 2); });
    register_("A_Circle", [](TJGdata& jg, double x, double y) { jg.A_Circle(x, y, 3.25); });
    register_("A_Arc", [](TJGdata& jg, double x, double y) { jg.A_Arc(x, y, 3.25, 0, 90, 1, 0); });
    register_("A_Text", [](TJGdata& jg, double x, double y) {
        jg.A_Text(0, x, y, 1, 0, u"居間 ダイニング");
    });
    register_("A_Ten", [](TJGdata& jg, double x, double y) { jg.A_Ten(x, y); });
    register_("A_Mark", [](TJGdata& jg, double x, double y) { jg.A_Mark(x, y, 1, 0, 3); });
    register_("A_Dim", [](TJGdata& jg, double x, double y) {
        jg.A_Dim(x, y, x + 910, y, x + 455, y + 2, 1, 0, u"");
    });
    register_("A_Solid4", [](TJGdata& jg, double x, double y) {
        jg.A_Solid4(x, y, x + 100, y, x + 100, y + 100, x, y + 100);
    });
    register_("A_SolidC",
              [](TJGdata& jg, double x, double y) { jg.A_SolidC(x, y, 50, 1, 0, 0, 90, 0); });
    return k316bench::RunBenchmarks(argc, argv);
}
