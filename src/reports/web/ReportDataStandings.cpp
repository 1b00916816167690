// ReportData: the standings tables, ranked on copies of the entries.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportDataPane.h"
#include "scoring/HarborvaleGlobalsRanking.h"

#include <stdexcept>

namespace {

const QString kIncludeKeyKey = QStringLiteral("Include Key on Reports");
const QString kShowEliminatedKey = QStringLiteral("Show Eliminated on Standings");
const QString kCompactFinalFourKey = QStringLiteral("Final Four Compact Format");
const QString kNumberFormatKey = QStringLiteral("Scoring Number Format");
const QString kNumberFormatDefault = QStringLiteral("0");

const QString kLinkWarning = QStringLiteral("The following brackets produced some warnings:");
const QString kLinkWarningCause =
    QStringLiteral("Most likely cause is the brackets are not filled out completely. "
                   "If you do not want to see this message, go to PREFERENCES, "
                   "Reports tab and uncheck the 'Use Javascript for Creating Brackets' check box.");

} // namespace

void ReportData::CreateDSstandings(int reportIndex, bool viriRivEntries, bool showPossibilities,
                                   ProgressWindow* progress)
{
    const FileClass& fc = *w.legacyFc();
    QList<std::shared_ptr<EntryClass>> tempEntries;
    const bool includeKey = fc.GetBoolean(kIncludeKeyKey, true);
    HarborvaleGlobals::CopyBracketTypes(w.poolEntries(), tempEntries, viriRivEntries, includeKey);
    // The results' copy comes last, and only after at least one entry of the kind.
    const EntryClass* keyRow = includeKey && !tempEntries.isEmpty() ? tempEntries.last().get() : nullptr;

    QStringList rows;
    const int last = int(tempEntries.size()) - 1;
    if (last >= 0) {
        HarborvaleGlobals::SortEntriesByScore(tempEntries, 0, last);
        try {
            HarborvaleGlobals::SetRankings2(tempEntries, w.tiebreaker(), w.Teams_Left(), *w.poolEntries().at(0),
                                            fc);
        } catch (const std::invalid_argument&) {
            // As after a failed sort, the table is still built, with the ranks given so far.
            MessageSeam::inform(QStringLiteral("ERROR: Set Rankings"), m_pane.window());
        }

        const bool markPicks = fc.GetBoolean(kShowEliminatedKey, true);
        const bool compactFinalFour = fc.GetBoolean(kCompactFinalFourKey, true);
        const QString numberFormat = fc.GetString(kNumberFormatKey, kNumberFormatDefault);
        const MovementImages movement = MovementPictures();
        QStringList linkWarnings;
        rows.reserve(tempEntries.size());
        for (const auto& copy : tempEntries) {
            const QString link = GetBracketWebLink(*copy, linkWarnings, copy.get() == keyRow);
            rows.append(copy->GetDataSourceStandings(w.poolTeams(), w.Teams_Left(), showPossibilities, markPicks,
                                                     QStringLiteral("#lnk#") + link, compactFinalFour,
                                                     numberFormat, movement));
            if (progress)
                progress->updateNow();
        }
        if (!linkWarnings.isEmpty()) {
            MessageSeam::inform(kLinkWarning, m_pane.window(),
                                linkWarnings.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                    kLinkWarningCause);
        }
    }
    rc.AddDataSource(rows, reportIndex);
}
