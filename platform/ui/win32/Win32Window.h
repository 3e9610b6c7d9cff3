// The windows of our own classes: the form's top-level window and panels. Each keeps the
// controls that it holds, lays out the aligned ones when its size changes, paints its
// background and passes button clicks to the form's window.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

namespace platform::ui::win32 {

class Win32FormWindow;

// A window of one of our classes; its window procedure reaches the object through the
// window's user data.
class Win32Window {
  public:
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    HWND Hwnd() const { return hwnd_; }

    static void RegisterClasses();
    static constexpr const wchar_t* kFormClass = L"k316.Form";
    static constexpr const wchar_t* kPanelClass = L"k316.Panel";

  protected:
    Win32Window() = default;
    // Creates the window with this object behind it; throws std::runtime_error on failure.
    void CreateHwnd(DWORD exStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                    int x, int y, int width, int height, HWND parent);
    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_{};
};

// A window that holds controls.
class Win32Container : public Win32Window {
  public:
    ~Win32Container() override;

    virtual Win32FormWindow& OwnerForm() = 0;
    HFONT Font();
    // Places child by align inside this window from now on.
    void Adopt(HWND child, Align align, int32_t height);

  protected:
    explicit Win32Container(Colour colour);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Child {
        HWND hwnd;
        Align align;
        int32_t height;
    };

    void LayOut();

    COLORREF colour_;
    HBRUSH brush_;
    std::vector<Child> children_;
};

class Win32FormWindow final : public platform::ui::FormWindow, public Win32Container {
  public:
    Win32FormWindow(const FormDesc& desc, FormEvents& events, bool onTaskBar);
    ~Win32FormWindow() override;

    Rect Bounds() const override;
    void SetBounds(const Rect& bounds) override;
    void Show() override;
    void Close() override;

    Win32FormWindow& OwnerForm() override { return *this; }
    HFONT FontHandle() const { return font_; }
    // Its destruction ends the message loop.
    void MakeMain() { main_ = true; }
    // A control id for a new child; the default and the cancel button get the ids that the
    // dialog keys send.
    int NewControlId() { return nextId_++; }
    void AddButton(int id, HWND hwnd, Button& button, bool isDefault);

  protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    FormEvents& events_;
    HFONT font_{};
    mutable Rect last_{};
    bool main_{};
    int nextId_{100};
    // As in a dialog box, a focused button is the one that Enter presses; otherwise the
    // form's default button is.
    void MakeDefault(int id);

    struct ButtonEntry {
        HWND hwnd;
        Button* button;
    };
    int formDefaultId_{};
    int defaultId_{};
    std::map<int, ButtonEntry> buttons_;
};

class Win32Panel final : public Panel, public Win32Container {
  public:
    Win32Panel(Win32Container& parent, const PanelDesc& desc);

    Win32FormWindow& OwnerForm() override { return form_; }

  private:
    Win32FormWindow& form_;
};

}  // namespace platform::ui::win32
