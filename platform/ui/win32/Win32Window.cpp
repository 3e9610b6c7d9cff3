/*
 * Binds C++ objects to window handles, lays out child controls and turns window messages into form
 * events and button clicks. Procedure finds the object through the window's user data and calls
 * its virtual Handle; a message passes from the form or panel class to the container and then to
 * DefWindowProcW. Panels pass their commands up to the form, which alone knows the buttons. The
 * handle becomes null when the window is destroyed, and the form's methods check for that because
 * the object can outlive its window.
 */
#include "platform/ui/win32/Win32Window.h"

#include <stdexcept>
#include <utility>

#include "platform/ui/win32/Win32Text.h"

namespace platform::ui::win32 {

namespace {

// Packs red into the lowest byte: red 1, green 2, blue 3 gives 0x00030201.
COLORREF ToColorRef(Colour c) {
    return RGB(c.red, c.green, c.blue);
}

}  // namespace

// ---- Win32Window ----------------------------------------------------------------------

Win32Window::~Win32Window() {
    if (hwnd_ != nullptr) {
        // The object goes first: the window must no longer reach it.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    }
}

void Win32Window::RegisterClasses() {
    // The static initialiser runs once per process, so both Initialize and CreateHwnd may call
    // this. The classes have no background brush; containers paint their own on WM_ERASEBKGND.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &Win32Window::Procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kFormClass;
        RegisterClassExW(&wc);
        wc.lpszClassName = kPanelClass;
        RegisterClassExW(&wc);
        return true;
    }();
    (void)registered;
}

void Win32Window::CreateHwnd(DWORD exStyle, const wchar_t* windowClass, const wchar_t* text,
                             DWORD style, int x, int y, int width, int height, HWND parent) {
    RegisterClasses();
    // Procedure stores hwnd_ on WM_NCCREATE, so that the messages sent while the window is
    // being created already reach this object.
    CreateWindowExW(exStyle, windowClass, text, style, x, y, width, height, parent, nullptr,
                    GetModuleHandleW(nullptr), this);
    // Tests the member rather than the return value. If creation fails after WM_NCCREATE,
    // WM_NCDESTROY has already set it back to null.
    if (hwnd_ == nullptr) {
        throw std::runtime_error("CreateWindowExW failed");
    }
}

LRESULT Win32Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, and others after the
    // object has detached itself; both get the default handling.
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    const LRESULT result = self->Handle(message, wParam, lParam);
    // This is the last message a window receives. Cutting the link on both sides here, after
    // Handle has run, lets Handle still use hwnd_ for it.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

// ---- Win32Container -------------------------------------------------------------------

Win32Container::Win32Container(Colour colour)
    : colour_(ToColorRef(colour)), brush_(CreateSolidBrush(colour_)) {}

Win32Container::~Win32Container() {
    DeleteObject(brush_);
}

HFONT Win32Container::Font() {
    return OwnerForm().FontHandle();
}

void Win32Container::Adopt(HWND child, Align align, int32_t height) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    // Unaligned children keep the bounds they were created with and are not tracked. Aligned ones
    // are placed at once, so they may be created with zero width.
    if (align != Align::None) {
        children_.push_back(Child{child, align, height});
        LayOut();
    }
}

// Top children stack downwards, bottom ones upwards, and client children get what is left;
// separate passes make that independent of the order in which the kinds were adopted. In a 400 by
// 300 client area, a top child of 30 and a bottom child of 40 land at y 0 and 260, leaving y 30
// and height 230. At height 50 the remainder is 10 - 30 = -20, which place turns into 0.
void Win32Container::LayOut() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const int width = client.right;
    int top = 0;
    int bottom = client.bottom;
    auto place = [](HWND hwnd, int x, int y, int w, int h) {
        SetWindowPos(hwnd, nullptr, x, y, w, h < 0 ? 0 : h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (const Child& c : children_) {
        if (c.align == Align::Top) {
            place(c.hwnd, 0, top, width, c.height);
            top += c.height;
        }
    }
    for (const Child& c : children_) {
        if (c.align == Align::Bottom) {
            bottom -= c.height;
            place(c.hwnd, 0, bottom, width, c.height);
        }
    }
    for (const Child& c : children_) {
        if (c.align == Align::Client) {
            place(c.hwnd, 0, top, width, bottom - top);
        }
    }
}

LRESULT Win32Container::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            LayOut();
            return 0;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(Hwnd(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush_);
            return 1;
        }
        // The background colour applies behind the text and the returned brush to the rest of the
        // control. The brush stays owned by the container.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, colour_);
            return reinterpret_cast<LRESULT>(brush_);
        }
        case WM_COMMAND:
            // A control notifies its direct parent, but buttons are registered with the form. The
            // test keeps the form from sending the message to itself without end.
            if (&OwnerForm() != this) {
                return SendMessageW(OwnerForm().Hwnd(), message, wParam, lParam);
            }
            break;
        // Only panels get here, since the form handles its own WM_CLOSE first.
        case WM_CLOSE:
            // A multi-line edit control that is driven like a dialog's asks its parent to
            // close when Esc is pressed in it; for the form that is its Esc key, not the end
            // of the panel.
            SendMessageW(OwnerForm().Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return 0;
        default:
            break;
    }
    return Win32Window::Handle(message, wParam, lParam);
}

// ---- Win32FormWindow ------------------------------------------------------------------

