// The read report: each line is applied by its record as without an observer, and then
// checked: the fields its record reads as numbers, the values it replaces or stores outside
// the host's numbering, and the entity it added.
#include "exchange/ReadReport.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "exchange/Colours.h"
#include "exchange/LineWidths.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

namespace {

using R = RecordReader;

// The fields that a record reads as numbers and as integers: from..to, cut at the line's last
// field; to < from for none.
struct FieldKinds {
    int32_t floatFrom = 1, floatTo = 0;
    int32_t intFrom = 1, intTo = 0;
};

constexpr FieldKinds Floats(int32_t from, int32_t to) {
    return {from, to, 1, 0};
}

// A record's own values; false when the record stored nothing, so its fields do not matter.
using CheckValues = bool (*)(ReadReport&);

struct RecordCheck {
    ReadRecord read;
    FieldKinds kinds;
    CheckValues values = nullptr;
};

constexpr size_t kKeywordLength = 2;  // "lg", "ly", "lc", "lt", "lw", "cn", "cc", "pn"
constexpr auto kColourTableSize = static_cast<int32_t>(std::tuple_size_v<decltype(TJGdata::RGB)>);

MyFunc::TNumberForm FloatForm(std::u16string_view s) {
    return MyFunc::ScanFloat(s).form;
}

MyFunc::TNumberForm IntForm(std::u16string_view s) {
    return MyFunc::ScanInt(s).form;
}

// The colours that the host numbers: 1..9, the special colour 10 and 101..116.
bool HostColour(int32_t col) {
    return (col >= 1 && col <= 10) || (col >= 101 && col <= 116);
}

// The line types that the host numbers, those CnvLtp gives: 1..9, 11..19 and 31 on.
bool HostLineType(int32_t ltp) {
    return (ltp >= 1 && ltp <= 9) || (ltp >= 11 && ltp <= 19) || ltp >= 31;
}

// The glued Integer of "lc", "lt", "lw", "cn" and "pn": reported when it is no Integer.
void CheckGluedInt(ReadReport& r) {
    r.CheckNumber(0, r.fields()[0].substr(kKeywordLength), IntForm);
}

// The hexadecimal digit after "lg" or "ly": a missing or other character gives 0.
bool CheckLayerDigit(ReadReport& r) {
    const std::u16string_view keyword = r.fields()[0];
    bool digit = false;
    if (keyword.size() > kKeywordLength) {
        const char16_t hex[2] = {u'$', keyword[kKeywordLength]};
        digit = MyFunc::ScanInt(std::u16string_view(hex, 2)).form == MyFunc::TNumberForm::Number;
    }
    if (!digit) {
        r.Report(TReadReason::ValueReplaced, 0);
    }
    return true;
}

bool CheckColour(ReadReport& r) {
    CheckGluedInt(r);
    const int32_t col = MyFunc::StrInt(r.fields()[0].substr(kKeywordLength));
    if (!HostColour(col)) {
        r.Report(TReadReason::OutsideHostRange, 0);
    }
    // Only the special colour reads the RGB value of field 1.
    if (col == kSpecialColour && r.fields().count >= 2) {
        r.CheckInts(1, 1);
        const int32_t rgb = MyFunc::StrInt(r.fields()[1]);
        if (rgb < 0 || rgb > kMaxRGB) {
            r.Report(TReadReason::OutsideHostRange, 1);
        }
    }
    return true;
}

bool CheckPointColour(ReadReport& r) {
    CheckGluedInt(r);
    if (!HostColour(MyFunc::StrInt(r.fields()[0].substr(kKeywordLength)))) {
        r.Report(TReadReason::OutsideHostRange, 0);
    }
    return true;
}

bool CheckLineType(ReadReport& r) {
    CheckGluedInt(r);
    if (!HostLineType(MyFunc::StrInt(r.fields()[0].substr(kKeywordLength)))) {
        r.Report(TReadReason::OutsideHostRange, 0);
    }
    return true;
}

bool CheckWidth(ReadReport& r) {
    CheckGluedInt(r);
    const int32_t wid = MyFunc::StrInt(r.fields()[0].substr(kKeywordLength));
    if (!IsHostWidth(wid)) {
        r.Report(TReadReason::OutsideHostRange, 0);
    }
    return true;
}

bool CheckTextKind(ReadReport& r) {
    CheckGluedInt(r);
    const int32_t kind = MyFunc::StrInt(r.fields()[0].substr(kKeywordLength));
    if (kind < 0 || kind > 10) {
        r.Report(TReadReason::OutsideHostRange, 0);
    }
    // Only a free size reads the four further fields, and only when all four are there.
    if (kind == 0 && r.fields().count >= 5) {
        r.CheckFloats(1, 3);
        r.CheckInts(4, 4);
    }
    return true;
}

// One decimal digit 0..8 after "cc"; a missing or other character gives 0.
bool CheckTextCode(ReadReport& r) {
    const std::u16string_view keyword = r.fields()[0];
    if (keyword.size() <= kKeywordLength || keyword[kKeywordLength] < u'0' ||
        keyword[kKeywordLength] > u'8') {
        r.Report(TReadReason::ValueReplaced, 0);
    }
    return true;
}

bool CheckColourTable(ReadReport& r) {
    if (r.fields().count - 1 > kColourTableSize) {
        r.CheckInts(1, kColourTableSize);
        r.Report(TReadReason::ValueIgnored, kColourTableSize + 1);
        return false;
    }
    return true;
}

// clang-format off
constexpr RecordCheck kChecks[] = {
    {R::ReadAxisAngle,         Floats(1, 1)},
    {R::ReadLayerGroupScales,  Floats(1, 16)},
    {R::ReadDrawingSize,       Floats(1, 2)},
    {R::ReadTextKindWidths,    Floats(1, 10)},
    {R::ReadTextKindHeights,   Floats(1, 10)},
    {R::ReadTextKindSpacings,  Floats(1, 10)},
    {R::ReadTextKindColours,   {1, 0, 1, 10}},
    {R::ReadDrawingArea,       Floats(1, 4)},
    {R::ReadColourTable,       {1, 0, 1, kColourTableSize}, CheckColourTable},
    {R::ReadLayerGroup,        {1, 0, 1, 1},   CheckLayerDigit},
    {R::ReadLayer,             {1, 0, 1, 1},   CheckLayerDigit},
    {R::ReadColour,            {},             CheckColour},
    {R::ReadLineType,          {},             CheckLineType},
    {R::ReadWidth,             {},             CheckWidth},
    {R::ReadTextKind,          {},             CheckTextKind},
    {R::ReadTextCode,          {},             CheckTextCode},
    {R::ReadPointColour,       {},             CheckPointColour},
    {R::ReadReferencePoint,    Floats(1, 2)},
    {R::ReadCircle,            Floats(1, 3)},
    {R::ReadArc,               Floats(1, 7)},
    {R::ReadText,              Floats(1, 4)},
    {R::ReadPoint,             Floats(1, 2)},
    {R::ReadMark,              {1, 4, 5, 5}},
    {R::ReadBlock,             Floats(1, 2)},
    {R::ReadSolidTwoPoints,    Floats(1, 4)},
    {R::ReadSolidThreePoints,  Floats(1, 6)},
    {R::ReadSolidFourPoints,   Floats(1, 8)},
    {R::ReadSolidC,            {1, 7, 8, 8}},
    {R::ReadSolidE,            {1, 7, 8, 8}},
    {R::ReadSolidO,            Floats(1, 8)},
    {R::ReadSolidG,            Floats(1, 8)},
    {R::ReadCoordinateLine,    Floats(0, 3)},
};
// clang-format on

const RecordCheck* ChecksOf(ReadRecord read) {
    for (const RecordCheck& c : kChecks) {
        if (c.read == read) {
            return &c;
        }
    }
    return nullptr;
}

// The keyword that a finding names: the record's keyword without its glued value.
std::u16string_view KeywordOf(const RecordRow* row, const LineFields& f) {
    // With no row the whole field is named for now; Line replaces it once FormsOf recognises a
    // keyword in it.
    if (row == nullptr || row->test == KeywordTest::Equal) {
        return f[0];
    }
    if (row->test == KeywordTest::BeginsWith) {
        return row->keywords[0];
    }
    // A row found without a keyword names none here; Line sets one afterwards if field 0 turns out
    // to be a known keyword.
    return {};
}

}  // namespace

