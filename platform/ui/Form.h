// A top-level window of the tool. Form is the base of the tool's own forms: it owns the
// backend's window and the form's controls, and raises the show and close events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

class Application;

struct FormDesc {
    std::u16string caption;
    int32_t clientWidth{};
    int32_t clientHeight{};
    Colour colour{};
    std::u16string fontName;
    int32_t fontHeight{};     // character height in pixels
    std::u16string iconName;  // resource name of the window's icon; "" for the system's
    // The border is single and fixed: the user cannot resize the window. The system menu is
    // always there; the minimise box only when asked for; no maximise box.
    bool minimiseBox{};
};

// What a backend's window reports to its form.
class FormEvents {
  public:
    // The user, or the form itself, asked the window to close. Called before the window is
    // destroyed and before the close request returns.
    virtual void CloseRequested() = 0;

  protected:
    ~FormEvents() = default;
};

// A backend's top-level window: the client area holds the form's first controls.
class FormWindow : public Container {
  public:
    // Outer rectangle of the window in screen pixels, frame and caption included.
    virtual Rect Bounds() const = 0;
    virtual void SetBounds(const Rect& bounds) = 0;
    // Makes the window visible and gives the first control in tab order the focus.
    virtual void Show() = 0;
    // Sends the window its close request: the window calls FormEvents::CloseRequested, then
    // destroys itself; when it is the application's main window the application ends.
    // Nothing happens once the window is destroyed.
    virtual void Close() = 0;
};

class Form : private FormEvents {
  public:
    Form(Application& app, const FormDesc& desc);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::function<void()> OnShow;
    std::function<void()> OnClose;

    // Placement: the outer window rectangle in screen pixels.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void SetLeft(int32_t left);
    void SetTop(int32_t top);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);

    // Raises OnShow, then makes the window visible unless OnShow closed the form. Only the
    // first call does anything. An exception of OnShow ends OnShow and goes no further: the
    // window then stays open, as it would had OnShow not closed it.
    void Show();
    // Asks the window to close: OnClose runs before Close returns (an exception of it ends
    // OnClose and goes no further), then the window is destroyed and, for the main form, the
    // application ends. Nothing happens once the form is closed.
    void Close();
    bool Closed() const { return closed_; }

    FormWindow& Window() { return *window_; }

  protected:
    Application& App() { return app_; }
    // Keeps a control of the form until the form is destroyed; returns it.
    template <class T>
    T* Own(std::unique_ptr<T> control) {
        T* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }

  private:
    void CloseRequested() override;

    Application& app_;
    bool shown_{};
    bool closed_{};
    // The window goes before the controls, so that no window message reaches a control that
    // has already been destroyed.
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<FormWindow> window_;
};

}  // namespace platform::ui
