#include "exchange/AllOrNothing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace DazIvuve {

AllOrNothing::AllOrNothing(TJGdata& jg)
    : jg_(jg),
      tracking_(TrackingOf(jg)),
      passedOn_(jg.passOnMemoryFailure_),
      lines_(jg.t_MemN),
      length_(jg.t_Mem.size()),
      capacity_(jg.t_Mem.capacity()) {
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
    Restore(jg_, tracking_);
}

AllOrNothing::Tracking AllOrNothing::TrackingOf(const TJGdata& jg) {
    return {{jg.w_FlgLGrp, jg.w_FlgLay, jg.w_FlgCol, jg.w_FlgLtp, jg.w_FlgWid, jg.w_FlgMjs,
             jg.w_FlgMbs, jg.w_FlgFont, jg.w_FlgPCol, jg.w_FlgSCol},
            jg.w_LGrp,
            jg.w_Lay,
            jg.w_Col,
            jg.w_Ltp,
            jg.w_Wid,
            jg.w_Mjs,
            jg.w_MjsW,
            jg.w_MjsH,
            jg.w_MjsD,
            jg.w_MjsC,
            jg.w_Mbs,
            jg.w_Font,
            jg.w_PtCol,
            jg.w_SlCol};
}

void AllOrNothing::Restore(TJGdata& jg, Tracking& t) {
    jg.w_FlgLGrp = t.flags[0];
    jg.w_FlgLay = t.flags[1];
    jg.w_FlgCol = t.flags[2];
    jg.w_FlgLtp = t.flags[3];
    jg.w_FlgWid = t.flags[4];
    jg.w_FlgMjs = t.flags[5];
    jg.w_FlgMbs = t.flags[6];
    jg.w_FlgFont = t.flags[7];
    jg.w_FlgPCol = t.flags[8];
    jg.w_FlgSCol = t.flags[9];
    jg.w_LGrp = t.lgrp;
    jg.w_Lay = t.lay;
    jg.w_Col = t.col;
    jg.w_Ltp = t.ltp;
    jg.w_Wid = t.wid;
    jg.w_Mjs = t.mjs;
    jg.w_MjsW = t.mjsW;
    jg.w_MjsH = t.mjsH;
    jg.w_MjsD = t.mjsD;
    jg.w_MjsC = t.mjsC;
    jg.w_Mbs = t.mbs;
    // Swapped, not copied: nothing here may need memory.
    jg.w_Font.swap(t.font);
    jg.w_PtCol = t.ptCol;
    jg.w_SlCol = t.slCol;
}

}  // namespace DazIvuve
