// ccPrefs: applying the pages to the pool, one step after another in a fixed order, then the
// rescore the changed rules ask for. Each setting marks the pool as its key declares; the pool
// announces the whole change once, and the panes follow.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/AppearanceSettings.h"
#include "settings/FirstFourPicks.h"
#include "settings/Payouts.h"
#include "settings/PrefsKeys.h"
#include "settings/PrefsPages.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/ccScoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// Must equal the Payouts page's Pct column, which is 1.
constexpr int kSavePctColumn = 1;
// The pool window's page that shows the bracket.
constexpr int kBracketPage = 0;

} // namespace

// The box's object name is also its key. The stored value is returned to the caller.
bool ccPrefs::StoreBox(const QString& name)
{
    const bool value = box(name)->isChecked();
    PrefsKeys::SetBoxValue(pool(), name, value);
    return value;
}

// Returns the first problem found, setting page to where it lies. The order is the five number
// fields, then each payout row, then the extension. If the header margin and row 3 both fail, the
// margin problem wins and page is Printing. When nothing earlier fails, page is set to Reports and
// the extension check's text is returned as it is.
QString ccPrefs::TypedValuesProblem(int& page) const
{
    using namespace PrefsKeys;
    // field is a reference, so the table holds the PrefsKeys number fields themselves.
    const struct
    {
        const NumberField& field;
        const QLineEdit* edit;
        int page;
    } numbers[] = {
        {kTableRowsField, m_efWebTableRows, PrefsPages::kReports},
        {kPopupWidthField, m_efBktWinPopupWidth, PrefsPages::kReports},
        {kPopupHeightField, m_efBktWinPopupHeight, PrefsPages::kReports},
        {kHeaderMarginField, m_efReportsHeaderMargin, PrefsPages::kPrinting},
        {kFooterMarginField, m_efReportsFooterMargin, PrefsPages::kPrinting},
    };
    for (const auto& number : numbers) {
        if (QString problem = NumberProblem(number.field, number.edit->text()); !problem.isEmpty()) {
            page = number.page;
            return problem;
        }
    }
    // Rows are passed 1-based, so row 0 is place 1 in the message.
    for (int row = 0; row < lbPayoutPct()->ListCount(); ++row) {
        const QString cell = lbPayoutPct()->CurrentText(row, kSavePctColumn);
        if (QString problem = Payouts::PercentageProblem(row + 1, cell); !problem.isEmpty()) {
            page = PrefsPages::kPayouts;
            return problem;
        }
    }
    page = PrefsPages::kReports;
    return ExtensionProblem(m_cBoxWebReportExtension->currentText());
}

