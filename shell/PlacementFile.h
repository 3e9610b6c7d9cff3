// The window placement file beside the executable: the form's left edge, top edge, width and
// height, one decimal number a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The numbers of the file's first four lines, through StrInt (a line that is no number gives
// 0), fewer when the file has fewer lines; nothing when no file exists or it cannot be read.
std::optional<std::vector<int32_t>> ReadPlacement(const std::u16string& path);

// Writes the values, one a line, in UTF-8 with its mark and CR LF after every line, replacing
// the file. When that fails, a file of that name is deleted.
void WritePlacement(const std::u16string& path, const std::vector<int32_t>& values);
