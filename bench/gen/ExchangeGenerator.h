// A deterministic generator of host exchange files for benchmarks: the same seed and size give
// the same bytes on every machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace k316bench {

enum class GenEncoding { Utf8WithMark, AnsiWithoutMark };

struct GenOptions {
    uint64_t bytes = 1 << 20;  // stop after the line that reaches this size
    GenEncoding encoding = GenEncoding::Utf8WithMark;
    uint64_t seed = 316;
};

// The text of a drawing like the host writes it: a header, then a mix of about 70 % coordinate
// lines, circles and texts (half of them Japanese), layer and colour records, "pl" ... "#"
// blocks of 10 segments, dimensions and solids. Each call returns the next piece of text (a few
// kilobytes of whole lines); the empty string ends the drawing.
class ExchangeGenerator {
  public:
    explicit ExchangeGenerator(const GenOptions& options);
    std::u16string NextPiece();
    uint64_t linesWritten() const { return lines_; }

  private:
    uint64_t Random();
    double Coordinate();
    void Number(std::u16string& out, double value);
    void Record(std::u16string& out);
    void Header(std::u16string& out);

    GenOptions options_;
    uint64_t state_;
    uint64_t produced_ = 0;  // characters so far, close to the encoded size
    uint64_t lines_ = 0;
    bool headerDone_ = false;
};

// Writes a whole generated file; returns false when it cannot be written.
bool WriteExchangeFile(const GenOptions& options, std::FILE* out);

}  // namespace k316bench
