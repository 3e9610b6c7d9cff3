// The whole-drawing answer of a script (S_Drawing, S_EntAll, S_EntAllp) is held until the
// script saves it, and then written straight into the answer's file: whatever the script does
// around it, what it prints, what its answer holds and how it ends stay what they are when the
// command runs at once, as every other command does (k316js::HoldWholeAnswers(false)).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/k316js/ScriptRun.h"
#include "tests/support/TempDir.h"
#include "tools/k316js/Runner.h"

namespace {

using k316test::ScriptResult;
using k316test::ScriptRun;

// The run of script with the whole-drawing answers run at once, or held.
ScriptResult RunHeldOrNot(const ScriptRun& run, const std::string& script, bool atOnce,
                          const std::vector<std::string>& options = {}) {
    k316js::HoldWholeAnswers(!atOnce);
    ScriptResult result = run.Run(script, {}, options);
    k316js::HoldWholeAnswers(true);
    return result;
}

struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> options = {};
};

const Case kCases[] = {
    {"S_Drawing, then saved", "jg.S_Drawing(); print(jg.SaveTempFile());"},
    {"S_Drawing, then t_MemN and t_Mem read, then saved",
     "jg.S_Comment('first'); jg.S_Drawing();\n"
     "print(jg.t_MemN, jg.t_Mem[0], jg.t_Mem[3], jg.t_Mem[jg.t_MemN - 1]);\n"
     "print(jg.SaveTempFile());"},
    {"saved, then t_Mem read",
     "jg.S_Comment('first'); jg.S_Drawing(); print(jg.SaveTempFile());\n"
     "print(jg.t_MemN, jg.t_Mem[0], jg.t_Mem[jg.t_MemN - 1], jg.t_Mem.length);"},
    {"saved, then the list of lines walked",
     "jg.S_Drawing(); jg.SaveTempFile(); var n = 0;\n"
     "jg.t_Mem.forEach(function (line) { n += line.length; }); print(n);"},
    {"saved, then more commands and adders, then saved again",
     "jg.S_Drawing(); print(jg.SaveTempFile());\n"
     "jg.S_Lay(jg.CurLay); jg.S_Line(0, 0, 1, 1); jg.S_Col(2, 0); jg.A_Line(0, 0, 3, 3);\n"
     "jg.S_Text(1, 0, 0, 1, 1, 'after'); print(jg.SaveTempFile());"},
    {"saved, then another whole-drawing answer, saved again",
     "jg.S_Drawing(); jg.SaveTempFile(); jg.S_EntAll(2, 3, -1, -1, -1, -1, -1, 0);\n"
     "print(jg.SaveTempFile(), jg.t_MemN);"},
    {"saved, saved again", "jg.S_Drawing(); print(jg.SaveTempFile(), jg.SaveTempFile());"},
    {"S_EntAll with overrides after a colour, saved, then a line",
     "jg.S_Col(2, 0); jg.S_EntAll(3, 7, 5, 2, 1, 4, 2, 1056816);\n"
     "print(jg.SaveTempFile(k316.file)); jg.S_Line(0, 0, 1, 1);"},
    {"S_EntAllp with overrides, saved at the end",
     "jg.S_EntAllp(-1, -1, 10, -1, -1, -1, -1, 255);"},
    {"S_Drawing, saved at the end", "jg.S_Drawing();"},
    {"S_Drawing after the script armed nothing itself, saved at the end",
     "jg.S_Init(); jg.S_Comment('before'); jg.S_Drawing();"},
    {"a record changed after the call, then saved",
     "jg.S_Drawing(); jg.EntLine[0].x1 = 99; jg.EntN = jg.EntN; print(jg.SaveTempFile());"},
    {"a record read after the call", "jg.S_Drawing(); print(jg.EntLine[1].x2, jg.EntLineN);"},
    {"a member of jg set after the call", "jg.S_Drawing(); jg.CurLay = 3; jg.S_Drawing();"},
    {"the drawing moved after the call, answered again",
     "jg.S_Drawing(); DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(10, 5));\n"
     "jg.S_Drawing(); print(DazIvuve.Extent(jg).x1);"},
    {"two calls", "jg.S_Drawing(); jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);"},
    {"t_MemN set lower after the call", "jg.S_Drawing(); jg.t_MemN = 2;"},
    {"the answer discarded after the call", "jg.S_Drawing(); jg.StopDazIvuve();"},
    {"the host's file read again after the call",
     "jg.S_Drawing(); jg.OpenTempFile(); jg.S_Drawing(); print(jg.EntN);"},
    {"the lists emptied after the call",
     "jg.S_Drawing(); jg.DataInit(); print(jg.SaveTempFile());"},
    {"an error after the call", "jg.S_Drawing(); throw new Error('late');"},
    {"an error after the call was saved",
     "jg.S_Drawing(); jg.SaveTempFile(); throw new Error('late');"},
    {"arguments that fit none", "jg.S_EntAll(1, 2);"},
    {"an argument that does not fit", "jg.S_EntAll(1, 2, 3, 4, 5, 6, 7, 'x');"},
    {"the time limit after the call", "jg.S_Drawing(); for (;;) {}", {"--time", "1"}},
    // Time enough to reach the save on a loaded machine.
    {"the time limit after the call was saved",
     "jg.S_Drawing(); jg.SaveTempFile(); for (;;) {}",
     {"--time", "3"}},
};