ReadReport::ReadReport(TJGdata& jg, TReadObserver& observer) : jg_(jg), observer_(observer) {}

ReadReport::~ReadReport() = default;

void ReadReport::Report(TReadReason reason, int32_t field) {
    observer_.OnFinding(TReadFinding{line_, reason, keyword_, field});
}

void ReadReport::CheckFloats(int32_t from, int32_t to) {
    CheckNumbers(from, to, FloatForm);
}

void ReadReport::CheckInts(int32_t from, int32_t to) {
    CheckNumbers(from, to, IntForm);
}

void ReadReport::CheckNumbers(int32_t from, int32_t to, MyFunc::TNumberForm (*check)(std::u16string_view)) {
    for (int32_t k = from; k <= std::min(to, fields_->count - 1); ++k) {
        CheckNumber(k, (*fields_)[k], check);
    }
}

void ReadReport::CheckNumber(int32_t field, std::u16string_view text,
                             MyFunc::TNumberForm (*check)(std::u16string_view)) {
    switch (check(text)) {
        case MyFunc::TNumberForm::Number:
            return;
        case MyFunc::TNumberForm::NotANumber:
            Report(TReadReason::NotANumber, field);
            return;
        case MyFunc::TNumberForm::TooLarge:
            Report(TReadReason::NumberTooLarge, field);
            return;
    }
}

