// ReportData: the standings tables, ranked on copies of the entries.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/FieldClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "model/ReportClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "scoring/HarborvaleGlobalsRanking.h"

#include <QHash>

#include <array>
#include <stdexcept>

namespace {

const QString kLinkWarning = QStringLiteral("The following brackets produced some warnings:");
const QString kLinkWarningCause =
    QStringLiteral("Most likely cause is the brackets are not filled out completely. "
                   "If you do not want to see this message, go to PREFERENCES, "
                   "Reports tab and uncheck the 'Use Javascript for Creating Brackets' check box.");

// The field name and heading of each final-four cell, 19 to 25, in the two layouts of the row.
struct FinalFourLabel
{
    QString name;
    QString heading;
};
constexpr int kFirstFinalFourCell = 19;
constexpr int kFinalFourCells = 7;
using FinalFourLabels = std::array<FinalFourLabel, kFinalFourCells>;
// The First Four picks, then the champion, the runner-up and the other two of the final four.
const FinalFourLabels kCompactLabels = {
    {{QStringLiteral("First Four Pick (Game 67)"), QStringLiteral("FF 67")},
     {QStringLiteral("First Four Pick (Game 66)"), QStringLiteral("FF 66")},
     {QStringLiteral("First Four Pick (Game 65)"), QStringLiteral("FF 65")},
     {QStringLiteral("Champion"), QStringLiteral("Champion")},
     {QStringLiteral("Runner-Up"), QStringLiteral("Runner-Up")},
     {QStringLiteral("Final Four Team"), QStringLiteral("Final 4")},
     {QStringLiteral("Final Four Team"), QStringLiteral("Final 4")}}};
// The picks of games 63 down to 57: the champion, the two finalists, the four regional winners.
const FinalFourLabels kFullLabels = {
    {{QStringLiteral("Champion"), QStringLiteral("Champion")},
     {QStringLiteral("Finalist (Game 62)"), QStringLiteral("Finalist")},
     {QStringLiteral("Finalist (Game 61)"), QStringLiteral("Finalist")},
     {QStringLiteral("Final Four Team (Game 60)"), QStringLiteral("Final 4")},
     {QStringLiteral("Final Four Team (Game 59)"), QStringLiteral("Final 4")},
     {QStringLiteral("Final Four Team (Game 58)"), QStringLiteral("Final 4")},
     {QStringLiteral("Final Four Team (Game 57)"), QStringLiteral("Final 4")}}};

// The catalogue labels the final-four fields for one layout; the pool may use the other. A label
// of the other layout becomes this layout's; one the user wrote stays.
void labelFinalFourFields(ReportClass& report, bool compact)
{
    const FinalFourLabels& wanted = compact ? kCompactLabels : kFullLabels;
    const FinalFourLabels& other = compact ? kFullLabels : kCompactLabels;
    for (const auto& field : report.fields) {
        const int k = field ? field->sourceCol - kFirstFinalFourCell : -1;
        if (k < 0 || k >= kFinalFourCells)
            continue;
        if (field->name == other[size_t(k)].name)
            field->name = wanted[size_t(k)].name;
        if (field->webName == other[size_t(k)].heading)
            field->webName = wanted[size_t(k)].heading;
    }
}

} // namespace

