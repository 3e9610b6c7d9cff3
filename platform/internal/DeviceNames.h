// The names under which Windows opens a device instead of a file, in any folder.
#pragma once

#include <string_view>

namespace platform::internal {

// True when the last name of path is one of Windows' reserved device names: CON, PRN, AUX,
// NUL, COM0 to COM9, LPT0 to LPT9 (the digits ¹ ² ³ too), CONIN$, CONOUT$, CLOCK$, in any case,
// with or without an extension and trailing blanks or dots ("aux.txt", "Com1 .js"). Opening
// such a name opens the device (a serial port can wait for ever), whatever the folder.
bool IsReservedDeviceName(std::u16string_view path);

}  // namespace platform::internal
