#include "exchange/read/ReadPipeline.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "exchange/read/RecordTable.h"

namespace DazIvuve {

namespace {

struct FieldSpan {
    std::size_t start;
    std::size_t length;
};

// A batch is handed over once its text reaches this many units, and at the end of each chunk
// of the file: small enough to keep the memory of the read low, large enough that handing
// over costs nothing next to splitting. Under Wine every wait of a thread goes through the
// server, so smaller batches are slower there.
constexpr std::size_t kBatchUnits = std::size_t{1} << 19;

// A line handed on: its field count, and whether its fields are ASCII bytes, split undecoded.
struct SplitLine {
    int32_t count;
    bool ascii;
};

// Split lines of the file, in its order.
struct Batch {
    std::u16string text;            // the units of the decoded lines' fields, one after another
    std::vector<FieldSpan> fields;  // where each field lies in text
    std::string ascii;              // the same of the lines split in their bytes
    std::vector<FieldSpan> asciiFields;
    // Each line handed on and its facts, in the file's order. The line numbers are counted
    // here alone, so that no count of ignored lines can wrap.
    std::vector<SplitLine> lines;
    std::vector<LineFacts> facts;
    std::optional<platform::ReadProgress> progress;  // heard after the lines

    size_t Size() const { return text.size() + ascii.size(); }

    void Clear() {
        text.clear();
        fields.clear();
        ascii.clear();
        asciiFields.clear();
        lines.clear();
        facts.clear();
        progress.reset();
    }
};

// Thrown on the helper thread once the calling thread has stopped taking batches.
struct Stopped {};

// Batches going from the helper thread to the calling thread and back, empty, for reuse. A few
// batches are enough to keep both threads busy and bound the memory the read takes.
class BatchQueue {
  public:
    BatchQueue() {
        for (Batch& b : pool_) {
            free_.push_back(&b);
        }
    }

    // Helper thread: an empty batch to fill, once the calling thread has released one.
    Batch* TakeFree() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !free_.empty() || stopped_; });
        if (stopped_) {
            throw Stopped{};
        }
        Batch* const b = free_.back();
        free_.pop_back();
        return b;
    }

    void Hand(Batch* b) {
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back(b);
        }
        changed_.notify_all();
    }

    void Finish(std::optional<platform::TextEncoding> result, std::exception_ptr error) {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            result_ = result;
            error_ = std::move(error);
        }
        changed_.notify_all();
    }

    // Calling thread: the next filled batch in the file's order, or null when the helper has
    // finished and every batch has been taken.
    Batch* TakeReady() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
        if (ready_.empty()) {
            return nullptr;
        }
        Batch* const b = ready_.front();
        ready_.pop_front();
        return b;
    }

    void Release(Batch* b) {
        b->Clear();
        {
            const std::lock_guard lock(mutex_);
            free_.push_back(b);
        }
        changed_.notify_all();
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
    }

    // What the helper's read returned; an exception of the helper is thrown here.
    std::optional<platform::TextEncoding> Result() {
        const std::lock_guard lock(mutex_);
        if (error_) {
            std::rethrow_exception(error_);
        }
        return result_;
    }

  private:
    std::array<Batch, 3> pool_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Batch*> free_;
    std::deque<Batch*> ready_;
    bool finished_ = false;
    bool stopped_ = false;
    std::optional<platform::TextEncoding> result_;
    std::exception_ptr error_;
};

