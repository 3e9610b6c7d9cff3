/*
 * Gathers an answer's lines as UTF-8 text, comment lines emptied and kept apart, for the library
 * to read from memory.
 */
#include "tools/picture/Answer.h"

namespace picture {

bool IsCommentLine(std::u16string_view line) {
    size_t i = 0;
    while (i < line.size() && line[i] <= u' ') {
        ++i;
    }
    return line.substr(i).starts_with(u"h#");
}

void TakeSettings(const DazIvuve::TJGdata& from, DazIvuve::TJGdata& gets) {
    gets.Jikukaku = from.Jikukaku;
    gets.LGrpScale = from.LGrpScale;
    gets.ZumenXsize = from.ZumenXsize;
    gets.ZumenYsize = from.ZumenYsize;
    gets.Mojisyu = from.Mojisyu;
    gets.RGB = from.RGB;
    gets.LGrpStat = from.LGrpStat;
    gets.LGrpName = from.LGrpName;
    gets.LayStat = from.LayStat;
    gets.LayName = from.LayName;
}

void AnswerLines::operator()(std::u16string_view line) {
    ++lines_;
    if (IsCommentLine(line)) {
        // Leading blanks go with the mark: "  h#note" is kept as "note".
        comments_.emplace_back(line.substr(line.find(u"h#") + 2));
    } else {
        platform::AppendUtf8(line, text_);
    }
    // Ends a comment's emptied line too, so later lines keep their numbers.
    text_ += "\r\n";
}

bool AnswerLines::ReadInto(DazIvuve::TJGdata& jg, platform::TextEncoding encoding) const {
    if (!jg.OpenTempBytes(text_)) {
        return false;
    }
    // The collected text is UTF-8 whatever the source, so the caller's encoding decides.
    jg.MojiCode = encoding == platform::TextEncoding::Utf8;
    return true;
}

}  // namespace picture
