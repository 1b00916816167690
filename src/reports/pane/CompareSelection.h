#pragma once
// CompareSelection: the choice of entries that the Compare Brackets report sets side by side: the
// rows the choosing window lists, its count of selected rows, and the choice stored in the pool
// and turned into the report's table at once.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class EntryClass;
class PoolDocument;
class ReportData;
class ReportManager;

namespace CompareSelection {

// Columns of the window's list.
inline constexpr int kIndexColumn = 0;
inline constexpr int kQuickPickColumn = 1;
inline constexpr int kNameColumn = 2;
inline constexpr int kScoreColumn = 3;

// One row per entry in pool order, The Results first: its index, "*" for a quick pick, its
// name and its score.
QList<QStringList> Rows(const QList<std::shared_ptr<EntryClass>>& entries);
// A score as the list shows it: 12 as "12", 12.5 as "12.5".
QString ScoreText(double score);
// "3 of 25 selected"; the empty text with no row selected.
QString SelectedLabel(int selected, int rows);
// The indexes of the selected rows in row order, cut to the most the report compares.
QList<int> Chosen(const QList<int>& selectedIndexes);

// Stores the choice as the pool's PoolKeys::CompareChoice (at most the first the report
// compares) and rebuilds the Compare Brackets report's table from it.
void StoreAndRebuild(PoolDocument& pool, ReportManager& manager, ReportData& data, const QList<int>& chosen);

} // namespace CompareSelection
