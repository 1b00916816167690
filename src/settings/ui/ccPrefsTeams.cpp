// ccPrefs: the Teams page: the teams of the selected region and their Edit Team sheet, the region
// names with their Rename Region sheet and matchups, and the First Four switch and opponents.
// Nothing here reaches the pool before the window is confirmed.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/numberTextField.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "settings/FirstFourList.h"
#include "settings/TeamsPage.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/wEditTeam.h"
#include "settings/ui/wPrefsWin.h"
#include "settings/ui/wRegion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

enum : int { kRecordColumn = 2, kCentred = 2 };

} // namespace

// Sets up both lists and connects every control of the page to its handler; the region list has
// one column and the team list four: "Seed" (0), "Team" (1), "Rec" (2) and "Abbr" (3).
void ccPrefs::SetUpTeams()
{
    lbRegion()->setColumnCount(1);
    lbRegion()->setHasHeading(true);
    lbRegion()->setHeading(0, QStringLiteral("Regions"));
    lbEditTeams()->setColumnCount(4);
    lbEditTeams()->setHasHeading(true);
    const QStringList headings = {"Seed", "Team", "Rec", "Abbr"};
    for (int column = 0; column < headings.size(); ++column)
        lbEditTeams()->setHeading(column, headings[column]);
    lbEditTeams()->setColumnWidths(QStringLiteral("40,4*,2*,3*"));

    connect(lbRegion(), &Listbox::Change, this, &ccPrefs::lbRegion_Change);
    connect(lbRegion(), &Listbox::DoubleClick, this, &ccPrefs::lbRegion_DoubleClick);
    connect(lbEditTeams(), &Listbox::Change, this, &ccPrefs::lbEditTeams_Change);
    connect(lbEditTeams(), &Listbox::DoubleClick, this, &ccPrefs::lbEditTeams_DoubleClick);
    connect(cbFirstFour(), &QCheckBox::toggled, this, &ccPrefs::cbFirstFour_Action);
    connect(pmOpponentsForFF(), &QComboBox::currentIndexChanged, this, &ccPrefs::pmOpponentsForFF_Change);
    connect(box(QStringLiteral("cbDisplayFirstFour")), &QCheckBox::toggled, this,
            &ccPrefs::cbDisplayFirstFour_Action);
}

void ccPrefs::InitializeFirstFour()
{
    // While startup is set, cbFirstFour_Action fills the row and the working list from the pool,
    // but does not select the First Four row, notify the scoring panel or ask about removal.
    startup = true;
    // A pool without the First Four keeps the box off, which raises no change.
    SetWorkingFirstFour(FirstFourList::kNone);
    // Checking the box runs cbFirstFour_Action, which adds the First Four row to the region list
    // and builds the working list from the pool's FirstFourIndexes setting.
    cbFirstFour()->setChecked(HarborvaleGlobals::UsingFirstFour(pool().fc()));
    LoadBox(QStringLiteral("cbDisplayFirstFour"));
    // The display box can be used only while the First Four is on; cbFirstFour_Action keeps the
    // same rule after each toggle.
    box(QStringLiteral("cbDisplayFirstFour"))->setEnabled(cbFirstFour()->isChecked());
    startup = false;
}

void ccPrefs::lbEditTeams_Open()
{
    // Column 2 is the "Rec" column set up in SetUpTeams.
    lbEditTeams()->setColumnAlignment(kRecordColumn, kCentred);
}

// ---- Teams ------------------------------------------------------------------------------------

void ccPrefs::AddTeamsToListBox(int region)
{
    // The list is rebuilt from workingTeams, not from the pool, so unconfirmed edits show; an id
    // with no entry in workingTeams gets no row, so the list can be shorter than TeamIDs.
    lbEditTeams()->DeleteAllRows();
    for (int id : TeamsPage::TeamIDs(region)) {
        if (const std::shared_ptr<TeamClass> team = workingTeams.value(id))
            lbEditTeams()->AddRow(TeamsPage::RowCells(*team));
    }
    // The opponent controls follow the empty selection.
    lbEditTeams_Change();
}

