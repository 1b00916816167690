// ccPrefs: applying the pages to the pool and to the live objects that keep copies of settings,
// one step after another in a fixed order, and a full rescore.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/ReportsPane.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/BracketTopology.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "scoring/ScoringSystemClass.h"
#include "settings/AppearanceSettings.h"
#include "settings/Payouts.h"
#include "settings/PrefsKeys.h"
#include "settings/TeamsPage.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/ccScoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

constexpr int kPctColumn = 1;

} // namespace

bool ccPrefs::checked(const QString& box) const
{
    return control<QCheckBox>(box)->isChecked();
}

QString ccPrefs::text(const QString& field) const
{
    if (auto* combo = qobject_cast<QComboBox*>(control<QWidget>(field)))
        return combo->currentText();
    return control<QLineEdit>(field)->text();
}

bool ccPrefs::StoreBox(const QString& box)
{
    const bool value = checked(box);
    PrefsKeys::SetBoxValue(*fc, box, value);
    return value;
}

void ccPrefs::SavePreferences()
{
    using namespace PrefsKeys;
    PoolDocument& pool = wb->pool();
    ReportsPane* reports = ccl;
    // The pages store into the pool themselves; the panes follow what is announced.
    const auto announce = [&pool](const PoolKey& key) { emit pool.settingsChanged(key.name); };
    const auto storeBoxes = [this](const QStringList& boxes) {
        for (const QString& box : boxes)
            StoreBox(box);
    };

    const struct Step
    {
        const char* what;
        std::function<void()> apply;
    } steps[] = {
        {"the scoring options", [&] { ccScorePrefs()->ApplyScoringChanges(); }},
        {"the bracket's pictures and backdrop",
         [&] {
             if (AppearanceChanged)
                 ApplyAppearance();
         }},
        {"the marks of incorrect picks", [&] { StoreBox(QStringLiteral("cbGUIvisuals")); }},
        {"the help tags", [&] { wb->ToggleHelpTags(checked(QStringLiteral("cbHelpTags"))); }},
        {"checking brackets", [&] { StoreBox(QStringLiteral("cbVerifyBrackets")); }},
        {"the entry field names", [&] { ApplyFieldNames(); }},
        {"the entry information panel", [&] { announce(PoolKeys::EntryFieldName(2)); }},
        {"the payouts",
         [&] {
             if (PayoutsChanged)
                 ApplyPayouts();
         }},
        {"the pool title", [&] { fc->SetString(kPoolTitleKey, text(QStringLiteral("efPoolTitle"))); }},
        {"showing the pool title",
         [&] { pool.rc().PrefDisplayWebTitle = StoreBox(QStringLiteral("cbDisplayTitle")); }},
        {"the team records",
         [&] {
             const bool display = StoreBox(QStringLiteral("cbTeamRecords"));
             if (reports)
                 reports->SetDisplayTeamRecords(display);
         }},
        {"the standings",
         [&] {
             storeBoxes({"cbWebScores", "cbMovement", "cbShowResults", "cbIncludeUpsetsInTotal",
                         "cbIncludeUpsetsInScores", "cbTeamsEliminated"});
         }},
        {"the question before possible outcomes", [&] { StoreBox(QStringLiteral("cbPromptPossibles")); }},
        {"the score format",
         [&] { fc->SetString(kScoreFormatKey, text(QStringLiteral("cBoxScoreFormat"))); }},
        {"the rows per page",
         [&] { fc->SetInteger(kTableRowsKey, IntegerOf(text(QStringLiteral("efWebTableRows")))); }},
        {"the web report extension",
         [&] {
             const QString extension = text(QStringLiteral("cBoxWebReportExtension"));
             fc->SetString(kReportExtensionKey, extension);
             if (reports)
                 reports->SetHTML_EXT(extension);
         }},
        {"the bracket pages",
         [&] {
             storeBoxes({"cbBracketType", "cbIncludeEmalLink"});
             for (int i = 0; i < 5; ++i)
                 StoreBox(IncludeInfoBox(i));
         }},
        {"the report date",
         [&] { pool.rc().PrefDisplayReportDate = StoreBox(QStringLiteral("cbDisplayDate")); }},
        {"the report time",
         [&] { pool.rc().PrefDisplayReportTime = StoreBox(QStringLiteral("cbDisplayTime")); }},
        {"the Final Four format and bracket links",
         [&] {
             storeBoxes({"cbCompactView", "cbBracketLinks"});
         }},
        {"the bracket window's size",
         [&] {
             fc->SetString(kPopupDimensionsKey,
                           PopupDimensionsToStore(text(QStringLiteral("efBktWinPopupWidth")),
                                                  text(QStringLiteral("efBktWinPopupHeight"))));
         }},
        {"the web output",
         [&] {
             storeBoxes({"cbBracketHorizontal", "cbShowFiles", "cbCreateXMLFiles", "cbInclDontCountsinPct",
                         "cbIncludeBogusEntires"});
         }},
        {"don't count picks in pick percentages",
         [&] {
             if (pool.legacyScoring())
                 pool.legacyScoring()->prefUseDontCountsInPct =
                     checked(QStringLiteral("cbInclDontCountsinPct"));
         }},
        {"e-mail on printed brackets", [&] { StoreBox(QStringLiteral("cbPrintEmail")); }},
        {"the print margins",
         [&] {
             fc->SetDouble(kHeaderMarginKey, MarginOf(text(QStringLiteral("efReportsHeaderMargin"))));
             fc->SetDouble(kFooterMarginKey, MarginOf(text(QStringLiteral("efReportsFooterMargin"))));
         }},
        {"the printed titles",
         [&] {
             storeBoxes({"cbReportsDisplayTitle", "cbReportsShowDate", "cbDisplayPageNumbers"});
         }},
        {"the print header and footer",
         [&] {
             fc->SetString(kHeaderKey,
                           StyledTextToStore(StyledText::FromDocument(*efHeaderST()->document())));
             fc->SetString(kFooterKey,
                           StyledTextToStore(StyledText::FromDocument(*efFooterST()->document())));
         }},
        {"the teams, regions and First Four",
         [&] {
             if (teamsDidChange)
                 ApplyTeams();
         }},
        {"marking the pool unsaved", [&] { pool.Edited(PoolEdit::Setting); }},
        {"the scoring rules",
         [&] {
             if (pool.legacyScoring())
                 pool.legacyScoring()->SetPrefs(*fc);
         }},
        {"rescoring the entries", [&] { pool.CalculateAllScores(); }},
        {"showing the entry again", [&] { ShowEntryAgain(); }},
        {"the results upload button", [&] { announce(PoolKeys::UpdateTheResults); }},
        {"the pool window's page", [&] { wb->RefreshPage(); }},
    };

    for (const Step& step : steps) {
        try {
            step.apply();
        } catch (const std::exception& failure) {
            throw ApplyFailure(QString::fromLatin1(step.what), failure.what());
        } catch (...) {
            throw ApplyFailure(QString::fromLatin1(step.what), "an unknown failure");
        }
    }
}

