#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Click() {
    try {
        if (OnClick) {
            OnClick();
        }
    } catch (...) {
        // An exception must not cross the window's message handling; the window stays as the
        // handler left it.
    }
}

}  // namespace platform::ui
