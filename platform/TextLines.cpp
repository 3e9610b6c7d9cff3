// Reading text as lines, from a file or from memory: the bytes are taken in chunks and only a
// line that a chunk boundary cuts is copied. UTF-8 and the ANSI code page are cut into lines in
// their bytes, and each line is decoded on its own into one reused buffer; UTF-16 is decoded chunk
// by chunk and cut afterwards.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Files.h"
#include "platform/internal/Codecs.h"
#include "platform/internal/OpenFile.h"

namespace platform {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 20;

// The index of the first CR or LF in p[i..n), or n. For bytes sixteen at a time where the
// processor has SSE2: the C library's memchr finds one byte only, and under Wine it goes byte
// by byte.
std::size_t FindBreak(const char* p, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; n - i >= 16; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int breaks =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (breaks != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(breaks)));
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\r' || p[i] == '\n') {
            return i;
        }
    }
    return n;
}

std::size_t FindBreak(const char16_t* p, std::size_t i, std::size_t n) {
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c <= u'\r' && (c == u'\r' || c == u'\n')) {
            return i;
        }
    }
    return n;
}

// Cuts text into lines at CR LF, lone CR and lone LF, across chunks, and hands each line to
// onLine. Unit is char16_t for decoded text and char for the bytes of an encoding in which
// the bytes 0x0A and 0x0D are LF and CR and never part of another character.
template <class Unit, class OnLine>
class LineBreaker {
  public:
    using View = std::basic_string_view<Unit>;

    explicit LineBreaker(OnLine& onLine) : onLine_(onLine) {}

    void Feed(View text) {
        std::size_t i = 0;
        if (afterCr_ && !text.empty()) {
            afterCr_ = false;
            if (text[0] == Unit('\n')) {
                i = 1;  // the LF of a CR LF that the chunk boundary cut
            }
        }
        const Unit* const p = text.data();
        const std::size_t n = text.size();
        while (i < n) {
            std::size_t end = FindBreak(p, i, n);
            if (end == n) {
                break;
            }
            Emit(text.substr(i, end - i));
            if (p[end] == Unit('\r')) {
                if (end + 1 == n) {
                    afterCr_ = true;
                } else if (p[end + 1] == Unit('\n')) {
                    ++end;
                }
            }
            i = end + 1;
        }
        carry_.append(text.substr(i));
    }

    // The last line, when the text does not end with a break.
    void Finish() {
        if (!carry_.empty()) {
            onLine_(View(carry_));
            carry_.clear();
        }
    }

  private:
    void Emit(View line) {
        if (carry_.empty()) {
            onLine_(line);
        } else {
            carry_.append(line);
            onLine_(View(carry_));
            carry_.clear();
        }
    }

    OnLine& onLine_;
    std::basic_string<Unit> carry_;  // the beginning of a line that the previous chunk cut
    bool afterCr_ = false;           // the previous chunk ended with CR
};

// Decodes the lines that a LineBreaker cut in the bytes of UTF-8 or the ANSI code page, one
// by one, into one reused buffer. A line decodes to the same text as its part of the decoded
// whole, a sequence cut short at its end giving U+FFFD either way. onInvalid hears of a line
// that holds U+FFFD for invalid bytes just before the line.
class LineDecoder {
  public:
    // offer, when not null, is offered every line first and decodes nothing that it takes.
    LineDecoder(TextEncoding encoding, const std::function<void(std::u16string_view)>& onLine,
                const std::function<void()>& onInvalid, const BytesLine* offer)
        : encoding_(encoding), onLine_(onLine), onInvalid_(onInvalid), offer_(offer) {}

    void operator()(std::string_view line) {
        if (offer_ != nullptr && (*offer_)(line)) {
            return;
        }
        // Room for every unit and a final U+FFFD; the buffer only ever grows, so that a line
        // costs no allocation and no clearing.
        if (text_.size() < line.size() + 1) {
            text_.resize(line.size() + 1);
        }
        internal::PendingBytes pending;
        char16_t* end = nullptr;
        if (encoding_ == TextEncoding::Utf8) {
            end = internal::DecodeUtf8To(line, pending, text_.data());
        } else {
            if (codePage_ == nullptr) {
                codePage_ = &internal::SystemAnsiCodePage();
            }
            end = internal::DecodeAnsiTo(*codePage_, line, pending, text_.data());
        }
        if (pending.count > 0) {
            *end++ = internal::kReplacement;
        }
        if (pending.replaced > 0 || pending.count > 0) {
            onInvalid_();
        }
        onLine_(std::u16string_view(text_.data(), static_cast<std::size_t>(end - text_.data())));
    }

  private:
    TextEncoding encoding_;
    // Built on first use only: a UTF-8 file needs no table.
    const internal::AnsiCodePage* codePage_ = nullptr;
    const std::function<void(std::u16string_view)>& onLine_;
    const std::function<void()>& onInvalid_;
    const BytesLine* offer_;
    std::u16string text_;  // the decoded line
};

// True when the encoding's lines can be cut in its bytes.
bool BreaksAreBytes(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ||
           (encoding == TextEncoding::Ansi && (internal::SystemAnsiCodePage().isUtf8 ||
                                               internal::SystemAnsiCodePage().BreaksAreOwnBytes()));
}

