#pragma once
// OutcomeNode: the groups of copies still in one branch of the outcome walk, each with its score
// so far and the most and the least it can still end with, laid out as arrays so the walk's loop
// runs over contiguous memory.

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Brings the pages of a range of memory in one go, as far as the system allows: on a virtual
// machine a page met for the first time costs ten times more than one asked for ahead. The pages
// at the edges that the range shares with other memory are left to be met as usual. The whole
// 2 MiB stretches inside a large range may come in as huge pages, one fault each instead of 512.
void PrepareMemory(void* data, size_t bytes);
// The same on up to `threads` threads, a huge page or more each: where the host no longer backs
// the memory, a huge page met for the first time costs milliseconds, and threads meet theirs side
// by side instead of one after another.
void PrepareMemory(void* data, size_t bytes, int threads);

// Fills a vector with `count` copies of a value, bringing in the pages of new room in one go, on
// up to `threads` threads.
template <typename Vector>
void AssignPrepared(Vector& values, size_t count, const typename Vector::value_type& value, int threads = 1)
{
    if (values.capacity() < count) {
        values.clear();
        values.reserve(count);
        PrepareMemory(values.data(), count * sizeof(typename Vector::value_type), threads);
    }
    values.assign(count, value);
}

// Room for the outcome run's large arrays, cut from blocks of 2 MiB-aligned memory that the
// system may back with huge pages: on this kind of machine a 4 KiB page met for the first time
// costs about 13 us, and a run's many arrays of a few hundred KiB each would each meet their
// own. Room given back is kept for the next run, in the process and for every pool.
namespace OutcomeMemory {
// The room a Take of `bytes` takes: an odd number of 64-byte lines, so that arrays taken one
// after another never start the same distance into a 4 KiB page (the processor would take the
// walk's loads from one for stores to another, a third slower at 10,000 entries).
size_t RoomFor(size_t bytes);
// At least `bytes`, aligned to 64 bytes, its content undefined; throws std::bad_alloc.
void* Take(size_t bytes);
// Room taken with the same size.
void Give(void* data, size_t bytes);
// Returns to the system the blocks of which nothing is taken.
void ReleaseUnused();
// Bytes in blocks, and bytes taken (for tests).
size_t HeldBytes();
size_t TakenBytes();
} // namespace OutcomeMemory

// A standard allocator over OutcomeMemory: the run's vectors lie in its kept blocks, whose pages
// come in as huge ones, instead of each in small pages of its own met one by one.
template <typename T> struct OutcomeAllocator
{
    using value_type = T;

    OutcomeAllocator() = default;
    template <typename U> OutcomeAllocator(const OutcomeAllocator<U>&) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(OutcomeMemory::Take(count * sizeof(T))); }
    void deallocate(T* values, size_t count) noexcept { OutcomeMemory::Give(values, count * sizeof(T)); }
    template <typename U> bool operator==(const OutcomeAllocator<U>&) const noexcept { return true; }
};

template <typename T> using OutcomeVector = std::vector<T, OutcomeAllocator<T>>;

