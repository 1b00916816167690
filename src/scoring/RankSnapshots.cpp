/*
 * Takes and keeps rank snapshots of a pool's participants. A group's table gets one row per
 * participant (pool index, rank, bogus flag, score), is sorted by numeric score and given
 * competition ranks, and appendRanks then adds each row's rank to the history of the participant
 * named in the row's index column. Element 0 of a history is a placeholder, so element k + 1
 * belongs to row k of the baseline list. The check, fill, reset and removal functions keep that
 * pairing the same for every participant.
 */
#include "scoring/RankSnapshots.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "scoring/HarborvaleGlobalsRanking.h"

#include <algorithm>
#include <stdexcept>

namespace RankSnapshots {

namespace {

// Participants are elements 1 on; the results entry never takes a place.
template <typename Visit> void forEachParticipant(const Entries& poolEntries, Visit visit)
{
    // Starts at 1 to pass over the results entry; a null participant is skipped here, while
    // Fill_Dummy_Listbox throws on one.
    for (qsizetype i = 1; i < poolEntries.size(); ++i) {
        if (poolEntries[i])
            visit(*poolEntries[i]);
    }
}

// The number of baselines a history holds; a history without its placeholder holds none.
qsizetype historyCount(const EntryClass& entry)
{
    // An empty history would give -1 and is clamped to 0; a base of size 3 holds 2 baselines.
    return std::max<qsizetype>(entry.base.size() - 1, 0);
}

// The score column's order: by numeric value, not as text.
int compareScores(const QString& a, const QString& b)
{
    // Compared as numbers, so 100 sorts above 95; compared as text, 95 would come first.
    const double x = Globals::Val(a);
    const double y = Globals::Val(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void appendRanks(const ListBoxContents& table, const Entries& poolEntries)
{
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // The index column holds the pool position written by Fill_Dummy_Listbox, so the rank
        // lands on the right entry even after the rows were sorted.
        const int index = Globals::ValInt(table.cellText(int(row), kIndexColumn));
        poolEntries[index]->base.append(table.cellText(int(row), kRankColumn));
    }
}

} // namespace

ListBoxContents LoadBaselineList(const FileClass& poolStore)
{
    ListBoxContents list;
    list.columnCount = 1;
    poolStore.GetListBox(PoolKeys::BaselineList.name, list);
    return list;
}

QString BaselineRowText(int teamsLeft)
{
    return QString::number(teamsLeft) + QLatin1String(" Teams Left");
}

void Fill_Dummy_Listbox(ListBoxContents& table, const Entries& poolEntries, bool viriRiv)
{
    table.rows.clear();
    table.columnCount = 4;
    for (qsizetype i = 1; i < poolEntries.size(); ++i) {
        if (!poolEntries[i])
            throw std::invalid_argument("a participant of the pool is missing");
        const EntryClass& entry = *poolEntries[i];
        if (entry.viriRiv != viriRiv)
            continue;
        ListBoxContents::Row row;
        // The rank cell stays empty until Set_Rankings fills it; the score is kept as text, which
        // Set_Rankings compares for ties.
        row.cells = {{QString::number(i), {}},
                     {QString(), {}},
                     {Globals::boolString(entry.bogus), {}},
                     {Globals::Str(entry.score), {}}};
        table.rows.append(row);
    }

    table.sortColumn = kScoreColumn;
    table.sortDirection = -1;
    // Rows of equal score keep their pool order; it changes no rank.
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [](const ListBoxContents::Row& a, const ListBoxContents::Row& b) {
                         return compareScores(a.cells[kScoreColumn].text, b.cells[kScoreColumn].text) > 0;
                     });
    Set_Rankings(table, kBogusColumn);
}

void Set_Rankings(ListBoxContents& table, int bogusColumn)
{
    HarborvaleGlobals::CompetitionRanks(
        table.rows.size(),
        [&](qsizetype row) { return Globals::stringBool(table.cellText(int(row), bogusColumn)); },
        [&](qsizetype row) {
            // Ties are found only between adjacent rows with identical score text, which works
            // because the sort put equal scores next to each other.
            return table.cellText(int(row), kScoreColumn) == table.cellText(int(row) + 1, kScoreColumn);
        },
        [&](qsizetype row, const QString& rank) { table.setCell(int(row), kRankColumn, rank); });
}

bool lbDummy_CompareRows(const ListBoxContents& table, int row1, int row2, int column, int& result)
{
    if (column != kScoreColumn)
        return false;
    result = compareScores(table.cellText(row1, column), table.cellText(row2, column));
    return true;
}

void Set_Entry_Baselines(const Entries& poolEntries, bool viriRiv)
{
    ListBoxContents table;
    Fill_Dummy_Listbox(table, poolEntries, viriRiv);
    appendRanks(table, poolEntries);
}

bool Set_Baseline(const Entries& poolEntries, QObject* parent)
{
    try {
        QList<ListBoxContents> groups;
        for (const bool viriRiv : {false, true}) {
            // A group with no brackets gets no table, so a pool without quick picks ranks only its
            // ordinary entries.
            if (HarborvaleGlobals::BracketCountType(viriRiv, poolEntries) == 0)
                continue;
            groups.append(ListBoxContents());
            Fill_Dummy_Listbox(groups.last(), poolEntries, viriRiv);
        }
        for (const auto& table : groups)
            appendRanks(table, poolEntries);
        return true;
    } catch (const std::exception&) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem Calculating Baselines"), parent,
                                    QString());
        return false;
    }
}

