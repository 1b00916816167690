// wMainWin: the window's menu commands and their enabling, and the toolbar's commands.
#include "mainwindow/ui/wMainWin.h"

#include "app/MenuItems.h"
#include "app/ui/AppClass.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/PoolInterchange.h"
#include "mainwindow/ReportsPane.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/DataServer.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/UrlOpenerSeam.h"

#include <QStackedWidget>

namespace {

// The menu items that this window and its panes serve. While nothing binds one of them (its
// subsystem is not there) it is disabled, whatever its AutoEnable flag says.
// clang-format off
const char* const kWindowItems[] = {
    "FileClose", "FileSave", "FileSaveAs", "FileImportHVFile", "FileImportfromTextFile", "FileExportFile",
    "FileCreateWebEntryForm", "FileGetTournamentTeams", "FilePageSetup", "FilePrint", "EditPreferences",
    "ShowBrackets", "ShowReports", "ShowPoolManager", "ViewResetSplitterViews", "BracketsImport",
    "UpdateBracketInfoFromTextFile", "BracketsDownloadResults", "ToolsBaselines", "WindowMinimize",
    "WindowZoom", "HelpShowTips", "HelpHelpTags", "HelpDocumentation", "OnTheWebQuickStart",
    "HelpCheckForLatestRelease", "HelpSubmitFeatureRequest", "HelpSubmitBugReport", "HelpContactUs",
    // The bracket pane's.
    "BracketsNewEntry", "BracketsDeleteEntry", "EditDuplicateEntry", "BracketsRemoveDuplicates",
    "BracketsRemoveDuplicatesbyEmail", "BracketsFindBracket", "EditClearAll", "PickFavoritesAll",
    "PickFavoritesRndOf32", "PickFavoritesSweet16", "PickFavoritesGreat8", "PickFavoritesFinalFour",
    "BracketsGenerateViriRivs", "BracketsCreateFromMostPicked", "BracketsMakeFirstFourCorrect",
    "BracketsEnterResults", "BracketsMarkAsPaid", "BracketsMarkasBogus", "BracketsLockBrackets",
    "BracketsShowIncorrects", "FileExportSelectedBrackets",
    // The reports pane's.
    "WebReportsCreateAll", "WebReportsReBuildWebsite", "WebReportsSaveAs", "WebReportsPreview",
    "ReportsAutoUpdate", "ReportsEditReport", "ReportsEditField", "FieldsCheckAll", "FieldsUncheckAll",
    "FieldsToggleSelected", "ReportsResetReports", "ReportsAddReport", "ReportsDeleteReport",
    "ReportsDuplicateReport", "ModifyReportStyles", "ReportsRestoreDefaultTemplates", "ReportsEditTemplates",
    "FileSaveEntries",
    // The FTP pane's.
    "FTPShowFTP", "FTPUploadReports", "FTPRefresh", "FTPUploadFile", "FTPUploadFolder", "FTPDownload",
    "FTPRenameItem", "FTPDelete", "FTPCreateNewFolder",
};
// clang-format on

// The items enabled only while the pool has participants.
const char* const kParticipantItems[] = {"ShowReports", "ToolsBaselines", "BracketsRemoveDuplicates",
                                         "BracketsRemoveDuplicatesbyEmail"};

// Looks up the menu item by name in MenuItems. Every caller here uses the result directly, so each
// name passed must name an existing item.
MenuItem* item(const char* name)
{
    return MenuItems::Lookup(QLatin1String(name));
}

// The commands of the pool data interchange, each enabled while the interchange offers it.
template <PoolInterchange::Operation operation> bool offered(const wMainWin& window)
{
    // This template is instantiated once per Operation, so the bindings and toolbar rows can hold
    // a plain function pointer that still carries the operation to check through Offers.
    return window.Offers(operation);
}
using Op = PoolInterchange::Operation;

bool withPrinting(const wMainWin& window)
{
    // Bracket printing needs both the print-option chooser and the bracket printer.
    // MenuAction_FilePrint returns early on the bracket page when either is missing.
    return window.parts().ChoosePrintOption && window.parts().PrintBracket;
}

bool withPreferences(const wMainWin& window)
{
    return window.CanShowPreferences();
}

bool withReportsPane(const wMainWin& window)
{
    return window.reportsPane() != nullptr;
}

// File > Print and the toolbar's Print: the bracket pane's brackets need the printing, the
// reports pane prints its reports itself.
bool withPrintCommand(const wMainWin& window)
{
    // Decides whether the Print command is bound or made available at all. printEnabled then
    // decides whether it is enabled for the page that shows.
    return withPrinting(window) || withReportsPane(window);
}

// Without the printing only the Reports page has something to print.
bool printEnabled(const wMainWin& window)
{
    // Example: with no bracket printing but a reports pane, Print is enabled on the reports page
    // and disabled on every other. With bracket printing it is enabled everywhere, though
    // MenuAction_FilePrint acts only on the bracket and reports pages.
    return withPrinting(window) ||
           (withReportsPane(window) && window.CurrentPage() == wMainWin::kReportsPage);
}

bool withEmailManagerPane(const wMainWin& window)
{
    return window.emailManagerPane() != nullptr;
}

bool withWebEntryFormPane(const wMainWin& window)
{
    return window.webEntryFormPane() != nullptr;
}

bool withFtpPane(const wMainWin& window)
{
    return window.ftpPane() != nullptr;
}

} // namespace

