/*
 * Builds the seed-sum rows for every entry and puts them, with their headings, into a report
 * table. Rows adds up, per round, the seeds of the teams each entry picked across games 1 to
 * kLastGame. Fill clears the table, sets the headings and adds those rows.
 */
#include "reports/pane/SeedSums.h"

#include "model/EntryClass.h"
#include "model/TeamClass.h"
#include "reports/engine/ReportTableView.h"
#include "scoring/ScoringSystemClass.h"

#include <array>

namespace {

// Sums 1 to 6 are those of rounds 1 (the first round) to 6 (the final).
constexpr int kRounds = 6;
constexpr int kLastGame = 63;

int seedOf(int teamId, const QList<std::shared_ptr<TeamClass>>& teams)
{
    // A team id outside the list, or one with no team, falls back to team 0's seed, or to 0 when
    // there is no team 0.
    const std::shared_ptr<TeamClass> team = teams.value(teamId);
    if (team)
        return team->seed;
    const std::shared_ptr<TeamClass> noTeam = teams.value(0);
    return noTeam ? noTeam->seed : 0;
}

int pickOf(const EntryClass& entry, int game)
{
    // Games past the entry's last pick count as pick 0.
    return game <= entry.UBoundPicks() ? entry.picks(game) : 0;
}

} // namespace

QList<QStringList> SeedSums::Rows(const QList<std::shared_ptr<EntryClass>>& entries,
                                  const QList<std::shared_ptr<TeamClass>>& teams)
{
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const std::shared_ptr<EntryClass>& entry : entries) {
        std::array<int, kRounds> sums{};
        for (int game = 1; game <= kLastGame; ++game)
            sums[size_t(ScoringSystemClass::RoundOfGame(game) - 1)] += seedOf(pickOf(*entry, game), teams);
        // The name, an empty cell and six sums make eight cells, one per heading.
        QStringList cells = {entry->name, QString()};
        for (const int sum : sums)
            cells.append(QString::number(sum));
        rows.append(cells);
    }
    return rows;
}

void SeedSums::Fill(ReportTableView& table, const QList<std::shared_ptr<EntryClass>>& entries,
                    const QList<std::shared_ptr<TeamClass>>& teams)
{
    table.DeleteAllRows();
    const QStringList headings = kHeadings.split(QLatin1Char('\t'));
    // Columns are only added here, so a wider table keeps its extra columns.
    if (table.ColumnCount() < headings.size())
        table.setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column)
        table.setHeading(column, headings.at(column));
    table.AddRows(Rows(entries, teams));
}
