/*
 * Tests the state of a TJGdata during fuzzing and reports each broken rule through FUZZ_CHECK with
 * a message that locates it. The two line scans return the number of buffered lines, which a
 * caller can pass back as the next starting point. CountEntities takes a snapshot before some
 * calls, and CheckNewEntitiesFinite then looks only at what was stored since. Other checks send
 * the answer through memory, a file and the reader and compare the results. The Transform and
 * EraseIf checks change the drawings they are given, so a caller cannot go on with the earlier
 * state.
 */
#include "fuzz/AnswerCheck.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/Members.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "tests/support/ListShapes.h"

namespace k316fuzz {

namespace {

// Owns one temporary folder for as long as the object lives. A copy would remove the same folder a
// second time, so there should be one owner, as in ScratchFolder.
class Scratch {
  public:
    Scratch() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, and path_ can be taken from it only after the call.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "k316-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
        path_ = pattern;
    }
    ~Scratch() {
        // The overload with an error code reports a failed removal there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The line as the answer's encoding gives it back.
std::u16string AsWritten(std::u16string_view line, bool utf8) {
    // A character the encoding cannot hold does not come back as it was, so the expected line has
    // to make the same trip before it is compared with the one read.
    return utf8 ? platform::Decode(platform::EncodeUtf8(line), platform::TextEncoding::Utf8)
                : platform::Decode(platform::EncodeAnsi(line), platform::TextEncoding::Ansi);
}

std::string Describe(std::u16string_view line) {
    std::string out;
    for (char16_t c : line) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + std::to_string(static_cast<unsigned>(c));
        }
    }
    return out;
}

// Attribute lines and comments: "hn", "h#", the "l" lines, "cn" (also with a free size or a
// font), "cc", "pn", the "z" flags and "bz". Every other line is an entity line.
bool IsAttributeLine(std::u16string_view line) {
    // One letter is enough for "h", "l" and "z", but "cn", "cc" and "pn" are spelled out because
    // entity lines share their first letters: "ci", "cs", "ch", "pt" and "pl". A new entity
    // keyword must not begin with any of these prefixes, or its numbers go unchecked.
    static constexpr std::u16string_view kPrefixes[] = {u"h",  u"l", u"cn", u"cc",
                                                        u"pn", u"z", u"bz"};
    for (const std::u16string_view prefix : kPrefixes) {
        if (line.substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

// The Double members of a stored entity, those of its parts included, in declared order.
template <class R>
void AppendNumbers(const R& record, std::vector<double>& numbers) {
    // Members that are neither a double nor a type with members of its own, such as integers and
    // strings, are passed over.
    DazIvuve::ForEachMember(record, [&](std::string_view, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            numbers.push_back(value);
        } else if constexpr (DazIvuve::HasMembers<T>) {
            AppendNumbers(value, numbers);
        }
    });
}
// The order is fixed by the type, so two results for the same entity can be compared position by
// position, as CheckTransformKeepsFinite does.
template <class R>
std::vector<double> NumbersOf(const R& record) {
    std::vector<double> numbers;
    AppendNumbers(record, numbers);
    return numbers;
}

// Both bounds are brought into the list: with four entries, from -2 and to 9 become 0 and 4. If
// from is not below the end, nothing is checked.
template <class T>
void CheckFinite(const char* name, const std::vector<T>& list, int32_t from, int32_t to) {
    const size_t end = std::min(static_cast<size_t>(std::max(to, 0)), list.size());
    for (size_t k = static_cast<size_t>(std::max(from, 0)); k < end; ++k) {
        for (const double v : NumbersOf(list[k])) {
            FUZZ_CHECK(std::isfinite(v), std::string(name) + " entry " + std::to_string(k) +
                                             " stored a number that is not finite");
        }
    }
}

// The lines of the answer: as many as the counter says and the buffer holds, since the sequence
// may set the counter past the buffer's end.
int32_t BufferedLines(const DazIvuve::TJGdata& jg) {
    return static_cast<int32_t>(
        std::min(static_cast<size_t>(std::max(jg.t_MemN, 0)), jg.t_Mem.size()));
}

}  // namespace

// The folder is made on the first call and shared by all later ones. It is removed when the static
// object is destroyed at normal program end; an abort leaves it behind.
const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path();
}

int32_t CheckNoLineBreaks(const DazIvuve::TJGdata& jg, int32_t from) {
    const int32_t n = BufferedLines(jg);
    for (int32_t k = from < n ? from : 0; k < n; ++k) {
        const std::u16string& line = jg.t_Mem[static_cast<size_t>(k)];
        FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos,
                   "buffered line " + std::to_string(k) + " holds a line break: " + Describe(line));
    }
    return n;
}

