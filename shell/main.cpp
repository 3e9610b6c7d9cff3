// The program entry of k316.exe: the start-up on the Win32 backend.
#include <windows.h>

#include "platform/ui/win32/Win32Application.h"
#include "shell/Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        platform::ui::win32::Win32Application app;
        RunK316(app);
    } catch (...) {
        // The host waits for the tool to end: no message box, just an exit code.
        return 1;
    }
    return 0;
}
