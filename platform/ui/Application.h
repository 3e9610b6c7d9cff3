// The application object: start-up, the message loop, the executable's path, the clipboard,
// and the factory of windows and controls of one backend (win32/ for the product, fake/ for
// tests).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

class Application {
  public:
    virtual ~Application() = default;

    virtual void Initialize() = 0;
    // Gives the main form its own button on the taskbar. Takes effect for forms created
    // afterwards.
    virtual void SetMainFormOnTaskBar(bool onTaskBar) = 0;
    virtual void SetTitle(std::u16string_view title) = 0;
    virtual std::u16string Title() const = 0;
    // Shows mainForm (see Form::Show) and runs the message loop until the main form has
    // closed.
    virtual void Run(Form& mainForm) = 0;
    // The full path of the running executable.
    virtual std::u16string ExeName() const = 0;
    virtual Clipboard& GetClipboard() = 0;

    // Windows and controls. A container is a FormWindow or a Panel of this application;
    // controls take the tab order in which they are created.
    virtual std::unique_ptr<FormWindow> CreateFormWindow(const FormDesc& desc,
                                                         FormEvents& events) = 0;
    virtual std::unique_ptr<Panel> CreatePanel(Container& parent, const PanelDesc& desc) = 0;
    virtual std::unique_ptr<Label> CreateLabel(Container& parent, const LabelDesc& desc) = 0;
    virtual std::unique_ptr<Memo> CreateMemo(Container& parent, const MemoDesc& desc) = 0;
    virtual std::unique_ptr<Button> CreateButton(Container& parent, const ButtonDesc& desc) = 0;
};

}  // namespace platform::ui
