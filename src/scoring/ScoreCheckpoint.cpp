/*
 * Lets repeated scorings of the same entries skip the games before m_fromGame. Begin compares a
 * fresh reading of what those games depend on with the reading kept last time, and also checks
 * that the entries are the same objects in the same order. Score then either resumes each entry
 * from its kept tally, or scores it from game 1 and keeps a new tally. Begin must run before the
 * Score calls of each scoring.
 */
#include "scoring/ScoreCheckpoint.h"

#include "model/BracketTopology.h"
#include "model/ScoringTables.h"
#include "model/TeamClass.h"

#include <algorithm>
#include <limits>

// Clamped to 1 to kNumberOfGames + 1: a value of 0 keeps nothing, as 1 does, and a value past the
// last game keeps every game.
ScoreCheckpoint::ScoreCheckpoint(int fromGame)
    : m_fromGame(std::clamp(fromGame, 1, BracketTopology::kNumberOfGames + 1))
{}

ScoreCheckpoint::Inputs ScoreCheckpoint::Read(const ScoringTables& system) const
{
    Inputs inputs;
    // Without results the reading stays unknown, and Begin never resumes from it.
    if (!system.Key)
        return inputs;
    inputs.teams = system.teams;
    inputs.basic = system.prefUseBasicScoring;
    inputs.seedXround = system.prefUseSeedXround;
    inputs.dontCountsInPct = system.prefUseDontCountsInPct;
    const EntryClass& results = *system.Key;
    // A value that cannot be read stands as NaN, which equals nothing: such a scoring is never
    // resumed, and scoring every game shows its failure as before.
    const double missing = std::numeric_limits<double>::quiet_NaN();
    for (int game = 1; game < m_fromGame; ++game) {
        // Games beyond the results' pick list read as winner -1.
        inputs.winners.push_back(game < results.picksArray.size() ? results.picksArray[game] : -1);
        inputs.rounds.push_back(system.round_hash.value(game, -1));
        for (const QList<double>* table : {&system.ScoreForGame, &system.ScoreForGameScores,
                                           &system.ScoreForGameUpsets, &system.ScoreSeedXround})
            inputs.points.push_back(table->value(game, missing));
    }
    if (system.teams) {
        for (const auto& team : *system.teams)
            inputs.teamStates.push_back(team ? std::pair(team->seed, team->eliminated) : std::pair(-1, false));
    }
    inputs.known = true;
    return inputs;
}

void ScoreCheckpoint::Begin(const ScoringTables& system, const QList<std::shared_ptr<EntryClass>>& entries)
{
    m_resumes = false;
    if (m_fromGame <= 1)
        return; // nothing to keep: every scoring scores every game
    Inputs now = Read(system);
    bool sameEntries = m_entries.size() == size_t(entries.size());
    for (size_t i = 0; sameEntries && i < m_entries.size(); ++i)
        sameEntries = m_entries[i] == entries[qsizetype(i)].get();
    m_resumes = now.known && sameEntries && now == m_kept;
    if (m_resumes)
        return;
    m_kept = std::move(now);
    m_entries.clear();
    for (const auto& entry : entries)
        m_entries.push_back(entry.get());
    ScoreTally none;
    // A next of 0 matches no FromGame above 1, so every tally here is stale until Score refills
    // it.
    none.next = 0;
    m_tallies.assign(m_entries.size(), none);
}

void ScoreCheckpoint::Score(const ScoringTables& system, qsizetype position, EntryClass& entry)
{
    // An entry at another position, or a different object at that position, is scored in full and
    // leaves the tallies alone.
    const bool known = m_fromGame > 1 && position >= 0 && size_t(position) < m_tallies.size() &&
                       m_entries[size_t(position)] == &entry;
    if (!known) {
        entry.UpdateScores(system);
        return;
    }
    ScoreTally& tally = m_tallies[size_t(position)];
    if (m_resumes && tally.next == m_fromGame) {
        entry.UpdateScores(system, tally, nullptr);
        return;
    }
    // Scores from an empty tally and hands over this position's tally, marked with FromGame, so
    // the next resuming scoring can start from it.
    tally = ScoreTally();
    tally.next = m_fromGame;
    entry.UpdateScores(system, ScoreTally{}, &tally);
}
