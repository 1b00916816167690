#pragma once
// PoolWindowParts: what the subsystems above the pool window plug into every pool window: the
// pane of each page, and the windows and commands of other subsystems that the window's menus,
// toolbar and import page start. The composition root (src/main.cpp) fills it once and hands it
// to every pool window it opens; a test fills it with its own stand-ins. A part left empty leaves
// its page empty, and the menu items, toolbar items and buttons that need it disabled.

#include "pool/PoolDocument.h"
#include "pool/PoolReportBuild.h"
#include "pool/PoolReportManager.h"

#include <QString>

#include <functional>
#include <memory>

class BracketPane;
class EmailManagerPane;
class EmailSettingsPane;
class PoolInterchange;
class PoolPane;
class PoolWindowServices;
class QWidget;
class ReportsPane;

struct PoolWindowParts
{
    // ---- The report engine's report manager of each pool, and its build of the report tables
    // and the web site, which the pool owns. ----
    PoolReportManager::Factory NewReportManager;
    PoolReportBuild::Factory NewReportBuild;

    // ---- Panes: each factory makes its pane as a child of the given parent (the pane's spot). ----
    // Page 0, the bracket editor (ccBracketControl).
    std::function<BracketPane*(QWidget* parent)> NewBracketPane;
    // Page 1, the reports pane (ccReports).
    std::function<ReportsPane*(QWidget* parent)> NewReportsPane;
    // Page 2, the pool manager and e-mail pane (ccEmailManager).
    std::function<EmailManagerPane*(QWidget* parent)> NewEmailManagerPane;
    // Page 3, right half: the online-database pane (ccDatabase; its Initialize is SetInterfaces).
    std::function<PoolPane*(QWidget* parent)> NewDatabasePane;
    // Page 4, the web entry form pane (ccWebEntryForm).
    std::function<PoolPane*(QWidget* parent)> NewWebEntryFormPane;
    // Page 5, the FTP pane (ccFTP).
    std::function<PoolPane*(QWidget* parent)> NewFtpPane;

    // ---- Pool data interchange: imports, exports, downloads, the import page, the year warning. ----
    std::shared_ptr<PoolInterchange> Interchange;

    // ---- Printing. ----
    // The page-setup dialog (PrintModule.CallPageSetup).
    std::function<void()> CallPageSetup;
    // The print-choice dialog (dPrint) over the window, "Select a Print option...", with option
    // "preselected" chosen and "Selected Entries" offered only when selectedEntries; answers the
    // option chosen when "Print" was pressed (1 blank bracket, 2 selected entries, 3 all
    // brackets), 0 after "Cancel".
    std::function<int(PoolWindowServices& window, int preselected, bool selectedEntries)> ChoosePrintOption;
    // Prints brackets of that kind (PrintModule.PrintBracket).
    std::function<void(int kind, PoolWindowServices& window)> PrintBracket;
    // The page setup back to the platform's default, each time a window has read or started a pool.
    std::function<void()> ResetPageSetup;

    // ---- Pool settings. ----
    // The settings window (wPrefsWin) over the pool window, shown modally and closed; it opens on
    // the page of that toolbar item ("tbReports"), or on the page it showed last when none is given.
    std::function<void(PoolWindowServices& window, const QString& page)> ShowPreferences;
    // The connection settings dialog (dHTTP_Settings) over the window, shown modally and closed;
    // answers false when the user cancelled it (nothing was stored).
    std::function<bool(PoolWindowServices& window)> ShowConnectionSettings;
    // The SMTP settings panel (ccEmailSettings) of the settings window's Email page, made as a
    // child of the given parent.
    std::function<EmailSettingsPane*(QWidget* parent)> NewEmailSettingsPane;
    // The SMTP account dialog (dSMTP_Server) for the window's pool, shown modally over parent and
    // closed; it stores the settings in the pool itself when the user saves them.
    std::function<void(PoolWindowServices& window, QWidget* parent)> ShowEmailAccountSettings;

    // ---- The new pool. ----
    // The new-pool wizard (wWizard) over a new pool window, whose pool is new and empty: it sets
    // the settings the user makes in that pool and answers how it ended. Without one, a new pool
    // starts from the defaults and the first shipped team list.
    std::function<PoolDocument::WizardChoice(PoolWindowServices& window)> RunNewPoolWizard;

    // ---- Auxiliary windows. ----
    // The tips window (wTips) with the pool's settings and the shipped tips, shown modally and
    // closed; at start-up when the pool asks for it, and from Help > Show Tips.
    std::function<void(PoolWindowServices& window)> ShowTips;
    // A new documentation browser (wBrowser) on the documentation start page.
    std::function<void()> OpenDocumentation;
};
