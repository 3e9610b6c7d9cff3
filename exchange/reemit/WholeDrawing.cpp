// The answer that hands the whole drawing back, into t_Mem or straight into the answer file.
#include <utility>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

namespace {

// The value of an override of S_EntAll and S_EntAllp that keeps each entity's own.
constexpr int32_t kKeep = -1;

}  // namespace

void TJGdata::S_Drawing() {
    S_Init();
    S_EntAllp(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
}

bool TJGdata::SaveDrawing(const std::u16string& fn) {
    S_Init();
    return SaveEntAllp(fn, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
}

TJGworking TJGdata::Working() const {
    return *this;
}

void TJGdata::SetWorking(TJGworking working) {
    static_cast<TJGworking&>(*this) = std::move(working);
}

}  // namespace DazIvuve
