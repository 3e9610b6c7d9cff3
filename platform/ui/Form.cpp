#include "platform/ui/Form.h"

#include "platform/ui/Application.h"

namespace platform::ui {

Form::Form(Application& app, const FormDesc& desc)
    : app_(app), window_(app.CreateFormWindow(desc, *this)) {}

Form::~Form() = default;

int32_t Form::Left() const {
    return window_->Bounds().left;
}
int32_t Form::Top() const {
    return window_->Bounds().top;
}
int32_t Form::Width() const {
    return window_->Bounds().width;
}
int32_t Form::Height() const {
    return window_->Bounds().height;
}

void Form::SetLeft(int32_t left) {
    Rect bounds = window_->Bounds();
    bounds.left = left;
    window_->SetBounds(bounds);
}

void Form::SetTop(int32_t top) {
    Rect bounds = window_->Bounds();
    bounds.top = top;
    window_->SetBounds(bounds);
}

void Form::SetWidth(int32_t width) {
    Rect bounds = window_->Bounds();
    bounds.width = width;
    window_->SetBounds(bounds);
}

void Form::SetHeight(int32_t height) {
    Rect bounds = window_->Bounds();
    bounds.height = height;
    window_->SetBounds(bounds);
}

void Form::Show() {
    if (shown_ || closed_) {
        return;
    }
    shown_ = true;
    try {
        if (OnShow) {
            OnShow();
        }
    } catch (...) {
        // The tool shows no error: a show handler that fails leaves the window open, so the
        // user can still decide with its buttons.
    }
    if (!closed_) {
        window_->Show();
    }
}

void Form::Close() {
    if (!closed_) {
        window_->Close();
    }
}

void Form::CloseRequested() {
    if (closed_) {
        return;
    }
    closed_ = true;
    try {
        if (OnClose) {
            OnClose();
        }
    } catch (...) {
        // An exception must not cross the window's message handling; the window closes all
        // the same, as the close request asked.
    }
}

}  // namespace platform::ui
