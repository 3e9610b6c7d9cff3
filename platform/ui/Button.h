// A push button.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace platform::ui {

struct ButtonDesc {
    Rect bounds;
    std::u16string caption;  // "&" marks the accelerator letter
    bool isDefault{};        // the Enter key presses it
    bool isCancel{};         // the Esc key presses it
};

class Button : public Control {
  public:
    std::function<void()> OnClick;

    // Raises OnClick, as a press of the button does. An exception of the handler ends the
    // handler and goes no further: the window and its message loop carry on.
    void Click();
};

}  // namespace platform::ui
