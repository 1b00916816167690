#pragma once
// WeightedTop: the highest values of a series, each standing for a group of copies, as far as they
// decide the paying places: the threshold below which no copy can take one, how many copies are
// strictly above a value.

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
        m_entries.clear();
        m_threshold = places <= 0 ? kInfinity : -kInfinity;
    }

    // A value at or below the threshold changes nothing, so callers may skip it.
    void offer(double value, int weight)
    {
        if (!(value > m_threshold))
            return;
        std::size_t at = m_entries.size();
        m_entries.push_back({value, weight});
        for (; at > 0 && m_entries[at - 1].value < value; --at)
            m_entries[at] = m_entries[at - 1];
        m_entries[at] = {value, weight};
        m_weight += weight;
        // Values below the lowest that still has `places` copies at or above it are not needed.
        while (m_weight - m_entries.back().weight >= m_places) {
            m_weight -= m_entries.back().weight;
            m_entries.pop_back();
        }
        if (m_weight >= m_places)
            m_threshold = m_entries.back().value;
    }

    // No copy below it can take a paying place: the lowest value with `places` copies at or above
    // it, -inf before there are that many, +inf with no paying place.
    double threshold() const { return m_threshold; }

    // The copies strictly above a value at or above the threshold.
    int above(double value) const
    {
        int copies = 0;
        for (const Entry& entry : m_entries) {
            if (!(entry.value > value))
                break;
            copies += entry.weight;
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
    std::vector<Entry> m_entries;
};
