// The read report: what the reader of the exchange file passed over or read otherwise than the
// file wrote it, told to an observer that a tool sets on its TJGdata. Reading is silent by
// design, so that a tool always gets a drawing; the report lets a tool builder see why a line
// of the host's file is missing from it. What the reader stores is the same with an observer
// and without one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace DazIvuve {

// Why a line, a field or an entity is reported. The values and their texts are stable.
enum class TReadReason : int32_t {
    UnknownKeyword,    // no record has this keyword: the line is passed over
    TooFewFields,      // every record of the keyword needs more fields: passed over
    WrongFieldCount,   // no form of the keyword has this many fields: passed over
    ReadAsLine,        // a keyword line of four fields that its record refused, read as a line
    NotANumber,        // a field that is no number reads as 0
    NumberTooLarge,    // a number beyond what its field holds reads as 0
    ValueReplaced,     // a layer group, layer or text code outside its range, replaced by 0
    ValueIgnored,      // a reference-point number outside 1..99, or colour-table values
                       // past the 356th: not stored
    OutsideHostRange,  // a colour, line type or text kind that the host does not number,
                       // stored as read
    Degenerate,        // an entity stored as read that writing it back leaves out
    SolidReduced,      // "sl" corners that coincide, stored as a solid of fewer corners
    FieldLimit,        // the fields after the 400th are dropped
    OpenAtEnd,         // a polyline or a dimension still open when the file ends
    InvalidBytes,      // bytes that are no character of the file's encoding, read as U+FFFD
    WordsDropped,      // a text record without its double quote: its text is the first word,
                       // the words after it are dropped
};

inline constexpr int32_t kReadReasonCount = static_cast<int32_t>(TReadReason::WordsDropped) + 1;

// The reason's short text in English, as tools print it, e.g. "unknown keyword".
std::string_view ReadReasonText(TReadReason reason);

// What a checker of answers needs to know of a line, as OpenTempFile splits and recognises it.
struct TLineRecord {
    // Field 0: the record's keyword with any value glued to it; empty for a line that the
    // reader ignores (empty, or nothing but separators, control characters or a lone quote).
    std::u16string keyword;
    // The keyword of the record, without a glued value, when that record belongs to the host's
    // file alone (its header, layer names, reference points and blocks, which the host takes
    // from no answer); empty for every other line.
    std::u16string hostOnly;
};
TLineRecord LineRecord(std::u16string_view line);

// The keyword and the value of a finding hold at most this many UTF-16 code units: a field of
// the file may be as long as a line of any length.
inline constexpr size_t kFindingTextUnits = 64;

// One finding of a read. Its texts are valid only during the call.
struct TReadFinding {
    // The line of the file, from 1, counted as the host counts lines: every CR LF, lone CR and
    // lone LF ends one, empty lines included.
    int64_t line = 0;
    TReadReason reason = TReadReason::UnknownKeyword;
    // The record's keyword without its glued value ("lc" for "lc999"); field 0 for an unknown
    // keyword; empty for a line of four numbers.
    std::u16string_view keyword;
    // The field concerned, from 0, or -1 when the finding is about the whole line or entity.
    int32_t field = -1;
    // The text the finding is about, as the file holds it: the field that is no number, the
    // value glued to the keyword ("G" of "lgG"), the words that a text without its quote
    // dropped, one blank between them; empty when there is none.
    std::u16string_view value;
    // Whether keyword or value is only the beginning of a longer text (kFindingTextUnits).
    bool keywordCut = false;
    bool valueCut = false;
    // For people, in English (UTF-8): what was found and what the record takes, such as
    // "5 fields, the last one empty after a trailing blank; ci takes 4 or at least 8" or
    // "\"42\" is no colour the host numbers (1 to 10, 101 to 116)"; empty when the reason says
    // all.
    std::string_view detail;
};

// Hears what a read of the exchange file reports. Calls come from the thread that called
// OpenTempFile, in the order of the file's lines, a line's findings in the order of its fields.
class TReadObserver {
  public:
    virtual ~TReadObserver() = default;
    virtual void OnFinding(const TReadFinding& finding) = 0;
    // How far the read has come, after each block of about 1 MiB of the file: bytes read so far
    // and the file's size (0 when the system cannot tell).
    virtual void OnProgress(uint64_t bytesRead, uint64_t fileBytes) {
        (void)bytesRead;
        (void)fileBytes;
    }
    // False for an observer that follows only the progress: the read then looks for nothing to
    // report, keeps the speed of a read without an observer and calls OnProgress alone.
    virtual bool WantsFindings() const { return true; }
};

}  // namespace DazIvuve
