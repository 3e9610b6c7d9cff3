#include "tools/k316x/Output.h"

#include <cerrno>
#include <new>
#include <streambuf>
#include <system_error>
#include <vector>

#include "platform/Console.h"
#include "platform/Files.h"
#include "tools/k316x/Text.h"

namespace k316x {

namespace {

// A stream buffer that hands what is written on in blocks and stops at the first block that is
// refused; the stream then fails as well.
class BlockBuffer : public std::streambuf {
  public:
    // write: takes a block, false when it could not be written.
    explicit BlockBuffer(std::function<bool(std::string_view)> write)
        : write_(std::move(write)), buffer_(kBlockBytes) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    // Hands on what is still held; false once a block was refused.
    bool Flush() {
        const std::string_view block(pbase(), static_cast<size_t>(pptr() - pbase()));
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        if (!failed_ && !block.empty() && !write_(block)) {
            failed_ = true;
        }
        return !failed_;
    }

  protected:
    int_type overflow(int_type c) override {
        if (!Flush()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Flush() ? 0 : -1; }

  private:
    static constexpr size_t kBlockBytes = size_t{1} << 18;

    std::function<bool(std::string_view)> write_;
    std::vector<char> buffer_;
    bool failed_ = false;
};

std::string Reason(std::error_code error) {
    return error ? ": " + ReasonText(error) : std::string();
}

// Runs write onto a stream of blocks for write; false when it stopped short. A writer that runs
// out of memory has made no whole result: that is the reason then.
bool Run(const ResultWriter& write, std::function<bool(std::string_view)> blocks,
         std::error_code& error) {
    BlockBuffer buffer(std::move(blocks));
    std::ostream stream(&buffer);
    try {
        write(stream);
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return false;
    }
    return buffer.Flush() && !stream.fail();
}

}  // namespace

std::string OutputName(const std::string& name) {
    return name == "-" ? "standard output" : name;
}

std::string WriteResult(const std::string& name, std::ostream& out, const ResultWriter& write) {
    std::error_code error;
    bool written = false;
    if (name == "-") {
        // Each block is flushed at once, so that the reason of a refused write is the system's
        // answer to that very write.
        written = Run(
            write,
            [&](std::string_view block) {
                errno = 0;
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
                out.flush();
                if (out.fail() && errno != 0) {
                    error = std::error_code(errno, std::generic_category());
                }
                return !out.fail();
            },
            error);
        written = written && !out.flush().fail();
    } else {
        std::error_code memory;
        written = platform::ReplaceFileWith(
            platform::ArgumentPath(name),
            [&](const platform::BlockWriter& block) {
                if (!Run(write, block, memory) && memory) {
                    // Raised, the platform counts the file as not written.
                    throw std::bad_alloc();
                }
            },
            error);
        if (memory) {
            error = memory;
        }
    }
    return written ? std::string() : "cannot write " + OutputName(name) + Reason(error);
}

}  // namespace k316x
