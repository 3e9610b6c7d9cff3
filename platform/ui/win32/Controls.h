// Label, memo and button of the Win32 backend. The windows belong to their form: destroying
// the form's window destroys them; the objects never destroy a window themselves.
#pragma once

#include <windows.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/win32/Win32Window.h"

namespace platform::ui::win32 {

class Win32Label final : public Label {
  public:
    Win32Label(Win32Container& parent, const LabelDesc& desc);
    std::u16string Caption() const override;
    void SetCaption(std::u16string_view caption) override;

  private:
    HWND hwnd_;
};

// A multi-line EDIT control without a text limit.
class Win32Memo final : public Memo {
  public:
    Win32Memo(Win32Container& parent, const MemoDesc& desc);
    void Clear() override;
    void PasteFromClipboard() override;
    std::u16string Text() const override;

  private:
    HWND hwnd_;
};

class Win32Button final : public Button {
  public:
    Win32Button(Win32Container& parent, const ButtonDesc& desc);
};

}  // namespace platform::ui::win32
