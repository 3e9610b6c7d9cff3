#include <windows.h>

#include "platform/Keyboard.h"

namespace platform {

// The high bit of the asynchronous state is the key's state now, not a press that is over.
bool EscKeyDown() {
    return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace platform
