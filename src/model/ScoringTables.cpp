/*
 * Bounds-checked reads of the scoring tables, which throw std::out_of_range instead of indexing
 * past an array.
 */
#include "model/ScoringTables.h"

#include "model/TeamClass.h"

#include <stdexcept>

double ScoringTables::GameValue(const QList<double>& table, int game)
{
    // Game 0 is in range whenever the table is not empty, so it reads the unused element 0.
    if (game < 0 || game >= table.size())
        throw std::out_of_range("no such game in the scoring tables");
    return table[game];
}

int ScoringTables::RoundOf(int game) const
{
    const auto round = round_hash.constFind(game);
    if (round == round_hash.cend())
        throw std::out_of_range("no round for the game");
    return *round;
}

const TeamClass& ScoringTables::Team(int pick) const
{
    // A missing team array and a pick that TeamForPick cannot resolve raise the same error.
    const auto team = teams ? TeamForPick(*teams, pick) : nullptr;
    if (!team)
        throw std::out_of_range("a pick names a team beyond the team array");
    return *team;
}
