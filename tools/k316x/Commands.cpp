/*
 * Carries a command line through to an exit status. Parse lets CLI11 fill the options of each
 * subcommand and note which command was chosen, then runs it once parsing is over. The commands
 * share one path: Read loads the drawing and reports a failure, and Finish hands a writer to
 * WriteResult; Dump and Svg go through Convert, which first refuses to overwrite the input.
 * Failures come back as kFailed from Fail, and exceptions that escape a command end in Run.
 */
#include "tools/k316x/Commands.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <sstream>

#include "platform/Files.h"
#include "tools/k316x/Audit.h"
#include "tools/k316x/Dump.h"
#include "tools/k316x/Info.h"
#include "tools/k316x/Input.h"
#include "tools/k316x/Output.h"
#include "tools/k316x/Progress.h"
#include "tools/k316x/Svg.h"

namespace k316x {

namespace {

constexpr const char* kFileHelp = "the exchange file; - or none: standard input";
constexpr const char* kOutputHelp = "the file to write; - or none: standard output";

// What every command is given: the standard streams, and whether a bar may be shown.
struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool progress;
};

// Returns kFailed so that a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "k316x: " << message << '\n' << std::flush;
    return kFailed;
}

// Reads file for a command, telling findings, when it is given, what the read reports; the
// text is then described too. A bar shows on a terminal, and is gone before anything else is
// written. Nothing when the file cannot be read, which is then told on err.
std::optional<Drawing> Read(const std::string& file, FindingList* findings,
                            const Console& console) {
    // The bar is the observer that the reader gets, so findings reach the list by way of it;
    // without a terminal it is given no stream to draw on.
    ProgressBar bar(findings, console.progress ? &console.err : nullptr);
    std::string error;
    const bool observed = findings != nullptr || console.progress;
    std::optional<Drawing> drawing =
        ReadDrawing(file, console.in, observed ? &bar : nullptr, findings != nullptr, error);
    bar.Clear();
    if (!drawing) {
        Fail(console.err, error);
    }
    return drawing;
}

// Writes a command's result to output, or tells why it could not be; the exit status.
int Finish(const std::string& output, const ResultWriter& write, const Console& console,
           int status = 0) {
    // status counts only when the writing succeeded: an audit with findings that cannot be written
    // ends with 2, not 1.
    const std::string error = WriteResult(output, console.out, write);
    return error.empty() ? status : Fail(console.err, error);
}

// Reads file and writes to output what write makes of the drawing. An output that would replace
// the input destroys what is read: it is refused before anything is read or written, also when
// standard input is redirected from the output.
int Convert(const std::string& file, const std::string& output,
            const std::function<void(std::ostream&, const DazIvuve::TJGdata&)>& write,
            const Console& console) {
    if (output != "-") {
        const std::u16string out = LibraryPath(output);
        const bool isInput = file == "-" ? platform::IsStandardInput(out)
                                         : platform::SameFile(LibraryPath(file), out);
        if (isInput) {
            const std::string input = file == "-" ? "on standard input" : file;
            return Fail(console.err,
                        output + " is the input " + input + ": the output must be another file");
        }
    }
    // The read is complete before Finish is called, so a file that cannot be read leaves the
    // output untouched.
    const std::optional<Drawing> drawing = Read(file, nullptr, console);
    if (!drawing) {
        return kFailed;
    }
    return Finish(
        output, [&](std::ostream& out) { write(out, *drawing->jg); }, console);
}

struct InfoOptions {
    // This default is what remains when FILE is not given.
    std::string file = "-";
};

int Info(const InfoOptions& o, const Console& console) {
    // Built with keep off: the info needs just the number, so many findings cost no memory.
    FindingList findings(false);
    const std::optional<Drawing> drawing = Read(o.file, &findings, console);
    if (!drawing) {
        return kFailed;
    }
    return Finish(
        "-",
        [&](std::ostream& out) { WriteInfo(out, InputName(o.file), *drawing, findings.count); },
        console);
}

struct AuditOptions {
    std::string file = "-";
    bool answer = false;
};

int Audit(const AuditOptions& o, const Console& console) {
    // CheckAnswer opens the file by its path for a second pass, which standard input cannot offer,
    // so the combination is refused before the first read.
    if (o.answer && o.file == "-") {
        return Fail(console.err, "--answer reads a file, not standard input");
    }
    FindingList findings(true);
    const std::optional<Drawing> drawing = Read(o.file, &findings, console);
    if (!drawing) {
        return kFailed;
    }
    // Has to come before Finish: it both removes and adds findings, and the listing and the exit
    // status are taken from the result.
    if (o.answer) {
        CheckAnswer(LibraryPath(o.file), findings.findings);
    }
    // The status that WriteAudit returns is not used: Finish needs it as an argument before the
    // writer runs, so it is worked out from the same vector.
    return Finish(
        "-", [&](std::ostream& out) { WriteAudit(out, findings.findings, drawing->lines); },
        console, findings.findings.empty() ? 0 : kFound);
}

