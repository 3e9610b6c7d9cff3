/*
 * Runs a function on a POSIX thread with a stack size the caller chooses; destroying the object
 * joins the thread, so it waits for the work to end.
 */
#include <pthread.h>

#include <utility>

#include "platform/Thread.h"

namespace platform {

namespace {

void* Start(void* work) {
    (*static_cast<std::function<void()>*>(work))();
    return nullptr;
}

}  // namespace

StackThread::StackThread(std::size_t stackBytes, std::function<void()> work)
    : work_(std::move(work)) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return;
    }
    pthread_t thread;
    // The thread uses work_ in place, not a copy, so this object must keep its address until the
    // join.
    started_ = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
               pthread_create(&thread, &attributes, Start, &work_) == 0;
    pthread_attr_destroy(&attributes);
    if (started_) {
        handle_ = new pthread_t(thread);
    }
}

StackThread::~StackThread() {
    if (started_) {
        auto* thread = static_cast<pthread_t*>(handle_);
        pthread_join(*thread, nullptr);
        delete thread;
    }
}

}  // namespace platform
