// The recognition table of the exchange file's records, walked top to bottom: the first row
// whose keyword test and field-count test both hold reads the line. A row whose keyword
// matches but whose count does not passes the line on, which is how "ci", "pt" and "sl" are
// told apart by their field counts and how a keyword line of exactly four fields ends as a
// coordinate line. Where one keyword begins with another, the longer one comes first.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"
#include "exchange/read/RecordTable.h"

namespace DazIvuve {

namespace {

using R = RecordReader;
using K = KeywordTest;
using C = CountTest;
using H = Holder;

// A record for both sinks.
#define READS(record) &R::record<Silent>, &R::record<ReadReport>
// A record of a kind of the kind table for both sinks.
#define READS_KIND(record, kind) &R::record<kind, Silent>, &R::record<kind, ReadReport>

// clang-format off
constexpr RecordRow kRecords[] = {
    {{u"file="}, K::BeginsWith, C::Any,     0,  H::HostOnly, READS(ReadFileName)},
    {{u"hk"},    K::Equal,      C::AtLeast, 2,  H::HostOnly, READS(ReadAxisAngle)},
    {{u"hs"},    K::Equal,      C::AtLeast, 17, H::HostOnly, READS(ReadLayerGroupScales)},
    {{u"hzs"},   K::Equal,      C::AtLeast, 3,  H::HostOnly, READS(ReadDrawingSize)},
    {{u"hcw"},   K::Equal,      C::AtLeast, 11, H::HostOnly, READS(ReadTextKindWidths)},
    {{u"hch"},   K::Equal,      C::AtLeast, 11, H::HostOnly, READS(ReadTextKindHeights)},
    {{u"hcd"},   K::Equal,      C::AtLeast, 11, H::HostOnly, READS(ReadTextKindSpacings)},
    {{u"hcc"},   K::Equal,      C::AtLeast, 11, H::HostOnly, READS(ReadTextKindColours)},
    {{u"bz"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadDimensionSwitch)},
    {{u"hn"},    K::Equal,      C::AtLeast, 5,  H::Both,     READS(ReadDrawingArea)},
    {{u"hrgb"},  K::Equal,      C::AtLeast, 9,  H::HostOnly, READS(ReadColourTable)},
    {{u"lgn"},   K::BeginsWith, C::Any,     0,  H::HostOnly, READS(ReadLayerGroupName)},
    {{u"lyn"},   K::BeginsWith, C::Any,     0,  H::HostOnly, READS(ReadLayerName)},
    {{u"lg"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadLayerGroup)},
    {{u"ly"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadLayer)},
    {{u"lc"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadColour)},
    {{u"lt"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadLineType)},
    {{u"lw"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadWidth)},
    {{u"cn$"},   K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadFont)},
    {{u"cn"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadTextKind)},
    {{u"cc"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadTextCode)},
    {{u"z1"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadAttrBit1)},
    {{u"z2"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadAttrBit2)},
    {{u"z3"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadAttrBit3)},
    {{u"z4"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadAttrBit4)},
    {{u"z5"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadAttrBit5)},
    {{u"pn"},    K::BeginsWith, C::Any,     0,  H::Both,     READS(ReadPointColour)},
    {{u"pl"},    K::Equal,      C::Any,     0,  H::Both,     READS(ReadPolylineStart)},
    {{u"msg"},   K::Equal,      C::Any,     0,  H::Both,     READS(ReadDimensionStart)},
    {{u"#"},     K::Equal,      C::Any,     0,  H::Both,     READS(ReadGroupEnd)},
    {{u"hp"},    K::BeginsWith, C::AtLeast, 3,  H::HostOnly, READS(ReadReferencePoint)},
    {{u"hhp"},   K::BeginsWith, C::Any,     0,  H::HostOnly, READS(ReadEntityReferenceNumber)},
    {{u"ci"},    K::Equal,      C::Exactly, 4,  H::Both,     READS(ReadCircle)},
    {{u"ci"},    K::Equal,      C::AtLeast, 8,  H::Both,     READS(ReadArc)},
    {kTextKeywords,
                 K::Equal,      C::AtLeast, 6,  H::Both,     READS(ReadText)},
    {{u"pt"},    K::Equal,      C::Exactly, 3,  H::Both,     READS(ReadPoint)},
    {{u"pt"},    K::Equal,      C::AtLeast, 6,  H::Both,     READS(ReadMark)},
    {{u"BL"},    K::Equal,      C::AtLeast, 4,  H::HostOnly, READS(ReadBlock)},
    {{u"sl"},    K::Equal,      C::Exactly, 5,  H::Both,     READS(ReadSolidTwoPoints)},
    {{u"sl"},    K::Equal,      C::Exactly, 7,  H::Both,     READS(ReadSolidThreePoints)},
    {{u"sl"},    K::Equal,      C::AtLeast, 9,  H::Both,     READS(ReadSolidFourPoints)},
    {{u"sc"},    K::Equal,      C::AtLeast, 9,  H::Both,     READS_KIND(ReadRoundSolid, TKindSolidC)},
    {{u"se"},    K::Equal,      C::AtLeast, 9,  H::Both,     READS_KIND(ReadRoundSolid, TKindSolidE)},
    {{u"so"},    K::Equal,      C::AtLeast, 9,  H::Both,     READS_KIND(ReadRoundSolid, TKindSolidO)},
    {{u"sg"},    K::Equal,      C::AtLeast, 9,  H::Both,     READS_KIND(ReadRoundSolid, TKindSolidG)},
    {{},         K::None,       C::Exactly, 4,  H::Both,     READS(ReadCoordinateLine)},
};
// clang-format on
#undef READS
#undef READS_KIND

static_assert(std::size(kRecords) <= 64, "one bit per row");

// The rows that can take a line, by the first code unit of its keyword, one bit per row in
// table order. Every keyword is ASCII, so a coordinate line, which begins with a digit or a
// sign, is tried against the last row alone; the order of the rows is unchanged.
struct RowsByFirstUnit {
    std::array<uint64_t, 128> ascii{};
    uint64_t other = 0;  // units beyond ASCII, and an empty keyword

