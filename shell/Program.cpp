#include "shell/Program.h"

#include "shell/Unit1.h"

void RunK316(platform::ui::Application& app) {
    app.Initialize();
    app.SetMainFormOnTaskBar(true);
    app.SetTitle(u"kzzz - ");
    TForm1 Form1(app);
    app.Run(Form1);
}
