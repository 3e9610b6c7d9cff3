// What the benchmark programs share: the input files named on the command line, the floor
// that every figure is compared with, and the peak resident memory of the process.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace k316bench {

// Takes every "--input=PATH" out of argv (the rest goes on to Google Benchmark).
std::vector<std::string> TakeInputs(int& argc, char** argv);

// The file's name without its folder, for benchmark names.
std::string BaseName(const std::string& path);

// The file's size in bytes; 0 when it cannot be read.
uint64_t FileBytes(const std::string& path);

// The floor of every reading figure: the file read in 1 MiB chunks, its LF bytes counted with
// memchr. Returns the count; reading nothing returns 0.
uint64_t CountLineBreaks(const std::string& path);

// Starts a new peak of resident memory at the present resident size, where the system can
// (Linux: /proc/self/clear_refs); elsewhere the peak stays that of the whole process.
void ResetPeakMemory();

// The peak resident memory of the process in bytes (VmHWM, or getrusage's ru_maxrss).
uint64_t PeakMemoryBytes();

// Sets the counters that scripts/bench reads: bytes, lines and peak memory per byte.
void ReportCounters(benchmark::State& state, uint64_t bytes, uint64_t lines);

// Hands argv to Google Benchmark and runs what is registered: 0, or 2 for a flag it does not
// know.
int RunBenchmarks(int argc, char** argv);

}  // namespace k316bench
