// The read report: each line is applied by its record, which tells what it decides as it
// decides it; the recognition table tells of the lines that no record takes, the splitting of
// what it dropped or could not decode, and the end of the file of what is still open.
#include "exchange/read/ReadReport.h"

#include "exchange/read/RecordReader.h"
#include "exchange/read/RecordTable.h"
#include "exchange/write/WrittenEntities.h"

namespace DazIvuve {

namespace {

// The beginning of text that a finding carries, without cutting a surrogate pair in two.
std::u16string_view Shown(std::u16string_view text) {
    if (text.size() <= kFindingTextUnits) {
        return text;
    }
    size_t units = kFindingTextUnits;
    if (MyFunc::SurrogateKind(text.substr(units - 1, 1)) == 1) {
        --units;
    }
    return text.substr(0, units);
}

// The value as a detail shows it: in double quotes, "..." after the quote when it was cut.
void AppendQuoted(std::string& detail, std::u16string_view value, bool cut) {
    detail += '"';
    detail += MyFunc::ToUtf8(value);
    detail += cut ? "\"..." : "\"";
}

// The keyword that a finding names: the record's keyword without its glued value.
std::u16string_view KeywordOf(const RecordRow* row, const LineFields& f) {
    if (row == nullptr || row->test == KeywordTest::Equal) {
        return f[0];
    }
    if (row->test == KeywordTest::BeginsWith) {
        return row->keywords[0];
    }
    return {};
}

}  // namespace

ReadReport::ReadReport(TJGdata& jg, TReadObserver& observer) : jg_(jg), observer_(observer) {}

void ReadReport::Line(const LineFields& f, const LineFacts& facts) {
    fields_ = &f;
    line_ = facts.number;
    asLine_ = false;
    const RecordRow* const row = FindRecord(f);
    SetKeyword(KeywordOf(row, f));
    if (facts.invalid) {
        Report(TReadReason::InvalidBytes, -1);
    }
    if (row == nullptr) {
        const KeywordForms forms = FormsOf(f[0]);
        if (!forms.known) {
            Report(TReadReason::UnknownKeyword, -1);
        } else {
            SetKeyword(forms.keyword);
            detail_ = FieldCounts();
            Tell(f.count < forms.fewest ? TReadReason::TooFewFields : TReadReason::WrongFieldCount,
                 -1, {}, false);
        }
    } else {
        if (row->test == KeywordTest::None) {
            const KeywordForms forms = FormsOf(f[0]);
            if (forms.known) {
                asLine_ = true;
                SetKeyword(forms.keyword);
            }
        }
        row->report(jg_, f, *this);
    }
    if (facts.cut) {
        Report(TReadReason::FieldLimit, kMaxFields);
    }
}

bool ReadReport::LineAscii(const AsciiFields& f, const LineFacts& facts) {
    if (!OnlyCoordinateLine(f)) {
        return false;
    }
    // A keyword line that its record refused never begins so: its keyword is no finding's.
    fields_ = nullptr;
    line_ = facts.number;
    asLine_ = false;
    SetKeyword({});
    RecordReader::ReadCoordinateLine(jg_, f, *this);
    return true;
}

std::u16string_view ReadReport::Widened(std::string_view ascii) {
    widened_.assign(ascii.begin(), ascii.end());
    return widened_;
}

void ReadReport::End() {
    fields_ = nullptr;
    if (jg_.w_CrvFl && polylineLine_ > 0) {
        line_ = polylineLine_;
        SetKeyword(u"pl");
        Report(TReadReason::OpenAtEnd, -1);
    }
    if (jg_.w_DimFl && dimensionLine_ > 0) {
        line_ = dimensionLine_;
        SetKeyword(u"msg");
        Report(TReadReason::OpenAtEnd, -1);
    }
}

void ReadReport::SetKeyword(std::u16string_view keyword) {
    keyword_ = Shown(keyword);
    keywordCut_ = keyword_.size() < keyword.size();
}

void ReadReport::Tell(TReadReason reason, int32_t field, std::u16string_view value, bool valueCut) {
    TReadFinding finding;
    finding.line = line_;
    finding.reason = reason;
    finding.keyword = keyword_;
    finding.field = field;
    finding.value = value;
    finding.keywordCut = keywordCut_;
    finding.valueCut = valueCut;
    finding.detail = detail_;
    observer_.OnFinding(finding);
    detail_.clear();
}

void ReadReport::Report(TReadReason reason, int32_t field, std::string_view detail) {
    detail_ = detail;
    Tell(reason, field, {}, false);
}

void ReadReport::Found(TReadReason reason, int32_t field, std::u16string_view value,
                       std::string_view why) {
    const std::u16string_view shown = Shown(value);
    const bool cut = shown.size() < value.size();
    AppendQuoted(detail_, shown, cut);
    detail_ += ' ';
    detail_ += why;
    Tell(reason, field, shown, cut);
}

void ReadReport::NotANumber(int32_t field, MyFunc::TNumberForm form, std::u16string_view text) {
    const std::u16string_view shown = Shown(text);
    const bool cut = shown.size() < text.size();
    AppendQuoted(detail_, shown, cut);
    // Only the separators at the end of a line make an empty field after the keyword.
    if (text.empty() && field > 0) {
        detail_ += ", after a trailing blank";
    }
    Tell(form == MyFunc::TNumberForm::TooLarge ? TReadReason::NumberTooLarge
                                               : TReadReason::NotANumber,
         field, shown, cut);
}

void ReadReport::FirstCoordinate(MyFunc::TNumberForm form, std::u16string_view text) {
    if (form == MyFunc::TNumberForm::Number) {
        return;
    }
    if (asLine_) {
        detail_ = FieldCounts();
        Tell(TReadReason::ReadAsLine, -1, {}, false);
    } else {
        NotANumber(0, form, text);
    }
}

void ReadReport::WordsDropped(int32_t first) {
    const LineFields& f = *fields_;
    value_.clear();
    for (int32_t k = first; k < f.count && value_.size() <= kFindingTextUnits; ++k) {
        if (!f[k].empty()) {
            value_ += value_.empty() ? u"" : u" ";
            value_.append(Shown(f[k]));
        }
    }
    // A blank after the text's one word drops nothing.
    if (value_.empty()) {
        return;
    }
    const std::u16string_view shown = Shown(value_);
    const bool cut = shown.size() < value_.size() || f[f.count - 1].size() > shown.size();
    AppendQuoted(detail_, shown, cut);
    Tell(TReadReason::WordsDropped, first, shown, cut);
}

std::string ReadReport::FieldCounts() const {
    const LineFields& f = *fields_;
    std::string counts = std::to_string(f.count) + (f.count == 1 ? " field" : " fields");
    if (f.count > 1 && f[f.count - 1].empty()) {
        counts += ", the last one empty after a trailing blank";
    }
    counts += "; ";
    counts += MyFunc::ToUtf8(keyword_);
    counts += " takes ";
    counts += FieldCountsOf(f[0]);
    return counts;
}

void ReadReport::Stored(int32_t, const TJwwEntLine& e) {
    if (!WritesTwoPoints(e.x1, e.y1, e.x2, e.y2)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntCircle& e) {
    if (!WritesCircle(e.cx, e.cy, e.cr)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntArc& e) {
    if (!WritesArc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntText& e) {
    if (!WritesText(e.x1, e.y1, e.x2, e.y2, e.st)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntDim& e) {
    if (!WritesDim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2,
                   e.txt.y2)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntSld2& e) {
    if (!WritesTwoPoints(e.x1, e.y1, e.x2, e.y2)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntSld3& e) {
    if (!WritesSolid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntSld4& e) {
    if (!WritesSolid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4)) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t kind, const TJwwEntSldC& e) {
    // "sc" and "se" solids share the record; each has type codes of its own.
    const bool written = kind == kSolidE
                             ? WritesSolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl)
                             : WritesSolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
    if (!written) {
        Report(TReadReason::Degenerate, -1);
    }
}

void ReadReport::Stored(int32_t, const TJwwEntSldD& e) {
    if (!WritesRing(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri)) {
        Report(TReadReason::Degenerate, -1);
    }
}

}  // namespace DazIvuve
