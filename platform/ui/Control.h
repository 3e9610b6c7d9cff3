// What every control of a form shares: where it sits in its parent and the colours it is
// painted with. Sizes are pixels; forms are not rescaled for the screen's pixel density.
#pragma once

#include <cstdint>

namespace platform::ui {

// Bounds of a control inside its parent, or of a form on the screen.
struct Rect {
    int32_t left{};
    int32_t top{};
    int32_t width{};
    int32_t height{};
    friend bool operator==(const Rect&, const Rect&) = default;
};

// How a control follows its parent's client area. Top and Bottom controls keep their height
// and span the parent's width, in creation order from the edge inwards; a Client control
// fills what is left; a None control keeps the bounds it was given.
enum class Align { None, Top, Bottom, Client };

enum class TextAlign { Left, Center };

// A colour as red, green and blue, 0..255 each.
struct Colour {
    uint8_t red{};
    uint8_t green{};
    uint8_t blue{};
    friend bool operator==(const Colour&, const Colour&) = default;
};

class Control {
  public:
    virtual ~Control() = default;
};

// A control that holds other controls: the client area of a form, or a panel. Controls take
// the tab order in which they are created.
class Container {
  public:
    virtual ~Container() = default;
};

}  // namespace platform::ui