// Binds each command whose part is present. A skipped binding leaves the item without a handler,
// and EnableMenuItems then disables it because HasMenuHandler is false. Availability is judged
// once, at binding time.
void wMainWin::AddMenuHandlers()
{
    using Available = bool (*)(const wMainWin&);
    struct Binding
    {
        const char* name;
        // A member of this window that takes no arguments and answers bool. It is called on the
        // window that adds the bindings.
        bool (wMainWin::*handler)();
        Available available; // nullptr: always
    };
    // Because the table is static, it is built once and shared by every window. It stores only
    // member pointers and availability tests, so it holds no window state.
    static const Binding kBindings[] = {
        {"FileClose", &wMainWin::FileClose_Action, nullptr},
        {"FileSave", &wMainWin::FileSave_Action, nullptr},
        {"FileSaveAs", &wMainWin::FileSaveAs_Action, nullptr},
        {"FileImportHVFile", &wMainWin::FileImportHVFile_Action, offered<Op::ImportPoolFile>},
        {"FileImportfromTextFile", &wMainWin::FileImportfromTextFile_Action, offered<Op::ImportText>},
        {"FileExportFile", &wMainWin::FileExportFile_Action, offered<Op::ExportText>},
        {"FileCreateWebEntryForm", &wMainWin::FileCreateWebEntryForm_Action, withWebEntryFormPane},
        {"FileGetTournamentTeams", &wMainWin::FileGetTournamentTeams_Action, offered<Op::TournamentTeams>},
        {"FilePageSetup", &wMainWin::FilePageSetup_Action,
         [](const wMainWin& window) { return bool(window.parts().CallPageSetup); }},
        {"FilePrint", &wMainWin::FilePrint_Action, withPrintCommand},
        {"EditPreferences", &wMainWin::EditPreferences_Action, withPreferences},
        {"ShowBrackets", &wMainWin::ShowBrackets_Action, nullptr},
        {"ShowReports", &wMainWin::ShowReports_Action, withReportsPane},
        {"ShowPoolManager", &wMainWin::ShowPoolManager_Action, withEmailManagerPane},
        {"ViewResetSplitterViews", &wMainWin::ViewResetSplitterViews_Action, nullptr},
        {"BracketsImport", &wMainWin::BracketsImport_Action, offered<Op::ImportWebEntries>},
        {"UpdateBracketInfoFromTextFile", &wMainWin::UpdateBracketInfoFromTextFile_Action,
         offered<Op::UpdateFromText>},
        {"BracketsDownloadResults", &wMainWin::BracketsDownloadResults_Action, offered<Op::DownloadResults>},
        {"ToolsBaselines", &wMainWin::ToolsBaselines_Action, nullptr},
        {"HelpShowTips", &wMainWin::HelpShowTips_Action,
         [](const wMainWin& window) { return bool(window.parts().ShowTips); }},
        {"HelpHelpTags", &wMainWin::HelpHelpTags_Action, nullptr},
        {"HelpDocumentation", &wMainWin::HelpDocumentation_Action,
         [](const wMainWin& window) { return bool(window.parts().OpenDocumentation); }},
    };
    // Minimize and Zoom are bound by the base window.
    for (const Binding& binding : kBindings) {
        // A null availability test means the command is always bound. Otherwise it is bound only
        // when the test passes for this window now.
        if (binding.available && !binding.available(*this))
            continue;
        // The lambda captures this and the member pointer by value. Running the handler therefore
        // calls that member on this window and passes its bool answer back.
        AddMenuHandler(QLatin1String(binding.name),
                       [this, handler = binding.handler] { return (this->*handler)(); });
    }

    // Help > On The Web: pages opened in the user's browser.
    struct WebPage
    {
        const char* name;
        QString (*site)();
        const char* path;
    };
    // A capture-less lambda converts to the plain function pointer that the site field needs. This
    // lets the product site and DataServer::Address share one field type.
    const auto productSite = [] { return HarborvaleGlobals::kProductSite; };
    // The table is static, and the handlers below capture its entries by reference. A local array
    // would be gone by the time a handler runs.
    static const WebPage kWebPages[] = {
        {"OnTheWebQuickStart", productSite, "/documentation/quickstart.htm"},
        {"HelpCheckForLatestRelease", DataServer::Address, "/"},
        {"HelpSubmitFeatureRequest", productSite, "/mail/feature_request.php"},
        {"HelpSubmitBugReport", productSite, "/mail/bugreport.php"},
        {"HelpContactUs", productSite, "/mail/contactus.php"},
    };
    for (const WebPage& page : kWebPages) {
        AddMenuHandler(QLatin1String(page.name), [&page] {
            // The address is built each time the item is chosen, from the site function's answer
            // followed by the path. For example, HelpCheckForLatestRelease opens
            // DataServer::Address followed by "/".
            UrlOpenerSeam::open(page.site() + QLatin1String(page.path));
            return false;
        });
    }
}

