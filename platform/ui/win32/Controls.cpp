// Label, memo and button over the system's STATIC, EDIT and BUTTON controls.
#include "platform/ui/win32/Controls.h"

#include <stdexcept>

#include "platform/ui/win32/Clipboard.h"
#include "platform/ui/win32/Win32Text.h"

namespace platform::ui::win32 {

namespace {

HWND CreateChild(Win32Container& parent, const wchar_t* windowClass, std::u16string_view text,
                 DWORD style, DWORD exStyle, const Rect& bounds, int id) {
    HWND hwnd = CreateWindowExW(
        exStyle, windowClass, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left,
        bounds.top, bounds.width, bounds.height, parent.Hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        throw std::runtime_error("CreateWindowExW failed");
    }
    return hwnd;
}

}  // namespace

Win32Label::Win32Label(Win32Container& parent, const LabelDesc& desc) {
    const DWORD style = desc.alignment == TextAlign::Center ? SS_CENTER : SS_LEFT;
    hwnd_ = CreateChild(parent, L"STATIC", desc.caption, style, 0, Rect{0, 0, 0, desc.height},
                        parent.OwnerForm().NewControlId());
    parent.Adopt(hwnd_, desc.align, desc.height);
}

std::u16string Win32Label::Caption() const {
    return WindowText(hwnd_);
}

void Win32Label::SetCaption(std::u16string_view caption) {
    SetWindowTextW(hwnd_, Wide(caption).c_str());
}

Win32Memo::Win32Memo(Win32Container& parent, const MemoDesc& desc) {
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
    if (!desc.wordWrap) {
        style |= ES_AUTOHSCROLL;
    }
    if (desc.horizontalScrollBar) {
        style |= WS_HSCROLL;
    }
    if (desc.verticalScrollBar) {
        style |= WS_VSCROLL;
    }
    hwnd_ = CreateChild(parent, L"EDIT", u"", style, WS_EX_CLIENTEDGE, Rect{},
                        parent.OwnerForm().NewControlId());
    // A multi-line edit control holds about 32K characters unless told otherwise; the
    // clipboard may hold megabytes, and all of it must go back to the host.
    SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
    parent.Adopt(hwnd_, desc.align, 0);
}

void Win32Memo::Clear() {
    SetWindowTextW(hwnd_, L"");
}

void Win32Memo::PasteFromClipboard() {
    // What the edit control's own WM_PASTE does, replacing the selection with the clipboard
    // text, but with a patient open of the clipboard and without keeping an undo copy.
    const std::optional<std::u16string> text = ReadClipboardText(hwnd_);
    if (text) {
        SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text->c_str()));
    }
}

std::u16string Win32Memo::Text() const {
    return WindowText(hwnd_);
}

Win32Button::Win32Button(Win32Container& parent, const ButtonDesc& desc) {
    Win32FormWindow& form = parent.OwnerForm();
    const int id = desc.isCancel ? IDCANCEL : desc.isDefault ? IDOK : form.NewControlId();
    // BS_NOTIFY: the form learns when a button takes the focus and becomes the default.
    const DWORD style =
        WS_TABSTOP | BS_NOTIFY | (desc.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND hwnd = CreateChild(parent, L"BUTTON", desc.caption, style, 0, desc.bounds, id);
    form.AddButton(id, hwnd, *this, desc.isDefault);
    parent.Adopt(hwnd, Align::None, 0);
}

}  // namespace platform::ui::win32
