// The read report: the record dispatch with an observer, which applies every line exactly as
// RecordReader::Dispatch does and tells the observer what it passes over or reads otherwise
// than written. Reads without an observer never come here.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"
#include "exchange/LineSplitter.h"
#include "exchange/ReadPipeline.h"
#include "exchange/RecordTable.h"

namespace DazIvuve {

class ReadReport {
  public:
    ReadReport(TJGdata& jg, TReadObserver& observer);
    ~ReadReport();
    ReadReport(const ReadReport&) = delete;
    ReadReport& operator=(const ReadReport&) = delete;

    // Applies the fields of one line and reports its findings.
    void Line(const LineFields& f, const LineFacts& facts);
    // After the last line: a polyline or a dimension that is still open.
    void End();

    // Used by the checks of single records (ReadReport.cpp).
    void Report(TReadReason reason, int32_t field = -1);
    void CheckFloats(int32_t from, int32_t to);
    void CheckInts(int32_t from, int32_t to);
    // Reports text, field field of the line or a part of it, when check finds no number in it.
    void CheckNumber(int32_t field, std::u16string_view text,
                     MyFunc::TNumberForm (*check)(std::u16string_view));
    const LineFields& fields() const { return *fields_; }
    const TJGdata& drawing() const { return jg_; }

  private:
    void CheckNumbers(int32_t from, int32_t to, MyFunc::TNumberForm (*check)(std::u16string_view));
    // Reports a new entity that writing back would leave out, and a reduced "sl" solid.
    void CheckNewEntity(const RecordRow& row);

    TJGdata& jg_;
    TReadObserver& observer_;
    // Writes each new entity with the writing side's own commands, to see whether it is left
    // out; made at the first entity.
    std::unique_ptr<TJGdata> scratch_;
    const LineFields* fields_ = nullptr;
    std::u16string_view keyword_;
    int64_t line_ = 0;
    int64_t polylineLine_ = 0;   // the line of the last "pl"
    int64_t dimensionLine_ = 0;  // the line of the last "msg"
};

}  // namespace DazIvuve
