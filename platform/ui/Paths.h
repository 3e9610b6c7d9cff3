// File names as the shell builds them from the executable's path. Separators are the
// platform's: "\", "/" and the drive's ":" on Windows, "/" elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// The folder part of path, ending in its separator; "" when path holds no separator.
std::u16string FolderOf(std::u16string_view path);

// path with the extension of its last name replaced by extension (which starts with its
// "."); a name without extension gets extension appended.
std::u16string WithExtension(std::u16string_view path, std::u16string_view extension);

}  // namespace platform::ui
