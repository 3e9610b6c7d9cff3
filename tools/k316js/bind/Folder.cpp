/*
 * Confines names to one folder in two steps: PlainName judges the text alone, and InFolder, which
 * does not repeat that test, compares resolved paths.
 */
#include "tools/k316js/bind/Folder.h"

#include <system_error>

namespace k316js {

bool PlainName(const std::u16string& name) {
    return !name.empty() && name != u"." && name != u".." &&
           name.find_first_of(u"/\\:", 0, 3) == std::u16string::npos &&
           name.find(u'\0') == std::u16string::npos;
}

std::optional<std::filesystem::path> InFolder(const std::u16string& folder,
                                              const std::u16string& name, bool mayBeNew) {
    std::error_code error;
    const std::filesystem::path home =
        std::filesystem::canonical(std::filesystem::path(folder.empty() ? u"." : folder), error);
    if (error) {
        return std::nullopt;
    }
    // folder is prepended as it stands, so unless empty it has to end in a separator.
    const std::filesystem::path named(folder + name);
    // symlink_status does not follow a link, so a dangling one is no new file and fails in
    // canonical below.
    if (mayBeNew && std::filesystem::symlink_status(named, error).type() ==
                        std::filesystem::file_type::not_found) {
        return home / std::filesystem::path(name);
    }
    const std::filesystem::path file = std::filesystem::canonical(named, error);
    if (error || file.parent_path() != home) {
        return std::nullopt;
    }
    return file;
}

}  // namespace k316js
