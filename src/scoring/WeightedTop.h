#pragma once
// WeightedTop: the highest values of a series, each standing for a group of copies, as far as they
// decide the paying places: the threshold below which no copy can take one, how many copies are
// strictly above a value.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

class WeightedTop
{
public:
    void reset(int places)
    {
        m_places = places;
        m_weight = 0;
        m_count = 0;
        // Every copy weighs at least one, so no more than `places` values are held before an
        // offer, one more during it: the room is made once.
        if (m_entries.size() < size_t(std::max(places, 0)) + 1)
            m_entries.resize(size_t(std::max(places, 0)) + 1);
        m_threshold = places <= 0 ? kInfinity : -kInfinity;
    }

    // A value at or below the threshold changes nothing, so callers may skip it.
    void offer(double value, int weight)
    {
        if (!(value > m_threshold))
            return;
        Entry* entries = m_entries.data();
        std::size_t at = m_count++;
        for (; at > 0 && entries[at - 1].value < value; --at)
            entries[at] = entries[at - 1];
        entries[at] = {value, weight};
        m_weight += weight;
        // Values below the lowest that still has `places` copies at or above it are not needed.
        while (m_weight - entries[m_count - 1].weight >= m_places)
            m_weight -= entries[--m_count].weight;
        if (m_weight >= m_places)
            m_threshold = entries[m_count - 1].value;
    }

    // No copy below it can take a paying place: the lowest value with `places` copies at or above
    // it, -inf before there are that many, +inf with no paying place.
    double threshold() const { return m_threshold; }

    // The copies strictly above a value at or above the threshold.
    int above(double value) const
    {
        int copies = 0;
        for (std::size_t at = 0; at < m_count; ++at) {
            if (!(m_entries[at].value > value))
                break;
            copies += m_entries[at].weight;
        }
        return copies;
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    struct Entry
    {
        double value;
        int weight;
    };

    int m_places = 0;
    int m_weight = 0;
    double m_threshold = kInfinity;
    std::vector<Entry> m_entries; // the first m_count held, highest first
    std::size_t m_count = 0;
};
