// The reference-point records: "hp" defines a numbered point, "hhp" gives the next entity a
// reference number.
#include <array>
#include <string_view>

#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

namespace {

constexpr size_t kPointKeywordLength = 2;   // "hp"
constexpr size_t kNumberKeywordLength = 3;  // "hhp"
constexpr int32_t kFirstPoint = 1;
constexpr int32_t kLastPoint = 99;
constexpr std::string_view kNoPointNumber = "is no point number (1 to 99)";

}  // namespace

template <class Sink>
void RecordReader::ReadReferencePoint(TJGdata& jg, const LineFields& f, Sink& sink) {
    // The number may be followed by a suffix; its code tells which. When several occur, the
    // last suffix of this list decides both the number's end and the code.
    struct Suffix {
        std::u16string_view text;
        int32_t code;
    };
    static constexpr std::array<Suffix, 4> kSuffixes = {
        {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}}};
    const std::u16string_view keyword = f[0];
    std::u16string_view number = keyword.substr(kPointKeywordLength);
    int32_t code = 0;
    for (const Suffix& s : kSuffixes) {
        // Field 0 begins with "hp", so no suffix can occur before its third character.
        const size_t at = keyword.find(s.text, kPointKeywordLength);
        if (at != std::u16string_view::npos) {
            number = keyword.substr(kPointKeywordLength, at - kPointKeywordLength);
            code = s.code;
        }
    }
    const int32_t p = MyFunc::StrInt(number);
    if (p < kFirstPoint || p > kLastPoint || static_cast<size_t>(p) >= jg.IPoints.size()) {
        sink.Found(TReadReason::ValueIgnored, 0, number, kNoPointNumber);
        return;
    }
    TJwwIndPoint& point = jg.IPoints[static_cast<size_t>(p)];
    point.flg = true;
    point.x = Num(f, 1, sink);
    point.y = Num(f, 2, sink);
    point.sta = code;
    jg.IPointN = static_cast<int32_t>(static_cast<uint32_t>(jg.IPointN) + 1u);
}

template <class Sink>
void RecordReader::ReadEntityReferenceNumber(TJGdata& jg, const LineFields& f, Sink& sink) {
    // The number ends where a suffix begins; the last suffix found in this order decides.
    static constexpr std::array<std::u16string_view, 3> kSuffixes = {u"ln", u"ci", u"ch"};
    const std::u16string_view keyword = f[0];
    size_t end = keyword.size();
    for (const std::u16string_view s : kSuffixes) {
        const size_t at = keyword.find(s, kNumberKeywordLength);
        if (at != std::u16string_view::npos) {
            end = at;
        }
    }
    const std::u16string_view number =
        keyword.substr(kNumberKeywordLength, end - kNumberKeywordLength);
    const MyFunc::TIntScan n = MyFunc::ScanInt(number);
    sink.Number(0, n.form, number);
    jg.w_IPNo = n.value;
}

K316_RECORD_FOR_BOTH_SINKS(ReadReferencePoint);
K316_RECORD_FOR_BOTH_SINKS(ReadEntityReferenceNumber);

}  // namespace DazIvuve
