#pragma once
// OutcomeRanking: the working copies ranked together in the outcome walk, gathered into groups of
// copies that fare alike in every outcome (the same score so far and the same picks that can
// still count), with what each group's picks mean game by game.

#include "scoring/OutcomeNode.h"
#include "scoring/OutcomePlan.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class EntryClass;

class OutcomeRanking
{
public:
    // A pick in the rows: the team index, with kChained set when the same team is picked at the
    // game it comes from.
    static constexpr std::uint8_t kChained = 0x80;
    static constexpr std::uint8_t kTeam = 0x7f;

    // copies: each copy's score its actual score (the ranking keeps its own list of them). places:
    // the paying places. threads: those the work on the copies may be shared out to.
    OutcomeRanking(const OutcomePlan& plan, std::span<EntryClass* const> copies, int places, int threads = 1);
    // None yet: build() makes it.
    OutcomeRanking() = default;
    // Ranks the copies anew, reusing the room of the arrays made before.
    void build(const OutcomePlan& plan, std::span<EntryClass* const> copies, int places, int threads = 1);

    // The group's pick at the level, as in the rows.
    std::uint8_t pickAt(int depth, int group) const { return pick[rowAt(depth, group)]; }
    // What the group's most loses when its pick at the level fails (see Kind).
    double lossMostAt(int depth, int group) const
    {
        return kinds[size_t(depth)][kind[rowAt(depth, group)]].lossMost;
    }

    // The arrays by copy or by group lie in OutcomeMemory, as the walk's nodes do.
    OutcomeVector<EntryClass*> copies;
    int places = 0; // paying places that can occur: never more than the copies
    int groups = 0;
    OutcomeVector<int> groupOf; // by copy
    OutcomeVector<int> weight;  // by group: its copies
    OutcomeVector<double> score;
    // By level, then group: the pick.
    OutcomeVector<std::uint8_t> pick;
    // A pick with what it loses, as one of few kinds per level: the walk looks up one byte per
    // group and game, and what the result does to each kind once per game. What the group's most
    // (least) loses when the pick fails at that game: the pick's own most (least) there and at
    // every later game the same team is picked in a row; the least only with negative points.
    struct Kind
    {
        std::uint8_t pick = 0;
        double lossMost = 0;
        double lossLeast = 0;
    };
    // By level, then group: the index of the group's kind in the level's kinds.
    OutcomeVector<std::uint8_t> kind;
    // By level: its kinds in order of their picks, and where each pick's kinds start (the next
    // pick's start is where they end).
    std::vector<std::vector<Kind>> kinds;
    std::vector<std::array<std::uint16_t, 257>> kindsFrom;
    // Every group, as the walk starts.
    OutcomeNode root;
    // Added to bounds: far beyond the rounding of the few additions behind any of them.
    double margin = 0;
    // Every score and every game's points are whole multiples of a small power of two, small
    // enough that no sum of them is rounded: sums then do not depend on their order.
    bool exactSums = false;
    // Every value the walk can meet (scores, the most and least, what a game adds to them) is a
    // whole multiple of one power of two, at most 2^24 times it: each is then exact in a float, as
    // every sum of them is, and the walk runs on floats with exactly the results of doubles.
    bool narrow = false;
    // The root with float values, made only when narrow.
    OutcomeNarrowNode narrowRoot;

private:
    // By level, then group, what each group's pick loses (as in Kind): needed only until the
    // kinds are made.
    struct Losses
    {
        OutcomeVector<double> most;
        OutcomeVector<double> least;
    };

    size_t rowAt(int depth, int group) const { return size_t(depth) * size_t(groups) + size_t(group); }
    Losses addRows(const OutcomePlan& plan, const OutcomeVector<std::uint8_t>& teams, int threads);
    void addKinds(const OutcomePlan& plan, const Losses& losses, int threads);
    void addNarrowRoot(const OutcomePlan& plan, int threads);
};
