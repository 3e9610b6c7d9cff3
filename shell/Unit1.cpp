#include "shell/Unit1.h"

#include <string>
#include <string_view>

#include "helpers/MyFunc.h"
#include "platform/ui/Paths.h"
#include "shell/PlacementFile.h"

namespace ui = platform::ui;

namespace {

constexpr std::u16string_view kNoClipboardData = u"クリップボード内にデータがありません。";
constexpr ui::Colour kMoneyGreen{192, 220, 192};
constexpr ui::Rect kDefaultPlacement{50, 50, 320, 240};

ui::FormDesc Form1Desc() {
    ui::FormDesc d;
    d.caption = u"k316 - クリップボードから座標ファイル";
    d.clientWidth = 353;
    d.clientHeight = 138;
    d.colour = kMoneyGreen;
    d.fontName = u"Tahoma";
    d.fontHeight = 13;
    d.iconName = u"MAINICON";
    d.minimiseBox = true;
    return d;
}

}  // namespace

TForm1::TForm1(ui::Application& app, ReadAhead& readAhead)
    : ui::Form(app, Form1Desc()), readAhead_(readAhead) {
    ui::Application& a = App();
    Panel1 = Own(a.CreatePanel(Window(), {ui::Align::Client, 0, kMoneyGreen}));
    LabelM = Own(a.CreateLabel(*Panel1, {ui::Align::Bottom, 16, ui::TextAlign::Center, u"LabelM"}));
    Memo1 = Own(a.CreateMemo(*Panel1, {ui::Align::Client, true, true, false}));
    Panel2 = Own(a.CreatePanel(Window(), {ui::Align::Bottom, 41, kMoneyGreen}));
    Button1 = Own(a.CreateButton(*Panel2, {{4, 4, 85, 35}, u"ＯＫ (&Y)", true, false}));
    Button2 = Own(a.CreateButton(*Panel2, {{100, 4, 130, 35}, u"キャンセル (&N)", false, true}));

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
    // The host waits for the tool: whatever fails on the way (the platform, the placement, no
    // memory for the drawing), the form closes, and FormClose hands the answer back.
    OKflag = true;
    try {
        const std::u16string exeName = App().ExeName();
        AppPath = ui::FolderOf(exeName);
        DatFile = ui::WithExtension(exeName, u".dat");
        OpenDatFile();
        LabelM->SetCaption(u"");
        const std::u16string exchangeFile = AppPath + std::u16string(kExchangeFile);
        JG = readAhead_.Take(exchangeFile);
        if (!JG) {
            JG = std::make_unique<DazIvuve::TJGdata>();
            ReadForAnswer(*JG, exchangeFile, DazIvuve::TReadThreads::One);
        }
        JG->S_Init();
    } catch (...) {
        // FormClose writes the answer that a host file which cannot be read gives.
    }
    Close();
}

void TForm1::FormClose() {
    // Without the tool's folder, the first thing FormShow finds, there is no place for an answer.
    if (OKflag && !AppPath.empty()) {
        readAhead_.Finish();
        const std::u16string exchangeFile = AppPath + std::u16string(kExchangeFile);
        const std::u16string text = ClipboardText();
        if (MyFunc::StripBlanks(text).empty()) {
            // FormShow may have stopped before JG was made; the answer is then the one a
            // host file that cannot be read gives.
            if (!JG) {
                JG = std::make_unique<DazIvuve::TJGdata>();
            }
            JG->S_Comment(kNoClipboardData);
            JG->SaveTempFile(exchangeFile);
        } else {
            // A save that cannot begin leaves the host's file as it was; one that fails part way
            // in place leaves it empty, never a part of the text.
            Memo1->SaveToFile(exchangeFile);
        }
        Memo1->Clear();
    }
    JG.reset();
    SaveDatFile();
}

std::u16string TForm1::ClipboardText() {
    try {
        Memo1->Clear();
        if (App().GetClipboard().HasText()) {
            Memo1->PasteFromClipboard();
        }
    } catch (...) {
        // A clipboard that cannot be read counts as one without text: the answer is made of
        // what reached the memo.
    }
    try {
        return Memo1->Text();
    } catch (...) {
        // A memo that fails, or a text that finds no memory, counts as no text: the host gets
        // the comment answer rather than its own drawing back.
        return {};
    }
}

void TForm1::Button1Click() {
    OKflag = true;
    Close();
}

void TForm1::Button2Click() {
    OKflag = false;
    Close();
}

void TForm1::OpenDatFile() {
    SetLeft(kDefaultPlacement.left);
    SetTop(kDefaultPlacement.top);
    SetWidth(kDefaultPlacement.width);
    SetHeight(kDefaultPlacement.height);
    const auto values = ReadPlacement(DatFile);
    if (!values) {
        return;
    }
    const std::size_t count = values->size();
    if (count > 0) {
        SetLeft((*values)[0]);
    }
    if (count > 1) {
        SetTop((*values)[1]);
    }
    if (count > 2) {
        SetWidth((*values)[2]);
    }
    if (count > 3) {
        SetHeight((*values)[3]);
    }
}

void TForm1::SaveDatFile() {
    WritePlacement(DatFile, {Left(), Top(), Width(), Height()});
}
