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

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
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

// The same number, bit for bit: -0 and 0 may read differently, and NaN is never the same.
bool sameNumber(double a, double b)
{
    return !std::isnan(a) && std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

void bringIn(const void* at)
{
    __builtin_prefetch(at);
}

// The lines of an entry's own object that a standings row reads.
void bringInEntry(const EntryClass& entry)
{
    const char* first = reinterpret_cast<const char*>(&entry);
    for (size_t line = 0; line < sizeof(EntryClass); line += 64)
        bringIn(first + line);
}

// The texts and lists behind an entry that its link and standings row read, once the entry's own
// object is at hand.
void bringInEntryData(const EntryClass& entry)
{
    for (const QString* text : {&entry.name, &entry.email, &entry.tie, &entry.correctPicksPct})
        bringIn(text->constData());
    bringIn(entry.info.constData());
    bringIn(entry.base.constData() + std::max<qsizetype>(entry.base.size() - 2, 0));
    bringIn(entry.scores.constData());
    bringIn(entry.finish.constData());
    const char* picks = reinterpret_cast<const char*>(entry.picksArray.constData());
    const qsizetype pickBytes = entry.picksArray.size() * qsizetype(sizeof(int));
    for (qsizetype line = 0; line < pickBytes; line += 64)
        bringIn(picks + line);
    bringIn(entry.correctPicks.constData());
    bringIn(entry.correctPicks.constData() + std::max<qsizetype>(entry.correctPicks.size() - 1, 0));
}

// The texts held in the entry's lists (the information fields, the last two ranks of its
// history), once the lists are at hand.
void bringInListTexts(const EntryClass& entry)
{
    for (const QString& text : entry.info)
        bringIn(text.constData());
    for (qsizetype k = std::max<qsizetype>(entry.base.size() - 2, 0); k < entry.base.size(); ++k)
        bringIn(entry.base[k].constData());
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

    // The entries are ranked as records of themselves; only the results' row, bogus and with the
    // outcome's picks, is a copy.
    QList<HarborvaleGlobals::RankedEntry> ranked;
    const bool includeKey = fc.GetBoolean(PoolKeys::IncludeKeyOnReports);
    EntryClass keyCopy;
    const EntryClass* keyRow = nullptr;
    if (includeKey && !w.poolEntries().isEmpty() && w.poolEntries()[0]) {
        HarborvaleGlobals::CopyEntry(*w.poolEntries()[0], keyCopy);
        keyCopy.bogus = true;
        keyRow = &keyCopy;
    }
    HarborvaleGlobals::CopyBracketTypes(w.poolEntries(), ranked, viriRivEntries, keyRow);

    ReportRows rows;
    // A standings table is cut as its rows are made, in order.
    std::optional<TableSource::Writer> standings;
    if (showPossibilities)
        standings.emplace(ranked.size());
    const int last = int(ranked.size()) - 1;
    if (last >= 0) {
        // Outside a build (a table made on its own) nothing is kept for the next table.
        std::unique_ptr<BuildMemory> ownMemory;
        if (!m_memory)
            ownMemory = std::make_unique<BuildMemory>(CurrentLinkSettings());
        BuildMemory& memory = m_memory ? *m_memory : *ownMemory;

        HarborvaleGlobals::SortEntriesByScore(ranked, 0, last);
        try {
            HarborvaleGlobals::SetRankings2(ranked, w.tiebreaker(), w.Teams_Left(), *w.poolEntries().at(0), fc,
                                            &memory.rankTexts);
        } catch (const std::invalid_argument&) {
            // As after a failed sort, the table is still built, with the ranks given so far.
            MessageSeam::inform(QStringLiteral("ERROR: Set Rankings"), w.dialogParent());
        }

        StandingsTexts texts(w.poolTeams(), fc.GetBoolean(PoolKeys::ShowEliminated),
                             fc.GetString(PoolKeys::ScoreFormat), MovementPictures(), &memory.numbers,
                             &memory.pickTexts);
        const QString linkMarker = QStringLiteral("#lnk#");
        // Finish counts the pool's outcomes were not counted for are none of its own: their cells
        // stay empty.
        const int countedTeamsLeft = CountedTeamsLeft();
        // The what-if tables of this build start from the rows of the standings.
        const bool whatIfsFollow = m_memory && (w.Teams_Left() == 4 || w.Teams_Left() == 2);
        const qsizetype count = ranked.size();
        rows.resize(count);
        memory.rows.reserve(size_t(count));
        // The kept row of each place, and whether its link warned.
        std::vector<KeptRow*> keptAt(size_t(count), nullptr);
        std::vector<char> warned(size_t(count), 0);
        const auto makeRow = [&](qsizetype at) {
            const HarborvaleGlobals::RankedEntry& record = std::as_const(ranked)[at];
            const EntryClass& entry = *record.entry;
            if (&entry == keyRow) {
                // The results' row: its link follows the picks of the outcome being shown.
                keyCopy.rank = record.rank;
                const LinkParts link = BracketWebLink(memory.links, keyCopy, true);
                warned[size_t(at)] = link.warned;
                rows[at] =
                    keyCopy.GetDataSourceStandings(texts, countedTeamsLeft, showPossibilities,
                                                   linkMarker + link.Text(keyCopy.score), compactFinalFour);
            } else {
                KeptRow& row = *keptAt[size_t(at)];
                warned[size_t(at)] = row.link.warned;
                if (showPossibilities || row.whatIfRow.isEmpty()) {
                    QStringList cells = entry.GetDataSourceStandings(
                        texts, countedTeamsLeft, showPossibilities, linkMarker, compactFinalFour);
                    cells[0] = record.rank; // the rank of this table, not the entry's own
                    if (row.scorePlace >= 0) {
                        // The head was let go of with an earlier row.
                        row.link = BracketWebLink(memory.links, entry, false);
                        row.scorePlace = -1;
                    }
                    const qsizetype nameSize = cells[2].size();
                    cells[2] += row.link.Text(entry.score);
                    if (!showPossibilities || whatIfsFollow) {
                        // Later outcomes take the name cell up to the score from the cell itself.
                        row.scorePlace = nameSize + row.link.head.size();
                        row.link.head = QString();
                        row.linkScore = entry.score;
                        if (showPossibilities) {
                            // The first outcome starts from this row, which no load aside reads.
                            row.whatIfRow = EntryClass::StandingsCellsWithoutPossibilities(cells);
                            row.lastPlace = -1;
                        } else {
                            row.whatIfRow = cells;
                            row.lastPlace = int(at);
                        }
                    }
                    rows[at] = std::move(cells);
                } else {
                    // Another outcome: only the cells that follow from the results are new. A kept
                    // row the last table has let go of is written where it stands, not copied;
                    // one its load aside may still read is copied first.
                    const bool letGo = row.lastPlace < rc.AsideRowsLetGo();
                    QStringList cells = std::move(row.whatIfRow);
                    if (!letGo)
                        cells = QStringList(cells.cbegin(), cells.cend());
                    entry.UpdateStandingsCells(cells, texts, compactFinalFour);
                    cells[0] = record.rank;
                    // The name cell is made again only when the score its link carries changed.
                    if (row.link.scored && !sameNumber(entry.score, row.linkScore)) {
                        cells[2] = row.link.Text(QStringView(cells[2]).left(row.scorePlace), entry.score);
                        row.linkScore = entry.score;
                    }
                    row.whatIfRow = cells;
                    row.lastPlace = int(at);
                    rows[at] = std::move(cells);
                }
            }
            if (progress)
                progress->updateNow();
        };
        const auto keep = [&](qsizetype at) {
            const EntryClass* entry = ranked[at].entry;
            if (entry == keyRow)
                return;
            const auto [kept, made] = memory.rows.try_emplace(entry);
            if (made)
                kept->second.link = BracketWebLink(memory.links, *entry, false);
            keptAt[size_t(at)] = &kept->second;
        };
        if (showPossibilities) {
            // Each entry is met once, its link and its row made together while it is at hand; the
            // entries a few places ahead are asked for early (in rank order they lie anywhere).
            constexpr qsizetype kObject = 12;
            constexpr qsizetype kData = 8;
            constexpr qsizetype kListTexts = 4;
            for (qsizetype at = 0; at < count; ++at) {
                if (at + kObject < count)
                    bringInEntry(*std::as_const(ranked)[at + kObject].entry);
                if (at + kData < count)
                    bringInEntryData(*std::as_const(ranked)[at + kData].entry);
                if (at + kListTexts < count)
                    bringInListTexts(*std::as_const(ranked)[at + kListTexts].entry);
                keep(at);
                makeRow(at);
                standings->Add(std::exchange(rows[at], QStringList()));
            }
        } else {
            for (qsizetype at = 0; at < count; ++at)
                keep(at);
            // The kept rows are rewritten in the order of the table they were last written for:
            // the order in which a load of that table aside lets go of them, so that the rows
            // are seldom copied for still being read there. Rows new to this table go first.
            int lastPlaces = 0;
            for (const KeptRow* row : keptAt) {
                if (row)
                    lastPlaces = std::max(lastPlaces, row->lastPlace + 1);
            }
            std::vector<qsizetype> starts(size_t(lastPlaces) + 2, 0);
            const auto bucket = [&](qsizetype at) {
                const KeptRow* row = keptAt[size_t(at)];
                return row && !row->whatIfRow.isEmpty() ? size_t(row->lastPlace) + 1 : 0;
            };
            for (qsizetype at = 0; at < count; ++at)
                ++starts[bucket(at) + 1];
            for (size_t b = 1; b < starts.size(); ++b)
                starts[b] += starts[b - 1];
            std::vector<qsizetype> order(static_cast<size_t>(count));
            for (qsizetype at = 0; at < count; ++at)
                order[size_t(starts[bucket(at)]++)] = at;
            // With many entries each row and entry is a trip to main memory: the ones a few
            // places ahead are asked for early, so that the trips overlap.
            const auto askFirst = [&](qsizetype at) {
                bringIn(&keptAt[size_t(at)]);
                bringIn(&std::as_const(ranked)[at]);
                bringIn(rows.constData() + at);
            };
            const auto askEarly = [&](qsizetype at) {
                bringIn(keptAt[size_t(at)]);
                const EntryClass* entry = std::as_const(ranked)[at].entry;
                bringIn(&entry->rank);
                bringIn(&entry->scores);
                bringIn(&entry->picksArray);
                bringIn(&entry->correctPicks);
            };
            const auto askNext = [&](qsizetype at) {
                if (const KeptRow* row = keptAt[size_t(at)]) {
                    const char* cells = reinterpret_cast<const char*>(row->whatIfRow.constData());
                    const qsizetype bytes =
                        std::min<qsizetype>(row->whatIfRow.size() * qsizetype(sizeof(QString)), 256);
                    for (qsizetype line = 0; line < bytes; line += 64)
                        bringIn(cells + line);
                }
                // The final-four cells read games 57 to 67.
                const EntryClass* entry = std::as_const(ranked)[at].entry;
                bringIn(entry->scores.constData());
                bringIn(entry->picksArray.constData() + std::min<qsizetype>(57, entry->picksArray.size()));
                bringIn(entry->correctPicks.constData() + std::min<qsizetype>(57, entry->correctPicks.size()));
            };
            constexpr size_t kFirst = 32;
            constexpr size_t kEarly = 16;
            constexpr size_t kNext = 8;
            for (size_t i = 0; i < order.size(); ++i) {
                if (i + kFirst < order.size())
                    askFirst(order[i + kFirst]);
                if (i + kEarly < order.size())
                    askEarly(order[i + kEarly]);
                if (i + kNext < order.size())
                    askNext(order[i + kNext]);
                makeRow(order[i]);
            }
        }
        QStringList linkWarnings;
        for (qsizetype at = 0; at < count; ++at) {
            if (warned[size_t(at)])
                linkWarnings.append(ranked[at].entry == keyRow ? keyCopy.name : ranked[at].entry->name);
        }
        if (!linkWarnings.isEmpty()) {
            MessageSeam::inform(kLinkWarning, w.dialogParent(),
                                linkWarnings.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                    kLinkWarningCause);
        }
    }
    if (standings)
        rc.AddDataSourceCells(standings->Finish(), reportIndex);
    else
        AddStandingsRows(std::move(rows), reportIndex);
}
