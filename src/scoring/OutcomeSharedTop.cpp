/*
 * Keeps, per depth, a set of rooms that each hold one shared node, all guarded by one mutex and
 * one condition variable. start() empties every room and reserves node space. acquire() returns a
 * Ready node with the same first outcome, waits while one is Filling, or claims a free room for
 * the caller to fill. The filler then calls filled() or abandon(), both of which wake the waiters,
 * and every holder calls release() when done.
 */
#include "scoring/OutcomeSharedTop.h"

#include <algorithm>

void OutcomeSharedTop::start(int depths, int rooms, size_t groups, bool withLeast, bool narrow)
{
    const std::lock_guard lock(m_mutex);
    m_depths = std::max(depths, 0);
    // Rows only grow, so a larger earlier start keeps its rooms; the loop below empties those
    // extra rooms too.
    if (m_slots.size() < size_t(m_depths))
        m_slots.resize(size_t(m_depths));
    for (int depth = 0; depth < m_depths; ++depth) {
        auto& depthSlots = m_slots[size_t(depth)];
        if (depthSlots.size() < size_t(rooms))
            depthSlots.resize(size_t(rooms));
        for (Slot& slot : depthSlots) {
            slot.state = State::Empty;
            slot.holders = 0;
            slot.used = 0;
            slot.node.first = -1;
            slot.node.size = 0;
            slot.narrowNode.first = -1;
            slot.narrowNode.size = 0;
        }
        // Only the kind of node in use gets space reserved.
        for (size_t at = 0; at < size_t(rooms); ++at) {
            if (narrow)
                depthSlots[at].narrowNode.reserve(groups, withLeast);
            else
                depthSlots[at].node.reserve(groups, withLeast);
        }
    }
    // With the clock back at 0, a used value of 0 again means never acquired since this start.
    m_clock = 0;
    m_filled = 0;
}

OutcomeSharedTop::Lease OutcomeSharedTop::acquire(int depth, qint64 first)
{
    std::unique_lock lock(m_mutex);
    // Depths are 1-based here, so depth must lie in 1 to depths().
    auto& depthSlots = m_slots[size_t(depth) - 1];
    for (;;) {
        Slot* found = nullptr;
        for (Slot& slot : depthSlots)
            if (slot.state != State::Empty && slot.node.first == first)
                found = &slot;
        if (!found)
            break;
        // Ready: shared at once. Filling: wait, then rescan, because the filler may abandon it and
        // leave the room Empty, and one waiter then claims a room itself.
        if (found->state == State::Ready) {
            ++found->holders;
            found->used = ++m_clock;
            return {&found->node, int(found - depthSlots.data()), false, &found->narrowNode};
        }
        m_ready.wait(lock);
    }
    // A room no thread holds, the first in order, so that the memory touched stays that of the
    // few nodes in use at once; but not the node used last, whose pieces may not all be handed
    // out yet, unless it is the only one.
    Slot* newest = nullptr;
    Slot* room = nullptr;
    for (Slot& slot : depthSlots)
        if (slot.holders == 0 && slot.state != State::Filling && slot.used > 0 && (!newest || slot.used > newest->used))
            newest = &slot;
    for (Slot& slot : depthSlots)
        if (slot.holders == 0 && slot.state != State::Filling && &slot != newest) {
            room = &slot;
            break;
        }
    if (!room)
        room = newest;
    // Every room is held or being filled: the Lease is empty (no node, slot -1).
    if (!room)
        return {};
    // Claiming drops whatever Ready node was here, so later acquires of its first outcome work it
    // out again.
    room->state = State::Filling;
    room->holders = 1;
    room->used = ++m_clock;
    room->node.first = first;
    room->node.size = 0;
    room->narrowNode.first = first;
    room->narrowNode.size = 0;
    // Counts claims, including ones later abandoned.
    ++m_filled;
    return {&room->node, int(room - depthSlots.data()), true, &room->narrowNode};
}

void OutcomeSharedTop::filled(int depth, int slot)
{
    {
        const std::lock_guard lock(m_mutex);
        slotAt(depth, slot).state = State::Ready;
    }
    // Notified after the lock is let go, so woken waiters need not block on the mutex.
    m_ready.notify_all();
}

void OutcomeSharedTop::abandon(int depth, int slot)
{
    {
        const std::lock_guard lock(m_mutex);
        Slot& room = slotAt(depth, slot);
        // Empty, so the waiters' rescan finds nothing and one of them claims a room.
        room.state = State::Empty;
        room.holders = 0;
        room.node.first = -1;
        room.narrowNode.first = -1;
    }
    m_ready.notify_all();
}

void OutcomeSharedTop::release(int depth, int slot)
{
    const std::lock_guard lock(m_mutex);
    // filled() leaves holders as they are, so the filler must release too; a room can be taken
    // again only at zero.
    --slotAt(depth, slot).holders;
}

qint64 OutcomeSharedTop::nodesFilled() const
{
    const std::lock_guard lock(m_mutex);
    return m_filled;
}
