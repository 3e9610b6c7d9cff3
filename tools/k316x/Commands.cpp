#include "tools/k316x/Commands.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "tools/k316x/Audit.h"
#include "tools/k316x/Dump.h"
#include "tools/k316x/Info.h"
#include "tools/k316x/Input.h"
#include "tools/k316x/Progress.h"
#include "tools/k316x/Svg.h"

namespace k316x {

namespace {

constexpr const char* kFileHelp = "the exchange file; - or none: standard input";

struct Options {
    std::string file = "-";
    std::string output = "-";
    bool answer = false;
    bool json = false;
    std::string kinds;
    bool allLayers = false;
};

int Fail(std::ostream& err, const std::string& message) {
    err << "k316x: " << message << '\n';
    return kFailed;
}

// Where a command's result goes: standard output, or the file named by -o.
class Output {
  public:
    Output(const std::string& name, std::ostream& out) {
        if (name == "-") {
            stream_ = &out;
            return;
        }
        file_.emplace(std::filesystem::path(LibraryPath(name)), std::ios::binary);
        stream_ = &*file_;
    }
    bool ok() const { return !stream_->fail(); }
    std::ostream& stream() { return *stream_; }
    // Flushes what was written; false when it could not all be written.
    bool Close() {
        stream_->flush();
        if (file_) {
            file_->close();
        }
        return !stream_->fail();
    }

  private:
    std::optional<std::ofstream> file_;
    std::ostream* stream_ = nullptr;
};

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, bool progress) {
    CLI::App app{
        "k316x looks into an exchange file of the host: what it holds, what reading it passed "
        "over or read otherwise than written, the whole drawing as JSON, a picture of it.",
        "k316x"};
    app.require_subcommand(1);
    Options o;
    CLI::App* info = app.add_subcommand(
        "info", "Encoding, lines, header, current attributes, layers, entities by kind, extent");
    info->add_option("FILE", o.file, kFileHelp);
    CLI::App* audit = app.add_subcommand(
        "audit",
        "One line per finding of the read report (LINE: keyword: reason), then a summary by "
        "reason. Exit status 0: nothing found; 1: findings");
    audit->add_option("FILE", o.file, kFileHelp);
    audit->add_flag("--answer", o.answer,
                    "FILE is an answer: also list the lines that the host takes from no answer");
    CLI::App* dump = app.add_subcommand(
        "dump", "The whole drawing as JSON: one key per public member of TJGdata");
    dump->add_option("FILE", o.file, kFileHelp);
    dump->add_flag("--json", o.json, "JSON (the only form)")->required();
    dump->add_option("--kinds", o.kinds,
                     "only these entity lists, e.g. line,circle (line circle arc text point mark "
                     "dim block solid2 solid3 solid4 solidc solide solido solidg)");
    dump->add_option("-o,--output", o.output, "the file to write; - or none: standard output");
    CLI::App* svg = app.add_subcommand("svg", "A picture of the drawing as SVG");
    svg->add_option("FILE", o.file, kFileHelp);
    svg->add_option("-o,--output", o.output, "the file to write; - or none: standard output");
    svg->add_flag("--all-layers", o.allLayers, "draw hidden layers and groups too");

    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        return Fail(err, e.what());
    }

    std::optional<EntityKinds> kinds;
    if (dump->parsed()) {
        std::string bad;
        kinds = ParseKinds(o.kinds, bad);
        if (!kinds) {
            return Fail(err, "--kinds: no entity kind is called " + bad);
        }
    }

    if (audit->parsed() && o.answer && o.file == "-") {
        return Fail(err, "--answer reads a file, not standard input");
    }
    // The result's file is made before the drawing is read, so that a name that cannot be
    // written is told at once.
    std::optional<Output> result;
    if (dump->parsed() || svg->parsed()) {
        result.emplace(o.output, out);
        if (!result->ok()) {
            return Fail(err, "cannot write " + o.output);
        }
    }

    // Only audit lists the findings; info counts them; dump and svg read the quick way, with
    // at most a bar to show.
    FindingList findings(audit->parsed());
    const bool reported = info->parsed() || audit->parsed();
    ProgressBar bar(reported ? &findings : nullptr, progress ? &err : nullptr);
    std::string error;
    const bool observed = reported || progress;
    std::optional<Drawing> drawing =
        ReadDrawing(o.file, in, observed ? &bar : nullptr, reported, error);
    if (!drawing) {
        return Fail(err, error);
    }
    const std::string name = o.file == "-" ? "standard input" : o.file;
    if (info->parsed()) {
        WriteInfo(out, name, *drawing, findings.count);
        return 0;
    }
    if (audit->parsed()) {
        if (o.answer) {
            CheckAnswer(LibraryPath(o.file), findings.findings);
        }
        return WriteAudit(out, findings.findings, drawing->lines);
    }
    if (dump->parsed()) {
        WriteJson(result->stream(), *drawing->jg, *kinds);
    } else {
        WriteSvg(result->stream(), *drawing->jg, o.allLayers);
    }
    if (!result->Close()) {
        return Fail(err, "cannot write " + o.output);
    }
    return 0;
}

}  // namespace k316x
