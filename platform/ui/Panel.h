// A panel: a plain coloured area that groups controls.
#pragma once

#include <cstdint>

#include "platform/ui/Control.h"

namespace platform::ui {

struct PanelDesc {
    Align align{Align::None};
    int32_t height{};  // used when aligned to the top or the bottom
    Colour colour{};
};

class Panel : public Control, public Container {};

}  // namespace platform::ui
