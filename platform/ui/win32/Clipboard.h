// The system clipboard's text.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace platform::ui::win32 {

// True when the clipboard offers text (CF_UNICODETEXT, which Windows also makes of CF_TEXT).
bool ClipboardHasText();

// The clipboard's text as CF_UNICODETEXT, up to its terminating NUL; nothing when it holds no
// text or cannot be opened. Another program, Wine's bridge to the X clipboard among them, may
// hold the clipboard for a moment, so opening it is retried for up to a second.
std::optional<std::u16string> ReadClipboardText(HWND owner);

}  // namespace platform::ui::win32
