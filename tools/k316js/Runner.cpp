#include "tools/k316js/Runner.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <variant>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "platform/Thread.h"
#include "tools/k316js/Preview.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/compile/Compiler.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/prelude/Prelude.h"
#include "tools/k316js/text/ScriptText.h"

namespace k316js {

namespace {

// The stack of the run's thread, whatever the system gives a main thread: room for the
// engine's own limits of recursion (calls, the compiler, regular expressions), which the
// engine meets with a RangeError; the last part stays free for what runs between two of the
// engine's checks of the stack.
constexpr std::size_t kStackBytes = std::size_t{256} << 20;
constexpr std::size_t kStackMargin = std::size_t{16} << 20;
// How often the watching thread looks at Esc and the clock.
constexpr auto kWatchPeriod = std::chrono::milliseconds(50);
// How long a stopped script has to end before the process is ended for it: a long call into
// the engine (a regular expression that backtracks, joining an array of billions) or the library
// asks for no stop on its way.
constexpr auto kStopGrace = std::chrono::seconds(2);
// The largest script read.
constexpr std::size_t kScriptBytes = std::size_t{64} << 20;

struct Options {
    std::string script;
    std::vector<std::string> args;
    std::string file;
    std::string answer;   // --answer: the answer goes here, the host's file stays as it is
    std::string preview;  // --preview: the picture of the answer over the drawing
    unsigned memoryMiB = kDefaultMemoryMiB;
    bool memoryGiven = false;  // --memory set it; otherwise it follows the host's file
    unsigned seconds = kDefaultSeconds;
};

// The global jg and everything else a script sees.
void Bind(duk_context* ctx) {
    MakeRecordPrototypes(ctx);
    duk_push_global_object(ctx);
    duk_push_object(ctx);
    BindOperations(ctx);
    BindFields(ctx);
    BindLists(ctx);
    GuardMembers(ctx, "jg");
    // jg itself, kept in the stash: the global is the script's to replace or delete.
    Engine::SessionOf(ctx).jgObject = duk_get_heapptr(ctx, -1);
    duk_push_global_stash(ctx);
    duk_dup(ctx, -2);
    duk_put_prop_string(ctx, -2, "jg");
    duk_pop(ctx);
    duk_put_prop_string(ctx, -2, "jg");
    BindWalk(ctx);
    BindHelpers(ctx);
    BindSandbox(ctx);
    BindNumbers(ctx);
    for (const char* name : {"DazIvuve", "MyFunc", "k316"}) {
        duk_get_prop_string(ctx, -1, name);
        GuardMembers(ctx, name);
        duk_put_prop_string(ctx, -2, name);
    }
    duk_pop(ctx);
}

// HoldWholeAnswers: whether the runs that follow hold the whole-drawing answers.
std::atomic<bool> wholeAnswersHeld{true};

// The host's user's text of what ended the script.
std::u16string Message(const ScriptError& error, const std::u16string& name, const Options& o) {
    switch (error.kind) {
        case ScriptError::Kind::kEsc:
            return name + u": stopped: Esc was held down";
        case ScriptError::Kind::kTime:
            return name + u": stopped: the script ran longer than its " +
                   MyFunc::FromUtf8(std::to_string(o.seconds)) + u" s (--time sets the limit)";
        case ScriptError::Kind::kMemory:
            return name + u": out of memory: the script needs more than its " +
                   MyFunc::FromUtf8(std::to_string(o.memoryMiB)) +
                   u" MiB (--memory sets the limit)";
        case ScriptError::Kind::kThrown:
            break;
    }
    return error.message;
}

int Fail(Session& session, std::ostream& err, const std::u16string& message) {
    err << "k316js: " << MyFunc::ToUtf8(message) << '\n';
    if (!session.AnswerWithComment(message)) {
        err << "k316js: the answer could not be written to " << MyFunc::ToUtf8(session.answerFile)
            << '\n';
    }
    return kScriptFailed;
}

// The run of the script on a thread of its own, which the calling thread watches: Esc and the
// time limit ask the script to stop; a script that does not end within kStopGrace of that
// (it is inside one long call) has its process ended, with the stop's answer written.
class Watched {
  public:
    Watched(Session& session, const Options& o, const std::string& source,
            const std::u16string& name)
        : session_(session), o_(o), source_(source), name_(name) {}

