#include <process.h>
#include <windows.h>

#include <utility>

#include "platform/Thread.h"

namespace platform {

namespace {

unsigned __stdcall Start(void* work) {
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}

}  // namespace

StackThread::StackThread(std::size_t stackBytes, std::function<void()> work)
    : work_(std::move(work)) {
    // The C library's own start, so that its per-thread state is made and freed.
    handle_ =
        reinterpret_cast<void*>(_beginthreadex(nullptr, static_cast<unsigned>(stackBytes), Start,
                                               &work_, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    started_ = handle_ != nullptr;
}

StackThread::~StackThread() {
    if (started_) {
        WaitForSingleObject(static_cast<HANDLE>(handle_), INFINITE);
        CloseHandle(static_cast<HANDLE>(handle_));
    }
}

}  // namespace platform
