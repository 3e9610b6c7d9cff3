#include "fuzz/AnswerCheck.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace k316fuzz {

namespace {

class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "k316-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

size_t BlockLength(int32_t counter) {
    return (static_cast<size_t>(counter) + 999) / 1000 * 1000;
}

template <class T>
void CheckGrowth(const char* name, int32_t counter, const std::vector<T>& list) {
    FUZZ_CHECK(counter >= 0, std::string(name) + " counter below 0");
    FUZZ_CHECK(list.size() == BlockLength(counter),
               std::string(name) + ": " + std::to_string(counter) + " entries in a list of " +
                   std::to_string(list.size()));
}

// The line as the answer's encoding gives it back.
std::u16string AsWritten(std::u16string_view line, bool utf8) {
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

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path();
}

int32_t CheckNoLineBreaks(const DazIvuve::TJGdata& jg, int32_t from) {
    const int32_t n = jg.t_MemN;
    for (int32_t k = from < n ? from : 0; k < n; ++k) {
        const std::u16string& line = jg.t_Mem[static_cast<size_t>(k)];
        FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos,
                   "buffered line " + std::to_string(k) + " holds a line break: " + Describe(line));
    }
    return n;
}

void CheckLists(const DazIvuve::TJGdata& jg, bool orderOfItsOwn) {
    CheckGrowth("t_Mem", jg.t_MemN, jg.t_Mem);
    CheckGrowth("EntNo", jg.EntN, jg.EntNo);
    const std::array<int32_t, 16> counters = {0,           jg.EntLineN, jg.EntCircN, jg.EntArcN,
                                              jg.EntTextN, jg.EntPntN,  jg.EntMarkN, jg.EntDimN,
                                              jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                                              jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
    CheckGrowth("EntLine", jg.EntLineN, jg.EntLine);
    CheckGrowth("EntCirc", jg.EntCircN, jg.EntCirc);
    CheckGrowth("EntArc", jg.EntArcN, jg.EntArc);
    CheckGrowth("EntText", jg.EntTextN, jg.EntText);
    CheckGrowth("EntPnt", jg.EntPntN, jg.EntPnt);
    CheckGrowth("EntMark", jg.EntMarkN, jg.EntMark);
    CheckGrowth("EntDim", jg.EntDimN, jg.EntDim);
    CheckGrowth("EntBlk", jg.EntBlkN, jg.EntBlk);
    CheckGrowth("EntSld2", jg.EntSld2N, jg.EntSld2);
    CheckGrowth("EntSld3", jg.EntSld3N, jg.EntSld3);
    CheckGrowth("EntSld4", jg.EntSld4N, jg.EntSld4);
    CheckGrowth("EntSldC", jg.EntSldCN, jg.EntSldC);
    CheckGrowth("EntSldE", jg.EntSldEN, jg.EntSldE);
    CheckGrowth("EntSldO", jg.EntSldON, jg.EntSldO);
    CheckGrowth("EntSldG", jg.EntSldGN, jg.EntSldG);
    if (!orderOfItsOwn) {
        return;
    }
    // Every stored entity has exactly one order entry, and the entries of one kind name its
    // list in storing order: 0, 1, 2, ...
    std::array<int32_t, 16> seen{};
    for (int32_t k = 0; k < jg.EntN; ++k) {
        const DazIvuve::TJwwEntNo e = jg.EntNo[static_cast<size_t>(k)];
        FUZZ_CHECK(e.yn >= 1 && e.yn <= 15, "order entry of kind " + std::to_string(e.yn));
        FUZZ_CHECK(e.no == seen[static_cast<size_t>(e.yn)]++,
                   "order entry " + std::to_string(k) + " names entry " + std::to_string(e.no) +
                       " of kind " + std::to_string(e.yn));
    }
    for (size_t kind = 1; kind < counters.size(); ++kind) {
        FUZZ_CHECK(seen[kind] == counters[kind],
                   "kind " + std::to_string(kind) + ": " + std::to_string(counters[kind]) +
                       " entities, " + std::to_string(seen[kind]) + " order entries");
    }
}

bool Sampled(std::string_view bytes, uint32_t oneIn) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash % oneIn == 0;
}

void CheckAnswerReadsBack(const DazIvuve::TJGdata& jg, bool asExchangeFile) {
    std::string answer;
    FUZZ_CHECK(jg.SaveTempBytes(answer), "the answer was not made");

    std::vector<std::u16string> expected;
    if (jg.t_MemN == 0) {
        expected.push_back(u"hq");
    }
    for (int32_t k = 0; k < jg.t_MemN; ++k) {
        expected.push_back(AsWritten(jg.t_Mem[static_cast<size_t>(k)], jg.MojiCode));
    }
    std::vector<std::u16string> lines;
    const platform::TextEncoding encoding = platform::ReadTextLinesInMemory(
        answer, [&](std::u16string_view line) { lines.emplace_back(line); },
        [](const platform::ReadProgress&) {});
    FUZZ_CHECK(
        encoding == (jg.MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi),
        "the answer reads back in another encoding");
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
    DazIvuve::TJGdata back;
    FUZZ_CHECK(back.OpenTempBytes(answer), "the answer cannot be read as an exchange file");
    FUZZ_CHECK(back.MojiCode == jg.MojiCode, "the answer's encoding is not the host's");
    CheckLists(back);
}

void CheckAnswerFileIsTheBytes(DazIvuve::TJGdata& jg) {
    const std::filesystem::path path = ScratchFolder() / "answer.txt";
    FUZZ_CHECK(jg.SaveTempFile(path.u16string()), "the answer was not written");
    std::string inMemory;
    FUZZ_CHECK(jg.SaveTempBytes(inMemory), "the answer was not made");
    std::ifstream in(path, std::ios::binary);
    const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FUZZ_CHECK(onDisk == inMemory,
               "the answer in memory is not the file's: " + std::to_string(inMemory.size()) +
                   " bytes against " + std::to_string(onDisk.size()));
    in.close();
    std::filesystem::remove(path);
}

}  // namespace k316fuzz
