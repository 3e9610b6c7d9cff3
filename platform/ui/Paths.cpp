/*
 * Splits paths purely as text, without asking the file system; both functions share one rule for
 * where the last name starts.
 */
#include "platform/ui/Paths.h"

namespace platform::ui {

namespace {

#ifdef _WIN32
constexpr std::u16string_view kSeparators = u"\\/:";
#else
constexpr std::u16string_view kSeparators = u"/";
#endif

// Index just past the last separator: where the last name of path starts.
std::size_t NameStart(std::u16string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return last == std::u16string_view::npos ? 0 : last + 1;
}

}  // namespace

std::u16string FolderOf(std::u16string_view path) {
    return std::u16string(path.substr(0, NameStart(path)));
}

std::u16string WithExtension(std::u16string_view path, std::u16string_view extension) {
    const std::size_t nameStart = NameStart(path);
    std::size_t end = path.find_last_of(u'.');
    // A dot before the last name belongs to a folder: in "/a.b/c" the dot is at 2 and the name
    // starts at 5, so the extension goes at the end.
    if (end == std::u16string_view::npos || end < nameStart) {
        end = path.size();
    }
    std::u16string result(path.substr(0, end));
    result += extension;
    return result;
}

}  // namespace platform::ui
