// Prefaulting the memory a read is about to fill: every byte stays as it was and, where the
// system has the call, exactly the whole pages inside the range are backed afterwards.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Memory.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

TEST(Memory, PrefaultKeepsEveryByteWhateverTheRange) {
    constexpr std::size_t kSize = (std::size_t{9} << 20) + 12345;
    std::vector<unsigned char> buffer(kSize);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] = static_cast<unsigned char>(i * 31 + 7);
    }
    // Empty, inside one page, unaligned and odd-sized ranges, and the whole buffer.
    platform::PrefaultForWriting(buffer.data(), 0);
    platform::PrefaultForWriting(buffer.data() + 1, 100);
    platform::PrefaultForWriting(buffer.data() + 3, (std::size_t{5} << 20) - 1);
    platform::PrefaultForWriting(buffer.data(), buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<unsigned char>(i * 31 + 7)) << i;
    }
}

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
// Which pages of a mapping are backed, one flag a page.
std::vector<bool> Backed(void* mapping, std::size_t pages, std::size_t page) {
    std::vector<unsigned char> flags(pages);
    EXPECT_EQ(mincore(mapping, pages * page, flags.data()), 0);
    std::vector<bool> backed(pages);
    for (std::size_t i = 0; i < pages; ++i) {
        backed[i] = (flags[i] & 1) != 0;
    }
    return backed;
}

TEST(Memory, PrefaultBacksTheWholePagesInsideTheRangeAndNoOther) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t kPages = 16;
    void* const mapping =
        mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* const bytes = static_cast<unsigned char*>(mapping);
    if (madvise(bytes + (kPages - 1) * page, page, MADV_POPULATE_WRITE) != 0) {
        munmap(mapping, kPages * page);
        GTEST_SKIP() << "this kernel cannot prefault memory";
    }
    // From inside page 2 to inside page 9: pages 3 to 8 are whole inside the range.
    platform::PrefaultForWriting(bytes + 2 * page + 100, 7 * page);
    const std::vector<bool> backed = Backed(mapping, kPages, page);
    for (std::size_t i = 0; i + 1 < kPages; ++i) {
        EXPECT_EQ(backed[i], i >= 3 && i <= 8) << "page " << i;
    }
    for (std::size_t i = 0; i < kPages * page; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    munmap(mapping, kPages * page);
}
#endif

}  // namespace
