#include "exchange/model/AllOrNothing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "exchange/model/AnswerBlock.h"

namespace DazIvuve {

AllOrNothing::AllOrNothing(TJGdata& jg)
    : jg_(jg),
      working_(static_cast<const TJGworking&>(jg)),
      passedOn_(jg.passOnMemoryFailure_),
      lines_(jg.t_MemN),
      length_(jg.t_Mem.size()),
      capacity_(jg.t_Mem.capacity()),
      blockBytes_(AnswerBlock::Of(jg) != nullptr ? AnswerBlock::Of(jg)->bytes().size() : 0),
      blockLines_(AnswerBlock::Of(jg) != nullptr ? AnswerBlock::Of(jg)->lines() : 0) {
    jg.passOnMemoryFailure_ = true;
}

AllOrNothing::~AllOrNothing() {
    jg_.passOnMemoryFailure_ = passedOn_;
    if (done_) {
        return;
    }
    // The lines written since the run began let their memory go; the buffer's length and
    // counter become what they were.
    std::vector<std::u16string>& mem = jg_.t_Mem;
    const size_t from = static_cast<size_t>(std::max(lines_, 0));
    const size_t to = std::min(static_cast<size_t>(std::max(jg_.t_MemN, 0)), mem.size());
    for (size_t k = from; k < to; ++k) {
        std::u16string().swap(mem[k]);
    }
    if (mem.size() > length_) {
        mem.resize(length_);
    }
    if (mem.capacity() > capacity_) {
        // Room the run made ahead goes as well. The standard library gives up quietly when the
        // smaller copy cannot be had.
        mem.shrink_to_fit();
    }
    jg_.t_MemN = lines_;
    if (AnswerBlock* const block = AnswerBlock::Of(jg_)) {
        block->TakeBack(blockBytes_, blockLines_);
    }
    // Moved, not copied: nothing here may need memory.
    static_cast<TJGworking&>(jg_) = std::move(working_);
}

}  // namespace DazIvuve
