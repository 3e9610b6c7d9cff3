// A thread with a stack of a chosen size, for work that recurses deeply (a script's engine),
// whatever stack the system gives its main thread (1 or 2 MiB on Windows, 8 MiB on Linux).
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

class StackThread {
  public:
    // Starts work on a new thread whose stack takes stackBytes of address space; the system
    // backs only the pages that the thread touches. started() tells whether the thread could
    // be made; work then runs once.
    StackThread(std::size_t stackBytes, std::function<void()> work);
    // Waits for work to end.
    ~StackThread();
    StackThread(const StackThread&) = delete;
    StackThread& operator=(const StackThread&) = delete;

    bool started() const { return started_; }

  private:
    std::function<void()> work_;
    void* handle_ = nullptr;  // the backend's thread
    bool started_ = false;
};

}  // namespace platform
