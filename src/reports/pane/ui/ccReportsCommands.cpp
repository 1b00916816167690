// The Reports page's commands: the menu items it binds and their enabling, adding, deleting,
// duplicating and resetting reports, the web-site builds, the templates' restore, and the
// buttons of the report area: comparing brackets and summing seeds.
#include "reports/pane/ui/ccReports.h"

#include "app/MenuItems.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/SortingListbox.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/engine/ReportManager.h"
#include "reports/engine/ReportTableView.h"
#include "reports/pane/CompareSelection.h"
#include "reports/pane/ExportFiles.h"
#include "reports/pane/SeedSums.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/wCompareSelect.h"
#include "reports/web/ReportBuild.h"

#include <QCheckBox>
#include <QHash>
#include <QToolButton>

namespace {

using Command = bool (ccReports::*)();

// The handler of each menu item the pane binds, by the item's name.
const QHash<QString, Command>& commands()
{
    // Built once on first use and kept for the program's life; an item name missing here gets no
    // handler, even when ReportsEnabling lists it as bound.
    static const QHash<QString, Command> handlers = {
        {QStringLiteral("FieldsCheckAll"), &ccReports::_FieldsCheckAll_Action},
        {QStringLiteral("FieldsToggleSelected"), &ccReports::_FieldsToggleSelected_Action},
        {QStringLiteral("FieldsUncheckAll"), &ccReports::_FieldsUncheckAll_Action},
        {QStringLiteral("FileSaveEntries"), &ccReports::_FileSaveEntries_Action},
        {QStringLiteral("ModifyReportStyles"), &ccReports::_ModifyReportStyles_Action},
        {QStringLiteral("ReportsAddReport"), &ccReports::_ReportsAddReport_Action},
        {QStringLiteral("ReportsAutoUpdate"), &ccReports::_ReportsAutoUpdate_Action},
        {QStringLiteral("ReportsDeleteReport"), &ccReports::_ReportsDeleteReport_Action},
        {QStringLiteral("ReportsDuplicateReport"), &ccReports::_ReportsDuplicateReport_Action},
        {QStringLiteral("ReportsEditField"), &ccReports::_ReportsEditField_Action},
        {QStringLiteral("ReportsEditReport"), &ccReports::_ReportsEditReport_Action},
        {QStringLiteral("ReportsEditTemplates"), &ccReports::_ReportsEditTemplates_Action},
        {QStringLiteral("ReportsResetReports"), &ccReports::_ReportsResetReports_Action},
        {QStringLiteral("ReportsRestoreDefaultTemplates"),
         &ccReports::_ReportsRestoreDefaultTemplates_Action},
        {QStringLiteral("WebReportsCreateAll"), &ccReports::_WebReportsCreateAll_Action},
        {QStringLiteral("WebReportsPreview"), &ccReports::_WebReportsPreview_Action},
        {QStringLiteral("WebReportsReBuildWebsite"), &ccReports::_WebReportsReBuildWebsite_Action},
        {QStringLiteral("WebReportsSaveAs"), &ccReports::_WebReportsSaveAs_Action},
    };
    return handlers;
}

// Moves the control up or down so that its top lines up with the other control's top. Its left
// edge, width and height stay the same, and both places are read and written through the layout.
void moveToTopOf(WindowLayout& layout, QWidget* control, const QWidget* other)
{
    QRect place = layout.geometry(control);
    place.moveTop(layout.geometry(other).top());
    layout.setGeometry(control, place);
}

} // namespace

// ---- Menu items and their enabling ------------------------------------------------------------

void ccReports::AddMenuHandlers(PoolWindowServices& window)
{
    // A name counts only when it is both listed as bound and found in commands(). For an unknown
    // name, value() gives a null member pointer, which the if skips; each lambda returns the
    // handler's own result.
    for (const QString& name : ReportsEnabling::BoundItems()) {
        if (const Command handler = commands().value(name))
            window.AddMenuHandler(name, [this, handler] { return (this->*handler)(); });
    }
}

// Collects everything the enabling rules read into one State. When the pane is unbound, the
// default State is returned untouched, and the report fields keep their defaults when nothing is
// selected.
ReportsEnabling::State ccReports::EnablingState() const
{
    ReportsEnabling::State state;
    if (!bound())
        return state;
    state.page = w->CurrentPage();
    const int r = SelectedReport();
    // value(r) is null for an index past the end of Reports, so a stale selection leaves report,
    // reportKind and reportIsLink at their defaults.
    if (const ReportClass* report = r >= 0 ? rc->Reports.value(r).get() : nullptr) {
        state.report = r;
        state.reportKind = report->subreport;
        state.reportIsLink = rc->ReportIsALink(r);
    }
    state.fieldSelected = lbFields()->ListIndex() >= 0;
    state.entries = int(pool().poolEntries().size());
    state.siteFolderResolves = ReportsEnabling::SiteFolderResolves(pool().fc());
    state.styleEditor = bool(NewStyleEditor);
    state.templateEditor = true;
    state.autoUpdate = AutoUpdateReady();
    state.preferences = w->CanShowPreferences();
    state.bracketPrinting = w->CanPrintBrackets();
    state.textPrinting = EditorPrinter() != nullptr;
    return state;
}

