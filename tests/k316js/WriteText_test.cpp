// k316.writeText: the files a script writes, where it may write them, and their bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/k316js/ScriptRun.h"
#include "tools/k316js/Runner.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using k316test::ScriptRun;

// The mark makes this a UTF-8 host file, which is what Utf8Answer expects of the answers below.
// The h after \xBF is no hex digit, so the literal needs no split there.
const std::string kHost = "\xEF\xBB\xBFhk 0\r\n0 0 10 10\r\n";

// A script that writes "x" to name and prints what stopped it, or "written".
std::string Writing(const std::string& name) {
    // The name goes into a quoted JavaScript literal unchanged, so a row escapes it for the script
    // as well. The catch turns a refusal into printed text and lets the script end normally; a
    // write that succeeds prints "written", which matches no row's message.
    return "try { k316.writeText('" + name +
           "', 'x'); print('written'); } catch (e) { print(e.name + ': ' + e.message); }";
}

struct Refusal {
    const char* what;
    // JavaScript source, not the final name: four backslashes in the table are two in the script
    // and one in the name that writeText gets.
    const char* name;
    // What is in the folder besides the host's file and the script before the run.
    std::function<void(const fs::path& folder, const fs::path& outside)> setup;
    // Only the beginning of the printed text, so a row can stop before wording that it does not
    // pin, such as the reason after "cannot write sub: ".
    const char* message;
};

// Rows without preparation still need something callable, since calling an empty std::function
// throws std::bad_function_call.
const auto kNothing = [](const fs::path&, const fs::path&) {};

// The rows on links, pipes and permissions use POSIX behaviour, and the one on letter case needs a
// file system that ignores case, so each platform compiles its own set.
const Refusal kRefusals[] = {
    {"a folder part", "../out.txt", kNothing,
     "RangeError: k316.writeText: ../out.txt is no file of the script's own folder; give a name "
     "without a folder"},
    {"a subfolder", "sub/out.txt", kNothing, "RangeError: k316.writeText: sub/out.txt is no file"},
    {"a backslash", "sub\\\\out.txt", kNothing, "RangeError: k316.writeText: sub\\out.txt is no"},
    {"a drive", "C:out.txt", kNothing, "RangeError: k316.writeText: C:out.txt is no file"},
    {"no name", "", kNothing, "RangeError: k316.writeText:  is no file"},
    {"the folder itself", ".", kNothing, "RangeError: k316.writeText: . is no file"},
    {"the host's file", "JWC_TEMP.TXT", kNothing,
     "Error: k316.writeText: cannot write JWC_TEMP.TXT: it is the host's file, which only the "
     "answer writes"},
    {"the script", "test.js", kNothing,
     "Error: k316.writeText: cannot write test.js: it is the script"},
    {"a device of Windows", "NUL", kNothing,
     "Error: k316.writeText: cannot write NUL: Windows takes it for a device"},
    {"a device of Windows with an extension", "com1.csv", kNothing,
     "Error: k316.writeText: cannot write com1.csv: Windows takes it for a device"},
    {"a folder of that name", "sub",
     [](const fs::path& f, const fs::path&) { fs::create_directory(f / "sub"); },
     "Error: k316.writeText: cannot write sub: "},
#ifdef _WIN32
    {"the host's file in other case", "jwc_temp.txt", kNothing,
     "Error: k316.writeText: cannot write jwc_temp.txt: it is the host's file"},
#else
    {"a link out of the folder", "out.txt",
     [](const fs::path& f, const fs::path& outside) {
         // The name itself is plain and inside the folder; only following the link shows that the
         // write would land elsewhere.
         fs::create_symlink(outside / "target.txt", f / "out.txt");
     },
     "Error: k316.writeText: cannot write out.txt: it leads out of the script's folder"},
    {"a link to nothing", "out.txt",
     [](const fs::path& f, const fs::path&) { fs::create_symlink(f / "none.txt", f / "out.txt"); },
     "Error: k316.writeText: cannot write out.txt: it leads out of the script's folder"},
    {"a link to a device", "out.txt",
     [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/null", f / "out.txt"); },
     "Error: k316.writeText: cannot write out.txt: it leads out of the script's folder"},
    {"a link to the host's file", "out.txt",
     [](const fs::path& f, const fs::path&) {
         // The expected message names the host's file although the script asked for out.txt, so
         // the check has to compare what the link leads to, not the names.
         fs::create_symlink(f / "JWC_TEMP.TXT", f / "out.txt");
     },
     "Error: k316.writeText: cannot write out.txt: it is the host's file"},
    {"a link to the script", "out.txt",
     [](const fs::path& f, const fs::path&) { fs::create_symlink("test.js", f / "out.txt"); },
     "Error: k316.writeText: cannot write out.txt: it is the script"},
    {"a pipe", "out.txt",
     [](const fs::path& f, const fs::path&) { mkfifo((f / "out.txt").c_str(), 0600); },
     "Error: k316.writeText: cannot write out.txt: "},
    {"a read-only file", "out.txt",
     [](const fs::path& f, const fs::path&) {
         k316test::WriteBytes(f / "out.txt", "old");
         // The permissions are replaced, not added to, so no write bit is left. The contents must
         // therefore be written first.
         fs::permissions(f / "out.txt", fs::perms::owner_read);
     },
     "Error: k316.writeText: cannot write out.txt: "},
#endif
};

// Each refusal stops the write with its message and changes nothing: not the host's file, not
// the script, not what a link leads to, not what stands under the name.
TEST(K316jsWriteText, RefusesEveryFileButOneOfItsOwnFolder) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        // A fresh folder for each row, so no link or file from one setup can affect the next.
        const ScriptRun run(kHost);
        const k316test::TempDir outside;
        // Written for every row, though only one links to it, so that the check after the run
        // holds for all of them.
        k316test::WriteBytes(outside.path() / "target.txt", "outside");
        // Must come before Run, which starts the script. The link to test.js is relative and
        // resolves against its own folder, where Run saves the script.
        r.setup(run.dir().path(), outside.path());
        const std::string script = Writing(r.name);
        const k316test::ScriptResult result = run.Run(script);
        EXPECT_EQ(result.status, 0) << result.err;
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the output.
        EXPECT_EQ(result.out.rfind(r.message, 0), 0u) << result.out;
        // The script gives no drawing command and its error was caught, so the answer is the bare
        // hq and not a failure's h# comment.
        EXPECT_EQ(result.answer, k316test::Utf8Answer({"hq"}));
        EXPECT_EQ(k316test::ReadBytes(run.dir().path() / "test.js"), script);
        EXPECT_EQ(k316test::ReadBytes(outside.path() / "target.txt"), "outside");
        // This is where "../out.txt" would land if the folder part were followed.
        EXPECT_FALSE(fs::exists(run.dir().path().parent_path() / "out.txt"));
    }
}

