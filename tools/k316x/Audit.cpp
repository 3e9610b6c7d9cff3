/*
 * Turns what the reader of an answer reported into a listing for people. Findings are collected
 * through OnFinding, then CheckAnswer goes over the lines itself to drop those on comments and add
 * the records that belong only to the host's file. WriteAudit prints the result with totals by
 * reason and gives the exit value.
 */
#include "tools/k316x/Audit.h"

#include <algorithm>
#include <map>
#include <utility>

#include "exchange/ReadObserver.h"
#include "tools/k316x/Input.h"
#include "tools/k316x/Text.h"
#include "tools/picture/Answer.h"

namespace k316x {

namespace {

// Keywords longer than this are cut in the listing: an unknown one may be a whole line.
constexpr size_t kKeywordShown = 24;

constexpr std::string_view kHostRecord = "a record of the host's file, not an answer command";

std::string Shown(std::u16string_view keyword) {
    if (keyword.empty()) {
        return "(coordinates)";
    }
    if (keyword.size() > kKeywordShown) {
        return Utf8(keyword.substr(0, kKeywordShown)) + "...";
    }
    return Utf8(keyword);
}

}  // namespace

// Counts every finding, kept or not. Keyword and detail are copied into strings that the list
// owns.
void FindingList::OnFinding(const DazIvuve::TReadFinding& finding) {
    ++count;
    if (!keep_) {
        return;
    }
    findings.push_back({finding.line, finding.reason, std::u16string(finding.keyword),
                        finding.field, std::string(finding.detail)});
}

// Expects findings sorted by line and numbered from 1, as the lines are counted here; the merge at
// the end relies on that order and keeps it.
void CheckAnswer(const LineSource& lines, std::vector<Finding>& findings) {
    std::vector<Finding> host;
    std::vector<int64_t> comments;
    int64_t number = 0;
    lines([&](std::u16string_view line) {
        ++number;
        if (picture::IsCommentLine(line)) {
            comments.push_back(number);
            return;
        }
        DazIvuve::TLineRecord record = DazIvuve::LineRecord(line);
        // Lines with this keyword are treated as comments, so findings on them are dropped as
        // well.
        if (record.keyword == u"hq") {
            comments.push_back(number);
            return;
        }
        if (!record.hostOnly.empty()) {
            // No reason makes WriteAudit fall back to kHostRecord, and field -1 keeps the field
            // number out of the listing.
            host.push_back({number, std::nullopt, std::move(record.hostOnly), -1, {}});
        }
    });
    // Binary search works because comments was filled in rising line order.
    std::erase_if(findings, [&](const Finding& f) {
        return std::binary_search(comments.begin(), comments.end(), f.line);
    });
    std::vector<Finding> merged;
    merged.reserve(findings.size() + host.size());
    std::merge(findings.begin(), findings.end(), host.begin(), host.end(),
               std::back_inserter(merged),
               [](const Finding& a, const Finding& b) { return a.line < b.line; });
    findings = std::move(merged);
}

int WriteAudit(std::ostream& out, const std::vector<Finding>& findings, int64_t lines) {
    std::map<std::string_view, int64_t> byReason;
    for (const Finding& f : findings) {
        const std::string_view reason =
            f.reason ? DazIvuve::ReadReasonText(*f.reason) : kHostRecord;
        out << f.line << ": " << Shown(f.keyword) << ": " << reason;
        if (f.field >= 0) {
            out << " (field " << f.field << ")";
        }
        if (!f.detail.empty()) {
            out << ": " << f.detail;
        }
        out << '\n';
        ++byReason[reason];
    }
    if (!findings.empty()) {
        out << '\n';
    }
    // The map sorts the totals by the reason's text, not by how often it occurred.
    for (const auto& [reason, count] : byReason) {
        out << count << "  " << reason << '\n';
    }
    out << findings.size() << (findings.size() == 1 ? " finding" : " findings") << " in " << lines
        << (lines == 1 ? " line" : " lines") << '\n';
    return findings.empty() ? 0 : 1;
}

}  // namespace k316x