void ccPrefs::lbEditTeams_Change()
{
    // The opponent popup is offered only for a team on the First Four row or past it, while the
    // First Four is on and a team row is selected; a ListIndex of -1 on either list disables it.
    const bool firstFourTeam = lbRegion()->ListIndex() >= TeamsPage::kFirstFourRow &&
                               cbFirstFour()->isChecked() && lbEditTeams()->ListIndex() >= 0;
    pmOpponentsForFF()->setEnabled(firstFourTeam);
    m_stOpponentFF->setEnabled(firstFourTeam);
    if (firstFourTeam)
        AddTeamsToPopup();
}

void ccPrefs::lbEditTeams_DoubleClick()
{
    EditTeams();
}

void ccPrefs::EditTeams()
{
    const int region = lbRegion()->ListIndex();
    const int row = lbEditTeams()->ListIndex();
    // An id of 0 or less, or one with no working team, means nothing is selected to edit, and the
    // method returns without showing the sheet.
    const int id = TeamsPage::TeamID(region, row);
    const std::shared_ptr<TeamClass> team = id > 0 ? workingTeams.value(id) : nullptr;
    if (!team)
        return;

    wEditTeam sheet(cw);
    sheet.efSeed()->setText(Globals::Str(team->seed));
    sheet.efTeam()->setText(team->name);
    sheet.efAbbr()->setText(team->abbr);
    // The record is split into its wins and losses fields and joined again on save.
    const TeamsPage::Record record = TeamsPage::SplitRecord(team->record);
    sheet.efRecordW()->setText(record.wins);
    sheet.efRecordL()->setText(record.losses);
    sheet.ShowModalWithin(cw);
    if (sheet.saved) {
        // team points at the entry held in workingTeams, so these assignments change the working
        // copy in place.
        team->seed = TeamsPage::SeedOf(sheet.efSeed()->text());
        team->name = sheet.efTeam()->text();
        team->abbr = sheet.efAbbr()->text();
        team->record = TeamsPage::JoinRecord(sheet.efRecordW()->text(), sheet.efRecordL()->text());
        // The list shows the edit, on the same row.
        lbRegion_Change();
        lbEditTeams()->setListIndex(row);
        // Every handler on this page that changes working data sets this flag.
        teamsDidChange = true;
    }
    sheet.close();
}

// ---- Regions ----------------------------------------------------------------------------------

void ccPrefs::lbRegion_Change()
{
    AddTeamsToListBox(lbRegion()->ListIndex());
}

void ccPrefs::lbRegion_DoubleClick()
{
    RenameRegion();
}

void ccPrefs::RenameRegion()
{
    // The "First Four" row names no region.
    const int region = lbRegion()->ListIndex();
    // Only rows 0 to kRegions - 1 can be renamed; -1 (no selection) also returns here.
    if (region < 0 || region >= TeamsPage::kRegions)
        return;
    wRegion sheet(cw);
    sheet.efRegion()->setText(lbRegion()->Cell(region, 0));
    sheet.ShowModalWithin(cw);
    if (sheet.saved) {
        const QString name = sheet.efRegion()->text();
        // The name goes both to the list cell and to the stRegion label; AddTeamsToPopup reads
        // region names from the labels, so the opponent popup uses the new name the next time it
        // is filled.
        lbRegion()->setCell(region, 0, name);
        stRegion(region)->setText(name);
        teamsDidChange = true;
    }
    sheet.close();
}

// ---- The First Four ---------------------------------------------------------------------------

QString ccPrefs::WorkingFirstFour() const
{
    // The working First Four list is kept as the text of the stFirstFour label; this getter and
    // SetWorkingFirstFour are its only readers and writers on this page.
    return stFirstFour()->text();
}

void ccPrefs::SetWorkingFirstFour(const QString& list)
{
    stFirstFour()->setText(list);
}

