// Memory for the outcome walk brought in ahead, in one go: only the whole pages inside the range
// asked for, and values written as they would be without it.
#include "scoring/OutcomeNode.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace {

// Which of the mapping's pages are in memory.
std::vector<bool> resident(void* mapping, size_t pages)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in(pages);
    if (mincore(mapping, pages * page, in.data()) != 0)
        return {};
    std::vector<bool> result;
    for (const unsigned char flag : in)
        result.push_back(flag & 1);
    return result;
}

} // namespace

TEST(PrepareMemory, BringsInTheWholePagesInsideTheRangeAndNoOthers)
{
#ifndef MADV_POPULATE_WRITE
    GTEST_SKIP() << "the system cannot bring pages in ahead";
#else
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    constexpr size_t kPages = 8;
    void* mapping = mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    char* bytes = static_cast<char*>(mapping);
    // From the middle of page 1 to the middle of page 5: pages 2 to 4 are whole.
    PrepareMemory(bytes + page + page / 2, 4 * page);
    const std::vector<bool> in = resident(mapping, kPages);
    munmap(mapping, kPages * page);
    if (in.empty())
        GTEST_SKIP() << "the system does not say which pages are in memory";
    EXPECT_EQ(in, std::vector<bool>({false, false, true, true, true, false, false, false}));
#endif
}

TEST(PrepareMemory, AVectorFilledWithRoomBroughtInHoldsTheValues)
{
    std::vector<double> values{1.0, 2.0};
    AssignPrepared(values, 100000, 0.5);
    EXPECT_EQ(values, std::vector<double>(100000, 0.5));
    AssignPrepared(values, 3, -1.0);
    EXPECT_EQ(values, std::vector<double>(3, -1.0));
}
