// The folder of the running tool, where the host writes its exchange file.
#include "helpers/MyFunc.h"

#include "platform/Executable.h"

namespace MyFunc {

std::u16string ExeFolder() {
    return platform::ExecutableFolder();
}

}  // namespace MyFunc
