/*
 * Takes a run from the command line to the written answer. Run splits the arguments between k316js
 * and the script, loads the host's file into a Session, binds the script's globals in an Engine
 * and executes the source. An answer is saved at the end only if the script changed it since the
 * last save. An unreadable script or an error in it goes through Fail, which reports it both on
 * err and as the answer.
 */
#include "tools/k316js/Runner.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "helpers/MyFunc.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

struct Options {
    std::string script;
    std::vector<std::string> args;
    std::string file;
    uint32_t memoryMiB = 1024;
};

// Nothing means that the file could not be opened; an empty script is an empty string and still
// runs.
std::optional<std::string> ReadScript(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    if (!in.is_open()) {
        return std::nullopt;
    }
    return text;
}

// The global jg and everything else a script sees.
void Bind(duk_context* ctx) {
    MakeRecordPrototypes(ctx);
    duk_push_global_object(ctx);
    duk_push_object(ctx);
    BindOperations(ctx);
    BindFields(ctx);
    BindLists(ctx);
    // This takes the new object off the stack and stores it in the global object beneath it, so
    // the three calls above must leave the stack as they found it.
    duk_put_prop_string(ctx, -2, "jg");
    duk_pop(ctx);
    BindWalk(ctx);
    BindHelpers(ctx);
    BindSandbox(ctx);
}

int Fail(Session& session, std::ostream& err, const std::u16string& message) {
    err << "k316js: " << MyFunc::ToUtf8(message) << '\n';
    session.AnswerWithComment(message);
    return kScriptFailed;
}

}  // namespace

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
    app.add_option("--memory", o.memoryMiB, "the script's memory limit in MiB (default 1024)")
        ->check(CLI::Range(1u, 1u << 22));
    app.add_option("SCRIPT", o.script, "the script, a JavaScript file in UTF-8")->required();
    app.footer("Everything after SCRIPT is the script's own (k316.args), options included.");
    // The script's name is the first argument that is neither an option of k316js nor the
    // value of one; what follows it is the script's.
    size_t first = 1;
    // With "--memory 512 a.js -v" first goes from 1 to 3, so a.js is the script and -v is left for
    // it. "--file=x" is a single argument and counts as one step. A lone "-" is no option and ends
    // the search.
    while (first < args.size() && args[first].size() > 1 && args[first][0] == '-') {
        first += args[first] == "--file" || args[first] == "--memory" ? 2 : 1;
    }
    std::vector<const char*> argv;
    // The check against the size is needed because first can lie past the end: a closing "--file"
    // without a value moves it two steps.
    for (size_t i = 0; i < args.size() && i <= first; ++i) {
        argv.push_back(args[i].c_str());
    }
    if (first + 1 < args.size()) {
        o.args.assign(args.begin() + static_cast<std::ptrdiff_t>(first) + 1, args.end());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        // Success, thrown for --help, derives from ParseError, so it has to be caught first;
        // otherwise asking for help would count as a bad command line.
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "k316js: " << e.what() << '\n';
        return kBadCommandLine;
    }

    Session session;
    session.hostFile = o.file.empty() ? hostFolder + u"JWC_TEMP.TXT" : MyFunc::FromUtf8(o.file);
    session.args = o.args;
    session.out = &out;
    const std::filesystem::path script(MyFunc::FromUtf8(o.script));
    // Joining an empty path adds the separator: "scripts/a.js" gives "scripts/". A bare file name
    // gives an empty folder.
    session.scriptFolder = (script.parent_path() / "").u16string();
    const std::u16string name = script.filename().u16string();

    if (!session.jg->OpenTempFile(session.hostFile)) {
        err << "k316js: " << MyFunc::ToUtf8(session.hostFile)
            << " could not be read; the script sees an empty drawing\n";
    }
    const std::optional<std::string> source = ReadScript(script);
    if (!source) {
        return Fail(session, err, name + u": the script cannot be read");
    }
    // The cast comes before the shift because 4096 MiB, shifted in 32 bits, would become 0. The
    // engine is declared after the session and so is destroyed before it.
    Engine engine(static_cast<std::size_t>(o.memoryMiB) << 20, session);
    Bind(engine.Context());
    if (const auto error = engine.Run(*source, name)) {
        return Fail(session, err, error->message);
    }
    if (session.answerChanged && !session.SaveAnswer()) {
        // An answer with a comment would go to the same file, so this failure is told on err
        // alone.
        err << "k316js: the answer could not be written to " << MyFunc::ToUtf8(session.hostFile)
            << '\n';
        return kScriptFailed;
    }
    return 0;
}

}  // namespace k316js
