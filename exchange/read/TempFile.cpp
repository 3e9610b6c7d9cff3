// Reading and writing the exchange file, on the disk or in memory: the host's drawing in, the
// tool's answer out.
#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "exchange/model/AnswerBlock.h"
#include "exchange/model/EntityStore.h"
#include "exchange/read/LineSplitter.h"
#include "exchange/read/ReadPipeline.h"
#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"
#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace DazIvuve {

namespace {

// The host reads an answer without commands as this one line.
constexpr std::u16string_view kEmptyAnswer = u"hq";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreak = "\r\n";
// The answer is handed to the file in blocks of about this many bytes.
constexpr size_t kBlockBytes = size_t{1} << 20;

// Makes room in the order list and every entity list for what the rest of the file is expected
// to bring, at the rate at which the part read so far brought entries.
void ReserveForRest(TJGdata& jg, const platform::ReadProgress& progress) {
    if (progress.bytesRead == 0 || progress.fileBytes <= progress.bytesRead) {
        return;
    }
    const double perCounted =
        static_cast<double>(progress.fileBytes) / static_cast<double>(progress.bytesRead);
    ReserveAhead(jg.EntNo, jg.EntN, perCounted);
    ForEachKind([&](auto kind) {
        using K = decltype(kind);
        ReserveAhead(K::List(jg), K::Counter(jg), perCounted);
    });
}

// Reads the lines of source into jg, adding to its present state; MojiCode tells whether they
// were UTF-8. Lines are streamed, so a text that fails part way leaves the lines before the
// fault read; MojiCode then stays false.
bool ReadExchange(TJGdata& jg, const LineSource& source, TReadThreads threads,
                  TReadObserver* observer) {
    jg.MojiCode = false;
    std::optional<platform::TextEncoding> encoding;
    if (observer == nullptr || !observer->WantsFindings()) {
        encoding = ReadFields(
            source, threads,
            [&jg](const LineFields& f, const LineFacts&) { RecordReader::ReadTempLine(jg, f); },
            [&jg](const AsciiFields& f, const LineFacts&) {
                return RecordReader::ReadTempLineAscii(jg, f);
            },
            [&jg, observer](const platform::ReadProgress& progress) {
                ReserveForRest(jg, progress);
                if (observer != nullptr) {
                    observer->OnProgress(progress.bytesRead, progress.fileBytes);
                }
            });
    } else {
        ReadReport report(jg, *observer);
        encoding = ReadFields(
            source, threads,
            [&report](const LineFields& f, const LineFacts& facts) { report.Line(f, facts); },
            [&report](const AsciiFields& f, const LineFacts& facts) {
                return report.LineAscii(f, facts);
            },
            [&jg, observer](const platform::ReadProgress& progress) {
                ReserveForRest(jg, progress);
                observer->OnProgress(progress.bytesRead, progress.fileBytes);
            });
        report.End();
    }
    if (!encoding) {
        return false;
    }
    jg.MojiCode = *encoding == platform::TextEncoding::Utf8;
    return true;
}

// The bytes of the answer, made block by block: the UTF-8 mark when MojiCode, then every
// buffered line and every line of the tail (or "hq" when there is none) in the encoding that
// MojiCode selects, each followed by CR LF. Reads the buffer only, so any number of answers can
// be made of it.
class AnswerBytes {
  public:
    explicit AnswerBytes(const TJGdata& jg, const AnswerBlock* tail = nullptr)
        : jg_(jg),
          // The counter is public: never read past the buffer's end.
          lines_(std::min(static_cast<size_t>(std::max(jg.t_MemN, 0)), jg.t_Mem.size())),
          tail_(tail != nullptr ? tail->bytes() : std::string_view()) {}

