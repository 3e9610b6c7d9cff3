/*
 * Turns calls on the application and its controls into log lines, and queued input into clicks and
 * closes. The controls that log hold a reference to the FakeApplication and go through its Record,
 * so one log shows the order across all of them, and the application must outlive them. Run takes
 * the queued input, Play maps each entry to a button's Click or the main window's Close, and a
 * closing window reports back through WindowDestroyed, which ends the loop. Record may throw, so
 * its place in a method decides what has already changed by then.
 */
#include "platform/ui/fake/FakeApplication.h"

#include <algorithm>
#include <stdexcept>

#include "platform/TextCodec.h"

namespace platform::ui::fake {

std::string Quoted(std::u16string_view text) {
    std::string quoted(1, '"');
    AppendUtf8(text, quoted);
    quoted += '"';
    return quoted;
}

namespace {

class FakeFormWindow final : public FormWindow {
  public:
    FakeFormWindow(FakeApplication& app, const FormDesc& desc, FormEvents& events)
        : app_(app), events_(events), bounds_{0, 0, desc.clientWidth, desc.clientHeight} {}

    Rect Bounds() const override { return bounds_; }

    void SetBounds(const Rect& bounds) override {
        // Recorded before the assignment, so a failure requested with FailOn leaves the old bounds
        // in place.
        app_.Record("bounds " + std::to_string(bounds.left) + " " + std::to_string(bounds.top) +
                    " " + std::to_string(bounds.width) + " " + std::to_string(bounds.height));
        bounds_ = bounds;
    }

    void Show() override { app_.Record("window shown"); }

    void Close() override {
        // A second Close is silent: it logs nothing and raises no event.
        if (destroyed_) {
            return;
        }
        app_.Record("close request");
        // The handler runs before the window is marked destroyed. If it throws, the window still
        // counts as open and the application has not ended.
        events_.CloseRequested();
        destroyed_ = true;
        app_.Record("window destroyed");
        app_.WindowDestroyed(*this);
    }

  private:
    FakeApplication& app_;
    FormEvents& events_;
    Rect bounds_;
    bool destroyed_{};
};

class FakePanel final : public Panel {};

class FakeLabel final : public Label {
  public:
    FakeLabel(FakeApplication& app, std::u16string caption)
        : app_(app), caption_(std::move(caption)) {}

    std::u16string Caption() const override { return caption_; }

    void SetCaption(std::u16string_view caption) override {
        app_.Record("label " + Quoted(caption));
        caption_ = caption;
    }

  private:
    FakeApplication& app_;
    std::u16string caption_;
};

class FakeMemo final : public Memo {
  public:
    explicit FakeMemo(FakeApplication& app) : app_(app) {}

    void Clear() override {
        app_.Record("memo clear");
        text_.clear();
    }

    // The fake keeps the clipboard text as it is: line breaks are not converted.
    void PasteFromClipboard() override {
        app_.Record("memo paste");
        // Pasted text goes at the end, since there is no caret or selection: "ab" followed by a
        // paste of "cd" gives "abcd". Without clipboard text only the log changes.
        if (app_.ClipboardText()) {
            text_ += *app_.ClipboardText();
        }
    }

    std::u16string Text() const override {
        app_.Record("memo text");
        return text_;
    }

  private:
    FakeApplication& app_;
    std::u16string text_;
};

class FakeButton final : public Button {
  public:
    explicit FakeButton(FakeApplication& app) : app_(app) {}
    // The application keeps a raw pointer to each button for key playback; removing it here keeps
    // Play from clicking a dead button.
    ~FakeButton() override { app_.Forget(*this); }

  private:
    FakeApplication& app_;
};

}  // namespace

class FakeApplication::FakeClipboard final : public Clipboard {
  public:
    explicit FakeClipboard(FakeApplication& app) : app_(app) {}

    bool HasText() const override {
        app_.Record("clipboard has text");
        // An empty string set by the test still counts as text; only nullopt does not.
        return app_.ClipboardText().has_value();
    }

