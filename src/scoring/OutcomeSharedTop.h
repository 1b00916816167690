#pragma once
// OutcomeSharedTop: the nodes at the top of the outcome tree, worked out once for all the threads
// of a walk. Pieces are handed out in order, so the threads work side by side below the same few
// top nodes; without this each would work those large nodes out again at the head of each piece.
// A node is worked out by the first thread that needs it, the others that need it meanwhile wait
// for it, and it stays until its room is wanted for a later node.

#include "scoring/OutcomeNode.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <vector>

class OutcomeSharedTop
{
public:
    // A node held on a thread's path. `fill`: the holder works it out, then calls filled() (or
    // abandon() when it fails). No node when every room at the depth is held: the thread then
    // works it out on its own.
    struct Lease
    {
        OutcomeNode* node = nullptr;
        int slot = -1;
        bool fill = false;
        OutcomeNarrowNode* narrowNode = nullptr; // the same room's, for a narrow ranking

        template <typename Value> OutcomeNodeOf<Value>* nodeOf() const
        {
            if constexpr (std::is_same_v<Value, float>)
                return narrowNode;
            else
                return node;
        }
    };

    // Nodes at depths 1 to `depths`, room for `rooms` of them at each, each for `groups` groups,
    // of floats when narrow. The room is kept for the next start as large or smaller; no node is
    // kept.
    void start(int depths, int rooms, size_t groups, bool withLeast, bool narrow = false);
    int depths() const { return m_depths; }

    // The node at the depth whose outcomes start at `first`: waits while another thread works it
    // out.
    Lease acquire(int depth, qint64 first);
    void filled(int depth, int slot);
    void abandon(int depth, int slot);
    void release(int depth, int slot);

    // Nodes worked out since the start, over every depth (for tests).
    qint64 nodesFilled() const;

private:
    enum class State { Empty, Filling, Ready };
    struct Slot
    {
        // Both take the place of the node; only that of the kind in use has room.
        OutcomeNode node;
        OutcomeNarrowNode narrowNode;
        State state = State::Empty;
        int holders = 0;
        std::uint64_t used = 0; // when last acquired, 0 never
    };

    Slot& slotAt(int depth, int slot) { return m_slots[size_t(depth) - 1][size_t(slot)]; }

    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::vector<Slot>> m_slots; // by depth - 1
    int m_depths = 0;
    std::uint64_t m_clock = 0;
    qint64 m_filled = 0;
};
