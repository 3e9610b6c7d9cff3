// k316x's writers on a drawing of arbitrary bytes read from memory: dump's JSON must read back
// as the drawing, every member of the library's members table with its value (every text the
// same code units as the drawing's), and the picture must hold only
// characters that XML takes and only finite numbers.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "exchange/DazIvuve.h"
#include "exchange/Members.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TextCodec.h"
#include "tests/support/JsonTexts.h"
#include "tests/support/SvgChecks.h"
#include "tools/k316x/Dump.h"
#include "tools/picture/Svg.h"

namespace {

using Json = nlohmann::json;

// Decodes the JSON string from UTF-8 back to UTF-16 and compares code units. The expected text
// goes through AsTaken because CheckDump runs the dump through TakeLoneSurrogates before parsing
// it.
void CheckText(const Json& j, const std::u16string& text, const std::string& where) {
    FUZZ_CHECK(j.is_string(), where);
    const std::u16string read =
        platform::Decode(j.get<std::string>(), platform::TextEncoding::Utf8);
    FUZZ_CHECK(read == k316test::AsTaken(text), where);
}

// Limits a drawing's counter to the entries its list holds: -1 gives 0, and 7 with a size of 5
// gives 5. The sign is tested first, as a negative counter cast to size_t would become huge.
size_t Counted(int32_t counter, size_t size) {
    return counter <= 0 ? 0 : std::min(static_cast<size_t>(counter), size);
}

// j must be what the dump writes of value: the same number, the same text, a record member for
// member by the members table, a list entry for entry (the first count of them).
template <class T>
void CheckValue(const Json& j, const T& value, const std::string& where);

template <class List>
void CheckEntries(const Json& j, const List& list, size_t count, const std::string& where) {
    FUZZ_CHECK(j.is_array() && j.size() == count, where + ": " + std::to_string(count) +
                                                      " entries, the dump has " +
                                                      std::to_string(j.size()));
    for (size_t i = 0; i < count; ++i) {
        CheckValue(j[i], list[i], where + "[" + std::to_string(i) + "]");
    }
}

template <class T>
void CheckValue(const Json& j, const T& value, const std::string& where) {
    if constexpr (std::is_same_v<T, std::u16string>) {
        CheckText(j, value, where);
    } else if constexpr (std::is_same_v<T, bool>) {
        FUZZ_CHECK(j.is_boolean() && j.get<bool>() == value, where);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        FUZZ_CHECK(j.is_number_integer() && j.get<int64_t>() == value, where);
    } else if constexpr (std::is_same_v<T, double>) {
        // JSON has no NaN nor infinity: the dump writes null for them.
        FUZZ_CHECK(std::isfinite(value) ? j.is_number() && j.get<double>() == value : j.is_null(),
                   where);
    } else if constexpr (DazIvuve::HasMembers<T>) {
        FUZZ_CHECK(
            j.is_object() && j.size() == std::tuple_size_v<decltype(DazIvuve::TMembers<T>::rows)>,
            where + ": not the record's members");
        DazIvuve::ForEachMember(value, [&](std::string_view name, const auto& member) {
            CheckValue(j[std::string(name)], member, where + "." + std::string(name));
        });
    } else {
        CheckEntries(j, value, value.size(), where);
    }
}

void CheckDump(const DazIvuve::TJGdata& jg) {
    std::ostringstream out;
    k316x::WriteJson(out, jg, k316x::EntityKinds().set().reset(0));
    const Json j = Json::parse(k316test::TakeLoneSurrogates(out.str()), nullptr, false);
    FUZZ_CHECK(!j.is_discarded(), "the dump does not parse:\n" + out.str());
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([&](const auto& row) {
        const std::string name(row.name);
        const auto& value = jg.*row.member;
        if constexpr (requires { value.size(); } &&
                      !std::is_same_v<std::decay_t<decltype(value)>, std::u16string>) {
            const size_t count =
                row.counter == nullptr ? value.size() : Counted(jg.*row.counter, value.size());
            CheckEntries(j[name], value, count, name);
        } else {
            CheckValue(j[name], value, name);
        }
    });
}

void CheckSvg(const DazIvuve::TJGdata& jg, bool allLayers) {
    std::ostringstream out;
    picture::WriteSvg(out, jg, allLayers);
    const std::string fault = k316test::SvgFault(out.str());
    FUZZ_CHECK(fault.empty(), fault + "\n" + out.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DazIvuve::TJGdata jg;
    // The result is not tested: the writers run on whatever jg holds after the read.
    jg.OpenTempBytes(bytes);
    CheckDump(jg);
    CheckSvg(jg, true);
    CheckSvg(jg, false);
    return 0;
}
