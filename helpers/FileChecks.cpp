// The file checks of the exchange library and the shell.
#include "helpers/MyFunc.h"

#include <string>

#include "platform/Files.h"

namespace MyFunc {

bool FileThere(const std::u16string& name) {
    return !name.empty() && platform::FileExists(name);
}

bool FileRemove(const std::u16string& name) {
    return !name.empty() && platform::RemoveFile(name);
}

}  // namespace MyFunc
