// A record and its rows in the members table, compiled at configure time in three forms
// (K316_PROBE): 0, a row per member in declared order, must compile; 1, a member without its row,
// and 2, the rows out of order, must not.
#include <cstdint>

#include "exchange/Members.h"

struct TProbe {
    int32_t a{};
    double b{};
#if K316_PROBE == 1
    double added{};
#endif
};

template <>
struct DazIvuve::TMembers<TProbe> {
    static constexpr std::string_view name = "TProbe";
#if K316_PROBE == 2
    static constexpr auto rows = RecordRows(Member("b", &TProbe::b), Member("a", &TProbe::a));
#else
    static constexpr auto rows = RecordRows(Member("a", &TProbe::a), Member("b", &TProbe::b));
#endif
};

int Probe() {
    const TProbe probe;
    int n = 0;
    DazIvuve::ForEachMember(probe, [&](std::string_view, const auto&) { ++n; });
    return n;
}
