/*
 * Reads a window's text by asking for its length, then copying; the copied count, not the
 * announced length, sets the size of the result.
 */
#include "platform/ui/win32/Win32Text.h"

namespace platform::ui::win32 {

std::u16string WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return Utf16(text);
}

}  // namespace platform::ui::win32