int32_t CheckEntityNumbersFinite(const DazIvuve::TJGdata& jg, int32_t from) {
    const int32_t n = BufferedLines(jg);
    for (int32_t k = from < n ? from : 0; k < n; ++k) {
        const std::u16string_view line = jg.t_Mem[static_cast<size_t>(k)];
        if (IsAttributeLine(line)) {
            continue;
        }
        // Text after the double quote is free and may itself read "INF", so only the part before
        // it is split. Without a quote, find gives npos and the whole line is kept.
        std::u16string_view numbers = line.substr(0, line.find(u'"'));
        while (!numbers.empty()) {
            // For the last field find gives npos, which min turns into the length of what remains.
            // "pt 1 NAN" thus yields "pt", "1" and "NAN", and the third fails the check.
            const size_t blank = std::min(numbers.find(u' '), numbers.size());
            const std::u16string_view field = numbers.substr(0, blank);
            FUZZ_CHECK(field != u"NAN" && field != u"INF" && field != u"-INF",
                       "entity line " + std::to_string(k) +
                           " holds a number that is not finite: " + Describe(line));
            // The blank is removed along with the field; the limit keeps the last field, which has
            // no blank after it, from asking for one character too many.
            numbers.remove_prefix(std::min(blank + 1, numbers.size()));
        }
    }
    return n;
}

// The result is indexed by kind code and starts out zeroed, so a code that ForEachKind does not
// visit counts as 0.
EntityCounters CountEntities(const DazIvuve::TJGdata& jg) {
    EntityCounters counters{};
    DazIvuve::ForEachKind(
        [&](auto kind) { counters[decltype(kind)::code] = decltype(kind)::Counter(jg); });
    return counters;
}

// before must come from CountEntities on the same drawing. If a list has since become shorter than
// its old count, there is no new range and nothing of that kind is checked.
void CheckNewEntitiesFinite(const DazIvuve::TJGdata& jg, const EntityCounters& before) {
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        CheckFinite(K::listName.data(), K::List(jg), before[K::code], K::Counter(jg));
    });
}

void CheckLists(const DazIvuve::TJGdata& jg, bool orderOfItsOwn) {
    const std::string outOfStep = k316test::ListsOutOfStep(jg);
    FUZZ_CHECK(outOfStep.empty(), "lists out of step with their counters: " + outOfStep);
    const EntityCounters counters = CountEntities(jg);
    // Without orderOfItsOwn the check ends at the lists and counters, and the order entries are
    // not held to the rule below.
    if (!orderOfItsOwn) {
        return;
    }
    // Every stored entity has exactly one order entry, and the entries of one kind name its
    // list in storing order: 0, 1, 2, ...
    std::array<int32_t, 16> seen{};
    for (int32_t k = 0; k < jg.EntN; ++k) {
        const DazIvuve::TJwwEntNo e = jg.EntNo[static_cast<size_t>(k)];
        // This has to come before the next check, which uses the kind as an index into seen.
        FUZZ_CHECK(e.yn >= 1 && e.yn <= 15, "order entry of kind " + std::to_string(e.yn));
        // The expected number counts up inside the condition, so FUZZ_CHECK must evaluate it
        // exactly once. The entries (1,0), (2,0), (1,1) pass; a first entry (1,1) fails, because
        // seen[1] is still 0.
        FUZZ_CHECK(e.no == seen[static_cast<size_t>(e.yn)]++,
                   "order entry " + std::to_string(k) + " names entry " + std::to_string(e.no) +
                       " of kind " + std::to_string(e.yn));
    }
    // The loop above cannot notice entities at the end of a list that have no order entry;
    // comparing the totals does.
    for (size_t kind = 1; kind < counters.size(); ++kind) {
        FUZZ_CHECK(seen[kind] == counters[kind],
                   "kind " + std::to_string(kind) + ": " + std::to_string(counters[kind]) +
                       " entities, " + std::to_string(seen[kind]) + " order entries");
    }
}

