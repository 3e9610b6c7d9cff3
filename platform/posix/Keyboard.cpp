#include "platform/Keyboard.h"

namespace platform {

// A POSIX build has no desktop whose keyboard a user could hold Esc on.
bool EscKeyDown() {
    return false;
}

}  // namespace platform