TEST(K316jsWholeAnswer, WhatTheScriptSeesAndAnswersIsWhatItIsWhenTheCommandRunsAtOnce) {
    const std::string host = k316test::ExampleDrawing();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ScriptResult atOnce = RunHeldOrNot(ScriptRun(host), c.script, true, c.options);
        const ScriptResult held = RunHeldOrNot(ScriptRun(host), c.script, false, c.options);
        EXPECT_EQ(held.status, atOnce.status);
        EXPECT_EQ(held.out, atOnce.out);
        EXPECT_EQ(held.err, atOnce.err);
        EXPECT_EQ(held.answer, atOnce.answer);
        EXPECT_GT(held.answer.size(), 3u);
    }
}

// Esc held down for the library alone (the run's thread; k316js itself looks on the calling
// thread, and the time limit ends the script): the command, held or not, empties the answer
// and leaves the host's layer lines (layer 2 of group 0), which the script saves before it is
// stopped.
TEST(K316jsWholeAnswer, EscHeldDownWhileTheAnswerIsWrittenLeavesWhatItLeavesAtOnce) {
    const std::string host = k316test::ExampleDrawing();
    const std::string script = "jg.S_Drawing(); jg.SaveTempFile(); for (;;) {}";
    const std::thread::id watching = std::this_thread::get_id();
    ScriptResult results[2];
    for (const bool atOnce : {true, false}) {
        MyFunc::SetEscPressedProbe([watching] { return std::this_thread::get_id() != watching; });
        results[atOnce] = RunHeldOrNot(ScriptRun(host), script, atOnce, {"--time", "1"});
        MyFunc::SetEscPressedProbe({});
    }
    EXPECT_EQ(results[0].status, 1);
    EXPECT_EQ(results[0].err,
              "k316js: test.js: stopped: the script ran longer than its 1 s (--time sets the "
              "limit)\n");
    EXPECT_EQ(results[0].err, results[1].err);
    EXPECT_EQ(results[0].answer, k316test::Utf8Answer({"lg0", "ly2"}));
    EXPECT_EQ(results[0].answer, results[1].answer);
}

