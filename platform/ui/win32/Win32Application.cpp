/*
 * Connects the portable interfaces to the Win32 window classes and runs the thread's message loop.
 * The factory methods downcast the parent they are given, so a container of another backend ends
 * in std::bad_cast. Run ties the loop to one form: MakeMain lets the destruction of that window
 * post the quit message that GetMessageW then reports.
 */
#include "platform/ui/win32/Win32Application.h"

#include <windows.h>

#include <string>

#include "platform/Executable.h"
#include "platform/ui/win32/Clipboard.h"
#include "platform/ui/win32/Controls.h"
#include "platform/ui/win32/Win32Text.h"
#include "platform/ui/win32/Win32Window.h"

namespace platform::ui::win32 {

class Win32Application::SystemClipboard final : public Clipboard {
  public:
    bool HasText() const override { return ClipboardHasText(); }
};

Win32Application::Win32Application() : clipboard_(std::make_unique<SystemClipboard>()) {}

Win32Application::~Win32Application() = default;

void Win32Application::Initialize() {
    Win32Window::RegisterClasses();
}

void Win32Application::Run(Form& mainForm) {
    auto& window = dynamic_cast<Win32FormWindow&>(mainForm.Window());
    // Must precede the loop: a form that is not marked as main posts no quit message when it is
    // destroyed.
    window.MakeMain();
    mainForm.Show();
    MSG msg{};
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; the comparison ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageW dispatches the messages it handles itself, hence the continue. The
        // handle is null once the form's window has gone, while messages may still be waiting.
        if (window.Hwnd() != nullptr && IsDialogMessageW(window.Hwnd(), &msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::u16string Win32Application::ExeName() const {
    return ExecutablePath();
}

Clipboard& Win32Application::GetClipboard() {
    return *clipboard_;
}

std::unique_ptr<FormWindow> Win32Application::CreateFormWindow(const FormDesc& desc,
                                                               FormEvents& events) {
    // The taskbar choice is read here, so it affects only forms created after
    // SetMainFormOnTaskBar.
    return std::make_unique<Win32FormWindow>(desc, events, onTaskBar_);
}

std::unique_ptr<Panel> Win32Application::CreatePanel(Container& parent, const PanelDesc& desc) {
    return std::make_unique<Win32Panel>(dynamic_cast<Win32Container&>(parent), desc);
}

std::unique_ptr<Label> Win32Application::CreateLabel(Container& parent, const LabelDesc& desc) {
    return std::make_unique<Win32Label>(dynamic_cast<Win32Container&>(parent), desc);
}

std::unique_ptr<Memo> Win32Application::CreateMemo(Container& parent, const MemoDesc& desc) {
    return std::make_unique<Win32Memo>(dynamic_cast<Win32Container&>(parent), desc);
}

std::unique_ptr<Button> Win32Application::CreateButton(Container& parent, const ButtonDesc& desc) {
    return std::make_unique<Win32Button>(dynamic_cast<Win32Container&>(parent), desc);
}

}  // namespace platform::ui::win32
