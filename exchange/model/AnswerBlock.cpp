/*
 * Encodes each line onto the end of one byte string and counts it once its CR LF is in. Both
 * append paths note the size beforehand and cut back to it on std::bad_alloc, so bytes and count
 * stay in step. Callers undo several lines at once through TakeBack, with a size and count they
 * read earlier.
 */
#include "exchange/model/AnswerBlock.h"

#include <new>
#include <string>

#include "platform/TextCodec.h"

namespace DazIvuve {

AnswerBlock::AnswerBlock(bool utf8)
    : utf8_(utf8),
      keepsAscii_(platform::KeepsAscii(utf8 ? platform::TextEncoding::Utf8
                                            : platform::TextEncoding::Ansi)) {}

void AnswerBlock::AppendAscii(std::string_view line) {
    if (!keepsAscii_) {
        // Append also counts the line, hence the return before the count below.
        Append(std::u16string(line.begin(), line.end()));
        return;
    }
    const size_t before = bytes_.size();
    try {
        bytes_ += line;
        bytes_ += "\r\n";
    } catch (const std::bad_alloc&) {
        bytes_.resize(before);
        throw;
    }
    ++lines_;
}

void AnswerBlock::Append(std::u16string_view line) {
    const size_t before = bytes_.size();
    try {
        if (utf8_) {
            platform::AppendUtf8(line, bytes_);
        } else {
            platform::AppendAnsi(line, bytes_);
        }
        bytes_ += "\r\n";
    } catch (const std::bad_alloc&) {
        // Shrinking needs no memory, so dropping a half-written line cannot fail in turn.
        bytes_.resize(before);
        throw;
    }
    ++lines_;
}

void AnswerBlock::Reserve(size_t bytes) {
    if (bytes_.capacity() >= bytes) {
        return;
    }
    // Small pages, as the lists take: a fresh process pays more for large ones (the README's
    // "Large pages or small").
    bytes_.reserve(bytes);
}

void AnswerBlock::TakeBack(size_t bytes, int64_t lines) {
    // Only ever shortens; the count is set regardless.
    if (bytes < bytes_.size()) {
        bytes_.resize(bytes);
    }
    lines_ = lines;
}

}  // namespace DazIvuve
