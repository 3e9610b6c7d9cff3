// A disk that refuses bytes after a file was opened, for the tests of failed writes on POSIX
// systems: the limit on the size of the files that this process may write. It binds root as
// well, unlike permission bits; a write past it fails with EFBIG instead of raising SIGXFSZ.
#pragma once

#ifndef _WIN32

#include <signal.h>
#include <sys/resource.h>

namespace k316test {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace k316test

#endif
