// The system clipboard, as far as the tool reads it.
#pragma once

namespace platform::ui {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // True when the clipboard offers text in the plain-text format.
    virtual bool HasText() const = 0;
};

}  // namespace platform::ui