void ReadReport::Line(const LineFields& f, const LineFacts& facts) {
    fields_ = &f;
    line_ = facts.number;
    const RecordRow* const row = FindRecord(f);
    keyword_ = KeywordOf(row, f);
    if (facts.invalid) {
        Report(TReadReason::InvalidBytes);
    }
    if (row == nullptr) {
        const KeywordForms forms = FormsOf(f[0]);
        Report(!forms.known             ? TReadReason::UnknownKeyword
               : f.count < forms.fewest ? TReadReason::TooFewFields
                                        : TReadReason::WrongFieldCount);
    } else {
        const bool asLine = row->test == KeywordTest::None && FormsOf(f[0]).known;
        if (asLine) {
            keyword_ = f[0];
            Report(TReadReason::ReadAsLine);
        }
        const int32_t entities = jg_.EntN;
        const int32_t points = jg_.IPointN;
        row->read(jg_, f);
        if (row->read == R::ReadPolylineStart) {
            polylineLine_ = line_;
        } else if (row->read == R::ReadDimensionStart) {
            dimensionLine_ = line_;
        }
        bool stored = true;
        const RecordCheck* const checks = ChecksOf(row->read);
        if (checks != nullptr && checks->values != nullptr) {
            stored = checks->values(*this);
        }
        // A reference point whose number lies outside 1..99 is not stored, nor counted.
        if (row->read == R::ReadReferencePoint && jg_.IPointN == points) {
            Report(TReadReason::ValueIgnored, 0);
            stored = false;
        }
        if (checks != nullptr && stored) {
            CheckFloats(asLine ? std::max(checks->kinds.floatFrom, 1) : checks->kinds.floatFrom,
                        checks->kinds.floatTo);
            CheckInts(checks->kinds.intFrom, checks->kinds.intTo);
        }
        if (jg_.EntN != entities) {
            CheckNewEntity(*row);
        }
    }
    if (facts.cut) {
        Report(TReadReason::FieldLimit, kMaxFields);
    }
}

void ReadReport::CheckNewEntity(const RecordRow& row) {
    if (jg_.EntN <= 0 || static_cast<size_t>(jg_.EntN) > jg_.EntNo.size()) {
        return;
    }
    const TJwwEntNo entry = jg_.EntNo[static_cast<size_t>(jg_.EntN - 1)];
    if ((row.read == R::ReadSolidThreePoints && entry.yn != kSolid3) ||
        (row.read == R::ReadSolidFourPoints && entry.yn != kSolid4)) {
        Report(TReadReason::SolidReduced);
    }
    if (!scratch_) {
        scratch_ = std::make_unique<TJGdata>();
    }
    TJGdata& s = *scratch_;
    const auto i = static_cast<size_t>(entry.no);
    switch (entry.yn) {
        case kLine: {
            const TJwwEntLine& e = jg_.EntLine[i];
            s.S_Line(e.x1, e.y1, e.x2, e.y2);
            break;
        }
        case kCircle: {
            const TJwwEntCircle& e = jg_.EntCirc[i];
            s.S_Circle(e.cx, e.cy, e.cr);
            break;
        }
        case kArc: {
            const TJwwEntArc& e = jg_.EntArc[i];
            s.S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
            break;
        }
        case kText: {
            const TJwwEntText& e = jg_.EntText[i];
            s.S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
            break;
        }
        case kDim: {
            const TJwwEntDim& e = jg_.EntDim[i];
            s.S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2,
                    e.txt.st);
            break;
        }
        case kSolid2: {
            const TJwwEntSld2& e = jg_.EntSld2[i];
            s.S_Solid2(e.x1, e.y1, e.x2, e.y2);
            break;
        }
        case kSolid3: {
            const TJwwEntSld3& e = jg_.EntSld3[i];
            s.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
            break;
        }
        case kSolid4: {
            const TJwwEntSld4& e = jg_.EntSld4[i];
            s.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
            break;
        }
        case kSolidC: {
            const TJwwEntSldC& e = jg_.EntSldC[i];
            s.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
            break;
        }
        case kSolidE: {
            const TJwwEntSldC& e = jg_.EntSldE[i];
            s.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
            break;
        }
        case kSolidO: {
            const TJwwEntSldD& e = jg_.EntSldO[i];
            s.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
            break;
        }
        case kSolidG: {
            const TJwwEntSldD& e = jg_.EntSldG[i];
            s.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
            break;
        }
        default:
            // Points and marks are always written back; blocks never are, whatever they hold.
            return;
    }
    if (s.t_MemN == 0) {
        Report(TReadReason::Degenerate);
    }
    // The buffer keeps its lines, so that the next entity's line costs no allocation.
    s.t_MemN = 0;
}

void ReadReport::End() {
    keyword_ = {};
    fields_ = nullptr;
    if (jg_.w_CrvFl && polylineLine_ > 0) {
        line_ = polylineLine_;
        keyword_ = u"pl";
        Report(TReadReason::OpenAtEnd);
    }
    if (jg_.w_DimFl && dimensionLine_ > 0) {
        line_ = dimensionLine_;
        keyword_ = u"msg";
        Report(TReadReason::OpenAtEnd);
    }
}

}  // namespace DazIvuve
