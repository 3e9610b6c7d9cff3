/*
 * Reads text from the system clipboard by opening it with retries, copying the characters out and
 * closing it again. The copy is made while the clipboard is open, because the data handle belongs
 * to the clipboard and must be neither freed nor used after closing.
 */
#include "platform/ui/win32/Clipboard.h"

#include <cwchar>

namespace platform::ui::win32 {

namespace {

constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMs = 20;

// Fifty attempts with a 20 ms sleep after each failure give 50 * 20 = 1000 ms of waiting before
// giving up.
bool OpenClipboardPatiently(HWND owner) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Sleep(kOpenRetryMs);
    }
    return false;
}

}  // namespace

bool ClipboardHasText() {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
}

std::optional<std::u16string> ReadClipboardText(HWND owner) {
    if (!OpenClipboardPatiently(owner)) {
        return std::nullopt;
    }
    std::optional<std::u16string> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The terminating NUL is the owner's promise; the block's size bounds the text
            // when the promise is broken.
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            const std::size_t length = wcsnlen(chars, capacity);
            text.emplace(chars, chars + length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace platform::ui::win32
