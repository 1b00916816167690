/*
 * Serves the Compare Brackets choosing window. It builds the list rows from the entries, the
 * selection label, and the capped choice. StoreAndRebuild writes the choice to the pool's settings
 * and then rebuilds the report's table through the report manager.
 */
#include "reports/pane/CompareSelection.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportData.h"

QList<QStringList> CompareSelection::Rows(const QList<std::shared_ptr<EntryClass>>& entries)
{
    QList<QStringList> rows;
    rows.reserve(entries.size());
    // The index column holds the entry's position in the list, which is the value a choice stores.
    for (int i = 0; i < entries.size(); ++i) {
        const EntryClass& entry = *entries.at(i);
        rows.append({QString::number(i), entry.viriRiv ? QStringLiteral("*") : QString(), entry.name,
                     ScoreText(entry.score)});
    }
    return rows;
}

QString CompareSelection::ScoreText(double score)
{
    return Globals::Str(score);
}

QString CompareSelection::SelectedLabel(int selected, int rows)
{
    // Zero or a negative count gives the empty label.
    if (selected <= 0)
        return {};
    return QStringLiteral("%1 of %2 selected").arg(selected).arg(rows);
}

QList<int> CompareSelection::Chosen(const QList<int>& selectedIndexes)
{
    // mid keeps the first kMostCompared indexes, and returns a shorter list whole.
    return selectedIndexes.mid(0, ReportData::kMostCompared);
}

void CompareSelection::StoreAndRebuild(PoolDocument& pool, ReportManager& manager, ReportData& data,
                                       const QList<int>& chosen)
{
    // The choice is cut here as well, so a caller may pass every selected row.
    pool.SetSetting(PoolKeys::CompareChoice, QVariant::fromValue(Chosen(chosen)));
    manager.ChangeDataSource(data.CompareTableRows(), ReportData::kCompareReport);
}
