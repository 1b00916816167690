// An entry scored against the results through the scoring system's tables.
#include "model/EntryClass.h"

#include "model/BracketTopology.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/ScoringTables.h"
#include "model/TeamClass.h"

#include <stdexcept>
#include <vector>

namespace {

// The share of picks correct, as the standings show it. Every rescoring of every entry asks for
// it and it depends on the two counts alone, so each pair is formatted once per thread.
QString PicksPercent(int correct, int counted)
{
    constexpr int kMost = BracketTopology::kNumberOfGames;
    if (correct < 0 || counted <= 0 || correct > kMost || counted > kMost)
        return Globals::FormatNumber(double(correct) / counted, QStringLiteral("#0.0%"));
    thread_local std::vector<QString> texts;
    if (texts.empty())
        texts.resize(size_t(kMost + 1) * size_t(kMost + 1));
    QString& text = texts[size_t(correct) * size_t(kMost + 1) + size_t(counted)];
    if (text.isNull())
        text = Globals::FormatNumber(double(correct) / counted, QStringLiteral("#0.0%"));
    return text;
}

} // namespace

void EntryClass::UpdateScores(const ScoringTables& system)
{
    score = 0;
    upsetsScore = 0;
    bestScore = 0;
    scores.fill(0.0, 7); // in place: no new list at every rescoring
    correctPicks.fill(false);
    correctPicksPct.clear();

    try {
        if (!system.Key)
            throw std::invalid_argument("no results to score against");
        const EntryClass& results = *system.Key;
        const int games = BracketTopology::kNumberOfGames;
        if (picksArray.size() <= games || correctPicks.size() <= games)
            throw std::out_of_range("the entry has fewer games than the pool");
        int counted = 0;
        int correct = 0;

        for (int game = 1; game <= games; ++game) {
            const int winner = results.picks(game);
            const int stored = picksArray[game];
            if (winner != 0) {
                if (stored == winner) {
                    correctPicks[game] = true;
                    const double points = ScoringTables::GameValue(system.ScoreForGame, game);
                    score += points;
                    bestScore += points;
                    scores[system.RoundOf(game)] += ScoringTables::GameValue(system.ScoreForGameScores, game);
                    upsetsScore += ScoringTables::GameValue(system.ScoreForGameUpsets, game);
                    ++correct;
                    ++counted;
                } else if (stored < 0) {
                    if (system.prefUseDontCountsInPct)
                        ++counted;
                } else {
                    ++counted;
                }
            } else if (stored != 0) {
                // An open game can still earn what the picked team would bring, "don't count"
                // or not; a game without a pick can earn nothing.
                const TeamClass& team = system.Team(picks(game));
                if (team.eliminated)
                    continue;
                if (system.prefUseSeedXround)
                    bestScore += ScoringTables::GameValue(system.ScoreSeedXround, game) * team.seed;
                if (system.prefUseBasicScoring)
                    bestScore += ScoringTables::GameValue(system.ScoreForGame, game);
            }
        }

        correctPicksPct = counted != 0 ? PicksPercent(correct, counted) : QStringLiteral("--");
    } catch (const std::exception&) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured when calclulating score"));
    }
}