// The order counts. First every unbound window item is disabled, then Save, Print and the
// participant items are set outright, and the panes run last with their own items.
void wMainWin::EnableMenuItems()
{
    for (const char* name : kWindowItems) {
        // Items that have a handler keep whatever state they have; this loop only turns unbound
        // ones off.
        if (!HasMenuHandler(QLatin1String(name)))
            item(name)->setEnabled(false);
    }
    // Save is enabled only while the pool has unsaved changes and no job is running. FileSave is
    // always bound, so this line alone decides its state.
    item("FileSave")->setEnabled(!m_pool.Saved() && !m_pool.JobRunning());
    // Print depends on the page that shows, through printEnabled, as well as on being bound.
    item("FilePrint")->setEnabled(HasMenuHandler(QStringLiteral("FilePrint")) && printEnabled(*this));
    for (const char* name : kParticipantItems)
        item(name)->setEnabled(HasParticipants() && HasMenuHandler(QLatin1String(name)));
    for (PoolPane* pane : m_panes)
        pane->EnableMenuItems();
}

// ---- Commands ---------------------------------------------------------------------------------

bool wMainWin::FileClose_Action()
{
    // close() goes through this window's closeEvent override, where closing is handled. The
    // handler answers false either way.
    close();
    return false;
}

bool wMainWin::FileSave_Action()
{
    m_pool.MenuAction_SaveFile();
    return false;
}

bool wMainWin::FileSaveAs_Action()
{
    m_pool.SaveFileAs();
    return false;
}

bool wMainWin::FileImportHVFile_Action()
{
    // This handler is bound only when Offers(ImportPoolFile) held, which is what allows the
    // interchange to be used here without a check. The other interchange handlers below rely on
    // their own offered test in the same way.
    m_parts.Interchange->FileImport2004orNewerFile(*this);
    return false;
}

bool wMainWin::FileImportfromTextFile_Action()
{
    m_parts.Interchange->FileImportfromTextFile(*this);
    return false;
}

bool wMainWin::FileExportFile_Action()
{
    m_parts.Interchange->ExportFileToText(*this);
    return false;
}

bool wMainWin::FileCreateWebEntryForm_Action()
{
    MenuAction_CreateWebForm();
    return false;
}

bool wMainWin::FileGetTournamentTeams_Action()
{
    m_parts.Interchange->GetTournamentTeams(*this);
    return false;
}

bool wMainWin::FilePageSetup_Action()
{
    // This handler is bound only when CallPageSetup is set, so the call has a target.
    m_parts.CallPageSetup();
    return false;
}

bool wMainWin::FilePrint_Action()
{
    MenuAction_FilePrint();
    return false;
}