void ccPrefs::ApplyAppearance()
{
    using namespace AppearanceSettings;
    // The slot pictures are the application's: every open pool's bracket takes them.
    HarborvaleGlobals::Prefs().SetInteger(kEmptySlotKey, Popup(0)->currentIndex());
    HarborvaleGlobals::Prefs().SetInteger(kTeamSlotKey, Popup(1)->currentIndex());
    ApplySlotPicturesEverywhere();
    fc->SetInteger(kBackgroundStateKey, puBackground_State()->currentIndex());
    wb->DrawBracketBackdrop();
    wb->update();
}

void ccPrefs::ApplyFieldNames()
{
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i) {
        const QString name = fldInfo(i)->text();
        fc->SetString(PrefsKeys::EntryFieldNameKey(i), name);
        if (i < 2)
            emit wb->pool().settingsChanged(PoolKeys::EntryFieldName(i).name);
        StoreBox(PrefsKeys::MultiLineBox(i));
    }
}

void ccPrefs::ApplyPayouts()
{
    QStringList cells;
    for (int row = 0; row < lbPayoutPct()->ListCount(); ++row)
        cells.append(lbPayoutPct()->CurrentText(row, kPctColumn));
    Payouts::Store(*fc, Payouts::Percentages(cells), efPayoutPlaces()->text(), wb->pool().poolEntries());
}

void ccPrefs::ApplyTeams()
{
    PoolDocument& pool = wb->pool();
    wb->GoToPanel(wMainWin::kBracketPage);
    for (int i = 0; i < 4; ++i)
        pool.legacyRegionName()[i] = stRegion(i)->text();
    fc->SetArrayString(PrefsKeys::kRegionNamesKey, pool.regionName());
    TeamsPage::CommitEdits(workingTeams, pool.poolTeams());
    fc->Set_HV_Array_Team(QStringLiteral("Pool Teams"), pool.poolTeams());
    // The picks are rewritten against the list the pool still holds.
    EliminateFirstFourFromPicks();
    fc->SetString(BracketTopology::kFirstFourKey, WorkingFirstFour());
    StoreBox(QStringLiteral("cbDisplayFirstFour"));
    emit pool.settingsChanged(PoolKeys::PoolTeams.name);
    // The bracket model is wired for the new First Four and teams, as when the pool loads, and
    // the eliminated teams are found on it again.
    pool.SetEliminatedForTeams();
}

void ccPrefs::ShowEntryAgain()
{
    BracketPane* bracket = wb->bracketPane();
    if (!bracket)
        return;
    // Through no entry, so that the remembered one shows with the new settings.
    bracket->eLb()->setListIndex(-1);
    bracket->eLb()->setListIndex(userSelectedEntry);
}