// A refusal that the script does not catch stops it: its message is the answer, exit 1.
TEST(K316jsWriteText, AFailureStopsTheScriptWithItsMessage) {
    const ScriptRun run(kHost);
    const k316test::ScriptResult r = run.Run("jg.S_Line(0, 0, 1, 1);\nk316.writeText('NUL', 'x');");
    EXPECT_EQ(r.status, k316js::kScriptFailed);
    const std::string message =
        "test.js:2: Error: k316.writeText: cannot write NUL: Windows takes it for a device";
    // Searched for anywhere, since standard error may hold more around the message; the answer
    // below is compared whole.
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.answer, k316test::Utf8Answer({"h#" + message}));
}

struct Written {
    const char* what;
    const char* call;
    // The complete file, mark included. It is built from a literal, so a zero byte in a row would
    // cut it short.
    std::string bytes;
};

// Line breaks are doubled escapes that the script itself resolves. In the crlf row, \r\n counts as
// one break and a lone \r or \n as one each, so its five breaks become five CR LF. That row names
// no encoding and still expects the mark, so each option has its own default. Its literal is split
// after the mark because the a that follows would be read as another hex digit of \xBF.
const Written kWritten[] = {
    {"the default: UTF-8 with its mark, CR LF", "k316.writeText('out.csv', 'x,y\\n点,1\\n')",
     "\xEF\xBB\xBFx,y\r\n\xE7\x82\xB9,1\r\n"},
    {"UTF-8 with its mark, named", "k316.writeText('out.csv', '点', {encoding: 'utf-8-bom'})",
     "\xEF\xBB\xBF\xE7\x82\xB9"},
    {"UTF-8 without a mark, LF",
     "k316.writeText('out.csv', 'a\\r\\nb\\rc\\n点', {encoding: 'utf-8', newline: 'lf'})",
     "a\nb\nc\n\xE7\x82\xB9"},
    {"every line break as CR LF",
     "k316.writeText('out.csv', 'a\\r\\nb\\rc\\nd\\n\\n', {newline: 'crlf'})",
     "\xEF\xBB\xBF"
     "a\r\nb\r\nc\r\nd\r\n\r\n"},
    {"the ANSI code page (CP932)", "k316.writeText('out.csv', '点 ｱ\\n', {encoding: 'ansi'})",
     "\x93\x5F \xB1\r\n"},
    {"a character beyond the BMP in UTF-8", "k316.writeText('out.csv', '𠮷', {encoding: 'utf-8'})",
     "\xF0\xA0\xAE\xB7"},
    {"nothing", "k316.writeText('out.csv', '')", "\xEF\xBB\xBF"},
    {"a file that was there, replaced whole",
     "k316.writeText('old.csv', 'new', {encoding: 'utf-8'})", "new"},
};