// The encoding that the byte-order mark at the start of bytes gives, and the mark's length.
TextEncoding DetectMark(std::string_view bytes, std::size_t& markLength) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        markLength = 3;
        return TextEncoding::Utf8;
    }
    if (bytes.starts_with("\xFF\xFE")) {
        markLength = 2;
        return TextEncoding::Utf16LE;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        markLength = 2;
        return TextEncoding::Utf16BE;
    }
    markLength = 0;
    return TextEncoding::Ansi;
}

// Where the bytes of a text come from: a file or memory. Each call of next gives the next
// chunk of at most kChunkSize bytes, a shorter one being the last, or false when reading
// fails. Both sources cut their chunks at the same offsets, so the lines, their decoding and
// every progress are the same whether the bytes lie in a file or in memory.
struct ChunkSource {
    std::uint64_t size = 0;  // the whole text's, 0 when the system cannot tell
    std::function<bool(std::string_view& chunk)> next;
};

std::optional<TextEncoding> ReadChunks(const ChunkSource& source,
                                       const std::function<void(std::u16string_view)>& onLine,
                                       const std::function<void(const ReadProgress&)>& onProgress,
                                       const std::function<void()>& onInvalid,
                                       const BytesLine& onBytes) {
    ReadProgress progress{0, source.size};
    std::string_view chunk;
    if (!source.next(chunk)) {
        return std::nullopt;
    }
    std::size_t size = chunk.size();
    std::size_t markLength = 0;
    const TextEncoding encoding = DetectMark(chunk, markLength);
    chunk.remove_prefix(markLength);

    // Tells how far the read has come, then takes the next chunk; false at the end of the text
    // (a chunk that fell short was the last) and when reading fails.
    bool failed = false;
    const auto next = [&] {
        progress.bytesRead += size;
        onProgress(progress);
        if (size < kChunkSize) {
            return false;
        }
        failed = !source.next(chunk);
        size = chunk.size();
        return !failed;
    };
    if (BreaksAreBytes(encoding)) {
        LineDecoder decoder(encoding, onLine, onInvalid,
                            onBytes && KeepsAscii(encoding) ? &onBytes : nullptr);
        LineBreaker<char, LineDecoder> breaker(decoder);
        do {
            breaker.Feed(chunk);
        } while (next());
        if (failed) {
            return std::nullopt;
        }
        breaker.Finish();
        return encoding;
    }

    TextDecoder decoder(encoding);
    LineBreaker<char16_t, const std::function<void(std::u16string_view)>> breaker(onLine);
    std::u16string text;
    do {
        text.clear();
        decoder.Decode(chunk, text);
        breaker.Feed(text);
    } while (next());
    if (failed) {
        return std::nullopt;
    }
    text.clear();
    decoder.Finish(text);
    // UTF-16 passes every unit through; only an odd byte at the very end reads as U+FFFD, in
    // the last line, which no break follows.
    if (!text.empty()) {
        onInvalid();
    }
    breaker.Feed(text);
    breaker.Finish();
    return encoding;
}

}  // namespace

std::optional<TextEncoding> ReadTextLines(const std::u16string& path,
                                          const std::function<void(std::u16string_view)>& onLine) {
    return ReadTextLines(path, onLine, [](const ReadProgress&) {});
}

std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress) {
    return ReadTextLines(path, onLine, onProgress, [] {});
}

std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress,
    const std::function<void()>& onInvalid) {
    return ReadTextLines(path, onLine, onProgress, onInvalid, BytesLine());
}

std::optional<TextEncoding> ReadTextLines(
    const std::u16string& path, const std::function<void(std::u16string_view)>& onLine,
    const std::function<void(const ReadProgress&)>& onProgress,
    const std::function<void()>& onInvalid, const BytesLine& onBytes) {
    internal::ReadingFile file(path);
    if (!file.ok()) {
        return std::nullopt;
    }
    const std::unique_ptr<char[]> buffer(new char[kChunkSize]);
    const ChunkSource source{file.Size(), [&](std::string_view& chunk) {
                                 const auto n = file.Read(buffer.get(), kChunkSize);
                                 chunk = std::string_view(buffer.get(), n.value_or(0));
                                 return n.has_value();
                             }};
    return ReadChunks(source, onLine, onProgress, onInvalid, onBytes);
}

TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress) {
    return ReadTextLinesInMemory(bytes, onLine, onProgress, [] {});
}

TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress,
                                   const std::function<void()>& onInvalid) {
    return ReadTextLinesInMemory(bytes, onLine, onProgress, onInvalid, BytesLine());
}

TextEncoding ReadTextLinesInMemory(std::string_view bytes,
                                   const std::function<void(std::u16string_view)>& onLine,
                                   const std::function<void(const ReadProgress&)>& onProgress,
                                   const std::function<void()>& onInvalid,
                                   const BytesLine& onBytes) {
    std::size_t at = 0;
    const ChunkSource source{bytes.size(), [&](std::string_view& chunk) {
                                 chunk = bytes.substr(at, kChunkSize);
                                 at += chunk.size();
                                 return true;
                             }};
    // Memory never fails to be read.
    return *ReadChunks(source, onLine, onProgress, onInvalid, onBytes);
}

std::optional<std::vector<std::u16string>> LoadTextLines(const std::u16string& path) {
    std::vector<std::u16string> lines;
    const auto encoding =
        ReadTextLines(path, [&lines](std::u16string_view line) { lines.emplace_back(line); });
    if (!encoding) {
        return std::nullopt;
    }
    return lines;
}

}  // namespace platform
