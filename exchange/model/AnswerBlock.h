// The lines of an answer as the bytes of the answer file, in one block: what SaveEntAll and
// SaveEntAllp write in place of keeping a string per line in t_Mem. Each line is encoded as
// SaveTempFile encodes the buffer's lines (UTF-8 when MojiCode, the ANSI code page otherwise)
// and followed by CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

class AnswerBlock {
  public:
    explicit AnswerBlock(bool utf8);
    AnswerBlock(const AnswerBlock&) = delete;
    AnswerBlock& operator=(const AnswerBlock&) = delete;

    // The block that the commands of jg write their lines to instead of t_Mem, or null.
    static AnswerBlock* Of(const TJGdata& jg) { return jg.answerBlock_; }

    // While one lives, the commands of jg write into block.
    class Writing {
      public:
        Writing(TJGdata& jg, AnswerBlock& block) : jg_(jg) { jg.answerBlock_ = &block; }
        ~Writing() { jg_.answerBlock_ = nullptr; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

      private:
        TJGdata& jg_;
    };

    // Appends one line, or nothing when memory runs out (std::bad_alloc goes on).
    void Append(std::u16string_view line);
    // The same for a line of ASCII, which most encodings write as its bytes.
    void AppendAscii(std::string_view line);
    // Room for about this many bytes in all, so that the block does not grow by doubling.
    void Reserve(size_t bytes);
    // Back to an earlier size and line count: what a run that failed takes back.
    void TakeBack(size_t bytes, int64_t lines);
    void Clear() { TakeBack(0, 0); }

    std::string_view bytes() const { return bytes_; }
    int64_t lines() const { return lines_; }

  private:
    std::string bytes_;
    int64_t lines_ = 0;
    bool utf8_;
    bool keepsAscii_;
};

// Writes to fn, as SaveTempFile does, the answer of jg's buffered lines followed by the lines
// of tail (null: none); "hq" when there is no line at all. Defined with SaveTempFile.
bool SaveAnswer(const TJGdata& jg, const std::u16string& fn, const AnswerBlock* tail);

}  // namespace DazIvuve
