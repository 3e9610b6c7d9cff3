/*
 * Prepares the command line, measures files and memory, and turns the results into counters.
 * TakeInputs has to run before RunBenchmarks, which would refuse the input flags as unknown.
 * Within a benchmark, ResetPeakMemory comes before the loop and ReportCounters after it, because
 * the latter reads the peak reached in between.
 */
#include "bench/support/BenchSupport.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace k316bench {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::vector<std::string> TakeInputs(int& argc, char** argv) {
    constexpr std::string_view kFlag = "--input=";
    std::vector<std::string> inputs;
    // Starts at 1 to keep the program name. kept never passes k, so no argument is overwritten
    // before it is read: {prog, --input=a, --x} becomes {prog, --x} with argc 2.
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg.starts_with(kFlag)) {
            inputs.emplace_back(arg.substr(kFlag.size()));
        } else {
            argv[kept++] = argv[k];
        }
    }
    argc = kept;
    return inputs;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

uint64_t FileBytes(const std::string& path) {
    // Opening at the end makes the position equal to the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<uint64_t>(in.tellg()) : 0;
}

uint64_t CountLineBreaks(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return 0;
    }
    // Without a stdio buffer the data goes straight into chunk. This must come before the first
    // read.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    constexpr size_t kChunk = size_t{1} << 20;
    // Static to keep 1 MiB off the stack; calls share it, so only one may run at a time.
    static char chunk[kChunk];
    uint64_t breaks = 0;
    for (;;) {
        const size_t n = std::fread(chunk, 1, kChunk, file.get());
        const char* p = chunk;
        const char* const end = chunk + n;
        // When the last byte is a line break, p reaches end and memchr searches 0 bytes, which
        // gives null.
        while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
            ++breaks;
            ++p;
        }
        // A short read is the end or an error. A file of exactly 1 MiB needs a second read, which
        // returns 0.
        if (n < kChunk) {
            return breaks;
        }
    }
}

void ResetPeakMemory() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

uint64_t PeakMemoryBytes() {
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned long long kib = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f) != nullptr) {
            found = std::sscanf(line, "VmHWM: %llu kB", &kib) == 1;
        }
        std::fclose(f);
        if (found) {
            return kib * 1024;
        }
    }
    // Reached when the status file cannot be opened or has no VmHWM line. Linux gives ru_maxrss in
    // KiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

void ReportCounters(benchmark::State& state, uint64_t bytes, uint64_t lines) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["lines"] = static_cast<double>(lines);
    // The rate is lines per second, and kInvert makes it time per line: 2,000,000 lines in 0.1 s
    // come to 50 ns.
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * lines),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_rss"] = static_cast<double>(PeakMemoryBytes());
    state.counters["peak_rss_per_byte"] =
        bytes == 0 ? 0.0 : static_cast<double>(PeakMemoryBytes()) / static_cast<double>(bytes);
}

int RunBenchmarks(int argc, char** argv) {
    // Initialize removes the flags it knows, so what remains after the program name is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace k316bench
