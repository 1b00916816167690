#include "reports/pane/SeedSums.h"

#include "model/EntryClass.h"
#include "model/TeamClass.h"
#include "reports/engine/ReportTableView.h"

namespace {

// The games of sums 1 to 6: first round, second round, third round, regional finals, semi-finals
// and the final.
struct Round
{
    int first;
    int last;
};
constexpr Round kRounds[] = {{1, 32}, {33, 48}, {49, 56}, {57, 60}, {61, 62}, {63, 63}};

int seedOf(int teamId, const QList<std::shared_ptr<TeamClass>>& teams)
{
    const std::shared_ptr<TeamClass> team = teams.value(teamId);
    if (team)
        return team->seed;
    const std::shared_ptr<TeamClass> noTeam = teams.value(0);
    return noTeam ? noTeam->seed : 0;
}

int pickOf(const EntryClass& entry, int game)
{
    return game <= entry.UBoundPicks() ? entry.picks(game) : 0;
}

} // namespace

QList<QStringList> SeedSums::Rows(const QList<std::shared_ptr<EntryClass>>& entries,
                                  const QList<std::shared_ptr<TeamClass>>& teams)
{
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const std::shared_ptr<EntryClass>& entry : entries) {
        QStringList cells = {entry->name, QString()};
        for (const Round& round : kRounds) {
            int sum = 0;
            for (int game = round.first; game <= round.last; ++game)
                sum += seedOf(pickOf(*entry, game), teams);
            cells.append(QString::number(sum));
        }
        rows.append(cells);
    }
    return rows;
}

void SeedSums::Fill(ReportTableView& table, const QList<std::shared_ptr<EntryClass>>& entries,
                    const QList<std::shared_ptr<TeamClass>>& teams)
{
    table.DeleteAllRows();
    const QStringList headings = kHeadings.split(QLatin1Char('\t'));
    if (table.ColumnCount() < headings.size())
        table.setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column)
        table.setHeading(column, headings.at(column));
    table.AddRows(Rows(entries, teams));
}