// Room for a number of values, left uninitialised: the walk writes every value before it reads
// it, and memory that is never written is never touched. The room is taken when it is first
// prepared or written through, not when it is reserved: room a walk never uses (a thread's own
// nodes at the depths its threads share, rooms of the shared top no node needed) takes none, and
// the rooms taken lie together in the order they are used, so that huge pages are used whole.
template <typename T> class OutcomeBuffer
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    OutcomeBuffer() = default;
    ~OutcomeBuffer() { free(); }
    OutcomeBuffer(OutcomeBuffer&& other) noexcept
        : m_values(std::exchange(other.m_values, nullptr)), m_capacity(std::exchange(other.m_capacity, 0)),
          m_room(std::exchange(other.m_room, 0)), m_prepared(std::exchange(other.m_prepared, 0))
    {}
    OutcomeBuffer& operator=(OutcomeBuffer&& other) noexcept
    {
        if (this != &other) {
            free();
            m_values = std::exchange(other.m_values, nullptr);
            m_capacity = std::exchange(other.m_capacity, 0);
            m_room = std::exchange(other.m_room, 0);
            m_prepared = std::exchange(other.m_prepared, 0);
        }
        return *this;
    }

    // At least `count` values; what was held is not kept when the room grows.
    void reserve(size_t count)
    {
        if (count <= m_capacity)
            return;
        free();
        m_capacity = count;
    }
    // Brings in the pages of the first `count` values (within the capacity) that are not yet in,
    // on up to `threads` threads; the values held are kept.
    void prepare(size_t count, int threads = 1)
    {
        count = std::min(count, m_capacity);
        if (count <= m_prepared)
            return;
        if (count > m_room && m_values)
            grow(m_capacity);
        PrepareMemory(room() + m_prepared, (count - m_prepared) * sizeof(T), threads);
        m_prepared = count;
    }
    // Room for the first `count` values (within the capacity), its pages brought in; the values
    // held are not kept. The room taken is about what is asked, not the capacity: arrays whose
    // length varies from use to use (a node's groups) touch no more memory than they use.
    void renew(size_t count, int threads = 1)
    {
        count = std::min(count, m_capacity);
        if (count > m_room && m_values) {
            OutcomeMemory::Give(m_values, m_room * sizeof(T));
            m_values = nullptr;
            m_room = 0;
            m_prepared = 0;
        }
        if (!m_values && m_capacity > 0)
            take(std::min(m_capacity, std::max(count + count / 4, kFewest)));
        prepare(count, threads);
    }
    size_t capacity() const { return m_capacity; }
    T* data() { return room(); }
    // Null while no room was taken.
    const T* data() const { return m_values; }
    T& operator[](size_t at) { return room()[at]; }
    const T& operator[](size_t at) const { return m_values[at]; }

private:
    static constexpr size_t kFewest = 16;

    T* room()
    {
        if (!m_values && m_capacity > 0)
            take(m_capacity);
        return m_values;
    }
    void take(size_t count)
    {
        m_values = static_cast<T*>(OutcomeMemory::Take(count * sizeof(T)));
        m_room = count;
    }
    // A larger room, with the values prepared so far (whose pages the copy brings in).
    void grow(size_t count)
    {
        T* const held = m_values;
        const size_t heldRoom = m_room;
        take(count);
        std::copy_n(held, m_prepared, m_values);
        OutcomeMemory::Give(held, heldRoom * sizeof(T));
    }
    void free()
    {
        if (m_values)
            OutcomeMemory::Give(m_values, m_room * sizeof(T));
        m_values = nullptr;
        m_capacity = 0;
        m_room = 0;
        m_prepared = 0;
    }

    T* m_values = nullptr;
    size_t m_capacity = 0;
    size_t m_room = 0;     // values the room taken holds, at most the capacity
    size_t m_prepared = 0; // values whose pages were brought in
};

// Values are doubles, or floats when every value a walk meets is exact in one (see
// OutcomeRanking::narrow): the walk then reads and writes half the memory.
template <typename Value> struct OutcomeNodeOf
{
    // Room for `count` groups (their values not kept), its pages brought in on up to `threads`
    // threads; least only where it is kept.
    void resize(size_t count, bool withLeast, int threads = 1)
    {
        size = count;
        reserve(count, withLeast);
        group.renew(count, threads);
        score.renew(count, threads);
        most.renew(count, threads);
        if (withLeast)
            least.renew(count, threads);
    }
    void reserve(size_t count, bool withLeast)
    {
        group.reserve(count);
        score.reserve(count);
        most.reserve(count);
        if (withLeast)
            least.reserve(count);
    }

    qint64 first = -1; // the first outcome below the node; -1: not computed
    size_t size = 0;   // the groups in the node; the arrays may be longer
    // The lowest of the highest certain scores (least with negative points) that `places` copies
    // reach here, -inf before there are that many: no group whose most is below it takes a place.
    double threshold = 0;
    OutcomeBuffer<int> group;
    OutcomeBuffer<Value> score;
    OutcomeBuffer<Value> most;  // the highest score the group can still end with
    OutcomeBuffer<Value> least; // the lowest; kept only where points can be negative
};

using OutcomeNode = OutcomeNodeOf<double>;
using OutcomeNarrowNode = OutcomeNodeOf<float>;
