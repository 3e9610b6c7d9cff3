/*
 * Words the TypeError for an unknown member: NoMember has NearestName score the key against the
 * candidates by Distance and adds the winner, if any, as a hint.
 */
#include "tools/k316js/bind/Names.h"

#include <algorithm>
#include <cstddef>

#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

// ASCII only: the bytes of other UTF-8 characters stay as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits that turn a into b, case aside.
size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: row[j] is the cost of turning the part of a read so far
    // into the first j bytes of b.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        // The previous row's entry at j - 1, kept because the row is overwritten in place.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string NearestName(std::string_view key, const std::vector<std::string>& names) {
    // A slip is a third of the name at most, and one edit in a short one.
    const size_t most = std::max<size_t>(1, key.size() / 3);
    std::string nearest;
    // One past the limit, so the strict comparison below still admits most edits: "lenght" allows
    // 6 / 3 = 2, and "length" is 2 away. Of equally near names the first stays.
    size_t best = most + 1;
    for (const std::string& name : names) {
        const size_t d = Distance(key, name);
        const bool sameLetters = name.size() == key.size() && d == 0;
        if (sameLetters) {
            return name;
        }
        if (d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}

void NoMember(duk_context* ctx, const std::string& object, duk_idx_t idx,
              const std::vector<std::string>& names) {
    const std::string key = GetUtf8(ctx, idx);
    const std::string nearest = NearestName(key, names);
    Raise(ctx, DUK_ERR_TYPE_ERROR,
          object + " has no member " + key +
              (nearest.empty() ? "" : " (did you mean " + nearest + "?)"));
}

}  // namespace k316js
