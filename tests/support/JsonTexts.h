// Reading back JSON whose strings may hold a surrogate without its pair, which JSON writes as
// its \u escape but a strict reader such as nlohmann-json refuses: the escape is made a text of
// its own that such a reader takes, and the texts to compare with are made the same way.
#pragma once

#include <string>
#include <string_view>

namespace k316test {

// json with each escaped backslash doubled and each lone surrogate's escape \uDxxx turned into
// the six characters \udxxx (a backslash and the escape's letters as written).
std::string TakeLoneSurrogates(std::string_view json);

// What a string holding text reads back as from TakeLoneSurrogates's JSON: each backslash
// doubled, each surrogate without its pair as a backslash and "udxxx" in lower case.
std::u16string AsTaken(std::u16string_view text);

}  // namespace k316test
