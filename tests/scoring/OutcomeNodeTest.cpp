// Memory for the outcome walk brought in ahead, in one go: only the whole pages inside the range
// asked for, and values written as they would be without it. The room the run's arrays are cut
// from: taken apart, joined again when given back, returned to the system only when unused.
#include "scoring/OutcomeNode.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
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

// Room far larger than any block the walks of the other tests make, so that it comes from a
// block of its own.
constexpr size_t kLarge = size_t(96) << 20;

TEST(OutcomeMemory, RoomTakenIsAlignedApartAndGivenBackRoomJoinsItsNeighbours)
{
    std::vector<char*> taken;
    for (const size_t bytes : {size_t(1), size_t(100), size_t(4096), size_t(70000)}) {
        char* room = static_cast<char*>(OutcomeMemory::Take(bytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(room) % 64, 0u) << bytes;
        std::memset(room, int(bytes & 0x7f), bytes);
        taken.push_back(room);
    }
    // No two overlap: each still holds what was written into it.
    EXPECT_EQ(taken[0][0], 1);
    EXPECT_EQ(taken[1][99], 100);
    EXPECT_EQ(taken[2][4095], 0);
    EXPECT_EQ(taken[3][69999], int(70000 & 0x7f));
    for (const size_t at : {0, 1, 2, 3})
        OutcomeMemory::Give(taken[at], std::vector<size_t>{1, 100, 4096, 70000}[at]);

    // Two halves of a block of its own, given back, make the whole block again.
    char* whole = static_cast<char*>(OutcomeMemory::Take(kLarge));
    OutcomeMemory::Give(whole, kLarge);
    char* first = static_cast<char*>(OutcomeMemory::Take(kLarge / 2));
    char* second = static_cast<char*>(OutcomeMemory::Take(kLarge / 2));
    EXPECT_EQ(first, whole);
    EXPECT_EQ(second, whole + OutcomeMemory::RoomFor(kLarge / 2));
    OutcomeMemory::Give(first, kLarge / 2);
    OutcomeMemory::Give(second, kLarge / 2);
    EXPECT_EQ(OutcomeMemory::Take(kLarge), whole);
    OutcomeMemory::Give(whole, kLarge);
}

TEST(OutcomeMemory, ArraysTakenOneAfterAnotherNeverStartAtTheSamePlaceInAPage)
{
    // Sizes of whole pages, and of whole lines, as the walk's arrays often are.
    for (const size_t bytes : {size_t(4096), size_t(32768), size_t(40000), size_t(64), size_t(100)}) {
        std::vector<void*> taken;
        for (int i = 0; i < 4; ++i)
            taken.push_back(OutcomeMemory::Take(bytes));
        int sideBySide = 0;
        for (size_t i = 1; i < taken.size(); ++i) {
            const auto before = reinterpret_cast<std::uintptr_t>(taken[i - 1]);
            const auto after = reinterpret_cast<std::uintptr_t>(taken[i]);
            if (after == before + OutcomeMemory::RoomFor(bytes)) {
                ++sideBySide;
                EXPECT_NE(before % 4096, after % 4096) << bytes;
            }
        }
        EXPECT_GT(sideBySide, 0) << bytes;
        EXPECT_GE(OutcomeMemory::RoomFor(bytes), bytes);
        for (void* room : taken)
            OutcomeMemory::Give(room, bytes);
    }
}

TEST(OutcomeMemory, OnlyBlocksOfWhichNothingIsTakenGoBackToTheSystem)
{
    OutcomeMemory::ReleaseUnused();
    const size_t heldBefore = OutcomeMemory::HeldBytes();
    const size_t takenBefore = OutcomeMemory::TakenBytes();
    void* large = OutcomeMemory::Take(kLarge);
    EXPECT_GE(OutcomeMemory::HeldBytes(), heldBefore + kLarge);
    EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore + OutcomeMemory::RoomFor(kLarge));
    // Still taken: its block stays.
    OutcomeMemory::ReleaseUnused();
    EXPECT_GE(OutcomeMemory::HeldBytes(), kLarge);
    OutcomeMemory::Give(large, kLarge);
    EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore);
    OutcomeMemory::ReleaseUnused();
    EXPECT_LE(OutcomeMemory::HeldBytes(), heldBefore);
}

TEST(OutcomeMemory, ABufferTakesItsRoomWhenFirstUsedKeepsItsValuesWhenMovedAndGivesItBack)
{
    const size_t takenBefore = OutcomeMemory::TakenBytes();
    {
        OutcomeBuffer<double> buffer;
        buffer.reserve(1000);
        buffer.prepare(1000);
        for (size_t at = 0; at < 1000; ++at)
            buffer[at] = double(at) / 4;
        OutcomeBuffer<double> moved(std::move(buffer));
        EXPECT_EQ(buffer.capacity(), 0u);
        EXPECT_EQ(moved.capacity(), 1000u);
        EXPECT_EQ(moved[999], 999.0 / 4);
        moved.reserve(500); // room enough: kept
        EXPECT_EQ(moved[10], 2.5);
        // Room reserved is taken only once it is used.
        moved.reserve(200000);
        EXPECT_EQ(moved.capacity(), 200000u);
        EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore);
        moved.prepare(10);
        EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore + OutcomeMemory::RoomFor(200000 * sizeof(double)));
        buffer = std::move(moved);
        EXPECT_EQ(buffer.capacity(), 200000u);
    }
    EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore);
}

TEST(OutcomeMemory, ABufferRenewedTakesRoomForWhatIsAskedAndGrowsOnlyWhenMoreIsAsked)
{
    const size_t takenBefore = OutcomeMemory::TakenBytes();
    {
        OutcomeBuffer<float> buffer;
        buffer.reserve(100000);
        buffer.renew(1000);
        const size_t small = OutcomeMemory::TakenBytes() - takenBefore;
        EXPECT_GE(small, 1000 * sizeof(float));
        EXPECT_LT(small, 100000 * sizeof(float));
        for (size_t at = 0; at < 1000; ++at)
            buffer[at] = float(at);
        // Less: the room stays, with its values.
        buffer.renew(600);
        EXPECT_EQ(OutcomeMemory::TakenBytes() - takenBefore, small);
        EXPECT_EQ(buffer[599], 599.0f);
        // More: a larger room, but never past the capacity.
        buffer.renew(50000);
        const size_t larger = OutcomeMemory::TakenBytes() - takenBefore;
        EXPECT_GE(larger, 50000 * sizeof(float));
        EXPECT_LE(larger, OutcomeMemory::RoomFor(100000 * sizeof(float)));
        buffer[49999] = 1.5f;
        EXPECT_EQ(buffer[49999], 1.5f);
        buffer.renew(200000);
        EXPECT_EQ(OutcomeMemory::TakenBytes() - takenBefore, OutcomeMemory::RoomFor(100000 * sizeof(float)));
    }
    EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore);
}

TEST(OutcomeMemory, AVectorOnItsAllocatorLivesInItsRoomAndGivesItBack)
{
    const size_t takenBefore = OutcomeMemory::TakenBytes();
    {
        OutcomeVector<int> values;
        AssignPrepared(values, 20000, 7);
        values.push_back(8);
        EXPECT_GE(OutcomeMemory::TakenBytes(), takenBefore + 20001 * sizeof(int));
        EXPECT_EQ(values[19999], 7);
        EXPECT_EQ(values.back(), 8);
    }
    EXPECT_EQ(OutcomeMemory::TakenBytes(), takenBefore);
}
