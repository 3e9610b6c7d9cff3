// k316x's writers on a drawing of arbitrary bytes read from memory: dump's JSON must read back
// with every text the same code units as the drawing's, and the picture must hold only
// characters that XML takes and only finite numbers.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TextCodec.h"
#include "tests/support/JsonTexts.h"
#include "tests/support/SvgChecks.h"
#include "tools/k316x/Dump.h"
#include "tools/k316x/Svg.h"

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

// The array must hold exactly count elements before any is indexed. count must not exceed the
// list's size, since list[i] has no check of its own; each failure is labelled like "LayName[3]".
template <class List, class Text>
void CheckTexts(const Json& j, const List& list, size_t count, Text text, const char* name) {
    FUZZ_CHECK(j.is_array() && j.size() == count, name);
    for (size_t i = 0; i < count; ++i) {
        text(j[i], list[i], std::string(name) + "[" + std::to_string(i) + "]");
    }
}

// Limits a drawing's counter to the entries its list holds: -1 gives 0, and 7 with a size of 5
// gives 5. The sign is tested first, as a negative counter cast to size_t would become huge.
size_t Counted(int32_t counter, size_t size) {
    return counter <= 0 ? 0 : std::min(static_cast<size_t>(counter), size);
}

void CheckDump(const DazIvuve::TJGdata& jg) {
    std::ostringstream out;
    k316x::WriteJson(out, jg, k316x::EntityKinds().set().reset(0));
    // With exceptions off, a syntax error gives a discarded value, so the check below can print
    // the whole dump.
    const Json j = Json::parse(k316test::TakeLoneSurrogates(out.str()), nullptr, false);
    FUZZ_CHECK(!j.is_discarded(), "the dump does not parse:\n" + out.str());
    CheckText(j["ZumenFile"], jg.ZumenFile, "ZumenFile");
    CheckText(j["CurFont"], jg.CurFont, "CurFont");
    const auto plain = [](const Json& e, const std::u16string& t, const std::string& w) {
        CheckText(e, t, w);
    };
    CheckTexts(j["LGrpName"], jg.LGrpName, jg.LGrpName.size(), plain, "LGrpName");
    CheckTexts(j["LayName"], jg.LayName, jg.LayName.size(), plain, "LayName");
    CheckTexts(j["t_Mem"], jg.t_Mem, Counted(jg.t_MemN, jg.t_Mem.size()), plain, "t_Mem");
    const auto text = [](const Json& e, const DazIvuve::TJwwEntText& t, const std::string& w) {
        CheckText(e["fo"], t.fo, w + ".fo");
        CheckText(e["st"], t.st, w + ".st");
    };
    CheckTexts(j["EntText"], jg.EntText, Counted(jg.EntTextN, jg.EntText.size()), text,
               "EntText");
    // A dimension's txt is itself a text entity, so the lambda above checks it, under names like
    // "EntDim[0].txt.st".
    CheckTexts(
        j["EntDim"], jg.EntDim, Counted(jg.EntDimN, jg.EntDim.size()),
        [&](const Json& e, const DazIvuve::TJwwEntDim& d, const std::string& w) {
            text(e["txt"], d.txt, w + ".txt");
        },
        "EntDim");
    CheckTexts(
        j["EntBlk"], jg.EntBlk, Counted(jg.EntBlkN, jg.EntBlk.size()),
        [](const Json& e, const DazIvuve::TJwwEntBlk& b, const std::string& w) {
            CheckText(e["nam"], b.nam, w + ".nam");
        },
        "EntBlk");
}

// An empty fault means the picture passed; otherwise the fault is printed with the whole picture.
void CheckSvg(const DazIvuve::TJGdata& jg, bool allLayers) {
    std::ostringstream out;
    k316x::WriteSvg(out, jg, allLayers);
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
