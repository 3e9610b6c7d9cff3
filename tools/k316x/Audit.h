// k316x audit: every finding of the read report, one line each, and a summary by reason; for an
// answer file also the lines that the host takes from no answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"

namespace k316x {

// A finding kept after its read: the keyword copied.
struct Finding {
    int64_t line = 0;
    // The library's reason; none for the answer check's: a record of the host's own file.
    std::optional<DazIvuve::TReadReason> reason;
    std::u16string keyword;
    int32_t field = -1;
    std::string detail;  // the library's detail: what was found and what the record takes
};

// Counts the findings of a read, and keeps them when keep is set.
class FindingList : public DazIvuve::TReadObserver {
  public:
    explicit FindingList(bool keep) : keep_(keep) {}
    void OnFinding(const DazIvuve::TReadFinding& finding) override;

    std::vector<Finding> findings;
    int64_t count = 0;

  private:
    bool keep_;
};

// Calls line with each line of a text, as the host's file is cut into lines.
using LineSource = std::function<void(const std::function<void(std::u16string_view)>& line)>;

// The lines of an answer that hold a record of the host's own file (its header, layer names,
// reference points, blocks): the host takes none of them from an answer. Comment lines ("h#",
// whatever follows: see picture::IsCommentLine) and the empty answer ("hq"), which the reader of
// host files passes over or takes for something else, lose their findings; findings stays in line
// order.
void CheckAnswer(const LineSource& lines, std::vector<Finding>& findings);

// Writes one line per finding and the summary; returns the exit status: 0 without findings,
// 1 with.
int WriteAudit(std::ostream& out, const std::vector<Finding>& findings, int64_t lines);

}  // namespace k316x