    // Appends to out the next lines until out holds at least limit bytes or the answer is
    // done; appends nothing once it is.
    void AppendUntil(std::string& out, size_t limit) {
        if (!begun_) {
            begun_ = true;
            if (jg_.MojiCode) {
                out += kUtf8Mark;
            }
            // Also for a counter that a caller set below 0: an answer is never an empty file.
            if (lines_ == 0 && tail_.empty()) {
                AppendLine(kEmptyAnswer, out);
                return;
            }
        }
        while (next_ < lines_ && out.size() < limit) {
            AppendLine(jg_.t_Mem[next_++], out);
        }
        if (next_ == lines_ && out.size() < limit && !tail_.empty()) {
            // The tail is encoded already: taken in pieces of the block's size.
            const std::string_view piece = tail_.substr(0, limit - out.size());
            out += piece;
            tail_.remove_prefix(piece.size());
        }
    }

  private:
    void AppendLine(std::u16string_view line, std::string& out) const {
        if (jg_.MojiCode) {
            platform::AppendUtf8(line, out);
        } else {
            platform::AppendAnsi(line, out);
        }
        out += kLineBreak;
    }

    const TJGdata& jg_;
    const size_t lines_;
    std::string_view tail_;  // what is left of the tail's bytes
    bool begun_ = false;
    size_t next_ = 0;  // the next line of the buffer to encode
};

// The file is replaced whole or not at all; a failed answer must not leave the host's drawing
// behind to be read back as if it were the answer, also when it failed for memory.
void RemoveFailedAnswer(const std::u16string& fn) {
    try {
        if (MyFunc::FileThere(fn)) {
            MyFunc::FileRemove(fn);
        }
    } catch (const std::bad_alloc&) {
        // Not even the file's name could be made for the system: nothing more can be done.
    }
}

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    return OpenTempFile(fn, TReadThreads::One);
}

bool TJGdata::OpenTempFile(const std::u16string& fn, TReadThreads threads) try {
    MojiCode = false;
    if (!MyFunc::FileThere(fn)) {
        return false;
    }
    return ReadExchange(*this, FileLines(fn), threads, observer_);
} catch (const std::bad_alloc&) {
    // As for a file that fails part way: what the lines before set stays, MojiCode stays false.
    return false;
}

bool TJGdata::OpenTempBytes(std::string_view bytes) {
    return OpenTempBytes(bytes, TReadThreads::One);
}

bool TJGdata::OpenTempBytes(std::string_view bytes, TReadThreads threads) try {
    return ReadExchange(*this, MemoryLines(bytes), threads, observer_);
} catch (const std::bad_alloc&) {
    return false;
}

void TJGdata::SetReadObserver(TReadObserver* observer) {
    observer_ = observer;
}

bool SaveAnswer(const TJGdata& jg, const std::u16string& fn, const AnswerBlock* tail) try {
    // The answer goes to the file block by block, so that a large answer is never held a second
    // time, whole, as bytes. Each run makes it from the start: a write in place after a failed
    // temporary file needs it again.
    const auto blocks = [&jg, tail](const platform::BlockWriter& write) {
        AnswerBytes answer(jg, tail);
        std::string block;
        for (;;) {
            answer.AppendUntil(block, kBlockBytes);
            if (block.empty() || !write(block)) {
                return;
            }
            block.clear();
        }
    };
    // The file is replaced whole or not at all; a failed answer must not leave the host's
    // drawing, or a file that the platform had to leave empty, to be read back as the answer.
    if (platform::ReplaceFileWith(fn, blocks)) {
        return true;
    }
    RemoveFailedAnswer(fn);
    return false;
} catch (const std::bad_alloc&) {
    RemoveFailedAnswer(fn);
    return false;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    return SaveAnswer(*this, fn, nullptr);
}

bool TJGdata::SaveTempBytes(std::string& out) const try {
    out.clear();
    AnswerBytes(*this).AppendUntil(out, std::string::npos);
    return true;
} catch (const std::bad_alloc&) {
    std::string().swap(out);
    return false;
}

}  // namespace DazIvuve
