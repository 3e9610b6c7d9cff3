// Reading and writing the exchange file: the host's drawing in, the tool's answer out.
#include <algorithm>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/EntityStore.h"
#include "exchange/LineSplitter.h"
#include "exchange/ReadPipeline.h"
#include "exchange/RecordReader.h"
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
    ReserveAhead(jg.EntLine, jg.EntLineN, perCounted);
    ReserveAhead(jg.EntCirc, jg.EntCircN, perCounted);
    ReserveAhead(jg.EntArc, jg.EntArcN, perCounted);
    ReserveAhead(jg.EntText, jg.EntTextN, perCounted);
    ReserveAhead(jg.EntPnt, jg.EntPntN, perCounted);
    ReserveAhead(jg.EntMark, jg.EntMarkN, perCounted);
    ReserveAhead(jg.EntDim, jg.EntDimN, perCounted);
    ReserveAhead(jg.EntBlk, jg.EntBlkN, perCounted);
    ReserveAhead(jg.EntSld2, jg.EntSld2N, perCounted);
    ReserveAhead(jg.EntSld3, jg.EntSld3N, perCounted);
    ReserveAhead(jg.EntSld4, jg.EntSld4N, perCounted);
    ReserveAhead(jg.EntSldC, jg.EntSldCN, perCounted);
    ReserveAhead(jg.EntSldE, jg.EntSldEN, perCounted);
    ReserveAhead(jg.EntSldO, jg.EntSldON, perCounted);
    ReserveAhead(jg.EntSldG, jg.EntSldGN, perCounted);
}

}  // namespace

void TJGdata::ReadTempLine(std::u16string_view line) {
    if (splitter_->Split(line)) {
        RecordReader::Dispatch(*this, splitter_->fields());
    }
}

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    return OpenTempFile(fn, TReadThreads::One);
}

bool TJGdata::OpenTempFile(const std::u16string& fn, TReadThreads threads) {
    MojiCode = false;
    if (!MyFunc::FileThere(fn)) {
        return false;
    }
    // Lines are streamed, so a file that fails part way leaves the lines before the fault
    // read; MojiCode then stays false.
    const auto encoding = ReadFields(
        fn, threads, [this](const LineFields& f) { RecordReader::Dispatch(*this, f); },
        [this](const platform::ReadProgress& progress) { ReserveForRest(*this, progress); });
    if (!encoding) {
        return false;
    }
    MojiCode = *encoding == platform::TextEncoding::Utf8;
    return true;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    // The counter is public: never read past the buffer's end.
    const size_t lines = std::min(static_cast<size_t>(std::max(t_MemN, 0)), t_Mem.size());
    const auto append = [this](std::u16string_view line, std::string& bytes) {
        if (MojiCode) {
            platform::AppendUtf8(line, bytes);
        } else {
            platform::AppendAnsi(line, bytes);
        }
        bytes += kLineBreak;
    };
    // The answer goes to the file block by block, so that a large answer is never held a second
    // time, whole, as bytes.
    bool begun = false;
    size_t next = 0;  // the next line of the buffer to encode
    const auto fill = [&](std::string& block) {
        if (!begun) {
            begun = true;
            if (MojiCode) {
                block += kUtf8Mark;
            }
            if (t_MemN == 0) {
                append(kEmptyAnswer, block);
                return;
            }
        }
        while (next < lines && block.size() < kBlockBytes) {
            append(t_Mem[next++], block);
        }
    };
    // The file is replaced whole or not at all; a failed answer must not leave the host's
    // drawing behind to be read back as if it were the answer.
    if (platform::ReplaceFileWith(fn, fill)) {
        return true;
    }
    if (MyFunc::FileThere(fn)) {
        MyFunc::FileRemove(fn);
    }
    return false;
}

}  // namespace DazIvuve
