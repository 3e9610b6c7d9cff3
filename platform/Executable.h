// Where the running program is.
#pragma once

#include <string>

namespace platform {

// The full path of the running executable; "" when the system does not tell.
std::u16string ExecutablePath();

// Its folder, ending in its separator ("\" or "/" on Windows, "/" elsewhere); "" when the
// system does not tell.
std::u16string ExecutableFolder();

}  // namespace platform
