// A multi-line text box.
#pragma once

#include <string>

#include "platform/ui/Control.h"

namespace platform::ui {

struct MemoDesc {
    Align align{Align::None};
    bool horizontalScrollBar{};
    bool verticalScrollBar{};
    bool wordWrap{};
};

class Memo : public Control {
  public:
    // Empties the text box.
    virtual void Clear() = 0;
    // Inserts the clipboard's text at the caret, as the platform's text box pastes: how line
    // breaks of the clipboard text come out is the platform's. No text on the clipboard
    // inserts nothing; the clipboard is left as it was. May throw when memory runs out.
    virtual void PasteFromClipboard() = 0;
    // The whole text, exactly as the text box holds it.
    virtual std::u16string Text() const = 0;

    // Replaces the file at path with the whole text in UTF-8, preceded by EF BB BF, with no
    // line break added at the end, as platform::ReplaceFileBytes replaces it: whole, or, when that
    // fails, as it was or (after a write in place failed part way) empty; returns whether it
    // was written.
    bool SaveToFile(const std::u16string& path) const;
};

}  // namespace platform::ui