// The helper thread: reads, splits and hands over the lines batch by batch; with ascii, lines
// of plain ASCII are split in their bytes and handed over undecoded.
void ReadAndSplit(const LineSource& source, int64_t linesBefore, bool ascii, BatchQueue& queue) {
    try {
        LineSplitter splitter;
        Batch* batch = queue.TakeFree();
        LineFacts facts;
        facts.number = linesBefore;
        platform::BytesLine onBytes;
        if (ascii) {
            onBytes = [&](std::string_view bytes) {
                if (!splitter.SplitAscii(bytes)) {
                    return false;
                }
                ++facts.number;
                const AsciiFields& f = splitter.asciiFields();
                if (f.count == 0) {
                    return true;
                }
                // A plain line is never cut and holds no invalid bytes.
                batch->facts.push_back({facts.number, false, false});
                // Only coordinate lines are read in bytes: the others are widened here, on the
                // helper, and not by the calling thread, whose work bounds the read.
                const bool undecoded = OnlyCoordinateLine(f);
                batch->lines.push_back({f.count, undecoded});
                for (int32_t k = 0; k < f.count; ++k) {
                    if (undecoded) {
                        batch->asciiFields.push_back({batch->ascii.size(), f[k].size()});
                        batch->ascii.append(f[k]);
                    } else {
                        batch->fields.push_back({batch->text.size(), f[k].size()});
                        batch->text.append(f[k].begin(), f[k].end());
                    }
                }
                if (batch->Size() >= kBatchUnits) {
                    queue.Hand(batch);
                    batch = queue.TakeFree();
                }
                return true;
            };
        }
        const auto result = source(
            [&](std::u16string_view line) {
                ++facts.number;
                const bool split = splitter.Split(line);
                facts.cut = splitter.cut();
                if (split) {
                    batch->facts.push_back(facts);
                }
                facts.invalid = false;
                if (!split) {
                    return;
                }
                const LineFields& f = splitter.fields();
                batch->lines.push_back({f.count, false});
                for (int32_t k = 0; k < f.count; ++k) {
                    batch->fields.push_back({batch->text.size(), f[k].size()});
                    batch->text.append(f[k]);
                }
                if (batch->Size() >= kBatchUnits) {
                    queue.Hand(batch);
                    batch = queue.TakeFree();
                }
            },
            [&](const platform::ReadProgress& progress) {
                batch->progress = progress;
                queue.Hand(batch);
                batch = queue.TakeFree();
            },
            [&] { facts.invalid = true; }, onBytes);
        // The last line of a file that does not end with a line break comes after the last
        // progress.
        queue.Hand(batch);
        queue.Finish(result, nullptr);
    } catch (const Stopped&) {
        queue.Finish(std::nullopt, nullptr);
    } catch (...) {
        queue.Finish(std::nullopt, std::current_exception());
    }
}

std::optional<platform::TextEncoding> ReadFieldsOnOneThread(
    const LineSource& source, const ApplyFields& apply, const ApplyAsciiFields& applyAscii,
    const std::function<void(const platform::ReadProgress&)>& onProgress, int64_t linesBefore) {
    LineSplitter splitter;
    LineFacts facts;
    facts.number = linesBefore;
    platform::BytesLine onBytes;
    if (applyAscii) {
        onBytes = [&](std::string_view bytes) {
            if (!splitter.SplitAscii(bytes)) {
                return false;
            }
            const AsciiFields& f = splitter.asciiFields();
            // A plain line is never cut and holds no invalid bytes.
            const LineFacts line{facts.number + 1, false, false};
            if (f.count > 0 && !applyAscii(f, line)) {
                return false;
            }
            facts.number = line.number;
            return true;
        };
    }
    return source(
        [&](std::u16string_view line) {
            ++facts.number;
            if (splitter.Split(line)) {
                facts.cut = splitter.cut();
                apply(splitter.fields(), facts);
            }
            facts.invalid = false;
        },
        onProgress, [&] { facts.invalid = true; }, onBytes);
}

}  // namespace

LineSource FileLines(const std::u16string& path) {
    return [&path](const std::function<void(std::u16string_view)>& onLine,
                   const std::function<void(const platform::ReadProgress&)>& onProgress,
                   const std::function<void()>& onInvalid, const platform::BytesLine& onBytes) {
        return platform::ReadTextLines(path, onLine, onProgress, onInvalid, onBytes);
    };
}