  private:
    FakeApplication& app_;
};

FakeApplication::FakeApplication() : clipboard_(std::make_unique<FakeClipboard>(*this)) {}

FakeApplication::~FakeApplication() = default;

// Logs first and throws afterwards, so the failing operation is the last line in the log. failOn_
// stays set, so the same line throws again next time. The method is const, with a mutable log, so
// that const queries such as Text and ExeName can record too.
void FakeApplication::Record(std::string line) const {
    log_.push_back(line);
    if (failOn_ && *failOn_ == line) {
        throw std::runtime_error("fake failure: " + line);
    }
}

void FakeApplication::Forget(const Button& button) {
    std::erase_if(buttons_, [&](const ButtonEntry& e) { return e.button == &button; });
}

void FakeApplication::WindowDestroyed(const FormWindow& window) {
    // Windows other than the one given to Run may close without ending the application.
    if (&window == mainWindow_ && !terminated_) {
        terminated_ = true;
        Record("application ends");
    }
}

void FakeApplication::Initialize() {
    Record("initialize");
}

void FakeApplication::SetMainFormOnTaskBar(bool onTaskBar) {
    Record(std::string("main form on taskbar ") + (onTaskBar ? "yes" : "no"));
}

void FakeApplication::SetTitle(std::u16string_view title) {
    Record("title " + Quoted(title));
    title_ = title;
}

void FakeApplication::Run(Form& mainForm) {
    Record("run");
    // Set before Show, because WindowDestroyed recognises the main window by this pointer and Play
    // closes through it.
    mainWindow_ = &mainForm.Window();
    mainForm.Show();
    while (!terminated_ && !input_.empty()) {
        // A copy, since pop_front destroys the element that front refers to.
        const Input input = input_.front();
        input_.pop_front();
        Play(input);
    }
    Record("message loop ends");
}

void FakeApplication::Play(const Input& input) {
    if (input.kind == Input::Kind::CloseBox) {
        Record("close box");
        mainWindow_->Close();
        return;
    }
    const bool enter = input.key == Key::Enter;
    Record(enter ? "key Enter" : "key Esc");
    // With several matching buttons the one created first wins; with none the key is logged and
    // has no other effect.
    const auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const ButtonEntry& e) {
        return enter ? e.desc.isDefault : e.desc.isCancel;
    });
    if (it != buttons_.end()) {
        it->button->Click();
    }
}

std::u16string FakeApplication::ExeName() const {
    Record("exe name");
    return exeName_;
}

Clipboard& FakeApplication::GetClipboard() {
    return *clipboard_;
}

std::unique_ptr<FormWindow> FakeApplication::CreateFormWindow(const FormDesc& desc,
                                                              FormEvents& events) {
    Record("create form " + Quoted(desc.caption));
    return std::make_unique<FakeFormWindow>(*this, desc, events);
}

std::unique_ptr<Panel> FakeApplication::CreatePanel(Container&, const PanelDesc&) {
    Record("create panel");
    return std::make_unique<FakePanel>();
}

std::unique_ptr<Label> FakeApplication::CreateLabel(Container&, const LabelDesc& desc) {
    Record("create label " + Quoted(desc.caption));
    return std::make_unique<FakeLabel>(*this, desc.caption);
}

std::unique_ptr<Memo> FakeApplication::CreateMemo(Container&, const MemoDesc&) {
    Record("create memo");
    return std::make_unique<FakeMemo>(*this);
}

std::unique_ptr<Button> FakeApplication::CreateButton(Container&, const ButtonDesc& desc) {
    Record("create button " + Quoted(desc.caption));
    auto button = std::make_unique<FakeButton>(*this);
    // The entry keeps its own copy of the description, whose isDefault and isCancel flags Play
    // looks up later.
    buttons_.push_back(ButtonEntry{button.get(), desc});
    return button;
}

}  // namespace platform::ui::fake
