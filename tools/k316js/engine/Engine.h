// One engine heap for one run: the script's memory counted against a limit, the Esc key polled
// from the interrupt hook, and a script compiled and run with its errors caught.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "duktape.h"

namespace k316js {

struct Session;

// What went wrong in a script, as the host's user reads it.
struct ScriptError {
    std::u16string message;  // "move.js:12: TypeError: S_Line: argument 2 must be a number"
};

class Engine {
  public:
    // A heap whose allocations stop at memoryLimit bytes. Throws std::bad_alloc when not even
    // the heap can be made.
    Engine(std::size_t memoryLimit, Session& session);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    duk_context* Context() const { return ctx_; }

    // Compiles source (UTF-8) as the program of the file name and runs it. Returns the error
    // that ended it: a syntax error, an uncaught exception, the memory limit, Esc.
    std::optional<ScriptError> Run(std::string_view source, std::u16string_view name);

    // The session of the engine that runs ctx.
    static Session& SessionOf(duk_context* ctx);

    struct Heap;

  private:
    std::u16string Describe(std::u16string_view name);

    Heap* heap_;
    duk_context* ctx_;
};

}  // namespace k316js
