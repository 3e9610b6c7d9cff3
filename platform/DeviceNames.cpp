#include "platform/internal/DeviceNames.h"

#include <array>

#include "platform/Files.h"

namespace platform::internal {

namespace {

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameLetters(std::u16string_view name, std::u16string_view upper) {
    if (name.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (Upper(name[i]) != upper[i]) {
            return false;
        }
    }
    return true;
}

bool IsPortDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
}

}  // namespace

bool IsReservedDeviceName(std::u16string_view path) {
    const std::size_t slash = path.find_last_of(u"\\/:");
    std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    // The system drops an extension and the blanks and dots before it, or at the end.
    name = name.substr(0, name.find(u'.'));
    while (!name.empty() && name.back() == u' ') {
        name.remove_suffix(1);
    }
    static constexpr std::array<std::u16string_view, 7> kNames = {
        u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$", u"CLOCK$"};
    for (const std::u16string_view reserved : kNames) {
        if (SameLetters(name, reserved)) {
            return true;
        }
    }
    return name.size() == 4 &&
           (SameLetters(name.substr(0, 3), u"COM") || SameLetters(name.substr(0, 3), u"LPT")) &&
           IsPortDigit(name[3]);
}

}  // namespace platform::internal

namespace platform {

bool IsDeviceName(std::u16string_view path) {
    return internal::IsReservedDeviceName(path);
}

}  // namespace platform