void ReportData::CreateDSstandings(int reportIndex, bool viriRivEntries, bool showPossibilities,
                                   ProgressWindow* progress)
{
    const FileClass& fc = w.fc();
    const bool compactFinalFour = fc.GetBoolean(PoolKeys::CompactFinalFour);
    // The headings of the report and of the copies that show this table name what its cells hold.
    const int position = rc.GetNextDataSourceIndex();
    for (const auto& report : rc.Reports) {
        if (report && (report->index == reportIndex || report->copiedSourceIndex == position))
            labelFinalFourFields(*report, compactFinalFour);
    }

    QList<std::shared_ptr<EntryClass>> tempEntries;
    const bool includeKey = fc.GetBoolean(PoolKeys::IncludeKeyOnReports);
    HarborvaleGlobals::CopyBracketTypes(w.poolEntries(), tempEntries, viriRivEntries, includeKey);
    // The results' copy comes last, and only after at least one entry of the kind.
    const EntryClass* keyRow = includeKey && !tempEntries.isEmpty() ? tempEntries.last().get() : nullptr;
    // Each copy's entry of the pool, in the order CopyBracketTypes copied them.
    QHash<const EntryClass*, const EntryClass*> poolEntryOf;
    for (qsizetype i = 1, k = 0; i < w.poolEntries().size() && k < tempEntries.size(); ++i) {
        const EntryClass* entry = w.poolEntries()[i].get();
        if (entry && entry->viriRiv == viriRivEntries && tempEntries[k].get() != keyRow)
            poolEntryOf.insert(tempEntries[k++].get(), entry);
    }

    ReportRows rows;
    const int last = int(tempEntries.size()) - 1;
    if (last >= 0) {
        HarborvaleGlobals::SortEntriesByScore(tempEntries, 0, last);
        try {
            HarborvaleGlobals::SetRankings2(tempEntries, w.tiebreaker(), w.Teams_Left(), *w.poolEntries().at(0),
                                            fc);
        } catch (const std::invalid_argument&) {
            // As after a failed sort, the table is still built, with the ranks given so far.
            MessageSeam::inform(QStringLiteral("ERROR: Set Rankings"), w.dialogParent());
        }

        // Outside a build (a table made on its own) nothing is kept for the next table.
        std::unique_ptr<BuildMemory> ownMemory;
        if (!m_memory)
            ownMemory = std::make_unique<BuildMemory>(CurrentLinkSettings());
        BuildMemory& memory = m_memory ? *m_memory : *ownMemory;

        StandingsTexts texts(w.poolTeams(), fc.GetBoolean(PoolKeys::ShowEliminated),
                             fc.GetString(PoolKeys::ScoreFormat), MovementPictures(), &memory.numbers);
        const QString linkMarker = QStringLiteral("#lnk#");
        QStringList linkWarnings;
        rows.reserve(tempEntries.size());
        for (const auto& copy : tempEntries) {
            const EntryClass* poolEntry = poolEntryOf.value(copy.get());
            if (!poolEntry) {
                // The results' row: its link follows the picks of the outcome being shown.
                const LinkParts link = BracketWebLink(memory.links, *copy, copy.get() == keyRow);
                if (link.warned)
                    linkWarnings.append(copy->name);
                rows.append(copy->GetDataSourceStandings(texts, w.Teams_Left(), showPossibilities,
                                                         linkMarker + link.Text(copy->score),
                                                         compactFinalFour));
            } else {
                auto kept = memory.rows.find(poolEntry);
                if (kept == memory.rows.end())
                    kept =
                        memory.rows
                            .emplace(poolEntry, KeptRow{BracketWebLink(memory.links, *copy, false), {}, {}})
                            .first;
                KeptRow& row = kept->second;
                if (row.link.warned)
                    linkWarnings.append(copy->name);
                if (showPossibilities || row.whatIfRow.isEmpty()) {
                    QStringList cells = copy->GetDataSourceStandings(texts, w.Teams_Left(), showPossibilities,
                                                                     linkMarker, compactFinalFour);
                    row.nameHead = cells.value(2);
                    cells[2] = row.nameHead + row.link.Text(copy->score);
                    if (!showPossibilities)
                        row.whatIfRow = cells;
                    rows.append(std::move(cells));
                } else {
                    // Another outcome: only the cells that follow from the results are new.
                    QStringList cells = row.whatIfRow;
                    copy->UpdateStandingsCells(cells, texts, compactFinalFour);
                    if (row.link.scored)
                        cells[2] = row.nameHead + row.link.Text(copy->score);
                    row.whatIfRow = cells;
                    rows.append(std::move(cells));
                }
            }
            if (progress)
                progress->updateNow();
        }
        if (!linkWarnings.isEmpty()) {
            MessageSeam::inform(kLinkWarning, w.dialogParent(),
                                linkWarnings.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                    kLinkWarningCause);
        }
    }
    AddStandingsRows(std::move(rows), reportIndex);
}