// Each item the rules produce is looked up by its name in the application's menu items and enabled
// or disabled from the same State.
void ccReports::EnableMenuItems()
{
    if (!bound())
        return;
    for (const ReportsEnabling::Item& item : ReportsEnabling::MenuItems(EnablingState()))
        MenuItems::Lookup(item.name)->setEnabled(item.enabled);
}

// Unlike EnableMenuItems there is no bound() check here; an unbound pane gets the buttons that the
// rules give for a default State.
void ccReports::EnableButtons()
{
    const ReportsEnabling::Buttons buttons = ReportsEnabling::ButtonStates(EnablingState());
    bDuplicate()->setEnabled(buttons.bDuplicate);
    bReportSaveAs()->setEnabled(buttons.bReportSaveAs);
    bReportPrint()->setEnabled(buttons.bReportPrint);
    bReportCreateWeb()->setEnabled(buttons.bReportCreateWeb);
    bPrintOptions()->setEnabled(buttons.bPrintOptions);
    bModifyStyles()->setEnabled(buttons.bModifyStyles);
    bAutoUpdate()->setEnabled(buttons.bAutoUpdate);
}

// ---- The list of reports ----------------------------------------------------------------------

void ccReports::SelectReport(int reportIndex)
{
    // value() is null for an index out of range, so a bad index leaves the list's selection as it
    // was.
    const std::shared_ptr<ReportClass> report = rc->Reports.value(reportIndex);
    // A copy of a report without a table is not listed until a rebuild gives it one.
    if (report && report->lbOrder >= 0)
        lbReportList()->setListIndex(report->lbOrder);
}

// The tables and definitions are rebuilt before selecting, so the new report, always the last, has
// a row. For example, with 12 reports after the add, index 11 is selected.
void ccReports::ReportAdded()
{
    CreateListboxes();
    DefinitionEdited();
    SelectReport(int(rc->Reports.size()) - 1);
}

// Removes tables from the end and hides them until there are no more tables than reports. For
// example, 15 tables and 12 reports drop the last three.
void ccReports::DropSurplusTables()
{
    while (lbReports.size() > rc->Reports.size())
        lbReports.takeLast()->setVisible(false);
}

bool ccReports::_ReportsAddReport_Action()
{
    if (bound()) {
        Guarded("ReportsAddReport", [this] {
            rc->AddCustomReport(QString());
            ReportAdded();
        });
    }
    return false;
}

bool ccReports::_ReportsDeleteReport_Action()
{
    // The confirmation comes last, so the user is asked only about a report that may be removed.
    if (!bound() || !ReportManager::ReportCanBeRemoved(ReportIndex) ||
        !pool().ConfirmDelete(QStringLiteral("Report(s)")))
        return false;
    Guarded("ReportsDeleteReport", [this] {
        // The index is copied before DeleteReport and LoadReportList run, and the lambda uses this
        // copy throughout.
        const int doomed = ReportIndex;
        const bool text = rc->ReportIsType(ReportManager::kCustomText, doomed);
        rc->DeleteReport(doomed);
        // The report's table goes with it; the editor serves the next custom text report.
        if (doomed < lbReports.size()) {
            ::ReportsClone* table = lbReports.takeAt(doomed);
            if (!text)
                table->setVisible(false);
        }
        // Cleared so that no index still points at the removed report or at the one that moved
        // into its place.
        current_report = -1;
        rc->LoadReportList();
        DefinitionEdited();
    });
    // Runs after the list has been reloaded, so the buttons reflect the new selection.
    EnableButtons();
    return true;
}

void ccReports::DuplicateReport()
{
    const int r = SelectedReport();
    const std::shared_ptr<ReportClass> report = bound() && r >= 0 ? rc->Reports.value(r) : nullptr;
    if (!report)
        return;
    // A custom text copy starts from the text saved under the original's key. Of the other reports
    // only indexes 0 and 1 are duplicated; any other report returns from the lambda before
    // ReportAdded, so nothing changes.
    Guarded("DuplicateReport", [&] {
        if (report->subreport == ReportManager::kCustomText)
            rc->AddCustomReport(pool().fc().GetString(ReportManager::CustomReportKey(r)));
        else if (r == 0 || r == 1)
            rc->DuplicateReport(*report);
        else
            return;
        ReportAdded();
    });
}

bool ccReports::_ReportsDuplicateReport_Action()
{
    DuplicateReport();
    return false;
}

