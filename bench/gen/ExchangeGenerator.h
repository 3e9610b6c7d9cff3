// A deterministic generator of host exchange files for benchmarks: the same seed and size give
// the same bytes on every machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace k316bench {

enum class GenEncoding { Utf8WithMark, AnsiWithoutMark };

// Computed: three entities in four carry coordinates that CAD computed (rotations, scales,
// intersections), arbitrary doubles written with 15 significant digits; the fourth carries typed
// millimetres with three decimals. Typed: every coordinate has three decimals, so lines are short
// and the stored entities outweigh the text.
enum class GenCoordinates { Computed, Typed };

struct GenOptions {
    uint64_t bytes = 1 << 20;  // stop after the line that reaches this size
    GenEncoding encoding = GenEncoding::Utf8WithMark;
    GenCoordinates coordinates = GenCoordinates::Computed;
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
    // Picks how the coordinates of the next entity are written.
    void NextEntity();
    double Coordinate();
    double Offset(uint64_t hundredths);
    void Number(std::u16string& out, double value);
    void Record(std::u16string& out);
    void Header(std::u16string& out);

    GenOptions options_;
    uint64_t state_;
    uint64_t produced_ = 0;  // characters so far, close to the encoded size
    uint64_t lines_ = 0;
    bool headerDone_ = false;
    bool computed_ = false;  // the present entity's coordinates are computed
};

// Writes a whole generated file; returns false when it cannot be written.
bool WriteExchangeFile(const GenOptions& options, std::FILE* out);

}  // namespace k316bench
