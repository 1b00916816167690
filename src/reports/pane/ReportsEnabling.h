#pragma once
// ReportsEnabling: when the Reports page's menu items and buttons are enabled. Each enabling pass
// derives every item afresh from the page the pool window shows, the two list selections, the
// selected report's kind and index, the pool's entries and whether its web-site folder is there;
// nothing is kept between passes.

#include <QList>
#include <QString>

class FileClass;

namespace ReportsEnabling {

// The pool window's page that shows the pane.
inline constexpr int kReportsPage = 1;

// The 18 menu items the reports pane binds, each to its handler of the same name, in the order
// they are bound. "FileSaveEntries" is among them, but the bracket pane enables it.
const QList<QString>& BoundItems();

// What one pass reads.
struct State
{
    int page = 0;              // the page the pool window shows
    int report = -1;           // the index of the report selected in the report list; -1 none
    int reportKind = -1;       // its ReportClass::subreport: -2 free text, 0 on sub-reports
    bool reportIsLink = false; // its name is a web address
    bool fieldSelected = false;
    int entries = 1; // the pool's entries, The Results included
    bool siteFolderResolves = false;
    // What other subsystems have installed.
    bool styleEditor = false;     // "Modify Styles..." and "Styles..."
    bool templateEditor = false;  // "Edit Templates..."
    bool autoUpdate = false;      // the results download and the FTP session that runs need
    bool preferences = false;     // the settings window that "Options..." opens
    bool bracketPrinting = false; // prints the results bracket report
    bool textPrinting = false;    // prints free-text reports
};

struct Item
{
    QString name;
    bool enabled;
};

// The items the pane sets in this pass: the bound ones but "FileSaveEntries", and "FilePrint"
// (off) on the Reports page while the selected report cannot print yet. Every other item keeps
// what the pool window's own rules gave it.
QList<Item> MenuItems(const State& state);

// The pane's buttons that follow the same state.
struct Buttons
{
    bool bDuplicate = false;
    bool bReportSaveAs = false;
    bool bReportPrint = false;
    bool bReportCreateWeb = true;
    bool bPrintOptions = false;
    bool bModifyStyles = false;
    bool bAutoUpdate = false;
};
Buttons ButtonStates(const State& state);

// Whether the selected report prints now: the results bracket report through the bracket
// printing, a free-text report through the printing text area, every other report as a table.
bool PrintsNow(const State& state);

// Whether the pool's PoolKeys::SiteFolder names a folder that is there.
bool SiteFolderResolves(const FileClass& poolStore);

} // namespace ReportsEnabling