    uint64_t For(std::u16string_view keyword) const {
        if (keyword.empty() || keyword.front() >= ascii.size()) {
            return other;
        }
        return ascii[keyword.front()];
    }
};

constexpr RowsByFirstUnit BucketRowsByFirstUnit() {
    RowsByFirstUnit buckets;
    for (size_t r = 0; r < std::size(kRecords); ++r) {
        const uint64_t bit = uint64_t{1} << r;
        const RecordRow& row = kRecords[r];
        if (row.test == KeywordTest::None) {
            for (uint64_t& rows : buckets.ascii) {
                rows |= bit;
            }
            buckets.other |= bit;
            continue;
        }
        for (size_t k = 0; k < row.keywords.size() && !row.keywords[k].empty(); ++k) {
            buckets.ascii[row.keywords[k].front()] |= bit;
        }
    }
    return buckets;
}

constexpr RowsByFirstUnit kRowsByFirstUnit = BucketRowsByFirstUnit();

bool CountHolds(const RecordRow& row, int32_t count) {
    switch (row.count) {
        case CountTest::Any:
            return true;
        case CountTest::Exactly:
            return count == row.n;
        case CountTest::AtLeast:
            return count >= row.n;
    }
    return false;
}

// The row's keyword that keyword is or begins with, as the row tests it; empty when none is, and
// for the row of any keyword.
std::u16string_view MatchingKeyword(const RecordRow& row, std::u16string_view keyword) {
    for (const std::u16string_view k : row.keywords) {
        if (k.empty()) {
            break;
        }
        if (row.test == KeywordTest::Equal ? keyword == k : keyword.starts_with(k)) {
            return k;
        }
    }
    return {};
}

// Inline, since every line of the file asks, most of them of a row of any keyword.
inline bool KeywordHolds(const RecordRow& row, std::u16string_view keyword) {
    return row.test == KeywordTest::None || !MatchingKeyword(row, keyword).empty();
}

}  // namespace

