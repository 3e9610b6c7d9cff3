// Runs k316js in the test's own process, as the host would: in a fresh folder that holds the
// host's file and the script, and gives back what the host and the user then see.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace k316test {

struct ScriptResult {
    int status = -1;
    std::string out;     // what print wrote
    std::string err;     // what the user reads on standard error
    std::string answer;  // the bytes of the host's file afterwards
};

class ScriptRun {
  public:
    // host: the bytes of JWC_TEMP.TXT before the run.
    explicit ScriptRun(const std::string& host);

    // Writes another file beside the script.
    void Put(const std::string& name, const std::string& bytes) const;
    // Runs script (saved as name) with options before it and args after it.
    ScriptResult Run(const std::string& script, const std::vector<std::string>& args = {},
                     const std::vector<std::string>& options = {},
                     const std::string& name = "test.js") const;

    const TempDir& dir() const { return dir_; }

  private:
    TempDir dir_;
};

// The host's file of the examples, which holds every kind of entity, UTF-8 with its mark.
std::string ExampleDrawing();

// An answer as SaveTempFile writes it for a UTF-8 host file: the mark and each line + CR LF.
std::string Utf8Answer(const std::vector<std::string>& lines);

}  // namespace k316test