struct DumpOptions {
    std::string file = "-";
    std::string output = "-";
    bool json = false;
    std::string kinds;
};

int Dump(const DumpOptions& o, const Console& console) {
    std::string bad;
    // Parsed before the file is touched, so a misspelt kind fails at once and not after a long
    // read.
    const std::optional<EntityKinds> kinds = ParseKinds(o.kinds, bad);
    if (!kinds) {
        return Fail(console.err, "--kinds: no entity kind is called " + bad);
    }
    return Convert(
        o.file, o.output,
        [&](std::ostream& out, const DazIvuve::TJGdata& jg) { WriteJson(out, jg, *kinds); },
        console);
}

struct SvgOptions {
    std::string file = "-";
    std::string output = "-";
    bool allLayers = false;
};

int Svg(const SvgOptions& o, const Console& console) {
    return Convert(
        o.file, o.output,
        [&](std::ostream& out, const DazIvuve::TJGdata& jg) { WriteSvg(out, jg, o.allLayers); },
        console);
}

int Parse(const std::vector<std::string>& args, const Console& console) {
    CLI::App app{
        "k316x looks into an exchange file of the host: what it holds, what reading it passed "
        "over or read otherwise than written, the whole drawing as JSON, a picture of it.",
        "k316x"};
    // Exactly one subcommand is demanded, so command is set whenever parse returns without
    // throwing.
    app.require_subcommand(1);
    std::function<int()> command;

    InfoOptions info;
    CLI::App* infoCommand = app.add_subcommand(
        "info", "Encoding, lines, header, current attributes, layers, entities by kind, extent");
    infoCommand->add_option("FILE", info.file, kFileHelp);
    // The callback runs inside app.parse, so it only notes what to do; the command starts after
    // the try block, out of reach of the handlers meant for the command line. The references it
    // holds stay good because the option structs live until Parse returns.
    infoCommand->callback([&] { command = [&] { return Info(info, console); }; });

    AuditOptions audit;
    CLI::App* auditCommand = app.add_subcommand(
        "audit",
        "One line per finding of the read report (LINE: keyword: reason), then a summary by "
        "reason. Exit status 0: nothing found; 1: findings");
    auditCommand->add_option("FILE", audit.file, kFileHelp);
    auditCommand->add_flag("--answer", audit.answer,
                           "FILE is an answer: also list the lines that the host takes from no "
                           "answer");
    auditCommand->callback([&] { command = [&] { return Audit(audit, console); }; });

    DumpOptions dump;
    CLI::App* dumpCommand = app.add_subcommand(
        "dump", "The whole drawing as JSON: one key per public member of TJGdata");
    dumpCommand->add_option("FILE", dump.file, kFileHelp);
    dumpCommand->add_flag("--json", dump.json, "JSON, the only form (the default)");
    dumpCommand->add_option("--kinds", dump.kinds,
                            "only these entity lists, e.g. line,circle (line circle arc text "
                            "point mark dim block solid2 solid3 solid4 solidc solide solido "
                            "solidg)");
    dumpCommand->add_option("-o,--output", dump.output, kOutputHelp);
    dumpCommand->callback([&] { command = [&] { return Dump(dump, console); }; });

    SvgOptions svg;
    CLI::App* svgCommand = app.add_subcommand("svg", "A picture of the drawing as SVG");
    svgCommand->add_option("FILE", svg.file, kFileHelp);
    svgCommand->add_option("-o,--output", svg.output, kOutputHelp);
    svgCommand->add_flag("--all-layers", svg.allLayers, "draw hidden layers and groups too");
    svgCommand->callback([&] { command = [&] { return Svg(svg, console); }; });

    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        // A request for help arrives as CLI::Success, which derives from ParseError and so must be
        // caught first, or it would end with status 2. The text is collected and sent through
        // Finish so that a failed write is reported as for any command.
        std::ostringstream help;
        const int status = app.exit(e, help, console.err);
        return Finish(
            "-", [&](std::ostream& out) { out << help.str(); }, console, status);
    } catch (const CLI::ParseError& e) {
        // app.exit is not used here: it would print in CLI11's form and return CLI11's codes,
        // where the program promises one line and status 2.
        return Fail(console.err, e.what());
    }
    return command();
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, bool progress) {
    const Console console{in, out, err, progress};
    // Whatever fails is told in one line with exit status 2; nothing is raised past here.
    try {
        return Parse(args, console);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, to give a fixed wording in place of what().
        return Fail(err, "out of memory");
    } catch (const std::exception& e) {
        return Fail(err, e.what());
    }
}

}  // namespace k316x
