// The Win32 backend as the user meets it: Form1's real window, its controls and their places,
// the dialog keys, the close event and the memo's capacity. Needs a display: the end-to-end
// driver runs it under Wine inside its Xvfb.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/win32/Win32Application.h"
#include "platform/ui/win32/Win32Window.h"
#include "shell/Unit1.h"

namespace {

namespace ui = platform::ui;

HWND FormHwnd(TForm1& form) {
    // The cast to a reference throws std::bad_cast for a window of another backend, so no null
    // handle gets through here.
    return dynamic_cast<ui::win32::Win32FormWindow&>(form.Window()).Hwnd();
}

std::wstring ClassOf(HWND hwnd) {
    // Zeroed first, so a failed call gives an empty string; a class name over 63 characters is
    // cut.
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

std::wstring TextOf(HWND hwnd) {
    // The length leaves out the terminator, so the buffer gets one more; the count GetWindowTextW
    // returns leaves it out too, and the resize cuts it off. "LabelM" gives 6, a buffer of 7 and a
    // text of 6.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Every descendant of root, in the order of the window tree.
std::vector<HWND> Descendants(HWND root) {
    std::vector<HWND> all;
    // EnumChildWindows goes down into grandchildren as well, which is needed because the controls
    // sit on panels. The callback must be a plain function, so the lambda captures nothing and
    // gets the vector through the LPARAM; returning TRUE keeps the enumeration going.
    EnumChildWindows(
        root,
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

HWND Find(HWND root, const std::wstring& windowClass, const std::wstring& text) {
    for (HWND hwnd : Descendants(root)) {
        // Window class names ignore case, so "Edit" matches L"EDIT"; the text must match exactly.
        // The first match in tree order wins.
        if (_wcsicmp(ClassOf(hwnd).c_str(), windowClass.c_str()) == 0 && TextOf(hwnd) == text) {
            return hwnd;
        }
    }
    return nullptr;
}

// The bounds of a child in its parent's client area.
ui::Rect PlaceOf(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    // A null source window means screen coordinates, and the RECT is passed as two points. The
    // result holds a width and a height, not a right and a bottom edge: a child from x 100 to 230
    // gives left 100, width 130.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return ui::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Form1 without its run: the show event does nothing and the buttons only count their
// clicks, so the window stays until the test closes it.
class Form1Window : public ::testing::Test {
  protected:
    Form1Window() {
        app.Initialize();
        app.SetMainFormOnTaskBar(true);
        form = std::make_unique<TForm1>(app, readAhead);
        // The constructor has wired the handlers to FormShow and FormClose; they are replaced
        // before the form is shown, so no test reads the exchange file, writes an answer or saves
        // a placement.
        form->OnShow = nullptr;
        form->OnClose = [this] {
            ++closeEvents;
            // Read here because the memo's window is gone once the close is over.
            memoAtClose = form->Memo1->Text();
        };
        form->Button1->OnClick = [this] {
            ++okClicks;
            form->Close();
        };
        form->Button2->OnClick = [this] {
            ++cancelClicks;
            form->Close();
        };
        hwnd = FormHwnd(*form);
        // The memo is found by its empty text, so this search must come before anything fills it.
        memo = Find(hwnd, L"EDIT", L"");
        button1 = Find(hwnd, L"BUTTON", L"ＯＫ (&Y)");
        button2 = Find(hwnd, L"BUTTON", L"キャンセル (&N)");
        label = Find(hwnd, L"STATIC", L"LabelM");
    }

    // Shows the form; once the message loop runs, target takes the focus and gets the key,
    // then the form is closed, should the key not have closed it. Timer messages come only
    // when no other message waits, so the close comes after everything the key set off.
    void RunWithKey(HWND target, UINT message, WPARAM key) {
        // Set before the loop starts, since Press reads it from the timer.
        press = KeyPress{target, message, key};
        form->OnShow = [this] { SetTimer(hwnd, 1, 10, &Form1Window::Press); };
        app.Run(*form);
    }

    struct KeyPress {
        HWND target;
        UINT message;
        WPARAM key;
    };
    // Static because a timer procedure is a plain function and has no way to reach the fixture
    // object.
    static inline KeyPress press{};

    static void CALLBACK Press(HWND hwnd, UINT, UINT_PTR id, DWORD) {
        // A window timer repeats until it is killed; without this the key would be posted again
        // and again.
        KillTimer(hwnd, id);
        SetFocus(press.target);
        // Posted rather than sent, so the key passes through the message loop as a typed one does;
        // SendMessageW would hand it straight to the window procedure.
        PostMessageW(press.target, press.message, press.key, 0);
        SetTimer(hwnd, 2, 100, &Form1Window::CloseLater);
    }

    // A window's timers die with it, so this does not run when the key has already closed the
    // form.
    static void CALLBACK CloseLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
        KillTimer(hwnd, id);
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }

    // Members are destroyed in reverse order: the form goes before readAhead and app, to which it
    // holds references.
    ui::win32::Win32Application app;
    ReadAhead readAhead{u""};  // no file: the show event that would take it is replaced
    std::unique_ptr<TForm1> form;
    HWND hwnd{};
    HWND memo{};
    HWND button1{};
    HWND button2{};
    HWND label{};
    int closeEvents{};
    int okClicks{};
    int cancelClicks{};
    std::u16string memoAtClose;
};

TEST_F(Form1Window, CaptionBorderAndClientArea) {
    EXPECT_EQ(TextOf(hwnd), L"k316 - クリップボードから座標ファイル");
    RECT client{};
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, 353);
    EXPECT_EQ(client.bottom, 138);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    // Compared with the whole mask, because WS_CAPTION is itself two bits and a test for non-zero
    // would pass with only one of them.
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0) << "the form's own icon";
}

TEST_F(Form1Window, ControlsInTheirPlaces) {
    // Stops the test here if a control was not found, as the lines below need valid handles.
    ASSERT_TRUE(memo && button1 && button2 && label);
    const HWND panel1 = GetParent(memo);
    const HWND panel2 = GetParent(button1);
    EXPECT_EQ(GetParent(label), panel1);
    EXPECT_EQ(GetParent(button2), panel2);
    EXPECT_EQ(GetParent(panel1), hwnd);
    EXPECT_EQ(GetParent(panel2), hwnd);

    // The heights follow from the 138 of the client area: Panel2 takes 41 at the bottom, which
    // leaves 97 for Panel1; the label takes 16 of those, which leaves 81 for the memo.
    EXPECT_EQ(PlaceOf(panel2), (ui::Rect{0, 97, 353, 41}));
    EXPECT_EQ(PlaceOf(panel1), (ui::Rect{0, 0, 353, 97}));
    EXPECT_EQ(PlaceOf(button1), (ui::Rect{4, 4, 85, 35}));
    EXPECT_EQ(PlaceOf(button2), (ui::Rect{100, 4, 130, 35}));
    EXPECT_EQ(PlaceOf(label), (ui::Rect{0, 81, 353, 16}));
    EXPECT_EQ(PlaceOf(memo), (ui::Rect{0, 0, 353, 81}));

    // The low four bits of a button's style are its type, a number rather than flags, hence the
    // mask and the equality.
    EXPECT_EQ(GetWindowLongPtrW(button1, GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongPtrW(button2, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
    EXPECT_NE(GetWindowLongPtrW(label, GWL_STYLE) & SS_CENTER, 0);
    const LONG_PTR memoStyle = GetWindowLongPtrW(memo, GWL_STYLE);
    const LONG_PTR wanted = ES_MULTILINE | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL;
    EXPECT_EQ(memoStyle & wanted, wanted) << "multi-line, both scroll bars, no word wrap";
}

TEST_F(Form1Window, ThePlacementFollowsTheFormWhenItIsResized) {
    form->SetLeft(50);
    form->SetTop(60);
    form->SetWidth(320);
    form->SetHeight(240);
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ((ui::Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}),
              (ui::Rect{50, 60, 320, 240}));
    EXPECT_EQ((ui::Rect{form->Left(), form->Top(), form->Width(), form->Height()}),
              (ui::Rect{50, 60, 320, 240}));
    RECT client{};
    GetClientRect(hwnd, &client);
    // The 320 x 240 set above include caption and border, so the panel's expected place is worked
    // out from the client area as measured.
    EXPECT_EQ(PlaceOf(GetParent(button1)), (ui::Rect{0, client.bottom - 41, client.right, 41}));
}

TEST_F(Form1Window, AMinimisedFormKeepsItsNormalPlacement) {
    form->SetLeft(70);
    form->SetTop(80);
    form->SetWidth(330);
    form->SetHeight(250);
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(IsIconic(hwnd));
    // Windows moves a minimised window away from its normal place, so its current rectangle would
    // be wrong here. SaveDatFile writes these same four values.
    EXPECT_EQ((ui::Rect{form->Left(), form->Top(), form->Width(), form->Height()}),
              (ui::Rect{70, 80, 330, 250}));
}

// Windows keeps a top-level window at least as large as its caption needs, so a placement
// line read as 0 gives the system's smallest window, not 0.
TEST_F(Form1Window, TheSystemKeepsAMinimumSize) {
    form->SetWidth(0);
    form->SetHeight(0);
    // The smallest size depends on the system, so it is only recorded in the test report, and the
    // checks ask for no more than above zero.
    RecordProperty("smallest",
                   std::to_string(form->Width()) + "x" + std::to_string(form->Height()));
    EXPECT_GT(form->Width(), 0);
    EXPECT_GT(form->Height(), 0);
}

TEST_F(Form1Window, ColoursAndFont) {
    const HWND panel1 = GetParent(memo);
    const HDC dc = GetDC(label);
    // A static control sends this message to its parent to get its background brush; the test
    // sends it in the label's place and looks at the brush that comes back.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        panel1, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    ReleaseDC(label, dc);
    LOGBRUSH lb{};
    ASSERT_NE(GetObjectW(brush, sizeof(lb), &lb), 0);
    EXPECT_EQ(lb.lbColor, RGB(192, 220, 192)) << "money green";

    const auto font = reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    ASSERT_NE(GetObjectW(font, sizeof(lf), &lf), 0);
    // A negative height means the height of the characters, a positive one that of the whole cell;
    // the form's fontHeight of 13 therefore arrives as -13.
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
}

TEST_F(Form1Window, TabOrderRunsFromTheMemoToTheButtons) {
    // A null start asks for the first tab stop; the last check shows that the order wraps round
    // from Button2 to the memo.
    EXPECT_EQ(GetNextDlgTabItem(hwnd, nullptr, FALSE), memo);
    EXPECT_EQ(GetNextDlgTabItem(hwnd, memo, FALSE), button1);
    EXPECT_EQ(GetNextDlgTabItem(hwnd, button1, FALSE), button2);
    EXPECT_EQ(GetNextDlgTabItem(hwnd, button2, FALSE), memo);
}

TEST_F(Form1Window, TheCloseEventRunsBeforeTheCloseRequestReturns) {
    form->OnClose = [this] {
        ++closeEvents;
        EXPECT_TRUE(IsWindow(hwnd)) << "the window still exists during the close event";
    };
    form->Close();
    EXPECT_EQ(closeEvents, 1);
    EXPECT_FALSE(IsWindow(hwnd));
    // Closing a form that is already closed must not raise the event again, so the count stays at
    // 1.
    form->Close();
    EXPECT_EQ(closeEvents, 1);
}

struct KeyCase {
    const char* name;
    bool onMemo;  // the key goes to the memo, otherwise to Button2
    UINT message;
    WPARAM key;
    // Expected clicks on Button1, and below on Button2.
    int ok;
    int cancel;
    std::u16string memo;  // the memo's text when the form closes
};

// GoogleTest finds this by its name and prints the case with it, instead of the bytes of the
// struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Form1Keys : public Form1Window, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Form1Keys, PressTheirButton) {
    const KeyCase& c = GetParam();
    RunWithKey(c.onMemo ? memo : button2, c.message, c.key);
    EXPECT_EQ(okClicks, c.ok);
    EXPECT_EQ(cancelClicks, c.cancel);
    // Exactly one close, whether the key caused it or CloseLater had to.
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(memoAtClose, c.memo);
    EXPECT_FALSE(IsWindow(hwnd));
}

// Enter in the memo presses neither button, so CloseLater ends that run, with the line break in
// the memo. Enter on Button2 counts as cancel although Button1 is the default button. Alt with a
// letter arrives as WM_SYSCHAR and picks the button whose caption has that letter after the &.
const KeyCase kKeyCases[] = {
    {"EscInTheMemo", true, WM_KEYDOWN, VK_ESCAPE, 0, 1, u""},
    {"EscOnAButton", false, WM_KEYDOWN, VK_ESCAPE, 0, 1, u""},
    {"EnterInTheMemoBreaksTheLine", true, WM_KEYDOWN, VK_RETURN, 0, 0, u"\r\n"},
    {"EnterOnAFocusedButtonPressesIt", false, WM_KEYDOWN, VK_RETURN, 0, 1, u""},
    {"AltY", true, WM_SYSCHAR, 'y', 1, 0, u""},
    {"AltN", true, WM_SYSCHAR, 'n', 0, 1, u""},
};

// Names each test after its case instead of its index; GoogleTest wants these names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Form1Keys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

void PutOnClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard takes movable global memory, with room here for the terminator that
    // CF_UNICODETEXT needs.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = L'\0';
    GlobalUnlock(block);
    // Once this succeeds the system owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

TEST_F(Form1Window, TheMemoTakesMegabytesFromTheClipboard) {
    std::wstring text;
    for (int i = 0; text.size() < 3'000'000; ++i) {
        text += std::to_wstring(i) + L" 0.5 線 " + std::wstring(40, L'x') + L"\r\n";
    }
    PutOnClipboard(text);
    EXPECT_TRUE(app.GetClipboard().HasText());
    form->Memo1->PasteFromClipboard();
    // wchar_t has 16 bits on Windows, so copying character by character keeps the UTF-16 text as
    // it is.
    EXPECT_EQ(form->Memo1->Text(), std::u16string(text.begin(), text.end()));
    form->Memo1->Clear();
    EXPECT_EQ(form->Memo1->Text(), u"");
}

// What Windows programs put on the clipboard reaches the answer as the edit control keeps it.
TEST_F(Form1Window, LineBreaksAsTheEditControlKeepsThem) {
    // A lone LF, a lone CR and a CR LF pair: all three must come back unchanged.
    PutOnClipboard(L"a\nb\rc\r\nd");
    form->Memo1->PasteFromClipboard();
    const std::u16string kept = form->Memo1->Text();
    std::string shown;
    for (char16_t ch : kept) {
        // Spells out the breaks so that they can be read in the report; the cast to char is enough
        // because the other characters are ASCII.
        shown += ch == u'\r' ? "\\r" : ch == u'\n' ? "\\n" : std::string(1, static_cast<char>(ch));
    }
    RecordProperty("kept", shown);
    EXPECT_EQ(kept, u"a\nb\rc\r\nd") << shown;
}

}  // namespace
