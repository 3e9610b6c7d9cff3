// An in-memory backend for fast tests of the shell: no window, no real clipboard, no
// keyboard. It records every operation the tool performs on it, in order, as one line of text
// each (the log that tests compare), keeps the text of labels and memos, holds a clipboard
// text set by the test, and plays back keys that the test queues for the message loop.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Application.h"

namespace platform::ui::fake {

enum class Key { Enter, Escape };

class FakeApplication final : public Application {
  public:
    FakeApplication();
    ~FakeApplication() override;

    // What the tool did, one line per operation, in order.
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // Makes the operation that would log exactly this line throw std::runtime_error instead
    // (it is logged all the same), as a failing platform would.
    void FailOn(std::string logLine) { failOn_ = std::move(logLine); }

    void SetExeName(std::u16string exeName) { exeName_ = std::move(exeName); }
    // The clipboard's text; nothing for a clipboard without text.
    void SetClipboardText(std::optional<std::u16string> text) { clipboardText_ = std::move(text); }
    const std::optional<std::u16string>& ClipboardText() const { return clipboardText_; }

    // Input of the user, played back in order by the message loop until the main form has
    // closed. The message loop returns when no input is left.
    void QueueKey(Key key) { input_.push_back(Input{Input::Kind::Key, key}); }
    void QueueCloseBox() { input_.push_back(Input{Input::Kind::CloseBox, Key::Enter}); }
    bool Terminated() const { return terminated_; }

    // Application
    void Initialize() override;
    void SetMainFormOnTaskBar(bool onTaskBar) override;
    void SetTitle(std::u16string_view title) override;
    std::u16string Title() const override { return title_; }
    void Run(Form& mainForm) override;
    std::u16string ExeName() const override;
    Clipboard& GetClipboard() override;
    std::unique_ptr<FormWindow> CreateFormWindow(const FormDesc& desc, FormEvents& events) override;
    std::unique_ptr<Panel> CreatePanel(Container& parent, const PanelDesc& desc) override;
    std::unique_ptr<Label> CreateLabel(Container& parent, const LabelDesc& desc) override;
    std::unique_ptr<Memo> CreateMemo(Container& parent, const MemoDesc& desc) override;
    std::unique_ptr<Button> CreateButton(Container& parent, const ButtonDesc& desc) override;

    // For the fake's own controls.
    void Record(std::string line) const;
    void Forget(const Button& button);
    void WindowDestroyed(const FormWindow& window);

  private:
    struct Input {
        enum class Kind { Key, CloseBox } kind;
        Key key;
    };
    struct ButtonEntry {
        Button* button;
        ButtonDesc desc;
    };
    class FakeClipboard;

    void Play(const Input& input);

    mutable std::vector<std::string> log_;
    std::optional<std::string> failOn_;
    std::u16string exeName_;
    std::u16string title_;
    std::optional<std::u16string> clipboardText_;
    std::unique_ptr<FakeClipboard> clipboard_;
    std::deque<Input> input_;
    std::vector<ButtonEntry> buttons_;
    FormWindow* mainWindow_{};
    bool terminated_{};
};

// Log lines quote texts in UTF-8.
std::string Quoted(std::u16string_view text);

}  // namespace platform::ui::fake
