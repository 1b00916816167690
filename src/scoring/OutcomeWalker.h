#pragma once
// OutcomeWalker: counts, for one ranking on one thread, how often each group of copies takes each
// paying place over a range of outcomes. A game's points are added once per branch as the walk
// goes down the tree, and a group that can no longer reach a paying place below a branch leaves
// it. The nodes on the path to the last outcome walked are kept, so the next range starts where
// the two paths part.

#include "scoring/OutcomeNode.h"
#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeSharedTop.h"
#include "scoring/WeightedTop.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

class OutcomeWalker
{
public:
    OutcomeWalker() = default;
    OutcomeWalker(const OutcomePlan& plan, const OutcomeRanking& ranking, OutcomeSharedTop* top = nullptr)
    {
        start(plan, ranking, top);
    }

    // Starts over on a ranking with no counts. The room for the nodes is made once for every
    // group the ranking holds, and kept for the next start on a ranking as large or smaller.
    // top: the nodes at its depths are taken from there, shared with the walk's other threads.
    void start(const OutcomePlan& plan, const OutcomeRanking& ranking, OutcomeSharedTop* top = nullptr);

    // Adds the places of the outcomes from begin to end - 1 to the counts. The shared nodes on
    // the path are let go at the end.
    void walk(qint64 begin, qint64 end);

    // The groups that took a place in the outcomes walked, in the order met, and the counts of
    // one of them, places 0 to the last (null for a group that took none). Few groups ever take
    // a paying place, so only theirs are held.
    const OutcomeVector<int>& countedGroups() const { return m_counted; }
    const int* countsOf(int group) const
    {
        const int row = m_rowOf[size_t(group)];
        return row < 0 ? nullptr : m_rows.data() + size_t(row) * stride();
    }
    // Per group, places 0 to the last, every group's.
    std::vector<int> counts() const;

private:
    // One game's result as it reaches the groups, looked up by the code of a group's pick (see
    // OutcomeRanking): what the score gains, what the most and least gain on a correct pick, and
    // whether a pick that fails takes what it could still earn off them. Only the entries of the
    // game's two teams differ from the defaults, and they are put back after the game.
    struct CodeTable
    {
        std::array<double, 256> points;
        std::array<std::uint64_t, 256> mostGiven;
        std::array<std::uint64_t, 256> leastGiven;
        std::array<std::uint64_t, 256> fails;
    };
    // What a game's result adds to the score, the most and the least of each of its level's
    // kinds of pick (see OutcomeRanking), worked out from the code table.
    struct KindTable
    {
        // As floats for a narrow ranking (exact there), in the room of the doubles.
        union
        {
            std::array<double, 256> score;
            std::array<float, 256> narrowScore;
        };
        union
        {
            std::array<double, 256> most;
            std::array<float, 256> narrowMost;
        };
        union
        {
            std::array<double, 256> least;
            std::array<float, 256> narrowLeast;
        };

        template <typename Value> const Value* scores() const
        {
            if constexpr (std::is_same_v<Value, float>)
                return narrowScore.data();
            else
                return score.data();
        }
        // Read through the table itself, so that the walk's loop addresses all three from one
        // register.
        template <typename Value> Value scoreOf(std::uint8_t kind) const
        {
            if constexpr (std::is_same_v<Value, float>)
                return narrowScore[kind];
            else
                return score[kind];
        }
        template <typename Value> Value mostOf(std::uint8_t kind) const
        {
            if constexpr (std::is_same_v<Value, float>)
                return narrowMost[kind];
            else
                return most[kind];
        }
        template <typename Value> Value leastOf(std::uint8_t kind) const
        {
            if constexpr (std::is_same_v<Value, float>)
                return narrowLeast[kind];
            else
                return least[kind];
        }
    };
    // The walker's tables, in OutcomeMemory with the nodes rather than in the walker itself.
    struct Tables
    {
        CodeTable code;
        std::array<KindTable, OutcomeTree::kMaxLevels> kinds;
        // The last game's first result's score table, while the second's is set.
        std::array<double, 256> leaf;
        std::array<float, 256> narrowLeaf;
    };
    // The game's kinds by group, and what the result on the path adds to each.
    struct Rows
    {
        const std::uint8_t* kind = nullptr;
        const KindTable* table = nullptr;
    };