// The answer against the library's own commands on the same drawing: S_Init (which k316js
// calls before a script's first command), the commands and SaveTempBytes.
TEST(K316jsWholeAnswer, TheAnswerIsTheLibrarysCommandsAndSaveTempFile) {
    const std::string host = k316test::ExampleDrawing();
    const struct {
        const char* script;
        void (*commands)(DazIvuve::TJGdata&);
    } cases[] = {
        {"jg.S_Drawing(); jg.SaveTempFile();", [](DazIvuve::TJGdata& jg) { jg.S_Drawing(); }},
        {"jg.S_Drawing();", [](DazIvuve::TJGdata& jg) { jg.S_Drawing(); }},
        {"jg.S_Col(2, 0); jg.S_EntAll(3, 7, 5, 2, 1, 4, 2, 1056816);",
         [](DazIvuve::TJGdata& jg) {
             jg.S_Init();
             jg.S_Col(2, 0);
             jg.S_EntAll(3, 7, 5, 2, 1, 4, 2, 1056816);
         }},
        {"jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); jg.SaveTempFile();",
         [](DazIvuve::TJGdata& jg) {
             jg.S_Init();
             jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        DazIvuve::TJGdata jg;
        ASSERT_TRUE(jg.OpenTempBytes(host));
        c.commands(jg);
        std::string expected;
        ASSERT_TRUE(jg.SaveTempBytes(expected));
        const ScriptResult r = ScriptRun(host).Run(c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.answer, expected);
    }
}

// --answer writes the held answer to its file and --preview draws it: as when the command
// runs at once, and the host's file stays as it was.
TEST(K316jsWholeAnswer, TryOutsAnswerAndDrawWhatTheCommandAtOnceWould) {
    const std::string host = k316test::ExampleDrawing();
    const std::string script = "jg.S_Comment('moved'); jg.S_Drawing(); %";
    for (const char* save : {"", "jg.SaveTempFile();"}) {
        for (const bool withAnswer : {false, true}) {
            SCOPED_TRACE(testing::Message() << save << (withAnswer ? " --answer" : ""));
            std::string files[2][2];
            for (const bool atOnce : {true, false}) {
                k316test::TempDir dir;
                std::vector<std::string> options = {"--preview",
                                                    (dir.path() / "preview.svg").string()};
                if (withAnswer) {
                    options.insert(options.end(), {"--answer", (dir.path() / "out.txt").string()});
                }
                std::string text = script;
                text.replace(text.find('%'), 1, save);
                const ScriptResult r = RunHeldOrNot(ScriptRun(host), text, atOnce, options);
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(r.answer, host);
                files[atOnce][0] = k316test::ReadBytes(dir.path() / "preview.svg");
                if (withAnswer) {
                    files[atOnce][1] = k316test::ReadBytes(dir.path() / "out.txt");
                }
            }
            EXPECT_GT(files[0][0].size(), 1000u);
            EXPECT_EQ(files[0][0], files[1][0]);
            EXPECT_EQ(files[0][1], files[1][1]);
            EXPECT_EQ(files[0][1].empty(), !withAnswer);
        }
    }
}

// The held answer takes the memory of its bytes, not a string per line: a drawing whose lines
// in t_Mem do not fit the memory limit is answered within it.
TEST(K316jsWholeAnswer, AHeldAnswerFitsWhereItsLinesDoNot) {
    const std::string host =
        k316test::GeneratedDrawing(std::uint64_t{12} << 20, k316bench::GenEncoding::Utf8WithMark);
    DazIvuve::TJGdata jg;
    ASSERT_TRUE(jg.OpenTempBytes(host));
    jg.S_Drawing();
    std::string expected;
    ASSERT_TRUE(jg.SaveTempBytes(expected));
    const std::vector<std::string> options = {"--memory", "24"};
    const ScriptResult held = ScriptRun(host).Run("jg.S_Drawing();", {}, options);
    EXPECT_EQ(held.status, 0) << held.err;
    EXPECT_TRUE(held.answer == expected);
    const ScriptResult atOnce = RunHeldOrNot(ScriptRun(host), "jg.S_Drawing();", true, options);
    EXPECT_EQ(atOnce.status, 1);
    EXPECT_NE(atOnce.err.find("out of memory"), std::string::npos) << atOnce.err;
}

}  // namespace
