// One engine heap for one run: the script's memory counted against a limit, a stop asked from
// outside (Esc, the time limit) seen from the interrupt hook, the stack's room checked before
// each level of recursion, and a script compiled and run with its errors caught.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "duktape.h"
#include "tools/k316js/engine/MemoryBudget.h"

namespace k316js {

struct Session;

// Why a run must end before its script does, as the thread that watches it decides.
enum class Stop { kNone, kEsc, kTime };

// What ended a script.
struct ScriptError {
    enum class Kind {
        kThrown,  // a syntax error, an uncaught exception: message tells it
        kEsc,     // Esc was held down
        kTime,    // the time limit
        kMemory,  // the memory limit: the engine, the library or the bindings were refused
    };
    Kind kind = Kind::kThrown;
    std::u16string message;  // "move.js:12: TypeError: S_Line: argument 2 must be a number"
};

class Engine {
  public:
    // A heap whose allocations budget counts (the run's thread counts its operator new in the
    // same budget, see CountedAllocations), which ends the script once stop is not kNone.
    // Throws std::bad_alloc when not even the heap can be made.
    Engine(MemoryBudget& budget, const std::atomic<Stop>& stop, Session& session);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    duk_context* Context() const { return ctx_; }

    // Compiles source as the program of the file name and runs it. Returns what ended it, if
    // not its return; a script that returns after the library or the bindings were refused
    // memory ends for the memory limit all the same.
    std::optional<ScriptError> Run(std::u16string_view source, std::u16string_view name);

    // Runs k316js's own JavaScript (UTF-8, a text that lives as long as the process) as Run
    // runs a script. The engine's bytecode of it is kept on its first run and loaded on later
    // ones, in any heap of the process, which saves compiling it again: the tests run hundreds
    // of scripts in one process.
    std::optional<ScriptError> RunOwnCode(std::string_view source);

    // The script whose run this heap is for, and its line of each line of the program that
    // the compiler made of it (lines[0] for line 1): messages then name the script's own
    // lines, and what k316js's own JavaScript (the prelude) throws is told at the script's
    // line that called it.
    void ForScript(std::u16string name, std::vector<int32_t> lines) {
        script_ = std::move(name);
        lines_ = std::move(lines);
    }

    // The file name under which k316js runs its own JavaScript (the prelude, the compiler).
    static constexpr std::u16string_view kOwnCode = u"k316js";

    // The session of the engine that runs ctx.
    static Session& SessionOf(duk_context* ctx);

    // Lets the engine's recursion use the calling thread's stack down to room bytes below the
    // caller's frame. For the one thread that runs an engine at a time.
    static void UseStack(std::size_t room);

    struct Heap;

  private:
    std::optional<ScriptError> CallProgram(std::u16string_view name);
    ScriptError Describe(std::u16string_view name);

    Heap* heap_;
    duk_context* ctx_;
    std::u16string script_;
    std::vector<int32_t> lines_;
};

}  // namespace k316js
