#include "tools/k316js/engine/Engine.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>

#include "helpers/MyFunc.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

using Clock = std::chrono::steady_clock;

struct Engine::Heap {
    MemoryBudget* budget;
    const std::atomic<Stop>* stop;
    Session* session;
    // While the error that ended the script is read: when its getters must give up.
    Clock::time_point describeBy{};
};

namespace {

// How long the getters and toString of the error that ended a script may run while it is read.
constexpr auto kDescribeTime = std::chrono::seconds(1);

void* Allocate(void* udata, duk_size_t size) {
    return size == 0 ? nullptr : AllocateCounted(static_cast<Engine::Heap*>(udata)->budget, size);
}

void Free(void* udata, void* ptr) {
    FreeCounted(static_cast<Engine::Heap*>(udata)->budget, ptr);
}

void* Reallocate(void* udata, void* ptr, duk_size_t size) {
    if (size == 0) {
        Free(udata, ptr);
        return nullptr;
    }
    return ReallocateCounted(static_cast<Engine::Heap*>(udata)->budget, ptr, size);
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

// The global names of the engine's own that a script needs not and could abuse: Duktape
// (heap addresses in info(), finalizers in fin(), raw bytes in dec(), the error hooks) and
// CBOR (strings of bytes that are no UTF-8).
void RemoveEngineBuiltins(duk_context* ctx) {
    duk_push_global_object(ctx);
    for (const char* name : {"Duktape", "CBOR"}) {
        duk_del_prop_string(ctx, -1, name);
    }
    duk_pop(ctx);
}

// [error] -> [error text]: the named property of the error as text, empty when it is undefined.
// Run protected: a getter or toString of the script's may throw.
duk_ret_t PropertyText(duk_context* ctx, void* key) {
    duk_get_prop_string(ctx, -1, static_cast<const char*>(key));
    if (duk_is_undefined(ctx, -1)) {
        duk_push_string(ctx, "");
    } else {
        duk_to_string(ctx, -1);
    }
    return 1;
}

std::u16string Property(duk_context* ctx, const char* key) {
    duk_dup(ctx, -1);
    std::u16string text;
    if (duk_safe_call(ctx, PropertyText, const_cast<char*>(key), 1, 1) == DUK_EXEC_SUCCESS) {
        text = GetText(ctx, -1);
    }
    duk_pop(ctx);
    return text;
}

duk_ret_t ValueText(duk_context* ctx, void*) {
    duk_to_string(ctx, -1);
    return 1;
}

// The line of the innermost call from the script in a stack trace ("    at f (move.js:12)"),
// or "" when the script is not on it.
std::u16string CallerLine(const std::u16string& stack, const std::u16string& script) {
    const std::u16string from = u"(" + script + u":";
    const size_t at = stack.find(from);
    if (at == std::u16string::npos) {
        return u"";
    }
    const size_t digits = at + from.size();
    const size_t end = stack.find_first_not_of(u"0123456789", digits);
    return stack.substr(digits, end == std::u16string::npos ? end : end - digits);
}

// The script's line of a line of the compiled program, as a text; "" and "0" stay.
std::u16string ScriptLine(const std::u16string& line, const std::vector<int32_t>& lines) {
    size_t n = 0;
    for (const char16_t c : line) {
        if (c < u'0' || c > u'9' || n > lines.size()) {
            return line;
        }
        n = n * 10 + static_cast<size_t>(c - u'0');
    }
    if (n == 0 || n > lines.size()) {
        return line;
    }
    return MyFunc::FromUtf8(std::to_string(lines[n - 1]));
}

}  // namespace

Engine::Engine(MemoryBudget& budget, const std::atomic<Stop>& stop, Session& session)
    : heap_(new Heap{&budget, &stop, &session}),
      ctx_(duk_create_heap(Allocate, Reallocate, Free, heap_, Fatal)) {
    if (ctx_ == nullptr) {
        delete heap_;
        throw std::bad_alloc();
    }
    RemoveEngineBuiltins(ctx_);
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

void Engine::UseStack(std::size_t room) {
    volatile char here = 0;
    k316jsStackFloor = reinterpret_cast<duk_uintptr_t>(&here) - room;
}

std::optional<ScriptError> Engine::RunOwnCode(std::string_view source) try {
    static std::mutex cachesInUse;
    static std::map<const char*, std::string> caches;
    const std::lock_guard<std::mutex> lock(cachesInUse);
    std::string& cache = caches[source.data()];
    if (cache.empty()) {
        PushText(ctx_, MyFunc::FromUtf8(source));
        PushText(ctx_, kOwnCode);
        if (duk_pcompile(ctx_, 0) != 0) {
            ScriptError error = Describe(kOwnCode);
            duk_pop(ctx_);
            return error;
        }
        duk_dump_function(ctx_);
        duk_size_t size = 0;
        const auto* bytes = static_cast<const char*>(duk_get_buffer_data(ctx_, -1, &size));
        cache.assign(bytes, size);
    } else {
        void* buffer = duk_push_fixed_buffer(ctx_, cache.size());
        std::memcpy(buffer, cache.data(), cache.size());
    }
    duk_load_function(ctx_);
    return CallProgram(kOwnCode);
} catch (const std::bad_alloc&) {
    return ScriptError{ScriptError::Kind::kMemory, {}};
}

std::optional<ScriptError> Engine::Run(std::u16string_view source, std::u16string_view name) try {
    PushText(ctx_, source);
    PushText(ctx_, name);
    // A script runs in strict mode: a value given to a name that no var declares is an error,
    // not a new global. k316js's own code (the call of the compiler) is written for the other.
    if (duk_pcompile(ctx_, name == kOwnCode ? 0 : DUK_COMPILE_STRICT) != 0) {
        ScriptError error = Describe(name);
        duk_pop(ctx_);
        return error;
    }
    return CallProgram(name);
} catch (const std::bad_alloc&) {
    return ScriptError{ScriptError::Kind::kMemory, {}};
}

// Calls the compiled program on top of the stack and takes it off.
std::optional<ScriptError> Engine::CallProgram(std::u16string_view name) {
    // The program's this is the global object, as in any script.
    duk_push_global_object(ctx_);
    if (duk_pcall_method(ctx_, 0) == 0) {
        duk_pop(ctx_);
        if (heap_->budget->lost()) {
            return ScriptError{ScriptError::Kind::kMemory, {}};
        }
        return std::nullopt;
    }
    ScriptError error = Describe(name);
    duk_pop(ctx_);
    return error;
}

// The error on top of the stack as "name:line: Type: message", or why the script was stopped.
// The error's getters and toString may be the script's: they run protected, for a second at
// most, and what fails of them falls back to less.
ScriptError Engine::Describe(std::u16string_view name) {
    switch (heap_->stop->load()) {
        case Stop::kEsc:
            return {ScriptError::Kind::kEsc, {}};
        case Stop::kTime:
            return {ScriptError::Kind::kTime, {}};
        case Stop::kNone:
            break;
    }
    if (heap_->budget->refused()) {
        return {ScriptError::Kind::kMemory, {}};
    }
    heap_->describeBy = Clock::now() + kDescribeTime;
    const std::u16string script(name);
    if (!duk_is_error(ctx_, -1)) {
        duk_dup(ctx_, -1);
        std::u16string value = u"?";
        if (duk_safe_call(ctx_, ValueText, nullptr, 1, 1) == DUK_EXEC_SUCCESS) {
            value = GetText(ctx_, -1);
        }
        duk_pop(ctx_);
        return {ScriptError::Kind::kThrown, script + u": uncaught exception: " + value};
    }
    std::u16string file = Property(ctx_, "fileName");
    std::u16string line = Property(ctx_, "lineNumber");
    if (file.empty()) {
        file = script;
    }
    if (!script_.empty() && file == kOwnCode) {
        // Thrown inside k316js's own JavaScript (the prelude): the script's line that called it.
        line = CallerLine(Property(ctx_, "stack"), script_);
        file = script_;
    }
    line = ScriptLine(line, lines_);
    std::u16string where = file;
    if (!line.empty() && line != u"0") {
        where += u":" + line;
    }
    return {ScriptError::Kind::kThrown,
            where + u": " + Property(ctx_, "name") + u": " + Property(ctx_, "message")};
}

}  // namespace k316js

bool k316jsInterrupted(void* udata) {
    const auto& heap = *static_cast<k316js::Engine::Heap*>(udata);
    if (heap.stop->load(std::memory_order_relaxed) != k316js::Stop::kNone || heap.budget->lost()) {
        return true;
    }
    return heap.describeBy != k316js::Clock::time_point{} && k316js::Clock::now() > heap.describeBy;
}

duk_uintptr_t k316jsStackFloor = 0;
