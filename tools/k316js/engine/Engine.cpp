#include "tools/k316js/engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "helpers/MyFunc.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

struct Engine::Heap {
    std::size_t limit;
    std::size_t used = 0;
    bool refused = false;     // an allocation was refused for the limit
    bool escStopped = false;  // Esc was seen; stays, so that a catch cannot keep the script on
    Session* session;
};

namespace {

// Each block carries its size in front of it, so that realloc and free can count it; the
// front keeps the alignment that malloc gives.
constexpr std::size_t kFront = alignof(std::max_align_t);

bool Fits(Engine::Heap& heap, std::size_t more) {
    if (more > heap.limit - heap.used) {
        heap.refused = true;
        return false;
    }
    return true;
}

void* Allocate(void* udata, duk_size_t size) {
    auto& heap = *static_cast<Engine::Heap*>(udata);
    if (size == 0 || !Fits(heap, size)) {
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(kFront + size));
    if (block == nullptr) {
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    heap.used += size;
    return block + kFront;
}

void Free(void* udata, void* ptr) {
    if (ptr == nullptr) {
        return;
    }
    auto& heap = *static_cast<Engine::Heap*>(udata);
    auto* block = static_cast<unsigned char*>(ptr) - kFront;
    heap.used -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void* Reallocate(void* udata, void* ptr, duk_size_t size) {
    if (ptr == nullptr) {
        return Allocate(udata, size);
    }
    if (size == 0) {
        Free(udata, ptr);
        return nullptr;
    }
    auto& heap = *static_cast<Engine::Heap*>(udata);
    auto* block = static_cast<unsigned char*>(ptr) - kFront;
    const std::size_t old = *reinterpret_cast<std::size_t*>(block);
    if (size > old && !Fits(heap, size - old)) {
        return nullptr;
    }
    auto* moved = static_cast<unsigned char*>(std::realloc(block, kFront + size));
    if (moved == nullptr) {
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(moved) = size;
    heap.used = heap.used - old + size;
    return moved + kFront;
}

// The engine's last resort, for a failure outside any protected call (there should be none):
// it must not return into the engine. The host still gets an answer that says what happened.
[[noreturn]] void Fatal(void* udata, const char* message) {
    const std::string text =
        std::string("k316js: the script engine failed: ") + (message == nullptr ? "" : message);
    std::fprintf(stderr, "%s\n", text.c_str());
    static_cast<Engine::Heap*>(udata)->session->AnswerWithComment(MyFunc::FromUtf8(text));
    std::fflush(nullptr);
    std::_Exit(1);
}

std::u16string Property(duk_context* ctx, const char* key) {
    duk_get_prop_string(ctx, -1, key);
    std::u16string text;
    if (!duk_is_undefined(ctx, -1)) {
        duk_safe_to_string(ctx, -1);
        text = GetText(ctx, -1);
    }
    duk_pop(ctx);
    return text;
}

}  // namespace

Engine::Engine(std::size_t memoryLimit, Session& session)
    : heap_(new Heap{memoryLimit, 0, false, false, &session}),
      ctx_(duk_create_heap(Allocate, Reallocate, Free, heap_, Fatal)) {
    if (ctx_ == nullptr) {
        delete heap_;
        throw std::bad_alloc();
    }
}

Engine::~Engine() {
    duk_destroy_heap(ctx_);
    delete heap_;
}

Session& Engine::SessionOf(duk_context* ctx) {
    duk_memory_functions functions;
    duk_get_memory_functions(ctx, &functions);
    return *static_cast<Heap*>(functions.udata)->session;
}

std::optional<ScriptError> Engine::Run(std::string_view source, std::u16string_view name) {
    std::u16string text = MyFunc::FromUtf8(source);
    if (!text.empty() && text[0] == u'\uFEFF') {
        text.erase(0, 1);
    }
    PushText(ctx_, text);
    PushText(ctx_, name);
    if (duk_pcompile(ctx_, 0) == 0 && duk_pcall(ctx_, 0) == 0) {
        duk_pop(ctx_);
        return std::nullopt;
    }
    ScriptError error{Describe(name)};
    duk_pop(ctx_);
    return error;
}

// The error on top of the stack as "name:line: Type: message". Runs where the engine may have
// no memory left, so every step that could fail falls back to less.
std::u16string Engine::Describe(std::u16string_view name) {
    const std::u16string script(name);
    if (heap_->escStopped) {
        return script + u": stopped: Esc was held down";
    }
    if (heap_->refused) {
        const std::size_t mib = heap_->limit >> 20;
        // Room for reading the error: the limit is lifted for the rest of the run, which ends.
        heap_->limit = static_cast<std::size_t>(-1);
        return script + u": out of memory: the script needs more than its " +
               MyFunc::FromUtf8(std::to_string(mib)) + u" MiB (--memory sets the limit)";
    }
    if (!duk_is_error(ctx_, -1)) {
        duk_dup(ctx_, -1);
        duk_safe_to_string(ctx_, -1);
        std::u16string value = GetText(ctx_, -1);
        duk_pop(ctx_);
        return script + u": uncaught exception: " + value;
    }
    std::u16string file = Property(ctx_, "fileName");
    const std::u16string line = Property(ctx_, "lineNumber");
    if (file.empty()) {
        file = script;
    }
    std::u16string where = file;
    if (!line.empty() && line != u"0") {
        where += u":" + line;
    }
    return where + u": " + Property(ctx_, "name") + u": " + Property(ctx_, "message");
}

}  // namespace k316js

bool k316jsInterrupted(void* udata) {
    auto& heap = *static_cast<k316js::Engine::Heap*>(udata);
    if (!heap.escStopped && MyFunc::EscPressed()) {
        heap.escStopped = true;
    }
    return heap.escStopped;
}
