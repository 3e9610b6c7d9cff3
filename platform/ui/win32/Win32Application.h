// The Win32 backend of the user interface: real windows, the system clipboard and a message
// loop. windows.h is included only by the platform layer's Win32 sources (platform/win32/ and
// this folder), by the program entry shell/main.cpp and by this backend's tests; never by a
// header that the rest of the shell, helpers/ or exchange/ include, since its macro RGB would
// rename a field of TJGdata.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Application.h"

namespace platform::ui::win32 {

class Win32Application final : public Application {
  public:
    Win32Application();
    ~Win32Application() override;

    // Registers the window classes of the form and of panels.
    void Initialize() override;
    void SetMainFormOnTaskBar(bool onTaskBar) override { onTaskBar_ = onTaskBar; }
    // The title names the application; with the main form on the taskbar no window shows it.
    void SetTitle(std::u16string_view title) override { title_ = title; }
    std::u16string Title() const override { return title_; }
    // Shows the main form, then dispatches messages until its window is destroyed. Enter,
    // Esc, Tab and the accelerator letters are handled as in a dialog box.
    void Run(Form& mainForm) override;
    std::u16string ExeName() const override;
    Clipboard& GetClipboard() override;

    // Throws std::runtime_error when a window cannot be created.
    std::unique_ptr<FormWindow> CreateFormWindow(const FormDesc& desc, FormEvents& events) override;
    std::unique_ptr<Panel> CreatePanel(Container& parent, const PanelDesc& desc) override;
    std::unique_ptr<Label> CreateLabel(Container& parent, const LabelDesc& desc) override;
    std::unique_ptr<Memo> CreateMemo(Container& parent, const MemoDesc& desc) override;
    std::unique_ptr<Button> CreateButton(Container& parent, const ButtonDesc& desc) override;

  private:
    class SystemClipboard;

    bool onTaskBar_{};
    std::u16string title_;
    std::unique_ptr<SystemClipboard> clipboard_;
};

}  // namespace platform::ui::win32
