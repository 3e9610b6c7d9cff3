// UTF-16 text between the portable code (char16_t) and the Win32 API (wchar_t, also 16 bits
// on Windows).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::ui::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

// The whole text of a window (a caption, or the text of an edit control).
std::u16string WindowText(HWND hwnd);

}  // namespace platform::ui::win32