bool ccReports::_ReportsResetReports_Action()
{
    if (!bound())
        return true;
    MessageDialog question;
    question.parent = dialogParent();
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("Are you sure you want to reset the built-in reports to the Harborvale defaults?");
    question.explanation = QStringLiteral(
        "This will alter any changes made to report and field names, selections, order and column widths.");
    question.actionCaption = QStringLiteral("Reset");
    question.cancelCaption = QStringLiteral("Cancel");
    // Any answer but the Reset button leaves the reports as they were.
    if (MessageSeam::present(question) != MessageDialog::Button::Action)
        return true;
    // The selection is cleared before the defaults are loaded, so that no selected row points at a
    // report being replaced.
    lbReportList()->setListIndex(-1);
    Guarded("ReportsResetReports", [this] {
        pool().GetDefaultPreferences();
        // Called after the defaults are loaded, so tables beyond the new report count are dropped.
        DropSurplusTables();
        DefinitionEdited();
        // Data sources are made again only when a build exists; with none, the reset still
        // applies.
        if (ReportBuild* reports = build())
            reports->CreateDataSources();
    });
    return true;
}

bool ccReports::_ReportsRestoreDefaultTemplates_Action()
{
    if (bound())
        ReportGlobals::RestoreDefaultTemplates(pool(), dialogParent());
    return true;
}

bool ccReports::_ReportsEditReport_Action()
{
    EditSelectedReport();
    return false;
}

bool ccReports::_ReportsEditField_Action()
{
    EditSelectedField();
    return false;
}

void ccReports::bDuplicate_Action()
{
    DuplicateReport();
}

// ---- The web site -----------------------------------------------------------------------------

bool ccReports::RevealCreatedFiles() const
{
    return ExportFiles::RevealsCreatedFiles(pool().fc());
}

// The command scope is held for the whole method. The user's page is restored only if it changed;
// for example, starting on another page, the window goes to the Reports page, builds, and then
// returns to that page.
void ccReports::BuildWebsite(const FolderItem& folder)
{
    // Showing the Reports page may ask the outcome question before the site is built.
    const PoolDocument::CommandScope command(pool());
    const int page = w->CurrentPage();
    if (page != ReportsEnabling::kReportsPage)
        w->GoToPanel(ReportsEnabling::kReportsPage);
    BuildWebsiteAndTell(folder);
    if (w->CurrentPage() != page)
        w->GoToPanel(page);
}

bool ccReports::_WebReportsCreateAll_Action()
{
    // An empty FolderItem is passed here, unlike the rebuild command, which passes the stored site
    // folder.
    if (bound())
        BuildWebsite(FolderItem());
    return false;
}

// The stored folder, or the default open and save folder when it has gone since the menu was
// enabled.
bool ccReports::_WebReportsReBuildWebsite_Action()
{
    if (bound())
        BuildWebsite(WebSiteBuilder::SiteFolder(pool().fc()));
    return false;
}

void ccReports::bReportCreateWeb_Action()
{
    // Unlike the menu command, the button builds without a command scope and without any change of
    // page.
    if (bound())
        BuildWebsiteAndTell(FolderItem());
}

// The preview is shown as the "HTML Preview" box shows it, so that the menu's preview is seen.
bool ccReports::_WebReportsPreview_Action()
{
    // Nothing happens without a selected report; otherwise the box is checked and its action is
    // then called directly.
    if (bound() && SelectedReport() >= 0) {
        cbHtmlPreview()->setChecked(true);
        cbHtmlPreview_Action();
    }
    return false;
}

bool ccReports::_ModifyReportStyles_Action()
{
    ModifyStylesAction();
    return false;
}

// ---- Comparing brackets and summing seeds --------------------------------------------------------

void ccReports::bCompare_Open()
{
    // Lines the Compare button up with the top of the Duplicate button.
    moveToTopOf(*m_layout, bCompare(), bDuplicate());
}

void ccReports::bSumSeeds_Open()
{
    // Same alignment as Compare, and this button is also made visible.
    moveToTopOf(*m_layout, bSumSeeds(), bDuplicate());
    bSumSeeds()->setVisible(true);
}

void ccReports::bCompare_Action()
{
    if (!bound())
        return;
    // When the chooser gives no selection, nothing is stored and the preview is not refreshed.
    if (const auto chosen = wCompareSelect::Choose(pool().poolEntries(), dialogParent(), ShowCompareSheet)) {
        Guarded("bCompare_Action", [&] {
            ReportBuild* reports = build();
            if (!reports)
                return;
            CompareSelection::StoreAndRebuild(pool(), *rc, reports->data(), *chosen);
            // The selected report's table shows the new comparison, sorted by its first column.
            if (ReportTableView* shown = lbReports.value(ReportIndex)) {
                // The compare report's source table is looked up through its sourceIndex and
                // loaded into the currently selected table, replacing that table's rows.
                rc->table(rc->report(ReportData::kCompareReport).sourceIndex).LoadListbox(*shown);
                UpdateSortColumn(0, *shown);
            }
        });
        // Runs after the guarded block, so an open preview picks up the rebuilt comparison.
        RefreshPreview();
    }
}

void ccReports::bSumSeeds_Action()
{
    if (!bound())
        return;
    // When no table exists at the summary report's index, nothing is filled.
    if (ReportTableView* summary = lbReports.value(SeedSums::kSummaryReport))
        SeedSums::Fill(*summary, pool().poolEntries(), pool().poolTeams());
}
