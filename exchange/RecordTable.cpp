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
#include <string_view>

#include "exchange/RecordReader.h"
#include "exchange/RecordTable.h"

namespace DazIvuve {

namespace {

using R = RecordReader;
using K = KeywordTest;
using C = CountTest;

// clang-format off
constexpr RecordRow kRecords[] = {
    {{u"file="}, K::BeginsWith, C::Any,     0,  R::ReadFileName},
    {{u"hk"},    K::Equal,      C::AtLeast, 2,  R::ReadAxisAngle},
    {{u"hs"},    K::Equal,      C::AtLeast, 17, R::ReadLayerGroupScales},
    {{u"hzs"},   K::Equal,      C::AtLeast, 3,  R::ReadDrawingSize},
    {{u"hcw"},   K::Equal,      C::AtLeast, 11, R::ReadTextKindWidths},
    {{u"hch"},   K::Equal,      C::AtLeast, 11, R::ReadTextKindHeights},
    {{u"hcd"},   K::Equal,      C::AtLeast, 11, R::ReadTextKindSpacings},
    {{u"hcc"},   K::Equal,      C::AtLeast, 11, R::ReadTextKindColours},
    {{u"bz"},    K::Equal,      C::Any,     0,  R::ReadDimensionSwitch},
    {{u"hn"},    K::Equal,      C::AtLeast, 5,  R::ReadDrawingArea},
    {{u"hrgb"},  K::Equal,      C::AtLeast, 9,  R::ReadColourTable},
    {{u"lgn"},   K::BeginsWith, C::Any,     0,  R::ReadLayerGroupName},
    {{u"lyn"},   K::BeginsWith, C::Any,     0,  R::ReadLayerName},
    {{u"lg"},    K::BeginsWith, C::Any,     0,  R::ReadLayerGroup},
    {{u"ly"},    K::BeginsWith, C::Any,     0,  R::ReadLayer},
    {{u"lc"},    K::BeginsWith, C::Any,     0,  R::ReadColour},
    {{u"lt"},    K::BeginsWith, C::Any,     0,  R::ReadLineType},
    {{u"lw"},    K::BeginsWith, C::Any,     0,  R::ReadWidth},
    {{u"cn$"},   K::BeginsWith, C::Any,     0,  R::ReadFont},
    {{u"cn"},    K::BeginsWith, C::Any,     0,  R::ReadTextKind},
    {{u"cc"},    K::BeginsWith, C::Any,     0,  R::ReadTextCode},
    {{u"z1"},    K::Equal,      C::Any,     0,  R::ReadAttrBit1},
    {{u"z2"},    K::Equal,      C::Any,     0,  R::ReadAttrBit2},
    {{u"z3"},    K::Equal,      C::Any,     0,  R::ReadAttrBit3},
    {{u"z4"},    K::Equal,      C::Any,     0,  R::ReadAttrBit4},
    {{u"z5"},    K::Equal,      C::Any,     0,  R::ReadAttrBit5},
    {{u"pn"},    K::BeginsWith, C::Any,     0,  R::ReadPointColour},
    {{u"pl"},    K::Equal,      C::Any,     0,  R::ReadPolylineStart},
    {{u"msg"},   K::Equal,      C::Any,     0,  R::ReadDimensionStart},
    {{u"#"},     K::Equal,      C::Any,     0,  R::ReadGroupEnd},
    {{u"hp"},    K::BeginsWith, C::AtLeast, 3,  R::ReadReferencePoint},
    {{u"hhp"},   K::BeginsWith, C::Any,     0,  R::ReadEntityReferenceNumber},
    {{u"ci"},    K::Equal,      C::Exactly, 4,  R::ReadCircle},
    {{u"ci"},    K::Equal,      C::AtLeast, 8,  R::ReadArc},
    {kTextKeywords,
                 K::Equal,      C::AtLeast, 6,  R::ReadText},
    {{u"pt"},    K::Equal,      C::Exactly, 3,  R::ReadPoint},
    {{u"pt"},    K::Equal,      C::AtLeast, 6,  R::ReadMark},
    {{u"BL"},    K::Equal,      C::AtLeast, 4,  R::ReadBlock},
    {{u"sl"},    K::Equal,      C::Exactly, 5,  R::ReadSolidTwoPoints},
    {{u"sl"},    K::Equal,      C::Exactly, 7,  R::ReadSolidThreePoints},
    {{u"sl"},    K::Equal,      C::AtLeast, 9,  R::ReadSolidFourPoints},
    {{u"sc"},    K::Equal,      C::AtLeast, 9,  R::ReadSolidC},
    {{u"se"},    K::Equal,      C::AtLeast, 9,  R::ReadSolidE},
    {{u"so"},    K::Equal,      C::AtLeast, 9,  R::ReadSolidO},
    {{u"sg"},    K::Equal,      C::AtLeast, 9,  R::ReadSolidG},
    {{},         K::None,       C::Exactly, 4,  R::ReadCoordinateLine},
};
// clang-format on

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

bool KeywordHolds(const RecordRow& row, std::u16string_view keyword) {
    if (row.test == KeywordTest::None) {
        return true;
    }
    for (const std::u16string_view k : row.keywords) {
        if (k.empty()) {
            break;
        }
        if (row.test == KeywordTest::Equal ? keyword == k : keyword.starts_with(k)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const RecordRow* FindRecord(const LineFields& f) {
    for (uint64_t rows = kRowsByFirstUnit.For(f[0]); rows != 0; rows &= rows - 1) {
        const RecordRow& row = kRecords[std::countr_zero(rows)];
        if (CountHolds(row, f.count) && KeywordHolds(row, f[0])) {
            return &row;
        }
    }
    return nullptr;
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
        forms.fewest = forms.known ? std::min(forms.fewest, fewest) : fewest;
        forms.known = true;
    }
    return forms;
}

void RecordReader::Dispatch(TJGdata& jg, const LineFields& f) {
    if (const RecordRow* row = FindRecord(f)) {
        row->read(jg, f);
    }
}

}  // namespace DazIvuve
