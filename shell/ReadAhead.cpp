#include "shell/ReadAhead.h"

#include <system_error>
#include <utility>

ReadAhead::ReadAhead(std::u16string path) : path_(std::move(path)) {
    try {
        read_ = std::async(std::launch::async, [path = path_] {
            auto jg = std::make_unique<DazIvuve::TJGdata>();
            jg->OpenTempFile(path, DazIvuve::TReadThreads::Two);
            return jg;
        });
    } catch (const std::system_error&) {
        // No thread to be had: nothing is read ahead, and the form reads the file itself.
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