bool wMainWin::EditPreferences_Action()
{
    MenuAction_EditPrefs();
    // It answers true, unlike most handlers here. The value goes back to whatever runs the menu
    // handler.
    return true;
}

bool wMainWin::ShowBrackets_Action()
{
    GotoBracket();
    return false;
}

bool wMainWin::ShowReports_Action()
{
    // A failure while the reports page comes up is ignored: the page shows what it can.
    try {
        // The page is set on the stack directly rather than through GoToPanel, so the bracket pane
        // is not hidden first. Any exception raised while the page changes is swallowed.
        ppWindow()->setCurrentIndex(kReportsPage);
    } catch (...) {
    }
    return false;
}

bool wMainWin::ShowPoolManager_Action()
{
    // Like ShowReports, this switches the stack directly without going through GoToPanel.
    ppWindow()->setCurrentIndex(kPoolManagerPage);
    return false;
}

bool wMainWin::BracketsImport_Action()
{
    ppWindow()->setCurrentIndex(kImportPage);
    return false;
}

bool wMainWin::UpdateBracketInfoFromTextFile_Action()
{
    m_parts.Interchange->UpdateBracketInfoFromTextFile(*this);
    return false;
}

bool wMainWin::BracketsDownloadResults_Action()
{
    m_parts.Interchange->Download_Results_Action(*this, true);
    return false;
}

bool wMainWin::ToolsBaselines_Action()
{
    // This repeats the participant test from EnableMenuItems: with one pool entry or none, nothing
    // opens.
    if (!HasParticipants())
        return false;
    m_pool.OpenBaselinesWindow();
    return false;
}

bool wMainWin::HelpShowTips_Action()
{
    // This handler is bound only when ShowTips is set.
    m_parts.ShowTips(*this);
    // The tips window keeps its tip, its start-up choice and its bounds in the pool.
    m_pool.WindowStateChanged();
    return false;
}

bool wMainWin::HelpHelpTags_Action()
{
    // The new state is the opposite of the menu item's check mark, so the mark decides which way
    // the toggle goes. The pool is then told that its window state changed.
    ToggleHelpTags(!item("HelpHelpTags")->Checked());
    m_pool.WindowStateChanged();
    return false;
}

bool wMainWin::HelpDocumentation_Action()
{
    m_parts.OpenDocumentation();
    return true;
}

void wMainWin::MenuAction_FilePrint()
{
    // Dispatches on the stack's current index. Pages other than brackets and reports print
    // nothing.
    switch (ppWindow()->currentIndex()) {
    case kBracketPage: {
        if (!m_parts.ChoosePrintOption || !m_parts.PrintBracket)
            return;
        // Example: with a bracket selected (ListIndex not -1), the chooser is called with 2 and
        // true. With none selected, it is called with 1 and false.
        const bool entrySelected = m_bracketPane && m_bracketPane->eLb()->ListIndex() != -1;
        const int option = m_parts.ChoosePrintOption(*this, entrySelected ? 2 : 1, entrySelected);
        // Only answers from 1 to 3 reach the printer; any other answer prints nothing.
        if (option >= 1 && option <= 3)
            m_parts.PrintBracket(option, *this);
        break;
    }
    case kReportsPage:
        // The reports pane may not be installed, in which case the reports page prints nothing.
        if (m_reportsPane)
            m_reportsPane->PrintSelectedReport();
        break;
    default:
        break;
    }
}

void wMainWin::MenuAction_EditPrefs(const QString& page)
{
    // Without a preferences part this does nothing, and withPreferences also keeps the item and
    // the toolbar button unbound or ignored.
    if (m_parts.ShowPreferences)
        m_parts.ShowPreferences(*this, page);
}

EmailSettingsPane* wMainWin::NewEmailSettingsPane(QWidget* parent)
{
    // Answers nullptr when no email settings pane part was given.
    return m_parts.NewEmailSettingsPane ? m_parts.NewEmailSettingsPane(parent) : nullptr;
}

void wMainWin::ShowEmailAccountSettings(QWidget* parent)
{
    if (m_parts.ShowEmailAccountSettings)
        m_parts.ShowEmailAccountSettings(*this, parent);
}