    std::optional<ScriptError> Run(std::ostream& err) {
        // Made before the script runs, which may change the drawing that they take their
        // encoding from.
        escMessage_ = Message(ScriptError{ScriptError::Kind::kEsc, {}}, name_, o_);
        timeMessage_ = Message(ScriptError{ScriptError::Kind::kTime, {}}, name_, o_);
        escAnswer_ = CommentAnswer(session_.Jg(), escMessage_);
        timeAnswer_ = CommentAnswer(session_.Jg(), timeMessage_);
        const auto deadline = Clock::now() + std::chrono::seconds(o_.seconds);
        platform::StackThread thread(kStackBytes, [this] { Work(); });
        if (!thread.started()) {
            return ScriptError{ScriptError::Kind::kThrown,
                               name_ + u": the system gave no thread for the script"};
        }
        std::unique_lock<std::mutex> lock(mutex_);
        std::optional<Clock::time_point> stoppedAt;
        while (!done_) {
            done_changed_.wait_for(lock, kWatchPeriod);
            if (done_) {
                break;
            }
            const auto now = Clock::now();
            if (!stoppedAt) {
                if (MyFunc::EscPressed()) {
                    stop_ = Stop::kEsc;
                } else if (now >= deadline) {
                    stop_ = Stop::kTime;
                }
                if (stop_ != Stop::kNone) {
                    stoppedAt = now;
                }
            } else if (now - *stoppedAt >= kStopGrace) {
                lock.unlock();
                EndProcess(err);
            }
        }
        return error_;
    }

  private:
    using Clock = std::chrono::steady_clock;

