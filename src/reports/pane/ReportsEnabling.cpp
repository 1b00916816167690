/*
 * Derives the Reports page's menu and button enabling from a State snapshot that the caller fills.
 * MenuItems and ButtonStates are pure functions of that snapshot; they share copiable for
 * duplication and PrintsNow for printing. SiteFolderResolves is the one helper that reads the
 * pool's settings, and it fills a State field. BoundItems is the fixed list the pane binds to its
 * handlers.
 */
#include "reports/pane/ReportsEnabling.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportData.h"

namespace {

// Free-text reports and the two standings are the reports that can be copied.
bool copiable(const ReportsEnabling::State& state)
{
    return state.reportKind == ReportManager::kCustomText || state.report == 0 || state.report == 1;
}

} // namespace

const QList<QString>& ReportsEnabling::BoundItems()
{
    // Built once on the first call and kept for the rest of the program; the order here is the
    // binding order.
    static const QList<QString> items = {
        QStringLiteral("FieldsCheckAll"),           QStringLiteral("FieldsToggleSelected"),
        QStringLiteral("FieldsUncheckAll"),         QStringLiteral("FileSaveEntries"),
        QStringLiteral("ModifyReportStyles"),       QStringLiteral("ReportsAddReport"),
        QStringLiteral("ReportsAutoUpdate"),        QStringLiteral("ReportsDeleteReport"),
        QStringLiteral("ReportsDuplicateReport"),   QStringLiteral("ReportsEditField"),
        QStringLiteral("ReportsEditReport"),        QStringLiteral("ReportsEditTemplates"),
        QStringLiteral("ReportsResetReports"),      QStringLiteral("ReportsRestoreDefaultTemplates"),
        QStringLiteral("WebReportsCreateAll"),      QStringLiteral("WebReportsPreview"),
        QStringLiteral("WebReportsReBuildWebsite"), QStringLiteral("WebReportsSaveAs"),
    };
    return items;
}

QList<ReportsEnabling::Item> ReportsEnabling::MenuItems(const State& state)
{
    const bool onPage = state.page == kReportsPage;
    // The entry count includes The Results, so more than one means the pool has a participant. A
    // pool with only The Results, shown on another page, leaves the web-site commands off.
    const bool hasParticipants = state.entries > 1;
    const bool reportShown = onPage && state.report >= 0;
    const bool fieldShown = onPage && state.fieldSelected;
    // A report whose name is a web address cannot be saved, previewed or have its fields checked.
    const bool webReport = reportShown && !state.reportIsLink;

    QList<Item> items = {
        {QStringLiteral("ModifyReportStyles"), state.styleEditor},
        {QStringLiteral("ReportsAutoUpdate"), state.autoUpdate},
        {QStringLiteral("ReportsResetReports"), true},
        {QStringLiteral("ReportsRestoreDefaultTemplates"), true},
        {QStringLiteral("ReportsEditTemplates"), state.templateEditor},
        {QStringLiteral("ReportsAddReport"), onPage},
        {QStringLiteral("WebReportsCreateAll"), onPage || hasParticipants},
        {QStringLiteral("WebReportsReBuildWebsite"), (onPage || hasParticipants) && state.siteFolderResolves},
        {QStringLiteral("ReportsEditReport"), reportShown},
        {QStringLiteral("WebReportsSaveAs"), webReport},
        {QStringLiteral("WebReportsPreview"), webReport},
        {QStringLiteral("FieldsCheckAll"), webReport},
        {QStringLiteral("FieldsUncheckAll"), webReport},
        {QStringLiteral("ReportsDuplicateReport"), reportShown && copiable(state)},
        {QStringLiteral("ReportsDeleteReport"),
         reportShown && state.report >= ReportManager::kFirstUserReport},
        {QStringLiteral("ReportsEditField"), fieldShown},
        {QStringLiteral("FieldsToggleSelected"), fieldShown},
    };
    // FilePrint is only ever switched off here. When the report prints, FilePrint is left out, so
    // the pool window's own rule for it stands.
    if (reportShown && !PrintsNow(state))
        items.append({QStringLiteral("FilePrint"), false});
    return items;
}

ReportsEnabling::Buttons ReportsEnabling::ButtonStates(const State& state)
{
    // Unlike the menu items, the buttons do not depend on the page shown.
    const bool webReport = state.report >= 0 && !state.reportIsLink;
    Buttons buttons;
    buttons.bDuplicate = webReport && copiable(state);
    buttons.bReportSaveAs = webReport;
    buttons.bReportPrint = webReport && PrintsNow(state);
    buttons.bPrintOptions = state.preferences;
    buttons.bModifyStyles = state.styleEditor;
    buttons.bAutoUpdate = state.autoUpdate;
    return buttons;
}

bool ReportsEnabling::PrintsNow(const State& state)
{
    if (state.report < 0)
        return false;
    // The results report is checked before the kind, so it follows the bracket printing whatever
    // its kind.
    if (state.report == ReportData::kResultsReport)
        return state.bracketPrinting;
    if (state.reportKind == ReportManager::kCustomText)
        return state.textPrinting;
    return true;
}

bool ReportsEnabling::SiteFolderResolves(const FileClass& poolStore)
{
    const FolderItem folder = poolStore.GetFolderItem(PoolKeys::SiteFolder);
    // An unset folder gives false; a relative one is resolved to an absolute path before it is
    // checked as a directory.
    return !folder.filePath().isEmpty() && FolderItem(folder.absoluteFilePath()).isDir();
}
