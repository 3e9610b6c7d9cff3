// The tool's one window, Form1: it reads the host's exchange file and hands the clipboard
// text back to the host as the answer, closing itself as soon as it is shown. It remembers its
// position and size in a placement file beside the executable (the executable's name with
// ".dat").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "platform/ui/Application.h"
#include "shell/ReadAhead.h"

class TForm1 : public platform::ui::Form {
  public:
    // The host's exchange file, in the tool's folder.
    static constexpr std::u16string_view kExchangeFile = u"JWC_TEMP.TXT";

    // Builds the form and its controls from the form's description. FormShow takes the
    // exchange object from readAhead, and reads the exchange file itself only when nothing
    // was read ahead.
    TForm1(platform::ui::Application& app, ReadAhead& readAhead);
    ~TForm1() override;

    // Controls, in tab order.
    platform::ui::Panel* Panel1;
    platform::ui::Label* LabelM;
    platform::ui::Memo* Memo1;
    platform::ui::Panel* Panel2;
    platform::ui::Button* Button1;
    platform::ui::Button* Button2;

    // The whole run of the tool: restores the placement, reads the host's exchange file and
    // closes the form, so that FormClose hands the clipboard back before FormShow returns. The
    // form closes whatever fails on the way.
    void FormShow();
    // The hand-back: when OKflag is set, the clipboard text (or, when it holds nothing
    // visible, a comment line) is written over the exchange file; then JG is freed and the
    // placement saved.
    void FormClose();
    // OK: hand the clipboard back, then close.
    void Button1Click();
    // Cancel: close without writing any answer.
    void Button2Click();

  private:
    // Pastes the clipboard's text into Memo1 and returns what Memo1 then holds; empty when
    // nothing can be had of it.
    std::u16string ClipboardText();

    std::u16string AppPath;  // folder of the executable, ending in its separator
    std::u16string DatFile;  // the placement file
    bool OKflag{};           // closing hands the clipboard text back to the host
    ReadAhead& readAhead_;   // the exchange file, being read since the start

  public:
    std::unique_ptr<DazIvuve::TJGdata> JG;  // from FormShow until FormClose

    // Places the form at 50, 50 with the size 320 x 240, then takes left, top, width and
    // height from the first four lines of the placement file, when it exists and can be read
    // (a line that is no number gives 0; missing lines keep the defaults).
    void OpenDatFile();
    // Writes left, top, width and height to the placement file, one decimal number a line, in
    // UTF-8 with its mark and CR LF after every line. When that fails, a placement file of
    // that name is deleted.
    void SaveDatFile();
};