    void Work() {
        Engine::UseStack(kStackBytes - kStackMargin);
        MemoryBudget budget(static_cast<std::size_t>(o_.memoryMiB) << 20);
        std::optional<ScriptError> error;
        {
            const CountedAllocations counted(budget);
            try {
                error = CompileAndRun(budget);
                if (!error && session_.Deferred()) {
                    error = AnswerHeld(budget);
                }
            } catch (const std::bad_alloc&) {
                error = ScriptError{ScriptError::Kind::kMemory, {}};
            }
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        error_ = std::move(error);
        done_ = true;
        done_changed_.notify_one();
    }

    // The script made ES5 in a heap of its own, then run with the prelude in the script's.
    std::optional<ScriptError> CompileAndRun(MemoryBudget& budget) {
        auto compiled = Compile(ScriptText(source_), name_, budget, stop_, session_);
        if (auto* failure = std::get_if<ScriptError>(&compiled)) {
            return std::move(*failure);
        }
        auto& program = std::get<CompiledScript>(compiled);
        Engine engine(budget, stop_, session_);
        engine.ForScript(name_, std::move(program.lines));
        Bind(engine.Context());
        if (auto error = LoadPrelude(engine)) {
            return error;
        }
        return engine.Run(program.code, name_);
    }

    // The whole-drawing answer that the script asked for last and left to k316js to save, made
    // here, where its memory counts and the stops watch it, as they watched the command: into
    // the answer's file straight, or into t_Mem for the picture, which needs the bytes.
    std::optional<ScriptError> AnswerHeld(const MemoryBudget& budget) {
        if (session_.keepAnswer) {
            session_.Jg();
        } else {
            session_.endSaved = session_.SaveAnswer();
        }
        switch (stop_.load()) {
            case Stop::kEsc:
                return ScriptError{ScriptError::Kind::kEsc, {}};
            case Stop::kTime:
                return ScriptError{ScriptError::Kind::kTime, {}};
            case Stop::kNone:
                break;
        }
        if (budget.lost()) {
            return ScriptError{ScriptError::Kind::kMemory, {}};
        }
        return std::nullopt;
    }

    // Writes the stop's answer, unless the script saved its own, and ends the process: the
    // run's thread cannot be stopped otherwise. It may hold the host's file open for writing:
    // the lock waits for that.
    [[noreturn]] void EndProcess(std::ostream& err) {
        const std::string& answer = stop_ == Stop::kEsc ? escAnswer_ : timeAnswer_;
        const std::u16string& message = stop_ == Stop::kEsc ? escMessage_ : timeMessage_;
        session_.writing.lock();
        err << "k316js: " << MyFunc::ToUtf8(message) << '\n';
        if (!session_.answerSaved && !session_.answerFile.empty()) {
            platform::ReplaceFileBytes(session_.answerFile, answer);
        }
        if (!o_.preview.empty()) {
            Preview(session_, o_.preview, session_.answerSaved ? session_.answerBytes : answer,
                    err);
        }
        err.flush();
        std::_Exit(kScriptFailed);
    }

    Session& session_;
    const Options& o_;
    const std::string& source_;
    const std::u16string& name_;
    std::atomic<Stop> stop_{Stop::kNone};
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::optional<ScriptError> error_;
    std::u16string escMessage_, timeMessage_;
    std::string escAnswer_, timeAnswer_;
};

// The files of a try-out must be others than the host's file and the script, and than each
// other: the empty string when they are, else why not.
std::string TryOutFiles(const Options& o, const Session& session, const std::u16string& script) {
    const auto same = [](const std::string& a, const std::u16string& b) {
        return !a.empty() &&
               (MyFunc::FromUtf8(a) == b || platform::SameFile(MyFunc::FromUtf8(a), b));
    };
    for (const auto& [option, file] : {std::pair{"--answer", o.answer}, {"--preview", o.preview}}) {
        if (same(file, session.hostFile)) {
            return std::string(option) +
                   " names the exchange file, which a try-out leaves as it is";
        }
        if (same(file, script)) {
            return std::string(option) + " names the script";
        }
    }
    if (same(o.answer, MyFunc::FromUtf8(o.preview))) {
        return "--answer and --preview name the same file";
    }
    return {};
}

int RunSession(Session& session, Options& o, const std::filesystem::path& script,
               const std::u16string& name, std::ostream& out, std::ostream& err) {
    // From here on the host's file never holds the host's drawing again: should the process
    // end before its answer (a crash, a kill), the host reads this comment, not its own
    // drawing back as new entities.
    if (auto bytes = platform::LoadRegularFile(session.hostFile, static_cast<std::size_t>(-1))) {
        session.hostBytes = std::move(*bytes);
        session.hostRead = true;
        session.Jg().OpenTempBytes(session.hostBytes);
        if (!o.memoryGiven) {
            o.memoryMiB = DefaultMemoryMiB(session.hostBytes.size());
        }
        session.WriteAnswer(CommentAnswer(
            session.Jg(), u"k316js did not finish: " + name + u" ended before its answer"));
    } else {
        err << "k316js: " << MyFunc::ToUtf8(session.hostFile)
            << " could not be read; the script sees an empty drawing\n";
    }
    const std::optional<std::string> source =
        platform::LoadRegularFile(script.u16string(), kScriptBytes);
    if (!source) {
        return Fail(session, err, name + u": the script cannot be read");
    }
    Watched run(session, o, *source, name);
    if (const auto error = run.Run(err)) {
        return Fail(session, err, Message(*error, name, o));
    }
    out.flush();
    const bool printed = out.good();
    // The run's thread saved a whole-drawing answer that the script left to k316js.
    bool written = session.endSaved.value_or(true);
    if (!session.endSaved &&
        (session.answerChanged || (session.hostRead && !session.answerSaved))) {
        // A script that made no answer (a report that only prints) answers that the host
        // changes nothing.
        if (!session.answerChanged) {
            session.Jg().StopDazIvuve();
        }
        written = session.SaveAnswer();
    }
    if (!written) {
        return Fail(session, err,
                    name + u": the answer could not be written to " + session.answerFile);
    }
    if (!printed) {
        err << "k316js: what " << MyFunc::ToUtf8(name)
            << " printed could not be written to standard output\n";
        return kScriptFailed;
    }
    return 0;
}

}  // namespace

void HoldWholeAnswers(bool hold) {
    wholeAnswersHeld = hold;
}

unsigned DefaultMemoryMiB(std::size_t hostBytes) {
    // Four MiB for each MiB of the file: a MiB for each 256 KiB.
    const std::size_t mib = kDefaultMemoryMiB + hostBytes / (std::size_t{256} << 10);
    return mib < kMaxMemoryMiB ? static_cast<unsigned>(mib) : kMaxMemoryMiB;
}

int Run(const std::vector<std::string>& args, const std::u16string& hostFolder, std::ostream& out,
        std::ostream& err) {
    CLI::App app{
        "k316js runs a transformation written in JavaScript on the host's drawing: the script "
        "sees the drawing as jg, and the answer it makes is written for the host.",
        "k316js"};
    Options o;
    // "/" starts a path, not an option, on Windows as elsewhere.
    app.allow_windows_style_options(false);
    app.add_option("--file", o.file,
                   "the exchange file to read and answer (default: JWC_TEMP.TXT beside k316js)");
    app.add_option("--answer", o.answer,
                   "write the answer to this file and leave the exchange file as it is")
        ->option_text("OUT");
    app.add_option("--preview", o.preview,
                   "draw the drawing as read in grey and what the answer draws in colour, with "
                   "its comments, into this SVG file; the exchange file stays as it is")
        ->option_text("OUT.svg");
    app.add_option("--memory", o.memoryMiB,
                   "the script's memory limit in MiB, 1 to " + std::to_string(kMaxMemoryMiB) +
                       " (default " + std::to_string(kDefaultMemoryMiB) +
                       " and four times the exchange file)")
        ->check(CLI::Range(1u, kMaxMemoryMiB));
    app.add_option("--time", o.seconds,
                   "the script's time limit in seconds, 1 to " + std::to_string(kMaxSeconds) +
                       " (default " + std::to_string(kDefaultSeconds) + ")")
        ->check(CLI::Range(1u, kMaxSeconds));
    app.add_option(
           "SCRIPT", o.script,
           "the script, a JavaScript file (UTF-8, UTF-16 with its mark, or the ANSI code page)")
        ->required();
    app.footer(
        "Everything after SCRIPT is the script's own (k316.args), options included. A script "
        "whose name starts with - follows --, or is named as it is when it names a file.");
    // The script's name is the first argument that is neither an option of k316js nor the
    // value of one, or the one after --; what follows it is the script's.
    size_t first = 1;
    bool ended = false;
    while (first < args.size() && args[first].size() > 1 && args[first][0] == '-') {
        const std::string& a = args[first];
        if (a == "--") {
            ended = true;
            ++first;
            break;
        }
        const bool takesValue = a == "--file" || a == "--answer" || a == "--preview" ||
                                a == "--memory" || a == "--time";
        if (!takesValue && a.find('=') == std::string::npos && a != "-h" && a != "--help" &&
            platform::FileExists(MyFunc::FromUtf8(a))) {
            break;
        }
        first += takesValue ? 2 : 1;
    }
    std::vector<const char*> argv;
    for (size_t i = 0; i < args.size() && i < first; ++i) {
        if (!(ended && i == first - 1)) {
            argv.push_back(args[i].c_str());
        }
    }
    if (first < args.size()) {
        argv.push_back("--");
        argv.push_back(args[first].c_str());
    }
    if (first + 1 < args.size()) {
        o.args.assign(args.begin() + static_cast<std::ptrdiff_t>(first) + 1, args.end());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "k316js: " << e.what() << '\n';
        return kBadCommandLine;
    }

    o.memoryGiven = app.count("--memory") > 0;
    Session session;
    session.hostFile = o.file.empty() ? hostFolder + u"JWC_TEMP.TXT" : MyFunc::FromUtf8(o.file);
    // A try-out leaves the host's file as it is.
    session.answerFile = !o.answer.empty()   ? MyFunc::FromUtf8(o.answer)
                         : o.preview.empty() ? session.hostFile
                                             : u"";
    session.keepAnswer = !o.preview.empty();
    session.args = o.args;
    session.holdWholeAnswers = wholeAnswersHeld;
    session.out = &out;
    session.err = &err;
    const std::filesystem::path script(MyFunc::FromUtf8(o.script));
    session.scriptFolder = (script.parent_path() / "").u16string();
    session.script = script.u16string();
    const std::u16string name = script.filename().u16string();
    if (const std::string wrong = TryOutFiles(o, session, script.u16string()); !wrong.empty()) {
        err << "k316js: " << wrong << '\n';
        return kBadCommandLine;
    }
    const int status = RunSession(session, o, script, name, out, err);
    if (!o.preview.empty() && !Preview(session, o.preview, session.answerBytes, err)) {
        return kScriptFailed;
    }
    return status;
}

}  // namespace k316js
