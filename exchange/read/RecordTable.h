// The recognition table of the exchange file's records, for the reader and its report.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "exchange/read/LineSplitter.h"

namespace DazIvuve {

class TJGdata;
class ReadReport;
struct Silent;

enum class KeywordTest {
    Equal,       // field 0 is one of the keywords
    BeginsWith,  // field 0 starts with the keyword; the rest is the record's glued value
    None,        // any field 0
};

enum class CountTest { Any, Exactly, AtLeast };

// Which files hold the record. The host takes its own file's header, layer names, reference
// points and blocks from no answer: those records are the host's alone.
enum class Holder {
    Both,  // a command that an answer may hold as well
    HostOnly,
};

template <class Sink>
using ReadRecord = void (*)(TJGdata&, const LineFields&, Sink&);

struct RecordRow {
    std::array<std::u16string_view, 10> keywords;  // unused entries stay empty
    KeywordTest test;
    CountTest count;
    int32_t n;
    Holder holder;
    // The record, without findings and with them.
    ReadRecord<Silent> read;
    ReadRecord<ReadReport> report;
};

// The rows, top to bottom.
std::span<const RecordRow> RecordRows();

// The first row of the table that takes the fields, or null when none does.
const RecordRow* FindRecord(const LineFields& f);

// True when the fields make a line that only the coordinate line's row takes whatever the rest
// of field 0: four fields, and no keyword begins with field 0's first character (a digit, a
// sign, a point). The report then has nothing to say of its keyword.
bool OnlyCoordinateLine(const AsciiFields& f);

// The keyword (without a glued value) of the first row that only the host's file holds and whose
// keyword test holds for keyword, whatever the field count; empty when there is none.
std::u16string_view HostOnlyKeyword(std::u16string_view keyword);

// What the table offers a keyword that no row took with its field count: whether any row's
// keyword test holds for it, the keyword of the first such row (without a glued value) and the
// fewest fields that such a row takes.
struct KeywordForms {
    bool known = false;
    std::u16string_view keyword;
    int32_t fewest = 0;
};
KeywordForms FormsOf(std::u16string_view keyword);

// The field counts that the rows of a known keyword take, for people: "4 or at least 8".
std::string FieldCountsOf(std::u16string_view keyword);

}  // namespace DazIvuve
