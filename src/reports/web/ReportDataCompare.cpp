// ReportData: the comparison of chosen entries, pick by pick, one column per entry.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/FieldClass.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ReportClass.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <stdexcept>

namespace {

// The game and round columns of the comparison stay; the entries' columns follow them.
constexpr int kFixedFields = 2;

// The rounds played within the regions: their first game, games per region and heading.
struct RegionalRound
{
    int firstGame;
    int gamesPerRegion;
    const char* heading;
};
// Games 1 to 60 are laid out region by region in each round: region r's games are firstGame +
// gamesPerRegion * r + j. For example, Sweet 16 region 2 gives 33 + 4 * 2 = 41, so games 41 to 44.
constexpr RegionalRound kRegionalRounds[] = {
    {1, 8, " Rnd of 32 ("},
    {33, 4, " Sweet 16 ("},
    {49, 2, " Great 8 ("},
    {57, 1, " Final 4 ("},
};

// A negative index, one past the end or a null entry throws std::out_of_range, which
// CreateDScompare's catch turns into its error message.
const EntryClass& entryAt(const QList<std::shared_ptr<EntryClass>>& entries, int index)
{
    if (index < 0 || index >= entries.size() || !entries[index])
        throw std::out_of_range("no entry at that index");
    return *entries[index];
}

} // namespace

QString ReportData::CreateDScompare()
{
    try {
        // The stored choice gives entry indexes in column order; only the first kMostCompared (61)
        // are kept.
        QList<int> indexes = w.fc().GetArrayInteger(PoolKeys::CompareChoice);
        if (indexes.size() > kMostCompared)
            indexes.resize(kMostCompared);

        ReportClass* compare = rc.Reports.value(kCompareReport).get();
        if (!compare)
            throw std::out_of_range("no comparison report");
        // The entry columns of an earlier build are dropped, so the new ones start at index
        // kFixedFields (2).
        if (compare->fields.size() > kFixedFields)
            compare->fields.resize(kFixedFields);

        // An entry deleted since the choice was stored drops out; the stored choice stays.
        const int lastEntry = int(w.poolEntries().size()) - 1;
        // The loop walks backwards so that removeAt does not skip the index after a removed one.
        // Only indexes past the last entry are dropped here; a negative one reaches entryAt and
        // throws.
        for (qsizetype i = indexes.size() - 1; i >= 0; --i) {
            if (indexes[i] > lastEntry)
                indexes.removeAt(i);
        }

        for (const int index : indexes) {
            const EntryClass& entry = entryAt(w.poolEntries(), index);
            auto field = std::make_shared<FieldClass>();
            // The first entry's column gets index 2, the next 3, and so on; order and sourceCol
            // use the same number, so column k shows table column k.
            field->index = int(compare->fields.size());
            field->name = entry.name;
            field->webName = entry.name;
            field->show = true;
            field->order = field->index;
            field->align = 2;
            field->width = QStringLiteral("2*");
            field->sourceCol = field->index;
            field->columnType = 0;
            compare->fields.append(field);
        }
        return CompareReportCreateDS(indexes);
    } catch (...) {
        MessageSeam::inform(
            QStringLiteral("ERROR: Problem in creating Compare Report. Please report this error."),
            w.dialogParent());
        return {};
    }
}

QString ReportData::CompareReportCreateDS(const QList<int>& indexes) const
{
    const QChar tab = Globals::kTab;
    QStringList rows;
    // Each row is the game number, a tab, the heading, then one tab-separated abbreviation per
    // entry, in the order of indexes.
    const auto addRow = [&](int game, const QString& heading) {
        QString row = QString::number(game) + tab + heading;
        for (const int index : indexes) {
            const auto team = TeamForPick(w.poolTeams(), entryAt(w.poolEntries(), index).picks(game));
            if (!team)
                throw std::out_of_range("a pick names a team beyond the team array");
            row += tab + Globals::PlainCellText(team->abbr);
        }
        rows.append(row);
    };

    for (const RegionalRound& round : kRegionalRounds) {
        for (int region = 0; region < 4; ++region) {
            // Only the first three characters of the region name go into the heading. A missing
            // region name gives an empty string between the parentheses.
            const QString heading = QString::fromLatin1(round.heading) +
                                    Globals::PlainCellText(w.regionName().value(region).left(3)) +
                                    QLatin1Char(')');
            for (int j = 0; j < round.gamesPerRegion; ++j)
                addRow(round.firstGame + round.gamesPerRegion * region + j, heading);
        }
    }
    // The last three games follow the regional rounds, so the rows run in game order from 1 to 63.
    addRow(61, QStringLiteral(" Finals (Left)"));
    addRow(62, QStringLiteral(" Finals (Right)"));
    addRow(63, QStringLiteral(" Champion"));
    return rows.join(Globals::kCR);
}