void ccPrefs::cbFirstFour_Action()
{
    if (cbFirstFour()->isChecked()) {
        // The caption row is added only when the list has no row at kFirstFourRow yet, so
        // switching on twice does not duplicate it.
        if (lbRegion()->ListCount() <= TeamsPage::kFirstFourRow)
            lbRegion()->AddRow({TeamsPage::kFirstFourCaption});
        // A shorter list gets its missing fields, each without an opponent.
        SetWorkingFirstFour(FirstFourList::Fields(pool().Setting(PoolKeys::FirstFourIndexes).toString())
                                .join(QLatin1Char(',')));
        if (!startup) {
            lbRegion()->setListIndex(TeamsPage::kFirstFourRow);
            // Turns the First Four row of points fields on in the scoring panel.
            ccScorePrefs()->FirstFourStateChange(true);
        }
    } else if (!startup) {
        // Cancel switches the box on again, which runs the switch-on steps first.
        if (AskToRemoveFirstFour()) {
            SetWorkingFirstFour(FirstFourList::kNone);
            // The row is removed only if it exists.
            if (lbRegion()->ListCount() > TeamsPage::kFirstFourRow) {
                // The row goes with its selection, which no other row takes (the view would
                // move its current row, and with it the selection, to the row above).
                if (lbRegion()->currentIndex().row() == TeamsPage::kFirstFourRow) {
                    lbRegion()->setListIndex(-1);
                    lbRegion()->selectionModel()->clearCurrentIndex();
                }
                lbRegion()->RemoveRow(TeamsPage::kFirstFourRow);
            }
        } else {
            cbFirstFour()->setChecked(true);
        }
        // The scoring panel gets the final state: off after removal, on again after Cancel.
        ccScorePrefs()->FirstFourStateChange(cbFirstFour()->isChecked());
    }
    box(QStringLiteral("cbDisplayFirstFour"))->setEnabled(cbFirstFour()->isChecked());
    teamsDidChange = true;
}

bool ccPrefs::AskToRemoveFirstFour()
{
    // With one entry or none, the First Four is removed without asking.
    if (pool().poolEntries().size() <= 1)
        return true;
    MessageDialog question;
    question.parent = cw;
    question.icon = MessageDialog::Icon::Caution;
    question.message = QStringLiteral("The First Four games will be removed from ALL entries");
    question.explanation =
        QStringLiteral("This change is permanent so be sure this is really what you want to do.");
    question.actionCaption = QStringLiteral("Proceed");
    question.cancelCaption = QStringLiteral("Cancel");
    // The change cannot be undone: Return must not make it.
    question.defaultButton = MessageDialog::Button::Cancel;
    // Only the Proceed button counts as consent; any other answer keeps the First Four.
    return MessageSeam::present(question) == MessageDialog::Button::Action;
}

void ccPrefs::AddTeamsToPopup()
{
    QComboBox* popup = pmOpponentsForFF();
    QStringList regions;
    for (int i = 0; i < TeamsPage::kRegions; ++i)
        regions.append(stRegion(i)->text());
    {
        // While the popup is cleared and refilled, its signals are blocked, so
        // pmOpponentsForFF_Change does not write a stale or partial choice.
        const QSignalBlocker quiet(popup);
        popup->clear();
        for (const FirstFourList::PopupRow& row : FirstFourList::OpponentRows(regions, workingTeams))
            popup->addItem(row.text, row.tag);
        // After this, the index is -1. Once the blocker ends, any row found below is a real
        // change, so the change signal fires even if it is the row shown before.
        popup->setCurrentIndex(-1);
    }
    // Selecting the row writes its opponent back, as a choice of the user would.
    const int pair = lbEditTeams()->ListIndex();
    // The selected team row is the field index in the working list. If RowOfOpponent gives a
    // negative row, pmOpponentsForFF_Change ignores it.
    popup->setCurrentIndex(FirstFourList::RowOfOpponent(FirstFourList::Opponent(WorkingFirstFour(), pair)));
}

void ccPrefs::pmOpponentsForFF_Change(int row)
{
    // A row of -1 comes from clearing the popup or from finding no opponent; it writes nothing.
    if (row < 0)
        return;
    SetFFOpponentPreference(row);
    teamsDidChange = true;
}

void ccPrefs::SetFFOpponentPreference(int row)
{
    // The item's data holds the opponent as stored in the working list, not the shown text.
    const QString opponent = pmOpponentsForFF()->itemData(row).toString();
    // The field at the selected team row is replaced; the other fields keep their values.
    SetWorkingFirstFour(FirstFourList::WithField(WorkingFirstFour(), lbEditTeams()->ListIndex(), opponent));
    teamsDidChange = true;
}

void ccPrefs::cbDisplayFirstFour_Action()
{
    // Only marks the page as changed; this handler reads no control.
    teamsDidChange = true;
}
