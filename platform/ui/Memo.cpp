/*
 * Gathers the mark and the encoded text in one buffer, so a single replacement writes both.
 */
#include "platform/ui/Memo.h"

#include <string>

#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace platform::ui {

bool Memo::SaveToFile(const std::u16string& path) const {
    std::string bytes = "\xEF\xBB\xBF";
    AppendUtf8(Text(), bytes);
    return ReplaceFileBytes(path, bytes);
}

}  // namespace platform::ui
