// The everyday answer in one call: every stored entity written back, its lines encoded
// straight into the bytes of the answer file instead of a string each in t_Mem.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/AnswerBlock.h"

namespace DazIvuve {

namespace {

template <class WriteAll>
bool SaveWritten(TJGdata& jg, const std::u16string& fn, const WriteAll& writeAll) {
    AnswerBlock block(jg.MojiCode);
    {
        const AnswerBlock::Writing writing(jg, block);
        writeAll();
    }
    return SaveAnswer(jg, fn, &block);
}

}  // namespace

bool TJGdata::SaveEntAll(const std::u16string& fn, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                         int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    return SaveWritten(*this, fn, [&] { S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8); });
}

bool TJGdata::SaveEntAllp(const std::u16string& fn, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    return SaveWritten(*this, fn, [&] { S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8); });
}

}  // namespace DazIvuve
