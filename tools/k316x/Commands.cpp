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
#include "tools/picture/Svg.h"

namespace k316x {

namespace {

constexpr const char* kFileHelp = "the exchange file; - or none: standard input";
constexpr const char* kOutputHelp = "the file to write; - or none: standard output";
constexpr const char* kDrawingHelp =
    "FILE is an answer to the host's file HOSTFILE (- : standard input): read it as the host "
    "reads an answer (h# lines are comments), with HOSTFILE's scales, text kinds and layers";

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

// Whether output names the input file (standard input when file is "-"), so that writing it
// would destroy what is read; told on err.
bool IsInput(const std::string& file, const std::string& output, const Console& console) {
    if (output == "-") {
        return false;
    }
    const std::u16string out = LibraryPath(output);
    const bool isInput =
        file == "-" ? platform::IsStandardInput(out) : platform::SameFile(LibraryPath(file), out);
    if (isInput) {
        const std::string input = file == "-" ? "on standard input" : file;
        Fail(console.err, output + " is the input " + input + ": the output must be another file");
    }
    return isInput;
}

// Reads file, an answer to the host's file host when host is not empty, for dump and svg.
std::optional<Drawing> ReadInput(const std::string& file, const std::string& host,
                                 const Console& console) {
    if (host.empty()) {
        return Read(file, nullptr, console);
    }
    if (file == "-" && host == "-") {
        Fail(console.err, "--drawing and the answer cannot both be standard input");
        return std::nullopt;
    }
    const std::optional<Drawing> settings = Read(host, nullptr, console);
    if (!settings) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Drawing> drawing = ReadAnswer(file, console.in, settings->jg.get(), error);
    if (!drawing) {
        Fail(console.err, error);
    }
    return drawing;
}

// Reads file (an answer to host, when host is not empty) and writes to output what write makes
// of the drawing. An output that would replace an input destroys what is read: it is refused
// before anything is read or written, also when standard input is redirected from the output.
int Convert(const std::string& file, const std::string& host, const std::string& output,
            const std::function<void(std::ostream&, const DazIvuve::TJGdata&)>& write,
            const Console& console) {
    if (IsInput(file, output, console) || (!host.empty() && IsInput(host, output, console))) {
        return kFailed;
    }
    const std::optional<Drawing> drawing = ReadInput(file, host, console);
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
    FindingList findings(true);
    if (!o.answer) {
        const std::optional<Drawing> drawing = Read(o.file, &findings, console);
        if (!drawing) {
            return kFailed;
        }
        return Finish(
            "-", [&](std::ostream& out) { WriteAudit(out, findings.findings, drawing->lines); },
            console, findings.findings.empty() ? 0 : kFound);
    }
    // An answer's lines are walked once more for what the reader does not tell: standard
    // input is therefore read whole first.
    std::string bytes;
    if (o.file == "-") {
        if (const std::string reason = ReadAll(console.in, bytes); !reason.empty()) {
            return Fail(console.err, "cannot read standard input: " + reason);
        }
    }
    std::istringstream in(bytes);
    const Console answer{in, console.out, console.err, console.progress};
    const std::optional<Drawing> drawing = Read(o.file, &findings, answer);
    if (!drawing) {
        return kFailed;
    }
    if (o.file == "-") {
        CheckAnswer(
            [&](const auto& line) {
                platform::ReadTextLinesInMemory(bytes, line, [](const auto&) {});
            },
            findings.findings);
    } else {
        CheckAnswer([&](const auto& line) { platform::ReadTextLines(LibraryPath(o.file), line); },
                    findings.findings);
    }
    return Finish(
        "-", [&](std::ostream& out) { WriteAudit(out, findings.findings, drawing->lines); },
        console, findings.findings.empty() ? 0 : kFound);
}

struct DumpOptions {
    std::string file = "-";
    std::string drawing;
    std::string output = "-";
    bool json = false;
    std::string kinds;
};

int Dump(const DumpOptions& o, const Console& console) {
    std::string bad;
    const std::optional<EntityKinds> kinds = ParseKinds(o.kinds, bad);
    if (!kinds) {
        return Fail(console.err, "--kinds: no entity kind is called " + bad);
    }
    return Convert(
        o.file, o.drawing, o.output,
        [&](std::ostream& out, const DazIvuve::TJGdata& jg) { WriteJson(out, jg, *kinds); },
        console);
}

struct SvgOptions {
    std::string file = "-";
    std::string drawing;
    std::string output = "-";
    bool allLayers = false;
};

int Svg(const SvgOptions& o, const Console& console) {
    picture::HiddenLayers hidden;
    const int status = Convert(
        o.file, o.drawing, o.output,
        [&](std::ostream& out, const DazIvuve::TJGdata& jg) {
            hidden = picture::WriteSvg(out, jg, o.allLayers);
        },
        console);
    if (status == 0 && hidden.layers > 0) {
        console.err << "k316x: " << picture::HiddenText(hidden) << '\n' << std::flush;
    }
    return status;
}

int Parse(const std::vector<std::string>& args, const Console& console) {
    CLI::App app{
        "k316x looks into an exchange file of the host: what it holds, what reading it passed "
        "over or read otherwise than written, the whole drawing as JSON, a picture of it.",
        "k316x"};
    app.require_subcommand(1);
    std::function<int()> command;

    InfoOptions info;
    CLI::App* infoCommand = app.add_subcommand(
        "info", "Encoding, lines, header, current attributes, layers, entities by kind, extent");
    infoCommand->add_option("FILE", info.file, kFileHelp);
    infoCommand->callback([&] { command = [&] { return Info(info, console); }; });

    AuditOptions audit;
    CLI::App* auditCommand = app.add_subcommand(
        "audit",
        "One line per finding of the read report (LINE: keyword: reason), then a summary by "
        "reason. Exit status 0: nothing found; 1: findings");
    auditCommand->add_option("FILE", audit.file, kFileHelp);
    auditCommand->add_flag("--answer", audit.answer,
                           "FILE is an answer: its h# lines are comments, whatever follows; also "
                           "list the lines that the host takes from no answer");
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
    dumpCommand->add_option("--drawing", dump.drawing, kDrawingHelp)->option_text("HOSTFILE");
    dumpCommand->add_option("-o,--output", dump.output, kOutputHelp);
    dumpCommand->callback([&] { command = [&] { return Dump(dump, console); }; });

    SvgOptions svg;
    CLI::App* svgCommand = app.add_subcommand("svg", "A picture of the drawing as SVG");
    svgCommand->add_option("FILE", svg.file, kFileHelp);
    svgCommand->add_option("--drawing", svg.drawing, kDrawingHelp)->option_text("HOSTFILE");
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
        std::ostringstream help;
        const int status = app.exit(e, help, console.err);
        return Finish(
            "-", [&](std::ostream& out) { out << help.str(); }, console, status);
    } catch (const CLI::ParseError& e) {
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
