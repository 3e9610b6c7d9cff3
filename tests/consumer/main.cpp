// A small tool on k316: reads the host's exchange file, moves every entity by (10, 5), drops the
// texts and writes the drawing back as its answer. What the reader passed over goes to standard
// error.
//
//   consumer HOSTFILE ANSWER
#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "exchange/Members.h"
#include "exchange/Version.h"
#include "helpers/MyFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>

static_assert(K316_VERSION_MAJOR >= 1, "the package states its version");
// A line's members as the package's table lists them: the record, its ends and its curve.
static_assert(std::tuple_size_v<decltype(DazIvuve::TMembers<DazIvuve::TJwwEntLine>::rows)> == 6);

// The package hands its users the public headers and nothing else.
#if __has_include("exchange/write/CommandLine.h") || __has_include("exchange/read/LineSplitter.h")
#error "k316's internal headers are within a user's reach"
#endif
#if __has_include("platform/TextCodec.h") || __has_include("platform/internal/Codecs.h")
#error "k316's platform headers are within a user's reach"
#endif

namespace {

// Tells each line of the host's file that the drawing does not hold as written, as a tool
// builder would while looking into a wrong answer.
class Report final : public DazIvuve::TReadObserver {
  public:
    void OnFinding(const DazIvuve::TReadFinding& finding) override {
        const std::string keyword = MyFunc::ToUtf8(finding.keyword);
        const std::string_view reason = DazIvuve::ReadReasonText(finding.reason);
        std::fprintf(stderr, "consumer: line %s: %s: %.*s\n", std::to_string(finding.line).c_str(),
                     keyword.c_str(), static_cast<int>(reason.size()), reason.data());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: consumer HOSTFILE ANSWER\n");
        return 2;
    }
    DazIvuve::TJGdata jg;
    Report report;
    jg.SetReadObserver(&report);
    if (!jg.OpenTempFile(MyFunc::FromUtf8(argv[1]))) {
        std::fprintf(stderr, "consumer: cannot read %s\n", argv[1]);
        return 1;
    }
    DazIvuve::Transform(jg, DazIvuve::TTransform::Translate(10, 5));
    const int32_t dropped =
        DazIvuve::EraseIf(jg, [](const DazIvuve::TJwwEntText&) { return true; });
    int32_t kept = 0;
    DazIvuve::ForEachEntity(jg, [&](const auto&) { ++kept; });
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    if (!jg.SaveTempFile(MyFunc::FromUtf8(argv[2]))) {
        std::fprintf(stderr, "consumer: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("consumer: %s entities moved, %s texts dropped in %s\n",
                std::to_string(kept).c_str(), std::to_string(dropped).c_str(),
                MyFunc::ToUtf8(jg.ZumenFile).c_str());
    return 0;
}
