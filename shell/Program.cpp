#include "shell/Program.h"

#include <string>

#include "platform/ui/Paths.h"
#include "shell/ReadAhead.h"
#include "shell/Unit1.h"

void RunK316(platform::ui::Application& app) {
    // Started first: the read of a large drawing then overlaps the making of the window.
    ReadAhead readAhead(platform::ui::FolderOf(app.ExeName()) +
                        std::u16string(TForm1::kExchangeFile));
    app.Initialize();
    app.SetMainFormOnTaskBar(true);
    app.SetTitle(u"kzzz - ");
    TForm1 Form1(app, readAhead);
    app.Run(Form1);
}
