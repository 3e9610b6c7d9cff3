// An answer read as the host reads it: a comment line, one that begins with "h#" after any
// blanks, tabs and control characters, is a comment whatever follows (the reader of host files
// would take "h#a 1 2 3" for a line of four numbers), and what the answer draws has its true
// sizes only with the settings of the host's file that it answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"

namespace picture {

// Whether line is a comment line of an answer.
bool IsCommentLine(std::u16string_view line);

// Gives to gets the settings of the host's file from: the scales of the layer groups, the text
// kinds, the paper, the axis angle, the colour table, the names and states of the layer groups
// and layers.
void TakeSettings(const DazIvuve::TJGdata& from, DazIvuve::TJGdata& gets);

// Takes an answer's lines one by one, as the platform reads them, and then reads them into a
// drawing: each comment line reaches the library as an empty line, so that line numbers stay,
// and its text after "h#" is kept.
class AnswerLines {
  public:
    void operator()(std::u16string_view line);

    // Reads the lines taken into jg, which may hold the settings of the host's file already;
    // MojiCode then tells the answer's encoding as a read of it alone does. False when memory
    // runs out.
    bool ReadInto(DazIvuve::TJGdata& jg, platform::TextEncoding encoding) const;

    int64_t lines() const { return lines_; }
    const std::vector<std::u16string>& comments() const { return comments_; }

  private:
    std::string text_ = "\xEF\xBB\xBF";  // UTF-8 with its mark, the comments emptied
    int64_t lines_ = 0;
    std::vector<std::u16string> comments_;
};

}  // namespace picture