TEST(K316jsWriteText, WritesTheBytesOfEachEncodingAndLineBreak) {
    for (const Written& w : kWritten) {
        SCOPED_TRACE(w.what);
        const ScriptRun run(kHost);
        // 26 bytes against the 3 of "new": a write that did not cut the old file would leave a
        // tail that the comparison shows.
        run.Put("old.csv", "an older and longer file\r\n");
        const k316test::ScriptResult r = run.Run(std::string(w.call) + ";");
        // No try surrounds the call, so a refusal shows up here as a failed run. ASSERT leaves the
        // whole test, so the rows after a failing one are not run.
        ASSERT_EQ(r.status, 0) << r.err;
        // The file to read is told from the text of the call, so a row can write only to old.csv
        // or out.csv unless this changes.
        const std::string file =
            std::string(w.call).find("old.csv") != std::string::npos ? "old.csv" : "out.csv";
        EXPECT_EQ(k316test::ReadBytes(run.dir().path() / file), w.bytes);
        // Writing a file is no drawing command: the host is still told that nothing changes.
        EXPECT_EQ(r.answer, k316test::Utf8Answer({"hq"}));
    }
}

struct Wrong {
    const char* call;
    // A prefix again. The last row gives only "TypeError: ", which pins the kind of error and
    // leaves its wording open.
    const char* message;
};

// Wrong arguments and texts that the encoding cannot hold are TypeErrors and Errors that say
// so, and nothing is written: no file holds a "?" for a character.
TEST(K316jsWriteText, RefusesWhatItCannotWriteAsGiven) {
    const Wrong cases[] = {
        {"k316.writeText('out.csv', '𠮷', {encoding: 'ansi'})",
         "Error: k316.writeText: cannot write out.csv: U+20BB7 has no form in the ANSI code page; "
         "write UTF-8"},
        {"k316.writeText('out.csv', 'a\\uD800b')",
         "Error: k316.writeText: cannot write out.csv: the text holds a surrogate without its "
         "pair"},
        {"k316.writeText('out.csv', 'x', {encodng: 'ansi'})",
         "TypeError: k316.writeText: no option encodng (the options are encoding and newline)"},
        {"k316.writeText('out.csv', 'x', {encoding: 'UTF-8'})",
         "TypeError: k316.writeText: options.encoding must be \"utf-8-bom\", \"utf-8\" or "
         "\"ansi\""},
        {"k316.writeText('out.csv', 'x', {newline: 'cr'})",
         "TypeError: k316.writeText: options.newline must be \"crlf\" or \"lf\""},
        {"k316.writeText('out.csv', 'x', 'ansi')",
         "TypeError: k316.writeText: argument 3 must be the options {encoding, newline}"},
        {"k316.writeText('out.csv', 5)", "TypeError: "},
    };
    for (const Wrong& w : cases) {
        SCOPED_TRACE(w.call);
        const ScriptRun run(kHost);
        // Nothing is printed when the call succeeds, so a wrong argument that is accepted leaves
        // the output empty and fails the prefix test.
        const k316test::ScriptResult r = run.Run(
            std::string("try { ") + w.call + "; } catch (e) { print(e.name + ': ' + e.message); }");
        EXPECT_EQ(r.out.rfind(w.message, 0), 0u) << r.out;
        // Not even an empty or partly written file may remain, so the text has to be checked
        // before the file is created.
        EXPECT_FALSE(fs::exists(run.dir().path() / "out.csv"));
    }
}

}  // namespace
