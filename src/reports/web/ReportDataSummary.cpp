// ReportData: the pick summaries, how many entries picked each team to win in each round.
#include "reports/web/ReportData.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "scoring/ScoringSystemClass.h"

#include <array>
#include <stdexcept>

namespace {

const QString kSharePattern = QStringLiteral("#%");
constexpr int kSummaryTeams = BracketTopology::kNumberOfTeams;
constexpr int kRounds = 7; // 0 the First Four to 6 the final

} // namespace

void ReportData::CreateDSsummary(bool viriRiv, ProgressWindow* progress)
{
    QStringList rows;
    try {
        rows = SummaryRows(viriRiv, progress);
    } catch (...) {
        MessageSeam::inform(
            QStringLiteral("Problem in CreateDSsummary procedure. Please report this error message"),
            w.dialogParent());
        // An empty table keeps every later table in its place.
        rows.clear();
    }
    rc.AddDataSource(rows, rc.GetNextDataSourceIndex());
}

QStringList ReportData::SummaryRows(bool viriRiv, ProgressWindow* progress) const
{
    const FileClass& fc = w.fc();
    std::array<std::array<int, kRounds>, kSummaryTeams + 1> count{};
    int counted = 0;
    const bool includeBogus = fc.GetBoolean(PoolKeys::IncludeBogusEntries);
    for (qsizetype e = 1; e < w.poolEntries().size(); ++e) {
        const EntryClass* entry = w.poolEntries()[e].get();
        if (!entry || entry->viriRiv != viriRiv || (entry->bogus && !includeBogus))
            continue;
        ++counted;
        for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
            // No pick, or a team the bracket does not have, counts for no team.
            const int team = entry->picks(game);
            if (team >= 1 && team <= kSummaryTeams)
                ++count[size_t(team)][size_t(ScoringSystemClass::RoundOfGame(game))];
        }
        if (progress)
            progress->updateNow();
    }
    if (counted == 0)
        return {};

    const std::array<int, 4> firstFour = FirstFourPositions(fc);
    const QChar tab = Globals::kTab;
    QStringList rows;
    for (int t = 1; t <= kSummaryTeams; ++t) {
        // A First Four team plays only where its game is in use.
        if (t > 64 && firstFour[size_t(t - 65)] == 0)
            continue;
        const auto team = TeamForPick(w.poolTeams(), t);
        if (!team)
            throw std::out_of_range("the pool has fewer teams than the bracket");
        // Team texts come from team lists and other people's pools: plain cell text only.
        QString row = Globals::PlainCellText(team->name) + tab + Globals::PlainCellText(team->abbr) + tab +
                      Globals::PlainCellText(team->record) + tab + QString::number(team->seed) + tab +
                      (team->eliminated ? QStringLiteral("Eliminated") : QStringLiteral("Still In"));
        for (int round = 0; round < kRounds; ++round) {
            const int picked = count[size_t(t)][size_t(round)];
            row += tab + QString::number(picked) + QStringLiteral(" (") +
                   Globals::FormatNumber(double(picked) / counted, kSharePattern) + QLatin1Char(')');
        }
        rows.append(row);
    }
    return rows;
}