// The choice depends on the bytes alone, so an input that is run again is sampled in the same way.
// oneIn must not be 0, and 1 takes every input.
bool Sampled(std::string_view bytes, uint32_t oneIn) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : bytes) {
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and the
        // same input would hash differently from platform to platform.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash % oneIn == 0;
}

void CheckAnswerReadsBack(const DazIvuve::TJGdata& jg, bool asExchangeFile) {
    std::string answer;
    FUZZ_CHECK(jg.SaveTempBytes(answer), "the answer was not made");

    std::vector<std::u16string> expected;
    const int32_t buffered = BufferedLines(jg);
    // An answer with no buffered lines is not empty: it consists of the single line "hq".
    if (buffered == 0) {
        expected.push_back(u"hq");
    }
    for (int32_t k = 0; k < buffered; ++k) {
        expected.push_back(AsWritten(jg.t_Mem[static_cast<size_t>(k)], jg.MojiCode));
    }
    std::vector<std::u16string> lines;
    const platform::TextEncoding encoding = platform::ReadTextLinesInMemory(
        answer, [&](std::u16string_view line) { lines.emplace_back(line); },
        [](const platform::ReadProgress&) {});
    FUZZ_CHECK(
        encoding == (jg.MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi),
        "the answer reads back in another encoding");
    // The counts are compared first because the loop below indexes expected by the position in
    // lines.
    FUZZ_CHECK(lines.size() == expected.size(), std::to_string(expected.size()) +
                                                    " lines buffered, " +
                                                    std::to_string(lines.size()) + " read back");
    for (size_t k = 0; k < lines.size(); ++k) {
        FUZZ_CHECK(lines[k] == expected[k], "line " + std::to_string(k) + " read back as " +
                                                Describe(lines[k]) + ", buffered " +
                                                Describe(expected[k]));
    }

    if (!asExchangeFile) {
        return;
    }
    // A fresh object takes the answer in, so what CheckLists sees was built by reading alone.
    DazIvuve::TJGdata back;
    FUZZ_CHECK(back.OpenTempBytes(answer), "the answer cannot be read as an exchange file");
    FUZZ_CHECK(back.MojiCode == jg.MojiCode, "the answer's encoding is not the host's");
    CheckLists(back);
}

void CheckAnswerFileIsTheBytes(DazIvuve::TJGdata& jg) {
    const std::filesystem::path path = ScratchFolder() / "answer.txt";
    FUZZ_CHECK(jg.SaveTempFile(path.u16string()), "the answer was not written");
    // The same drawing is saved a second time without any change in between, so both ways of
    // saving have to give identical bytes.
    std::string inMemory;
    FUZZ_CHECK(jg.SaveTempBytes(inMemory), "the answer was not made");
    // Binary mode keeps line ends as they are stored, which a comparison byte by byte needs.
    std::ifstream in(path, std::ios::binary);
    const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FUZZ_CHECK(onDisk == inMemory,
               "the answer in memory is not the file's: " + std::to_string(inMemory.size()) +
                   " bytes against " + std::to_string(onDisk.size()));
    in.close();
    std::filesystem::remove(path);
}

