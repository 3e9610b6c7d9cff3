// Feeding exchange texts to TJGdata: from memory, as the record and command tests do, or
// through a real file, as the host hands them over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/gen/ExchangeGenerator.h"
#include "exchange/DazIvuve.h"

namespace k316test {

// Reads bytes as the exchange file into jg, from memory; returns what OpenTempBytes returned.
bool ReadExchangeBytes(DazIvuve::TJGdata& jg, std::string_view bytes);

// Writes bytes into JWC_TEMP.TXT in a fresh folder and reads that file into jg; returns what
// OpenTempFile returned.
bool ReadExchangeFile(DazIvuve::TJGdata& jg, std::string_view bytes);

// The lines, UTF-8 text in the test source, joined with CR LF after a UTF-8 mark.
std::string Utf8File(const std::vector<std::string_view>& lines);

// A fresh object that has read the lines (UTF-8 with its mark) from memory.
std::unique_ptr<DazIvuve::TJGdata> ReadLines(const std::vector<std::string_view>& lines);

// text in UTF-16 after its mark, little-endian (FF FE) or big-endian (FE FF).
std::string Utf16File(std::u16string_view text, bool bigEndian);

// A drawing of about that many bytes as the benchmarks' generator writes it.
std::string GeneratedDrawing(std::uint64_t bytes, k316bench::GenEncoding encoding);

// The UTF-16 text of UTF-8 bytes, for comparing stored strings with test literals.
std::u16string U16(std::string_view utf8);

}  // namespace k316test
