// Reading the exchange file, from the disk or from memory, as fields of lines, on one thread or
// on two: with two, a helper thread reads the bytes, cuts their lines, decodes those that are
// not plain ASCII and splits them into fields, while the calling thread applies the fields of
// the lines read so far. Lines and fields are the same either way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/read/LineSplitter.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace DazIvuve {

// A text to read as lines: offers every line as its bytes to onBytes (when it is not empty),
// hands every other line to onLine, how far the read has come to onProgress and a line's
// invalid bytes to onInvalid, as platform::ReadTextLines does, and returns the encoding, or
// nothing when the text cannot be read. It may be called on another thread than the one that
// made it.
using LineSource = std::function<std::optional<platform::TextEncoding>(
    const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const platform::ReadProgress&)>& onProgress,
    const std::function<void()>& onInvalid, const platform::BytesLine& onBytes)>;

// The lines of the file at path; path must outlive the read.
LineSource FileLines(const std::u16string& path);
// The lines of bytes held in memory, read as a file holding them is; bytes must outlive the
// read.
LineSource MemoryLines(std::string_view bytes);

// Where a line handed to apply came from.
struct LineFacts {
    int64_t number = 0;    // its line in the text, from 1, empty lines counted
    bool cut = false;      // fields after the 400th were dropped
    bool invalid = false;  // it holds U+FFFD read from bytes that are no character
};

using ApplyFields = std::function<void(const LineFields&, const LineFacts&)>;
// Applies the fields of a line of plain ASCII that its record reads in bytes and returns true;
// returns false, having changed nothing, for a line that is to be decoded and applied by
// ApplyFields instead.
using ApplyAsciiFields = std::function<bool(const AsciiFields&, const LineFacts&)>;

// Reads the lines of source and hands the fields of every line that LineSplitter::Split does
// not ignore to apply, with where the line came from, in the text's order, on the calling
// thread; onProgress hears how far the read has come after the lines of each chunk, as with
// platform::ReadTextLines. Returns the encoding, or nothing when the text cannot be read (apply
// has then seen the lines before the fault). An exception of either thread ends the read and is
// thrown here. When no second thread can be started, the calling thread does all the work.
// Lines are counted from linesBefore + 1: tests start there to see numbers that no text they
// could read in their time reaches.
std::optional<platform::TextEncoding> ReadFields(
    const LineSource& source, TReadThreads threads, const ApplyFields& apply,
    const std::function<void(const platform::ReadProgress&)>& onProgress, int64_t linesBefore = 0);
// As above; besides, every line of plain ASCII (LineSplitter::SplitAscii) of an encoding whose
// ASCII bytes stand for themselves is split in its bytes (on two threads, by the helper) and
// offered to applyAscii first, so that most lines of a drawing are never decoded; a line that
// it declines goes to apply. The records applied and their order are the same.
std::optional<platform::TextEncoding> ReadFields(
    const LineSource& source, TReadThreads threads, const ApplyFields& apply,
    const ApplyAsciiFields& applyAscii,
    const std::function<void(const platform::ReadProgress&)>& onProgress, int64_t linesBefore = 0);

}  // namespace DazIvuve
