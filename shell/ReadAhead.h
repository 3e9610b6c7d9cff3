// The host's exchange file, read into an exchange object on threads of its own. The tool
// starts the read before it makes its window: under the window system, making the window takes
// about as long as reading a large drawing, and neither needs the other. The read itself takes
// two threads, one cutting and splitting lines while the other applies them.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "exchange/DazIvuve.h"

// Reads the host's exchange file into jg as OpenTempFile does, for a run of the tool; a drawing
// that could not be read whole is let go (DataInit), MojiCode then false.
void ReadForAnswer(DazIvuve::TJGdata& jg, const std::u16string& path,
                   DazIvuve::TReadThreads threads);

class ReadAhead {
  public:
    // Starts reading path into a new object with ReadForAnswer; when no thread can be started,
    // nothing is read ahead.
    explicit ReadAhead(std::u16string path);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    // Waits for a read that was never taken: it ends with the tool, not after it.
    ~ReadAhead() = default;

    // The object the read went into, once the read has ended; no memory for the object is
    // thrown here as std::bad_alloc. Null when path names another file, when nothing was read
    // ahead or when the object was taken before.
    std::unique_ptr<DazIvuve::TJGdata> Take(const std::u16string& path);
    // Waits for a read that was not taken and lets its object go. Windows does not replace a
    // file that is open for reading, so the answer waits for this.
    void Finish();

  private:
    std::u16string path_;
    std::future<std::unique_ptr<DazIvuve::TJGdata>> read_;
};
