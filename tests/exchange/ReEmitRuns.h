// Running the re-emitting runs in tests: their eight overrides as one value, and an Esc key
// that a test holds down.
#pragma once

#include <cstdint>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"

namespace k316test {

// The arguments a1 to a8 of S_EntAll and S_EntAllp, in their order.
struct Overrides {
    int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};
// Every entity in its own attributes.
inline constexpr Overrides kOwn{-1, -1, -1, -1, -1, -1, -1, 0};

inline void RunEntAll(DazIvuve::TJGdata& jg, const Overrides& o) {
    jg.S_EntAll(o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8);
}
inline void RunEntAllp(DazIvuve::TJGdata& jg, const Overrides& o) {
    jg.S_EntAllp(o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8);
}

// Holds the Esc key down from the given poll on (1 = the first; 0 = never) and counts the
// polls, until it goes out of scope.
class EscKey {
  public:
    explicit EscKey(int downFromPoll = 0) {
        MyFunc::SetEscPressedProbe([this, downFromPoll] {
            ++polls_;
            return downFromPoll > 0 && polls_ >= downFromPoll;
        });
    }
    ~EscKey() { MyFunc::SetEscPressedProbe({}); }
    EscKey(const EscKey&) = delete;
    EscKey& operator=(const EscKey&) = delete;
    int polls() const { return polls_; }

  private:
    int polls_ = 0;
};

}  // namespace k316test
