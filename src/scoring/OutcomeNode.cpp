#include "scoring/OutcomeNode.h"

#include "scoring/PieceRun.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <new>

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

std::uintptr_t pageSize()
{
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    return page;
}

// Asks for huge pages on the whole 2 MiB stretches inside the range; a hint only.
void adviseHugePages(std::uintptr_t begin, std::uintptr_t end)
{
#ifdef MADV_HUGEPAGE
    const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = end / kHugePage * kHugePage;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)end;
#endif
}

} // namespace

void PrepareMemory(void* data, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t page = pageSize();
    const std::uintptr_t begin = (std::uintptr_t(data) + page - 1) / page * page;
    const std::uintptr_t end = (std::uintptr_t(data) + bytes) / page * page;
    // Without it (an older system) the pages come in as they are met.
    if (end > begin) {
        adviseHugePages(begin, end);
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

void PrepareMemory(void* data, size_t bytes, int threads)
{
    const std::uintptr_t begin = std::uintptr_t(data);
    const std::uintptr_t end = begin + bytes;
    // Cut at huge page boundaries: each part brings in whole huge pages of its own.
    const qint64 parts = qint64((end + kHugePage - 1) / kHugePage - begin / kHugePage);
    if (threads <= 1 || parts < 2) {
        PrepareMemory(data, bytes);
        return;
    }
    ParallelRanges(parts, threads, 1, [&](qint64 first, qint64 last) {
        const std::uintptr_t from = std::max(begin, (begin / kHugePage + std::uintptr_t(first)) * kHugePage);
        const std::uintptr_t to = std::min(end, (begin / kHugePage + std::uintptr_t(last)) * kHugePage);
        PrepareMemory(reinterpret_cast<void*>(from), to - from);
    });
}

namespace OutcomeMemory {

namespace {

constexpr size_t kAlignment = 64;
// Blocks hold this much at least: the arrays of a run at 10,000 entries fit in one.
constexpr size_t kBlockBytes = size_t(32) << 20;

size_t rounded(size_t bytes, size_t unit)
{
    return (std::max<size_t>(bytes, 1) + unit - 1) / unit * unit;
}

struct Arena
{
    std::mutex mutex;
    std::map<std::uintptr_t, size_t> blocks; // start, bytes
    // Room not taken, by start; neighbours within a block are joined.
    std::map<std::uintptr_t, size_t> free;
    size_t held = 0;
    size_t taken = 0;

    void addBlock(size_t bytes)
    {
        // Mapped with a huge page's worth to spare, so that the block starts on a huge page.
        const size_t mapped = bytes + size_t(kHugePage);
        void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        const std::uintptr_t rawStart = std::uintptr_t(raw);
        const std::uintptr_t start = (rawStart + kHugePage - 1) / kHugePage * kHugePage;
        if (start > rawStart)
            munmap(raw, start - rawStart);
        if (const std::uintptr_t tail = rawStart + mapped - (start + bytes); tail > 0)
            munmap(reinterpret_cast<void*>(start + bytes), tail);
        adviseHugePages(start, start + bytes);
        blocks[start] = bytes;
        free[start] = bytes;
        held += bytes;
    }
};

// Never destroyed: buffers kept in other objects of static duration give their room back at exit.
Arena& arena()
{
    static Arena* const shared = new Arena;
    return *shared;
}

} // namespace

size_t RoomFor(size_t bytes)
{
    const size_t size = rounded(bytes, kAlignment);
    return (size / kAlignment) % 2 == 0 ? size + kAlignment : size;
}

void* Take(size_t bytes)
{
    const size_t size = RoomFor(bytes);
    Arena& a = arena();
    const std::lock_guard lock(a.mutex);
    auto fit = a.free.begin();
    while (fit != a.free.end() && fit->second < size)
        ++fit;
    if (fit == a.free.end()) {
        a.addBlock(std::max(kBlockBytes, rounded(size, size_t(kHugePage))));
        fit = a.free.begin();
        while (fit->second < size)
            ++fit;
    }
    const std::uintptr_t start = fit->first;
    const size_t left = fit->second - size;
    a.free.erase(fit);
    if (left > 0)
        a.free[start + size] = left;
    a.taken += size;
    return reinterpret_cast<void*>(start);
}

void Give(void* data, size_t bytes)
{
    if (!data)
        return;
    const size_t size = RoomFor(bytes);
    Arena& a = arena();
    const std::lock_guard lock(a.mutex);
    std::uintptr_t start = std::uintptr_t(data);
    size_t length = size;
    a.taken -= size;
    // Joined with the room on either side unless a block boundary lies between.
    const auto next = a.free.find(start + length);
    if (next != a.free.end() && !a.blocks.contains(next->first)) {
        length += next->second;
        a.free.erase(next);
    }
    const auto after = a.free.upper_bound(start);
    if (after != a.free.begin() && !a.blocks.contains(start)) {
        const auto before = std::prev(after);
        if (before->first + before->second == start) {
            start = before->first;
            length += before->second;
            a.free.erase(before);
        }
    }
    a.free[start] = length;
}

void ReleaseUnused()
{
    Arena& a = arena();
    const std::lock_guard lock(a.mutex);
    for (auto block = a.blocks.begin(); block != a.blocks.end();) {
        const auto room = a.free.find(block->first);
        if (room != a.free.end() && room->second == block->second) {
            munmap(reinterpret_cast<void*>(block->first), block->second);
            a.free.erase(room);
            a.held -= block->second;
            block = a.blocks.erase(block);
        } else {
            ++block;
        }
    }
}

size_t HeldBytes()
{
    Arena& a = arena();
    const std::lock_guard lock(a.mutex);
    return a.held;
}

size_t TakenBytes()
{
    Arena& a = arena();
    const std::lock_guard lock(a.mutex);
    return a.taken;
}

} // namespace OutcomeMemory
