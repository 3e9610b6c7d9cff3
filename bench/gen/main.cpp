// k316gen SIZE ENCODING OUT [COORDINATES]: writes a generated host exchange file of about SIZE
// bytes (suffixes K, M, G allowed) in ENCODING utf8 (with a mark) or ansi (the ANSI code page,
// without a mark) to the file OUT. COORDINATES is computed (the default: most coordinates carry
// 15 significant digits) or typed (every coordinate has three decimals).
#include <charconv>
#include <cstdio>
#include <string_view>

#include "bench/gen/ExchangeGenerator.h"

namespace {

bool ParseSize(std::string_view text, uint64_t& bytes) {
    uint64_t value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr == text.data()) {
        return false;
    }
    const std::string_view unit(res.ptr, static_cast<size_t>(text.data() + text.size() - res.ptr));
    if (unit.empty()) {
        bytes = value;
    } else if (unit == "K") {
        bytes = value << 10;
    } else if (unit == "M") {
        bytes = value << 20;
    } else if (unit == "G") {
        bytes = value << 30;
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    k316bench::GenOptions options;
    const bool argsFit = argc == 4 || argc == 5;
    const std::string_view encoding = argsFit ? argv[2] : "";
    const std::string_view coordinates = argc == 5 ? argv[4] : "computed";
    if (!argsFit || !ParseSize(argv[1], options.bytes) ||
        (encoding != "utf8" && encoding != "ansi") ||
        (coordinates != "computed" && coordinates != "typed")) {
        std::fprintf(stderr, "usage: k316gen SIZE[K|M|G] utf8|ansi OUT [computed|typed]\n");
        return 2;
    }
    options.coordinates = coordinates == "computed" ? k316bench::GenCoordinates::Computed
                                                    : k316bench::GenCoordinates::Typed;
    options.encoding = encoding == "utf8" ? k316bench::GenEncoding::Utf8WithMark
                                          : k316bench::GenEncoding::AnsiWithoutMark;
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    const bool written = k316bench::WriteExchangeFile(options, out);
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "k316gen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