void wMainWin::MenuAction_CreateWebForm()
{
    // Without a web entry form pane nothing happens, not even the year warning.
    if (!m_webEntryFormPane)
        return;
    // The team-file year setting is compared as a string with the literal. Any other value,
    // including an unset setting that converts to an empty string, enters this branch.
    if (m_pool.Setting(PoolKeys::PoolTeamsFileYear).toString() != QLatin1String("2016")) {
        if (Offers(PoolInterchange::Operation::YearWarning) &&
            !m_pool.Setting(PoolKeys::DontShowWebWizard).toBool())
            m_parts.Interchange->ShowYearWarning(*this);
        // Its "Don't Show Again" is the pool's, whether or not it showed.
        m_pool.WindowStateChanged();
    }
    // The pane is initialized each time the command runs, before its page is shown.
    m_webEntryFormPane->Initialize(*this);
    ppWindow()->setCurrentIndex(kWebFormPage);
}

// ---- The toolbar ------------------------------------------------------------------------------

namespace {

// Each row gives a toolbar item's object name, the command it runs, and the test that makes it
// available.
struct ToolbarCommand
{
    const char* item;
    void (*run)(wMainWin& window);
    bool (*available)(const wMainWin& window); // nullptr: always
};

void reports(wMainWin& window)
{
    // This uses the same threshold as HasParticipants: with one entry or none, the user is told
    // and the page does not change.
    if (window.pool().poolEntries().size() <= 1) {
        MessageSeam::inform(QStringLiteral("File must have at least one entry to view reports."), &window);
        return;
    }
    window.GoToPanel(wMainWin::kReportsPage);
    // The toolbar manages this spot's visibility: reports hides it and webForm shows it again.
    window.cclWebEntryForm()->setVisible(false);
}

void webForm(wMainWin& window)
{
    // The spot is shown before the command runs. tbWebForm runs only when withWebEntryFormPane
    // holds, so MenuAction_CreateWebForm then goes on to show the page.
    window.cclWebEntryForm()->setVisible(true);
    window.MenuAction_CreateWebForm();
}

// clang-format off
const ToolbarCommand kToolbarCommands[] = {
    {"tbOpen",     [](wMainWin&) { if (App()) App()->MenuAction_FileOpen(); },                  nullptr},
    {"tbNew",      [](wMainWin&) { if (App()) App()->MenuAction_FileNew(); },                   nullptr},
    {"tbSave",     [](wMainWin& w) { w.pool().MenuAction_SaveFile(); },                        nullptr},
    {"tbPrint",    [](wMainWin& w) { w.MenuAction_FilePrint(); },                              withPrintCommand},
    {"tbPrefs",    [](wMainWin& w) { w.MenuAction_EditPrefs(); },                              withPreferences},
    {"tbBrackets", [](wMainWin& w) { w.GotoBracket(); },                                        nullptr},
    {"tbReports",  reports,                                                                     withReportsPane},
    {"tbManager",  [](wMainWin& w) { w.GoToPanel(wMainWin::kPoolManagerPage); },               withEmailManagerPane},
    {"tbFTP",      [](wMainWin& w) { w.GoToPanel(wMainWin::kFtpPage); },                       withFtpPane},
    {"tbWebForm",  webForm,                                                                     withWebEntryFormPane},
    {"tbDatabase", [](wMainWin& w) { w.GoToPanel(wMainWin::kImportPage); },                    offered<Op::ImportWebEntries>},
    {"tbTeams",    [](wMainWin& w) { w.parts().Interchange->GetTournamentTeams(w); },        offered<Op::TournamentTeams>},
};
// clang-format on

} // namespace

// Matches the clicked action's object name against the table without regard to case, so "TBPrint"
// finds tbPrint. The first match decides; an unavailable command or an unknown name does nothing.
void wMainWin::MainToolbar1_Action(QAction* clicked)
{
    const QString name = clicked->objectName();
    for (const ToolbarCommand& command : kToolbarCommands) {
        if (name.compare(QLatin1String(command.item), Qt::CaseInsensitive) != 0)
            continue;
        if (!command.available || command.available(*this))
            command.run(*this);
        return;
    }
}

void wMainWin::EnableToolbarItems()
{
    // This only disables items, never re-enables them. Each listed name must resolve through
    // m_toolbar->Item.
    for (const ToolbarCommand& command : kToolbarCommands) {
        if (command.available && !command.available(*this))
            m_toolbar->Item(QLatin1String(command.item))->setEnabled(false);
    }
    // Print is set both ways according to the page that shows, after the loop has handled its
    // availability.
    m_toolbar->tbPrint->setEnabled(printEnabled(*this));
}