LineSource MemoryLines(std::string_view bytes) {
    return [bytes](const std::function<void(std::u16string_view)>& onLine,
                   const std::function<void(const platform::ReadProgress&)>& onProgress,
                   const std::function<void()>& onInvalid, const platform::BytesLine& onBytes) {
        return std::optional(
            platform::ReadTextLinesInMemory(bytes, onLine, onProgress, onInvalid, onBytes));
    };
}

std::optional<platform::TextEncoding> ReadFields(
    const LineSource& source, TReadThreads threads, const ApplyFields& apply,
    const std::function<void(const platform::ReadProgress&)>& onProgress, int64_t linesBefore) {
    return ReadFields(source, threads, apply, ApplyAsciiFields(), onProgress, linesBefore);
}

std::optional<platform::TextEncoding> ReadFields(
    const LineSource& source, TReadThreads threads, const ApplyFields& apply,
    const ApplyAsciiFields& applyAscii,
    const std::function<void(const platform::ReadProgress&)>& onProgress, int64_t linesBefore) {
    if (threads == TReadThreads::One) {
        return ReadFieldsOnOneThread(source, apply, applyAscii, onProgress, linesBefore);
    }
    BatchQueue queue;
    std::thread helper;
    try {
        helper = std::thread(ReadAndSplit, std::cref(source), linesBefore,
                             static_cast<bool>(applyAscii), std::ref(queue));
    } catch (const std::system_error&) {
        return ReadFieldsOnOneThread(source, apply, applyAscii, onProgress, linesBefore);
    }
    // However this function ends, the helper is told to stop and waited for.
    struct Join {
        BatchQueue& queue;
        std::thread& helper;
        ~Join() {
            queue.Stop();
            helper.join();
        }
    } join{queue, helper};

    // The fields of a line as views into text, the fields after them cleared.
    const auto take = [](auto& fields, int32_t& shown, auto text,
                         const std::vector<FieldSpan>& spans, std::size_t& next, int32_t count) {
        for (int32_t k = 0; k < count; ++k, ++next) {
            const FieldSpan span = spans[next];
            fields.field[static_cast<std::size_t>(k)] = text.substr(span.start, span.length);
        }
        for (int32_t k = count; k < shown; ++k) {
            fields.field[static_cast<std::size_t>(k)] = {};
        }
        fields.count = shown = count;
    };
    LineFields fields;
    AsciiFields ascii;
    int32_t shown = 0;       // fields of an earlier line still set in fields
    int32_t shownAscii = 0;  // and in ascii
    std::u16string widened;  // a line of ASCII that its record reads decoded
    std::vector<FieldSpan> widenedFields;
    while (Batch* const batch = queue.TakeReady()) {
        std::size_t next = 0;
        std::size_t nextAscii = 0;
        for (std::size_t line = 0; line < batch->lines.size(); ++line) {
            const int32_t count = batch->lines[line].count;
            const LineFacts& facts = batch->facts[line];
            if (!batch->lines[line].ascii) {
                take(fields, shown, std::u16string_view(batch->text), batch->fields, next, count);
                apply(fields, facts);
                continue;
            }
            take(ascii, shownAscii, std::string_view(batch->ascii), batch->asciiFields, nextAscii,
                 count);
            if (applyAscii(ascii, facts)) {
                continue;
            }
            // ASCII decodes unit for byte.
            widened.clear();
            widenedFields.clear();
            for (int32_t k = 0; k < count; ++k) {
                widenedFields.push_back({widened.size(), ascii[k].size()});
                widened.append(ascii[k].begin(), ascii[k].end());
            }
            std::size_t first = 0;
            take(fields, shown, std::u16string_view(widened), widenedFields, first, count);
            apply(fields, facts);
        }
        if (batch->progress) {
            onProgress(*batch->progress);
        }
        queue.Release(batch);
    }
    return queue.Result();
}

}  // namespace DazIvuve
