// A label: one line of text that the user cannot edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace platform::ui {

struct LabelDesc {
    Align align{Align::None};
    int32_t height{};
    TextAlign alignment{TextAlign::Left};
    std::u16string caption;
};

class Label : public Control {
  public:
    virtual std::u16string Caption() const = 0;
    virtual void SetCaption(std::u16string_view caption) = 0;
};

}  // namespace platform::ui
