// The read report: the sink through which the records tell an observer what they decide (a
// field read as 0, a value replaced, an entity that writing back leaves out), and what the
// recognition table and the splitting decide about a whole line. Reads without an observer
// that wants findings never come here: their records report to Silent (RecordReader.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/read/LineSplitter.h"
#include "exchange/read/ReadPipeline.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

class ReadReport {
  public:
    ReadReport(TJGdata& jg, TReadObserver& observer);
    ReadReport(const ReadReport&) = delete;
    ReadReport& operator=(const ReadReport&) = delete;

    // Applies the fields of one line through its record and reports its findings.
    void Line(const LineFields& f, const LineFacts& facts);
    // The same for a line of plain ASCII that its record reads in bytes (RecordReader::
    // ReadTempLineAscii); false, having changed and told nothing, for any other line.
    bool LineAscii(const AsciiFields& f, const LineFacts& facts);
    // After the last line: a polyline or a dimension that is still open.
    void End();

    // What the records tell (see Silent in RecordReader.h).
    void Number(int32_t field, MyFunc::TNumberForm form, std::u16string_view text) {
        if (form != MyFunc::TNumberForm::Number) {
            NotANumber(field, form, text);
        }
    }
    void Number(int32_t field, MyFunc::TNumberForm form, std::string_view ascii) {
        if (form != MyFunc::TNumberForm::Number) {
            NotANumber(field, form, Widened(ascii));
        }
    }
    // Field 0 of a coordinate line, where a keyword stands when its own record refused the
    // line.
    void FirstCoordinate(MyFunc::TNumberForm form, std::u16string_view text);
    void FirstCoordinate(MyFunc::TNumberForm form, std::string_view ascii) {
        if (form != MyFunc::TNumberForm::Number) {
            FirstCoordinate(form, Widened(ascii));
        }
    }
    void Report(TReadReason reason, int32_t field, std::string_view detail = {});
    // A finding about the value found, told in the detail as "value" why.
    void Found(TReadReason reason, int32_t field, std::u16string_view value, std::string_view why);
    // A text record without its quote: the fields from first on are dropped.
    void WordsDropped(int32_t first);
    void PolylineOpened() { polylineLine_ = line_; }
    void DimensionOpened() { dimensionLine_ = line_; }
    // A new entity of the kind that writing back would leave out is reported.
    void Stored(int32_t kind, const TJwwEntLine& e);
    void Stored(int32_t kind, const TJwwEntCircle& e);
    void Stored(int32_t kind, const TJwwEntArc& e);
    void Stored(int32_t kind, const TJwwEntText& e);
    void Stored(int32_t kind, const TJwwEntDim& e);
    void Stored(int32_t kind, const TJwwEntSld2& e);
    void Stored(int32_t kind, const TJwwEntSld3& e);
    void Stored(int32_t kind, const TJwwEntSld4& e);
    void Stored(int32_t kind, const TJwwEntSldC& e);
    void Stored(int32_t kind, const TJwwEntSldD& e);
    // Points and marks of finite numbers are always written back; blocks never are.
    void Stored(int32_t, const TJwwEntPnt&) {}
    void Stored(int32_t, const TJwwEntMark&) {}
    void Stored(int32_t, const TJwwEntBlk&) {}

  private:
    // The keyword that findings name, cut to its first kFindingTextUnits code units.
    void SetKeyword(std::u16string_view keyword);
    void NotANumber(int32_t field, MyFunc::TNumberForm form, std::u16string_view text);
    void Tell(TReadReason reason, int32_t field, std::u16string_view value, bool valueCut);
    // The fields of the line and the counts that the rows of its keyword take.
    std::string FieldCounts() const;
    // ASCII text as the UTF-16 text it stands for, valid until the next call.
    std::u16string_view Widened(std::string_view ascii);

    TJGdata& jg_;
    TReadObserver& observer_;
    const LineFields* fields_ = nullptr;
    std::u16string_view keyword_;
    bool keywordCut_ = false;
    bool asLine_ = false;  // a keyword line that its own record refused, read as a line
    int64_t line_ = 0;
    int64_t polylineLine_ = 0;   // the line of the last "pl"
    int64_t dimensionLine_ = 0;  // the line of the last "msg"
    std::string detail_;         // the detail of the finding being told
    std::u16string value_;       // a value made of several fields
    std::u16string widened_;     // a field of a line read in bytes
};

}  // namespace DazIvuve
