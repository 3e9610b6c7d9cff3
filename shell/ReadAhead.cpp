#include "shell/ReadAhead.h"

#include <exception>
#include <utility>

ReadAhead::ReadAhead(std::u16string path) : path_(std::move(path)) {
    try {
        read_ = std::async(std::launch::async, [path = path_] {
            auto jg = std::make_unique<DazIvuve::TJGdata>();
            ReadForAnswer(*jg, path, DazIvuve::TReadThreads::Two);
            return jg;
        });
    } catch (const std::exception&) {
        // No thread, or no memory for one: nothing is read ahead, and the form reads the file
        // itself.
    }
}

void ReadForAnswer(DazIvuve::TJGdata& jg, const std::u16string& path,
                   DazIvuve::TReadThreads threads) {
    // The answer needs only MojiCode of the drawing. A drawing that was not read whole, above
    // all one that did not fit in memory, is let go at once, so that the memory is there for
    // the answer.
    if (!jg.OpenTempFile(path, threads)) {
        jg.DataInit();
    }
}

std::unique_ptr<DazIvuve::TJGdata> ReadAhead::Take(const std::u16string& path) {
    if (path != path_ || !read_.valid()) {
        return nullptr;
    }
    return read_.get();
}

void ReadAhead::Finish() {
    if (read_.valid()) {
        read_.wait();
        read_ = {};
    }
}