// Runs the steps in the listed order inside one edit batch. A failing step is rethrown as an
// ApplyFailure naming that step, and the steps after it do not run. Teams are applied before the
// rescoring step, which runs before showing the entry and the page again, so those see the new
// scores.
void ccPrefs::SavePreferences()
{
    using namespace PrefsKeys;
    PoolDocument& pool = this->pool();
    // One change of the pool: the panes hear of it once it is scored.
    PoolDocument::EditBatch batch(pool);
    // Stores each named box under its own name.
    const auto storeBoxes = [this](const QStringList& names) {
        for (const QString& name : names)
            StoreBox(name);
    };

    const struct Step
    {
        const char* what;
        std::function<void()> apply;
    } steps[] = {
        {"the scoring options", [&] { ccScorePrefs()->ApplyScoringChanges(); }},
        {"the bracket's pictures and backdrop",
         [&] {
             // Each of these steps runs only when its page has set its changed flag; the other
             // steps store their values every time.
             if (AppearanceChanged)
                 ApplyAppearance();
         }},
        {"the marks of incorrect picks", [&] { StoreBox(QStringLiteral("cbGUIvisuals")); }},
        {"the help tags", [&] { wb->ToggleHelpTags(box(QStringLiteral("cbHelpTags"))->isChecked()); }},
        {"checking brackets", [&] { StoreBox(QStringLiteral("cbVerifyBrackets")); }},
        {"the entry field names", [&] { ApplyFieldNames(); }},
        {"the payouts",
         [&] {
             if (PayoutsChanged)
                 ApplyPayouts();
         }},
        {"the pool title", [&] { pool.SetSetting(PoolKeys::PoolTitle, m_efPoolTitle->text()); }},
        {"showing the pool title", [&] { StoreBox(QStringLiteral("cbDisplayTitle")); }},
        {"the team records", [&] { StoreBox(QStringLiteral("cbTeamRecords")); }},
        {"the standings",
         [&] {
             storeBoxes({"cbWebScores", "cbMovement", "cbShowResults", "cbIncludeUpsetsInTotal",
                         "cbIncludeUpsetsInScores", "cbTeamsEliminated"});
         }},
        {"the question before possible outcomes", [&] { StoreBox(QStringLiteral("cbPromptPossibles")); }},
        {"the score format",
         [&] { pool.SetSetting(PoolKeys::ScoreFormat, m_cBoxScoreFormat->currentText()); }},
        {"the rows per page",
         [&] { pool.SetSetting(PoolKeys::TableRows, IntegerOf(m_efWebTableRows->text())); }},
        {"the web report extension",
         [&] { pool.SetSetting(PoolKeys::ReportExtension, m_cBoxWebReportExtension->currentText()); }},
        {"the bracket pages",
         [&] {
             storeBoxes({"cbBracketType", "cbIncludeEmalLink"});
             for (int i = 0; i < 5; ++i)
                 StoreBox(IncludeInfoBox(i));
         }},
        {"the report date", [&] { StoreBox(QStringLiteral("cbDisplayDate")); }},
        {"the report time", [&] { StoreBox(QStringLiteral("cbDisplayTime")); }},
        {"the Final Four format and bracket links",
         [&] {
             storeBoxes({"cbCompactView", "cbBracketLinks"});
         }},
        {"the bracket window's size",
         [&] {
             pool.SetSetting(PoolKeys::PopupDimensions,
                             PopupDimensionsToStore(m_efBktWinPopupWidth->text().trimmed(),
                                                    m_efBktWinPopupHeight->text().trimmed()));
         }},
        {"the web output",
         [&] {
             storeBoxes({"cbBracketHorizontal", "cbShowFiles", "cbCreateXMLFiles", "cbInclDontCountsinPct",
                         "cbIncludeBogusEntires"});
         }},
        {"e-mail on printed brackets", [&] { StoreBox(QStringLiteral("cbPrintEmail")); }},
        {"the print margins",
         [&] {
             pool.SetSetting(PoolKeys::PrintHeaderMargin, MarginOf(m_efReportsHeaderMargin->text()));
             pool.SetSetting(PoolKeys::PrintFooterMargin, MarginOf(m_efReportsFooterMargin->text()));
         }},
        {"the printed titles",
         [&] {
             storeBoxes({"cbReportsDisplayTitle", "cbReportsShowDate", "cbDisplayPageNumbers"});
         }},
        {"the print header and footer",
         [&] {
             StoreStyledText(PoolKeys::PrintHeader, *efHeaderST());
             StoreStyledText(PoolKeys::PrintFooter, *efFooterST());
         }},
        {"the teams, regions and First Four",
         [&] {
             if (teamsDidChange)
                 ApplyTeams();
         }},
        {"rescoring the entries",
         [&] {
             // Rescores only when the pool says so, after every earlier step that could have
             // changed scoring.
             if (pool.scoresNeedUpdating())
                 pool.CalculateAllScores();
         }},
        {"showing the entry again", [&] { ShowEntryAgain(); }},
        {"the pool window's page", [&] { wb->RefreshPage(); }},
    };

    // The second handler also wraps exceptions that do not derive from std::exception.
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

// The popups' indices are stored, not their texts, so the order of their items is what the stored
// number means.
void ccPrefs::ApplyAppearance()
{
    using namespace AppearanceSettings;
    // The slot pictures are the application's: every open pool's bracket takes them.
    HarborvaleGlobals::Prefs().SetInteger(kEmptySlotKey, Popup(0)->currentIndex());
    HarborvaleGlobals::Prefs().SetInteger(kTeamSlotKey, Popup(1)->currentIndex());
    ApplySlotPicturesEverywhere();
    pool().SetSetting(PoolKeys::BackgroundState, puBackground_State()->currentIndex());
    wb->DrawBracketBackdrop();
}

// Every field is stored, including the disabled Email name and the boxes hidden on rows 0 and 1.
void ccPrefs::ApplyFieldNames()
{
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i) {
        pool().SetSetting(PoolKeys::EntryFieldName(i), fldInfo(i)->text());
        StoreBox(PrefsKeys::MultiLineBox(i));
    }
}

// Each row's Pct cell is read as currently shown, converted by Percentages, and stored with the
// places text as typed.
void ccPrefs::ApplyPayouts()
{
    QStringList cells;
    for (int row = 0; row < lbPayoutPct()->ListCount(); ++row)
        cells.append(lbPayoutPct()->CurrentText(row, kSavePctColumn));
    Payouts::Store(pool(), Payouts::Percentages(cells), efPayoutPlaces()->text());
}

void ccPrefs::StoreStyledText(const PoolKey& key, const FontEditField& area)
{
    using namespace PrefsKeys;
    // The field's runs are put in stored form and compared with the stored form of the pool's own
    // text, or of an empty text when the pool holds none.
    const QString text = StyledTextToStore(StyledText::FromDocument(*area.document()));
    // The stored form leaves out the font the default text names, so the same runs are spelt
    // two ways: only other runs are a change. A pool that stores none gets its default written.
    if (text == StyledTextToStore(StyledTextOf(pool().fc(), key).value_or(StyledText())))
        pool().StoreDefault(key);
    else
        pool().SetSetting(key, text);
}

// Gathers the four region labels, the working teams and First Four, and the rewritten picks into
// one edit. The bracket page is asked for first.
void ccPrefs::ApplyTeams()
{
    wb->GoToPanel(kBracketPage);
    PoolDocument::TeamsEdit edit;
    for (int i = 0; i < 4; ++i)
        edit.regions.append(stRegion(i)->text());
    edit.teams = workingTeams;
    edit.firstFour = WorkingFirstFour();
    edit.firstFourOnTop = box(QStringLiteral("cbDisplayFirstFour"))->isChecked();
    // The picks are rewritten against the list the pool still holds.
    edit.picks = FirstFourPicks::EliminateFirstFourFromPicks(
        pool().poolEntries(), pool().Setting(PoolKeys::FirstFourIndexes).toString(), WorkingFirstFour(),
        cbFirstFour()->isChecked());
    pool().SetTeams(edit);
}

void ccPrefs::ShowEntryAgain()
{
    // Without a bracket pane there is no entry to show again.
    BracketPane* bracket = wb->bracketPane();
    if (!bracket)
        return;
    // Through no entry, so that the remembered one shows with the new settings.
    bracket->eLb()->setListIndex(-1);
    bracket->eLb()->setListIndex(userSelectedEntry);
}
