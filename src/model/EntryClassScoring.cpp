// An entry scored against the results through the scoring system's tables.
#include "model/EntryClass.h"

#include "model/BracketTopology.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/ScoringTables.h"
#include "model/TeamClass.h"

#include <algorithm>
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
    UpdateScores(system, ScoreTally{}, nullptr);
}

void EntryClass::UpdateScores(const ScoringTables& system, const ScoreTally& from, ScoreTally* kept)
{
    score = 0;
    upsetsScore = 0;
    bestScore = 0;
    scores.fill(0.0, 7); // in place: no new list at every rescoring
    correctPicks.fill(false);
    correctPicksPct.clear();

    const int games = BracketTopology::kNumberOfGames;
    int counted = 0;
    int correct = 0;
    bool keptTotals = false;
    const auto keepTotals = [&](int next) {
        kept->score = score;
        kept->upsetsScore = upsetsScore;
        kept->bestScore = bestScore;
        for (int round = 0; round < int(kept->scores.size()); ++round)
            kept->scores[size_t(round)] = scores[round];
        kept->counted = counted;
        kept->correct = correct;
        kept->correctPicks.fill(false);
        std::copy(correctPicks.cbegin() + 1, correctPicks.cbegin() + next, kept->correctPicks.begin() + 1);
        keptTotals = true;
    };

    try {
        if (!system.Key)
            throw std::invalid_argument("no results to score against");
        const EntryClass& results = *system.Key;
        if (picksArray.size() <= games || correctPicks.size() <= games)
            throw std::out_of_range("the entry has fewer games than the pool");

        const int first = std::clamp(from.next, 1, games + 1);
        if (first > 1) {
            // What the games before first gave, as an earlier scoring added it up.
            score = from.score;
            upsetsScore = from.upsetsScore;
            bestScore = from.bestScore;
            for (int round = 0; round < int(from.scores.size()); ++round)
                scores[round] = from.scores[size_t(round)];
            counted = from.counted;
            correct = from.correct;
            std::copy(from.correctPicks.begin() + 1, from.correctPicks.begin() + first, correctPicks.begin() + 1);
        }

        for (int game = first; game <= games; ++game) {
            if (kept && game == kept->next)
                keepTotals(game);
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
        if (kept && kept->next > games)
            keepTotals(games + 1);

        correctPicksPct = counted != 0 ? PicksPercent(correct, counted) : QStringLiteral("--");
    } catch (const std::exception&) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured when calclulating score"));
    }
    if (kept && !keptTotals)
        kept->next = 0;
}
