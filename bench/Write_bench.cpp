// Writing a drawing that was read back out: S_EntAll or S_EntAllp, then SaveTempFile, and the
// same answer in one call (SaveEntAll, SaveEntAllp), on the drawing read from each file named
// with --input=PATH. The answer is written beside the input
// (or into --output-dir=DIR) and removed at the end. Figures count the bytes of the answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "bench/support/BenchSupport.h"
#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"

namespace {

std::u16string Path16(const std::string& path) {
    return platform::Decode(path, platform::TextEncoding::Utf8);
}

// The lines of a file, counted by their line breaks.
uint64_t LinesOf(const std::string& path) {
    std::FILE* const f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return 0;
    }
    uint64_t lines = 0;
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
        lines += static_cast<uint64_t>(std::count(buffer, buffer + n, '\n'));
    }
    std::fclose(f);
    return lines;
}

// The answer of S_EntAll (or S_EntAllp) and SaveTempFile, or of the one call that writes both.
template <bool Polylines, bool OneCall>
void WriteBack(benchmark::State& state, const std::string& input, const std::string& output) {
    auto jg = std::make_unique<DazIvuve::TJGdata>();
    jg->OpenTempFile(Path16(input));
    const std::u16string answer = Path16(output);
    k316bench::ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        jg->StopDazIvuve();
        jg->S_Init();
        state.ResumeTiming();
        if (OneCall) {
            Polylines ? jg->SaveEntAllp(answer, -1, -1, -1, -1, -1, -1, -1, 0)
                      : jg->SaveEntAll(answer, -1, -1, -1, -1, -1, -1, -1, 0);
            continue;
        }
        if (Polylines) {
            jg->S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        } else {
            jg->S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        }
        jg->SaveTempFile(answer);
    }
    k316bench::ReportCounters(state, k316bench::FileBytes(output), LinesOf(output));
    state.counters["input_bytes"] = static_cast<double>(k316bench::FileBytes(input));
    std::remove(output.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const auto inputs = k316bench::TakeInputs(argc, argv);
    std::string outputDir;
    constexpr std::string_view kOutputDir = "--output-dir=";
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]).starts_with(kOutputDir)) {
            outputDir = argv[k] + kOutputDir.size();
            for (int j = k; j + 1 < argc; ++j) {
                argv[j] = argv[j + 1];
            }
            --argc;
            break;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr,
                     "usage: Write_bench --input=FILE... [--output-dir=DIR] [benchmark flags]\n");
        return 2;
    }
    for (const std::string& path : inputs) {
        const std::string name = k316bench::BaseName(path);
        const std::string dir =
            outputDir.empty() ? path.substr(0, path.size() - name.size()) : outputDir + "/";
        const std::string output = dir + name + ".answer";
        benchmark::RegisterBenchmark(("S_EntAll+SaveTempFile/" + name).c_str(),
                                     WriteBack<false, false>, path, output)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("S_EntAllp+SaveTempFile/" + name).c_str(),
                                     WriteBack<true, false>, path, output)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveEntAll/" + name).c_str(), WriteBack<false, true>, path,
                                     output)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveEntAllp/" + name).c_str(), WriteBack<true, true>, path,
                                     output)
            ->Unit(benchmark::kMillisecond);
    }
    return k316bench::RunBenchmarks(argc, argv);
}
