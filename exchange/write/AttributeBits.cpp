// The per-entity attribute flags "z1" to "z5": they belong to the one entity line that follows
// them, so they are written on every call and tracked nowhere.
#include <array>
#include <new>
#include <span>
#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"

namespace DazIvuve {

void TJGdata::S_Attr(int32_t att) {
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) try {
    // Most entities carry no flag: nothing to build.
    if (!(at1 || at2 || at3 || at4 || at5)) {
        return;
    }
    // The flags go out together or not at all.
    std::array<std::u16string, 5> lines;
    size_t count = 0;
    if (at1) {
        lines[count++] = u"z1";
    }
    if (at2) {
        lines[count++] = u"z2";
    }
    if (at3) {
        lines[count++] = u"z3";
    }
    if (at4 && !at5) {
        lines[count++] = u"z4";
    }
    if (at5) {
        lines[count++] = u"z5";
    }
    AppendLines(*this, std::span(lines.data(), count));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

}  // namespace DazIvuve