Win32FormWindow::Win32FormWindow(const FormDesc& desc, FormEvents& events, bool onTaskBar)
    : Win32Container(desc.colour), events_(events) {
    // A negative height asks for the character height rather than the cell height. The font is
    // made before the window and any child, because Adopt hands it to each control.
    font_ = CreateFontW(-desc.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, Wide(desc.fontName).c_str());
    const DWORD style =
        WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (desc.minimiseBox ? WS_MINIMIZEBOX : 0);
    const DWORD exStyle = WS_EX_CONTROLPARENT | (onTaskBar ? WS_EX_APPWINDOW : 0);
    // The description gives the client size, while CreateWindowExW wants the outer one. With
    // 8-pixel side borders a client width of 400 becomes left -8 and right 408, so 416.
    RECT outer{0, 0, desc.clientWidth, desc.clientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    CreateHwnd(exStyle, kFormClass, Wide(desc.caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
               outer.right - outer.left, outer.bottom - outer.top, nullptr);
    if (!desc.iconName.empty()) {
        const std::wstring name = Wide(desc.iconName);
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        for (const auto& [which, metric] :
             {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
            const int size = GetSystemMetrics(metric);
            // Shared icons belong to the system and are not destroyed here. If an icon cannot be
            // loaded, the window keeps its default one.
            HANDLE icon = LoadImageW(instance, name.c_str(), IMAGE_ICON, size, size, LR_SHARED);
            if (icon != nullptr) {
                SendMessageW(Hwnd(), WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
            }
        }
    }
    // Fills last_, so that Bounds has an answer even after the window has gone.
    Bounds();
}

Win32FormWindow::~Win32FormWindow() {
    // Destroying directly skips WM_CLOSE, so CloseRequested is not raised. The child windows go
    // too, before the font they use is deleted.
    if (Hwnd() != nullptr) {
        DestroyWindow(Hwnd());
    }
    DeleteObject(font_);
}

Rect Win32FormWindow::Bounds() const {
    if (Hwnd() == nullptr) {
        return last_;
    }
    RECT r{};
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    // A minimised window's rectangle is its icon's, far off the screen; the place to remember
    // is the one it is restored to.
    if (IsIconic(Hwnd()) && GetWindowPlacement(Hwnd(), &placement)) {
        r = placement.rcNormalPosition;
    } else if (!GetWindowRect(Hwnd(), &r)) {
        return last_;
    }
    last_ = Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    return last_;
}

void Win32FormWindow::SetBounds(const Rect& bounds) {
    if (Hwnd() != nullptr) {
        SetWindowPos(Hwnd(), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Bounds();
}

void Win32FormWindow::Show() {
    if (Hwnd() == nullptr) {
        return;
    }
    ShowWindow(Hwnd(), SW_SHOWNORMAL);
    UpdateWindow(Hwnd());
    // Focusing a button here also makes it the default, through BN_SETFOCUS.
    if (HWND first = GetNextDlgTabItem(Hwnd(), nullptr, FALSE)) {
        SetFocus(first);
    }
}

void Win32FormWindow::Close() {
    if (Hwnd() != nullptr) {
        SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
    }
}

void Win32FormWindow::AddButton(int id, HWND hwnd, Button& button, bool isDefault) {
    buttons_[id] = ButtonEntry{hwnd, &button};
    if (isDefault) {
        // formDefaultId_ is the button to return to, while defaultId_ follows the focus.
        formDefaultId_ = id;
        defaultId_ = id;
    }
}

// Moves the default look and the Enter key to another button. With OK (1) as the form's default,
// focusing Cancel (2) makes 2 the default, and moving on to the memo brings back 1. An id without
// a button only changes defaultId_.
void Win32FormWindow::MakeDefault(int id) {
    if (id == defaultId_) {
        return;
    }
    const auto old = buttons_.find(defaultId_);
    if (old != buttons_.end()) {
        SendMessageW(old->second.hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    const auto now = buttons_.find(id);
    if (now != buttons_.end()) {
        SendMessageW(now->second.hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    defaultId_ = id;
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // The event comes first, while the window and its controls still exist and can be
            // read. Bounds then saves the final position before the window is destroyed.
            events_.CloseRequested();
            Bounds();
            DestroyWindow(Hwnd());
            return 0;
        case WM_DESTROY:
            if (main_) {
                PostQuitMessage(0);
            }
            return 0;
        // The dialog handling in the message loop asks this on Enter to learn which button to
        // press.
        case DM_GETDEFID:
            return defaultId_ != 0 ? MAKELRESULT(defaultId_, DC_HASDEFID) : 0;
        case WM_COMMAND: {
            // The low word holds the control id and the high word the notification code. Enter and
            // Esc arrive the same way as a click, with BN_CLICKED as the code.
            const auto it = buttons_.find(LOWORD(wParam));
            if (it == buttons_.end()) {
                break;
            }
            switch (HIWORD(wParam)) {
                case BN_CLICKED:
                    it->second.button->Click();
                    break;
                case BN_SETFOCUS:
                    MakeDefault(it->first);
                    break;
                case BN_KILLFOCUS:
                    MakeDefault(formDefaultId_);
                    break;
                default:
                    break;
            }
            return 0;
        }
        default:
            break;
    }
    return Win32Container::Handle(message, wParam, lParam);
}

// ---- Win32Panel -----------------------------------------------------------------------

Win32Panel::Win32Panel(Win32Container& parent, const PanelDesc& desc)
    : Win32Container(desc.colour), form_(parent.OwnerForm()) {
    // Created without a width; the parent's Adopt places it. A nested panel takes form_ from its
    // parent, so it reaches the same form.
    CreateHwnd(WS_EX_CONTROLPARENT, kPanelClass, L"",
               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, desc.height,
               parent.Hwnd());
    parent.Adopt(Hwnd(), desc.align, desc.height);
}

}  // namespace platform::ui::win32
