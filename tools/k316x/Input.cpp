// Reading the drawing: the library reads it; the encoding and the lines are counted here from
// the bytes, as the library cuts them: CR LF, lone CR and lone LF each end a line, and a break
// at the very end makes no extra line.
#include "tools/k316x/Input.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/TextCodec.h"

namespace k316x {

namespace {

// Counts lines in bytes handed over in chunks, in units of one byte or of two (UTF-16).
class LineCounter {
  public:
    explicit LineCounter(Encoding encoding) : encoding_(encoding) {}

    void Feed(std::string_view bytes) {
        for (const char b : bytes) {
            if (unitBytes() == 1) {
                Unit(static_cast<unsigned char>(b));
                continue;
            }
            pending_[pendingCount_++] = static_cast<unsigned char>(b);
            if (pendingCount_ == 2) {
                pendingCount_ = 0;
                Unit(encoding_ == Encoding::Utf16LE ? pending_[0] | pending_[1] << 8
                                                    : pending_[0] << 8 | pending_[1]);
            }
        }
    }

    int64_t Finish() {
        // An odd byte at the end of UTF-16 text reads as U+FFFD: text of a last line.
        return breaks_ + ((inLine_ || pendingCount_ != 0) ? 1 : 0);
    }

  private:
    size_t unitBytes() const {
        return encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE ? 2 : 1;
    }

    void Unit(unsigned unit) {
        if (unit == '\n') {
            breaks_ += afterCr_ ? 0 : 1;
            afterCr_ = false;
            inLine_ = false;
        } else if (unit == '\r') {
            ++breaks_;
            afterCr_ = true;
            inLine_ = false;
        } else {
            afterCr_ = false;
            inLine_ = true;
        }
    }

    Encoding encoding_;
    int64_t breaks_ = 0;
    bool afterCr_ = false;
    bool inLine_ = false;
    unsigned char pending_[2] = {};
    int pendingCount_ = 0;
};

Encoding EncodingOf(std::string_view start, size_t& markLength) {
    if (start.starts_with("\xEF\xBB\xBF")) {
        markLength = 3;
        return Encoding::Utf8;
    }
    if (start.starts_with("\xFF\xFE")) {
        markLength = 2;
        return Encoding::Utf16LE;
    }
    if (start.starts_with("\xFE\xFF")) {
        markLength = 2;
        return Encoding::Utf16BE;
    }
    markLength = 0;
    return Encoding::Ansi;
}

// The encoding, line count and size of bytes handed over in chunks.
class TextCount {
  public:
    explicit TextCount(Drawing& drawing) : drawing_(drawing) {}

    void Feed(std::string_view chunk) {
        if (!counter_) {
            size_t mark = 0;
            drawing_.encoding = EncodingOf(chunk, mark);
            counter_.emplace(drawing_.encoding);
            drawing_.bytes += mark;
            chunk.remove_prefix(mark);
        }
        drawing_.bytes += chunk.size();
        counter_->Feed(chunk);
    }
    void Finish() { drawing_.lines = counter_ ? counter_->Finish() : 0; }

  private:
    Drawing& drawing_;
    std::optional<LineCounter> counter_;
};

void CountLines(std::istream& stream, Drawing& drawing) {
    TextCount count(drawing);
    std::string chunk(size_t{1} << 20, '\0');
    while (stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) ||
           stream.gcount() > 0) {
        count.Feed(std::string_view(chunk.data(), static_cast<size_t>(stream.gcount())));
    }
    count.Finish();
}

}  // namespace

std::u16string LibraryPath(const std::string& utf8) {
    return platform::Decode(utf8, platform::TextEncoding::Utf8);
}

std::optional<Drawing> ReadDrawing(const std::string& path, std::istream& in,
                                   DazIvuve::TReadObserver& observer, std::string& error) {
    Drawing drawing;
    drawing.jg = std::make_unique<DazIvuve::TJGdata>();
    drawing.jg->SetReadObserver(&observer);
    if (path == "-") {
        // Standard input is read whole; the library reads its bytes from memory.
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) {
            error = "cannot read standard input";
            return std::nullopt;
        }
        drawing.jg->OpenTempBytes(bytes);
        TextCount count(drawing);
        count.Feed(bytes);
        count.Finish();
    } else {
        const std::u16string name = LibraryPath(path);
        if (!drawing.jg->OpenTempFile(name)) {
            error = "cannot read " + path;
            return std::nullopt;
        }
        std::ifstream bytes(std::filesystem::path(name), std::ios::binary);
        CountLines(bytes, drawing);
    }
    drawing.jg->SetReadObserver(nullptr);
    return drawing;
}

const char* EncodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8:
            return "UTF-8 with mark";
        case Encoding::Utf16LE:
            return "UTF-16 LE with mark";
        case Encoding::Utf16BE:
            return "UTF-16 BE with mark";
        case Encoding::Ansi:
            break;
    }
    return "ANSI code page, no mark";
}

}  // namespace k316x
