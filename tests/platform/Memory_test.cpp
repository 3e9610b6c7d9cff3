// Large pages for the buffers a read fills: the advice keeps every byte and, where the system
// offers large pages, marks the whole large pages inside the buffer.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Memory.h"

namespace {

constexpr std::size_t kLarge = std::size_t{1} << 21;

TEST(Memory, AdviceKeepsEveryByteWhateverTheBuffer) {
    std::vector<unsigned char> buffer(9 * kLarge + 12345);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] = static_cast<unsigned char>(i * 31 + 7);
    }
    // Empty, small, unaligned and odd-sized ranges, and the whole buffer.
    platform::AdviseLargePages(buffer.data(), 0);
    platform::AdviseLargePages(buffer.data() + 1, 100);
    platform::AdviseLargePages(buffer.data() + 3, 5 * kLarge - 1);
    platform::AdviseLargePages(buffer.data(), buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<unsigned char>(i * 31 + 7)) << i;
    }
}

#ifdef __linux__
// The flags of the mapping that holds address, as /proc/self/smaps lists them ("hg": large
// pages advised).
std::string MappingFlags(std::uintptr_t address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= address && address < to;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line;
        }
    }
    return {};
}

TEST(Memory, WholeLargePagesOfABigBufferAreAdvised) {
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
        GTEST_SKIP() << "this kernel has no transparent large pages";
    }
    std::vector<unsigned char> buffer(16 * kLarge);
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t inner = (start + kLarge - 1) / kLarge * kLarge + kLarge;
    EXPECT_EQ(MappingFlags(inner).find(" hg"), std::string::npos);
    platform::AdviseLargePages(buffer.data(), buffer.size());
    EXPECT_NE(MappingFlags(inner).find(" hg"), std::string::npos) << MappingFlags(inner);
}
#endif

}  // namespace