void CheckTransformKeepsFinite(DazIvuve::TJGdata& jg, const DazIvuve::TTransform& t) {
    // The values are kept flat, one vector for each stored entity in ForEachKind order. The second
    // pass finds its partner through the running index k alone, so Transform must neither add,
    // remove nor reorder entities.
    std::vector<std::vector<double>> before;
    DazIvuve::ForEachKind([&](auto kind) {
        for (const auto& e : decltype(kind)::Stored(std::as_const(jg))) {
            before.push_back(NumbersOf(e));
        }
    });
    const bool all = DazIvuve::Transform(jg, t);
    size_t k = 0;
    bool kept = false;  // an entity with every value as it was
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        for (const auto& e : K::Stored(std::as_const(jg))) {
            const std::vector<double> after = NumbersOf(e);
            for (size_t v = 0; v < after.size(); ++v) {
                // A value that was not finite beforehand is exempt; the rule is only that
                // Transform does not turn a finite value into one that is not.
                FUZZ_CHECK(!std::isfinite(before[k][v]) || std::isfinite(after[v]),
                           std::string(K::listName) + ": value " + std::to_string(v) +
                               " is no longer finite after Transform");
            }
            kept = kept || after == before[k];
            ++k;
        }
    });
    // A false result must be backed by at least one entity whose values are all unchanged. The
    // reverse is not tested, since a transform that moves nothing may also leave values equal.
    FUZZ_CHECK(all || kept, "Transform says an entity kept its values, but none did");
}

// Both arguments must hold the same drawing on entry, as same is the reference for the answer.
// Both are changed.
void CheckEraseEveryOther(DazIvuve::TJGdata& jg, DazIvuve::TJGdata& same) {
    const int32_t entries = jg.EntN;
    const int32_t removed =
        DazIvuve::EraseIf(jg, [](const auto&, int32_t k) { return k % 2 == 0; });
    // Even positions go, so an odd count loses the larger half: of 5 entries, 0, 2 and 4 are
    // removed, and 5 - 5 / 2 is 3.
    FUZZ_CHECK(removed == entries - entries / 2, std::to_string(removed) + " of " +
                                                     std::to_string(entries) +
                                                     " order entries removed, not every other");
    FUZZ_CHECK(jg.EntN == entries - removed, "EntN does not count what EraseIf left");
    int32_t visited = 0;
    DazIvuve::ForEachEntity(std::as_const(jg), [&](const auto&) { ++visited; });
    FUZZ_CHECK(visited == jg.EntN, std::to_string(visited) + " entities visited of " +
                                       std::to_string(jg.EntN) + " order entries");
    CheckLists(jg);

    // The same drawing with the removed entries taken out of the order list alone.
    for (int32_t k = 1; k < entries; k += 2) {
        // Entry 1 moves to 0, 3 to 1, 5 to 2. The target lies below the source each time, so no
        // entry is overwritten before it has been moved.
        same.EntNo[static_cast<size_t>(k / 2)] = same.EntNo[static_cast<size_t>(k)];
    }
    // Cuts off the leftover tail: of 5 entries 2 remain. The entity lists keep their removed
    // members, which no order entry names any more.
    same.EntN = entries / 2;
    std::vector<std::u16string> answers[2];
    DazIvuve::TJGdata* drawings[2] = {&jg, &same};
    for (size_t d = 0; d < 2; ++d) {
        DazIvuve::TJGdata& drawing = *drawings[d];
        // Lines buffered before this point are not part of the comparison; only what the calls
        // below add is copied out.
        const int32_t from = BufferedLines(drawing);
        drawing.S_Init();
        drawing.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        drawing.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        answers[d].assign(drawing.t_Mem.begin() + from,
                          drawing.t_Mem.begin() + BufferedLines(drawing));
    }
    // Both iterators reach their ends only if the answers agree in length and in every line. If
    // one answer is merely longer, the other iterator is at its end, so the message tests for that
    // before it reads a line.
    const auto [after, without] = std::ranges::mismatch(answers[0], answers[1]);
    FUZZ_CHECK(after == answers[0].end() && without == answers[1].end(),
               "the answer after EraseIf is not that of the drawing without the entities, from "
               "its line " +
                   std::to_string(after - answers[0].begin()) + ": " +
                   (after == answers[0].end() ? "(end)" : Describe(*after)) + " against " +
                   (without == answers[1].end() ? "(end)" : Describe(*without)));
}

}  // namespace k316fuzz
