/*
 * Lays out a temporary folder with the host's file and a script, calls k316js::Run in this process
 * with string streams, and reads the host's file back as the answer. Run does not restore that
 * file, so a second Run on one ScriptRun starts from what the first left.
 */
#include "tests/k316js/ScriptRun.h"

#include <sstream>

#include "tools/k316js/Runner.h"

namespace k316test {

ScriptRun::ScriptRun(const std::string& host) {
    WriteBytes(dir_.path() / "JWC_TEMP.TXT", host);
}

void ScriptRun::Put(const std::string& name, const std::string& bytes) const {
    WriteBytes(dir_.path() / name, bytes);
}

ScriptResult ScriptRun::Run(const std::string& script, const std::vector<std::string>& args,
                            const std::vector<std::string>& options,
                            const std::string& name) const {
    Put(name, script);
    // The first element stands where a program finds its own name.
    std::vector<std::string> line = {"k316js"};
    line.insert(line.end(), options.begin(), options.end());
    line.push_back((dir_.path() / name).string());
    line.insert(line.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    ScriptResult r;
    r.status = k316js::Run(line, ToU16(dir_.path()) + u"/", out, err);
    r.out = out.str();
    r.err = err.str();
    // Read whatever the status, so a failed run also shows the host's file.
    r.answer = ReadBytes(dir_.path() / "JWC_TEMP.TXT");
    return r;
}

std::string ExampleDrawing() {
    return ReadBytes(K316_EXAMPLE_DRAWING);
}

std::string Utf8Answer(const std::vector<std::string>& lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

}  // namespace k316test
