// The keyboard's present state.
#pragma once

namespace platform {

// True when the Esc key is held down at this moment. Always false where no desktop exists.
bool EscKeyDown();

}  // namespace platform
