#pragma once
// SeedSums: "Sum Seeds" of the Reports page: for every entry, round by round, the seeds of the
// teams it picked to win added up, shown in the Summary report's table in place of its rows.
// Nothing is stored.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class EntryClass;
class ReportTableView;
class TeamClass;

namespace SeedSums {

// The Summary report, whose table shows the sums.
inline constexpr int kSummaryReport = 2;
// The headings of the table's first eight columns.
inline const QString kHeadings = QStringLiteral("Name\t\tSum 1\tSum 2\tSum 3\tSum 4\tSum 5\tSum 6");

// One row per entry in pool order, The Results first: the name, an empty cell, then sums 1 to 5
// over the games of the first round to the semi-finals, and sum 6 the champion's seed. A game
// without a pick, or a team the pool does not have, counts the seed of no team (that of team 0).
QList<QStringList> Rows(const QList<std::shared_ptr<EntryClass>>& entries,
                        const QList<std::shared_ptr<TeamClass>>& teams);

// Replaces the table's rows by those sums under the headings; its other columns and its widths
// stay as they were.
void Fill(ReportTableView& table, const QList<std::shared_ptr<EntryClass>>& entries,
          const QList<std::shared_ptr<TeamClass>>& teams);

} // namespace SeedSums
