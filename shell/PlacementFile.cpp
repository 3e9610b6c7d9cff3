/*
 * Keeps a short list of numbers as lines of text: a read gives up to four of them or nothing, and
 * a write that fails tries to remove the file, so that old numbers are not read later.
 */
#include "shell/PlacementFile.h"

#include <algorithm>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

std::optional<std::vector<int32_t>> ReadPlacement(const std::u16string& path) {
    if (!MyFunc::FileThere(path)) {
        return std::nullopt;
    }
    const auto lines = platform::LoadTextLines(path);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<int32_t> values;
    // The explicit std::size_t gives std::min one type for both arguments, since the literal 4 is
    // an int.
    for (std::size_t k = 0; k < std::min<std::size_t>(lines->size(), 4); ++k) {
        values.push_back(MyFunc::StrInt((*lines)[k]));
    }
    return values;
}

void WritePlacement(const std::u16string& path, const std::vector<int32_t>& values) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const int32_t value : values) {
        platform::AppendUtf8(MyFunc::IntStr(value), bytes);
        bytes += "\r\n";
    }
    if (!platform::ReplaceFileBytes(path, bytes) && MyFunc::FileThere(path)) {
        MyFunc::FileRemove(path);
    }
}
