// Reading the exchange file as fields of lines, on one thread or on two: with two, a helper
// thread reads the file, cuts and decodes its lines and splits them into fields, while the
// calling thread applies the fields of the lines read so far. Lines and fields are the same
// either way.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/LineSplitter.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace DazIvuve {

// Reads path as platform::ReadTextLines does and hands the fields of every line that
// LineSplitter::Split does not ignore to apply, in the file's order, on the calling thread;
// onProgress hears how far the read has come after the lines of each chunk, as with
// ReadTextLines. Returns the encoding, or nothing when the file cannot be opened or read (apply
// has then seen the lines before the fault). An exception of either thread ends the read and
// is thrown here. When no second thread can be started, the calling thread does all the work.
std::optional<platform::TextEncoding> ReadFields(
    const std::u16string& path, TReadThreads threads,
    const std::function<void(const LineFields&)>& apply,
    const std::function<void(const platform::ReadProgress&)>& onProgress);

}  // namespace DazIvuve
