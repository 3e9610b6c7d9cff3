// Scripts of random calls (ScriptMaker.h): whatever a script does, k316js ends with 0 or with
// its failure answered as one comment line, and the sanitizer build sees no crash, leak or
// undefined behaviour.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/k316js/ScriptMaker.h"
#include "tests/k316js/ScriptRun.h"

namespace {

using k316test::ScriptRun;

std::string RandomScript(std::mt19937& random) {
    return k316test::MakeScript(
        [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); });
}

TEST(RandomScripts, EndWithAnAnswerTheHostCanRead) {
    std::mt19937 random(316);
    for (int run = 0; run < 100; ++run) {
        const std::string script = RandomScript(random);
        SCOPED_TRACE(script);
        ScriptRun host(k316test::ExampleDrawing());
        const auto r = host.Run(script, {}, {"--memory", "64"});
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
        if (r.status == 1 && r.answer.size() > 3) {
            // Unless the script saved its own answer, the answer is its message.
            const std::string comment = "\xEF\xBB\xBFh#test.js";
            if (r.answer.rfind(comment, 0) == 0) {
                EXPECT_EQ(r.answer.find("\r\n"), r.answer.size() - 2) << "one line";
            }
        }
    }
}

}  // namespace