bool CreateBaseline(const Entries& poolEntries, ListBoxContents& list, int teamsLeft, QObject* parent)
{
    if (!Set_Baseline(poolEntries, parent))
        return false;
    // The row is added only after Set_Baseline succeeded, so the list never runs ahead of the
    // histories.
    list.columnCount = std::max(list.columnCount, 1);
    ListBoxContents::Row row;
    row.cells = {{BaselineRowText(teamsLeft), {}}};
    list.rows.append(row);
    return true;
}

bool BracketsHaveSameBaselines(const Entries& poolEntries, const ListBoxContents& list)
{
    bool same = true;
    forEachParticipant(poolEntries, [&](const EntryClass& entry) {
        // An empty history gives size - 1 = -1 and never matches; with no participants the result
        // is true.
        same = same && entry.base.size() - 1 == list.rows.size();
    });
    return same;
}

void FillMissedBaselines(const Entries& poolEntries, const ListBoxContents& list)
{
    const qsizetype baselines = list.rows.size();
    bool anyLonger = false;
    bool anyWhole = false;
    forEachParticipant(poolEntries, [&](const EntryClass& entry) {
        anyLonger = anyLonger || entry.base.size() - 1 > baselines;
        anyWhole = anyWhole || entry.base.size() - 1 == baselines;
    });
    // If a history is longer than the list, or none holds every row, there is no way to tell which
    // baselines an entry missed, so nothing is padded.
    if (anyLonger || !anyWhole)
        return;
    // With 3 rows, a history of [placeholder, "2"] holds one baseline, so two kNoRank marks go in
    // at element 1, giving [placeholder, kNoRank, kNoRank, "2"]. A history that already holds 3
    // gets none, and an empty history first gains its placeholder.
    forEachParticipant(poolEntries, [&](EntryClass& entry) {
        if (entry.base.isEmpty())
            entry.base.append(QString());
        // The baselines it missed are the ones taken before it joined.
        entry.base.insert(1, baselines - historyCount(entry), HarborvaleGlobals::kNoRank);
    });
}

void ResetBaselines(const Entries& poolEntries, ListBoxContents& list)
{
    list.rows.clear();
    // A history of just its placeholder has size 1, which matches the now empty list.
    forEachParticipant(poolEntries, [](EntryClass& entry) { entry.base = QList<QString>{QString()}; });
}

bool CheckBaselines(const Entries& poolEntries, ListBoxContents& list)
{
    // Padding comes first, so entries that only joined late pass the check without a reset.
    FillMissedBaselines(poolEntries, list);
    if (BracketsHaveSameBaselines(poolEntries, list))
        return true;
    ResetBaselines(poolEntries, list);
    return false;
}

void RemoveSelectedBaselines(const Entries& poolEntries, ListBoxContents& list)
{
    // From the bottom up, so the rows still to visit keep their indexes.
    for (qsizetype row = list.rows.size() - 1; row >= 0; --row) {
        if (!list.rows[row].selected)
            continue;
        forEachParticipant(poolEntries, [row](EntryClass& entry) {
            // Row k of the list is history element k + 1, past the placeholder; a history too
            // short to hold it is left alone.
            if (row + 1 < entry.base.size())
                entry.base.removeAt(row + 1);
        });
        list.rows.removeAt(row);
    }
}

} // namespace RankSnapshots