std::span<const RecordRow> RecordRows() {
    return kRecords;
}

const RecordRow* FindRecord(const LineFields& f) {
    for (uint64_t rows = kRowsByFirstUnit.For(f[0]); rows != 0; rows &= rows - 1) {
        const RecordRow& row = kRecords[std::countr_zero(rows)];
        if (CountHolds(row, f.count) && KeywordHolds(row, f[0])) {
            return &row;
        }
    }
    return nullptr;
}

bool OnlyCoordinateLine(const AsciiFields& f) {
    constexpr uint64_t kCoordinateRow = uint64_t{1} << (std::size(kRecords) - 1);
    static_assert(kRecords[std::size(kRecords) - 1].test == KeywordTest::None &&
                  kRecords[std::size(kRecords) - 1].n == 4);
    // A plain line holds ASCII only, and field 0 is never empty.
    return f.count == 4 &&
           kRowsByFirstUnit.ascii[static_cast<unsigned char>(f[0].front())] == kCoordinateRow;
}

std::u16string_view HostOnlyKeyword(std::u16string_view keyword) {
    for (uint64_t rows = kRowsByFirstUnit.For(keyword); rows != 0; rows &= rows - 1) {
        const RecordRow& row = kRecords[std::countr_zero(rows)];
        if (row.holder == Holder::HostOnly) {
            if (const std::u16string_view k = MatchingKeyword(row, keyword); !k.empty()) {
                return k;
            }
        }
    }
    return {};
}

TLineRecord LineRecord(std::u16string_view line) {
    LineSplitter splitter;
    if (!splitter.Split(line)) {
        return {};
    }
    const std::u16string_view keyword = splitter.fields()[0];
    return {std::u16string(keyword), std::u16string(HostOnlyKeyword(keyword))};
}

KeywordForms FormsOf(std::u16string_view keyword) {
    KeywordForms forms;
    // A row whose keyword holds begins with the keyword's first unit: it is in that bucket.
    for (uint64_t rows = kRowsByFirstUnit.For(keyword); rows != 0; rows &= rows - 1) {
        const RecordRow& row = kRecords[std::countr_zero(rows)];
        if (row.test == KeywordTest::None || !KeywordHolds(row, keyword)) {
            continue;
        }
        const int32_t fewest = row.count == CountTest::Any ? 0 : row.n;
        if (!forms.known) {
            forms.keyword = row.test == KeywordTest::Equal ? keyword : row.keywords[0];
        }
        forms.fewest = forms.known ? std::min(forms.fewest, fewest) : fewest;
        forms.known = true;
    }
    return forms;
}

std::string FieldCountsOf(std::u16string_view keyword) {
    std::string counts;
    std::string last;  // the last count, written after "or"
    for (uint64_t rows = kRowsByFirstUnit.For(keyword); rows != 0; rows &= rows - 1) {
        const RecordRow& row = kRecords[std::countr_zero(rows)];
        if (row.test == KeywordTest::None || !KeywordHolds(row, keyword)) {
            continue;
        }
        if (!last.empty()) {
            counts += counts.empty() ? "" : ", ";
            counts += last;
        }
        last = row.count == CountTest::Any       ? "any number"
               : row.count == CountTest::AtLeast ? "at least " + std::to_string(row.n)
                                                 : std::to_string(row.n);
    }
    return counts.empty() ? last : counts + " or " + last;
}

void RecordReader::ReadTempLine(TJGdata& jg, const LineFields& f) {
    if (const RecordRow* row = FindRecord(f)) {
        Silent silent;
        row->read(jg, f, silent);
    }
}

bool RecordReader::ReadTempLineAscii(TJGdata& jg, const AsciiFields& f) {
    if (!OnlyCoordinateLine(f)) {
        return false;
    }
    Silent silent;
    ReadCoordinateLine(jg, f, silent);
    return true;
}

}  // namespace DazIvuve