    template <typename Value> using Path = std::array<const OutcomeNodeOf<Value>*, OutcomeTree::kMaxLevels + 1>;
    template <typename Value> Path<Value>& path()
    {
        if constexpr (std::is_same_v<Value, float>)
            return m_narrowPath;
        else
            return m_path;
    }
    template <typename Value> OutcomeNodeOf<Value>& ownNode(int depth)
    {
        if constexpr (std::is_same_v<Value, float>)
            return m_narrowNodes[size_t(depth)];
        else
            return m_nodes[size_t(depth)];
    }
    template <typename Value> const OutcomeNodeOf<Value>& nodeAt(int depth) { return *path<Value>()[size_t(depth)]; }
    template <typename Value> void visit(int depth, qint64 begin, qint64 end);
    // Puts on the path the node below the level's result on the given side, shared or its own.
    template <typename Value> void enter(int depth, int side, qint64 childFirst);
    // Takes the nodes from the depth down off the path, letting the shared ones go.
    void leave(int depth);
    template <typename Value> void computeChild(int depth, int side, OutcomeNodeOf<Value>& child, qint64 childFirst);
    // Sets the code table and the level's kind table for the game's result on the path; returns
    // the game's rows.
    Rows play(int depth, int side);
    void setDefault(int code);
    // The level's kinds of the pick code, from the code table as it stands.
    void refreshKinds(int depth, int code);
    // Scores the game of the level for every group still in the branch, in one go for all the
    // outcomes below it, and leaves out the groups that can no longer take a paying place.
    template <typename Value, bool kLeast>
    void Calculate_Possibles(int depth, int side, OutcomeNodeOf<Value>& child, qint64 childFirst);
    // Offers a value above the threshold to the top ones; the threshold after it.
    double raise(WeightedTop& top, double threshold, double value, int weight);
    // Scores the last game, with the first side's result and the next one's when sides is 2,
    // and counts the places of each outcome from how many copies score strictly higher.
    template <typename Value> void Determine_Finishes(int depth, int firstSide, int sides);
    // Each outcome's scores into the leaf scores (the second's after the first's), offered to its
    // top ones; the thresholds after them.
    template <typename Value, int kSides>
    void scoreLeaves(const OutcomeNodeOf<Value>& parent, const std::uint8_t* kind, const Value* firstTable,
                     const Value* secondTable, std::array<double, 2>& threshold);
    template <typename Value>
    void countLeaves(const int* group, size_t count, const Value* leafScore, double threshold,
                     const WeightedTop& top);
    template <typename Value> OutcomeBuffer<Value>& leafScores()
    {
        if constexpr (std::is_same_v<Value, float>)
            return m_narrowLeafScores;
        else
            return m_leafScores;
    }
    template <typename Value> std::array<Value, 256>& leafTable()
    {
        if constexpr (std::is_same_v<Value, float>)
            return tables().narrowLeaf;
        else
            return tables().leaf;
    }
    Tables& tables() { return m_tables[0]; }
    CodeTable& codeTable() { return m_tables[0].code; }
    size_t stride() const { return size_t(m_ranking->places) + 1; }
    // A row of counts for a group that had none; its index.
    [[gnu::noinline]] int addRow(int group);

    const OutcomePlan* m_plan = nullptr;
    const OutcomeRanking* m_ranking = nullptr;
    OutcomeSharedTop* m_sharedTop = nullptr;
    // 0 unused: the ranking's root. Those of a narrow ranking hold floats, the others doubles;
    // only those of the kind in use have room.
    std::array<OutcomeNode, OutcomeTree::kMaxLevels + 1> m_nodes;
    std::array<OutcomeNarrowNode, OutcomeTree::kMaxLevels + 1> m_narrowNodes;
    // The nodes on the path to the last outcome walked (null: none yet), 0 the ranking's root, in
    // the kind in use; and the rooms of those taken from the shared top (-1: the walker's own).
    Path<double> m_path{};
    Path<float> m_narrowPath{};
    std::array<int, OutcomeTree::kMaxLevels + 1> m_shared{};
    std::array<int, OutcomeTree::kMaxLevels> m_winner{};          // of each level on the path
    OutcomeBuffer<Tables> m_tables; // one
    std::array<int, 4> m_changed{}; // the code table's entries play() set
    // By level, the codes whose kinds the last result there changed.
    std::array<std::array<int, 4>, OutcomeTree::kMaxLevels> m_changedAt{};
    WeightedTop m_top;
    WeightedTop m_secondTop; // the last game's second result's
    OutcomeBuffer<double> m_leafScores; // the kind in use only
    OutcomeBuffer<float> m_narrowLeafScores;
    OutcomeVector<int> m_rowOf;   // by group: its row of counts, -1 none
    OutcomeVector<int> m_counted; // the groups with a row, in the order of their rows
    OutcomeVector<int> m_rows;
};
