// The script's own folder: the only files a script reads (k316.readText) and writes
// (k316.writeText) are plain names in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace k316js {

// A name of a file in the script's folder: no folder part, no drive, not "." or "..".
bool PlainName(const std::u16string& name);

// The file that name is in folder, with every symbolic link followed, when it lies in that
// folder itself: a link to a file beside the script is as good as the file, a link that leads
// anywhere else (out of the folder, to a device) or to nothing names nothing a script may
// reach. A name that names nothing yet is a new file of the folder when mayBeNew. Nothing
// otherwise.
std::optional<std::filesystem::path> InFolder(const std::u16string& folder,
                                              const std::u16string& name, bool mayBeNew = false);

}  // namespace k316js
