/*
 * Builds the application's one menu bar from static row tables, one per top-level menu, each
 * appended by the constructor under a key and a shown title. Instance creates the bar on first use
 * and Release destroys it; the file-level pointer shared by the two is its only owner. A row holds
 * a key, a text, a shortcut and a boolean, optionally followed by a parent key and a kind; rows
 * whose text is "-" have a null shortcut and false.
 */
#include "app/Menu.h"

namespace {

using Entry = MenuBar::Entry;
using Kind = MenuItem::Kind;

// Null until the first Instance call and again after Release.
Menu* instance = nullptr;

// The rows whose fifth field is "FileOpenRecent" come right after that row; that row, like every
// row others name, has a null shortcut where most rows use an empty string. Only the Quit row sets
// a kind here.
const Entry kFileMenu[] = {
    {"FileNew", "New...", "", true},
    {"FileOpen", "Open...", "Cmd+O", true},
    {"FileOpenRecent", "Open Recent", nullptr, true},
    {"UntitledSeparator4", "-", nullptr, false, "FileOpenRecent"},
    {"OpenRecentClearMenu", "Clear Menu", "", true, "FileOpenRecent"},
    {"FileOpenPreviousVersions", "Open 2005 or Later File...", "", true},
    {"FileClose", "Close", "Cmd+W", true},
    {"UntitledMenu24", "-", nullptr, false},
    {"FileSave", "Save", "Cmd+S", false},
    {"FileSaveAs", "Save As...", "Cmd+Shift+S", true},
    {"FileSaveEntries", "Save Brackets as...", "", false},
    {"UntitledMenu22", "-", nullptr, false},
    {"FileImportHVFile", "Import from Harborvale File...", "", true},
    {"FileImportfromTextFile", "Import from Text File...", "", true},
    {"UntitledSeparator7", "-", nullptr, false},
    {"FileExportSelectedBrackets", "Export Selected Brackets...", "", true},
    {"FileExportFile", "Export File...", "", true},
    {"UntitledMenu21", "-", nullptr, false},
    {"FileCreateWebEntryForm", "Create Web Entry Form...", "", true},
    {"FileGetTournamentTeams", "Get Tournament Teams...", "", true},
    {"UntitledMenu19", "-", nullptr, false},
    {"FilePageSetup", "Page Setup...", "", true},
    {"FilePrint", "Print...", "Cmd+P", true},
    {"UntitledMenu18", "-", nullptr, false},
    {"FileQuit", "Quit", "Q", true, nullptr, Kind::Quit},
};

// Preferences is the only row of this table with a kind.
const Entry kEditMenu[] = {
    {"EditCut", "Cut", "Cmd+X", false},
    {"EditCopy", "Copy", "Cmd+C", false},
    {"EditPaste", "Paste", "Cmd+V", false},
    {"UntitledMenu16", "-", nullptr, false},
    {"EditSelectAll", "Select All", "Cmd+A", true},
    {"EditShowFonts", "Show Fonts", "Cmd+T", true},
    {"UntitledItem03", "-", nullptr, false},
    {"EditPreferences", "Preferences...", "Cmd+Shift+P", true, nullptr, Kind::Preferences},
};

// No row of this table names a parent or sets a kind.
const Entry kViewMenu[] = {
    {"ShowBrackets", "Go to Brackets", "Cmd+1", true},
    {"ShowReports", "Go to Reports", "Cmd+2", true},
    {"ShowPoolManager", "Pool Manager/Email", "Cmd+3", true},
    {"UntitledSeparator5", "-", nullptr, false},
    {"ViewResetSplitterViews", "Reset Splitter Views", "", true},
};

// UntitledMenu8 appends this table under the title "Brackets"; the five rows naming
// "BracketsPickFavorites" follow that row directly.
const Entry kBracketsMenu[] = {
    {"BracketsNewEntry", "New Bracket", "Cmd+N", true},
    {"BracketsDeleteEntry", "Delete Bracket...", "", false},
    {"UntitledSeparator6", "-", nullptr, false},
    {"BracketsImport", "Import Brackets", "Cmd+I", true},
    {"UpdateBracketInfoFromTextFile", "Update Info From Text File...", "", true},
    {"UntitledItem01", "-", nullptr, false},
    {"EditDuplicateEntry", "Duplicate Bracket", "", false},
    {"BracketsRemoveDuplicates", "Remove Duplicates...", "", false},
    {"BracketsRemoveDuplicatesbyEmail", "Remove Duplicates by Email...", "", false},
    {"UntitledItem", "-", nullptr, false},
    {"BracketsFindBracket", "Find Bracket...", "Cmd+Shift+F", true},
    {"EditClearAll", "Clear Picks", "Cmd+B", false},
    {"BracketsPickFavorites", "Pick Favorites", nullptr, true},
    {"PickFavoritesAll", "All Rounds", "Cmd+F", true, "BracketsPickFavorites"},
    {"PickFavoritesRndOf32", "Round of 32", "", true, "BracketsPickFavorites"},
    {"PickFavoritesSweet16", "Sweet 16", "", true, "BracketsPickFavorites"},
    {"PickFavoritesGreat8", "Great 8", "", true, "BracketsPickFavorites"},
    {"PickFavoritesFinalFour", "Final Four", "", true, "BracketsPickFavorites"},
    {"UntitledSeparator0", "-", nullptr, false},
    {"BracketsGenerateViriRivs", "Generate ViriRivs...", "Cmd+G", true},
    {"BracketsCreateFromMostPicked", "Create From Most Picked", "", true},
    {"BracketsMakeFirstFourCorrect", "Make First Four Correct...", "", true},
    {"UntitledMenu12", "-", nullptr, false},
    {"BracketsEnterResults", "Enter Results", "Cmd+E", true},
    {"BracketsDownloadResults", "Download Results", "", true},
    {"UntitledMenu11", "-", nullptr, false},
    {"BracketsMarkAsPaid", "Mark as Paid", "Cmd+Option+M", false},
    {"BracketsMarkasBogus", "Mark as Bogus", "Cmd+Shift+M", false},
    {"UntitledMenu9", "-", nullptr, false},
    {"BracketsLockBrackets", "Lock Brackets", "Cmd+L", true},
    {"BracketsShowIncorrects", "Show Incorrect Picks", "Cmd+/", true},
};

// Several separators share the key "UntitledItem", at the top level and under both
// "ReportsWebReports" and "ReportsFields", so a key alone does not single one out.
const Entry kReportsMenu[] = {
    {"ReportsWebReports", "Web Reports", nullptr, true},
    {"WebReportsCreateAll", "Build Website...", "Cmd+R", false, "ReportsWebReports"},
    {"WebReportsReBuildWebsite", "Re-Build Website", "Cmd+Shift+R", false, "ReportsWebReports"},
    {"UntitledItem", "-", nullptr, false, "ReportsWebReports"},
    {"WebReportsSaveAs", "Save As...", "", false, "ReportsWebReports"},
    {"WebReportsPreview", "Preview...", "", false, "ReportsWebReports"},
    {"ToolsBaselines", "Baselines...", "Cmd+Shift+B", false},
    {"ReportsAutoUpdate", "Auto-Update...", "", true},
    {"UntitledItem", "-", nullptr, false},
    {"ReportsEditReport", "Edit Report...", "Cmd+Option+R", false},
    {"ReportsFields", "Fields", nullptr, true},
    {"ReportsEditField", "Edit Field...", "Cmd+Option+F", true, "ReportsFields"},
    {"UntitledItem", "-", nullptr, false, "ReportsFields"},
    {"FieldsCheckAll", "Check All", "Cmd+Option+C", true, "ReportsFields"},
    {"FieldsUncheckAll", "Uncheck All", "Cmd+Option+U", true, "ReportsFields"},
    {"FieldsToggleSelected", "Toggle Selected", "Cmd+Option+T", true, "ReportsFields"},
    {"ReportsResetReports", "Reset Reports...", "", true},
    {"UntitledItem", "-", nullptr, false},
    {"ReportsAddReport", "Add Custom Report or Link", "", false},
    {"ReportsDeleteReport", "Delete Report", "", true},
    {"ReportsDuplicateReport", "Duplicate Report", "", false},
    {"UntitledItem02", "-", nullptr, false},
    {"ModifyReportStyles", "Modify Styles...", "", true},
    {"ReportsRestoreDefaultTemplates", "Restore Default Templates...", "", true},
    {"ReportsEditTemplates", "Edit Templates...", "", true},
};

// Every row here but the separators is given true, and none names a parent or a kind.
const Entry kFTPMenu[] = {
    {"FTPShowFTP", "Show FTP", "Cmd+4", true},
    {"UntitledSeparator3", "-", nullptr, false},
    {"FTPUploadReports", "Upload Reports", "Cmd+U", true},
    {"UntitledSeparator2", "-", nullptr, false},
    {"FTPRefresh", "Refresh Listing", "", true},
    {"FTPUploadFile", "Upload File...", "", true},
    {"FTPUploadFolder", "Upload Folder...", "", true},
    {"UntitledSeparator1", "-", nullptr, false},
    {"FTPDownload", "Download...", "", true},
    {"FTPRenameItem", "Rename Item...", "", true},
    {"UntitledSeparator", "-", nullptr, false},
    {"FTPDelete", "Delete...", "", true},
    {"FTPCreateNewFolder", "Create New Folder", "", true},
};

// Ends in a separator: the windows' entries follow it at run time.
const Entry kWindowMenu[] = {
    {"WindowMinimize", "Minimize", "Cmd+M", false}, {"WindowZoom", "Zoom", "", false},
    {"UntitledItem", "-", nullptr, false},          {"WindowBringAlltoFront", "Bring All to Front", "", true},
    {"UntitledItem", "-", nullptr, false},
};

// Six rows, a separator among them, name "HelpOnTheWeb"; the About row, last, is the only one with
// Kind::About.
const Entry kHelpMenu[] = {
    {"HelpShowTips", "Show Tips", "", true},
    {"HelpHelpTags", "Help Tags", "", true},
    {"HelpDocumentation", "Documentation", "", true},
    {"UntitledMenu2", "-", nullptr, false},
    {"HelpOnTheWeb", "On The Web", nullptr, true},
    {"OnTheWebQuickStart", "Quick Start", "", true, "HelpOnTheWeb"},
    {"HelpCheckForLatestRelease", "Check For Latest Release", "", true, "HelpOnTheWeb"},
    {"UntitledItem", "-", nullptr, false, "HelpOnTheWeb"},
    {"HelpSubmitFeatureRequest", "Submit Feature Request", "", true, "HelpOnTheWeb"},
    {"HelpSubmitBugReport", "Submit Bug Report", "", true, "HelpOnTheWeb"},
    {"HelpContactUs", "Contact Us", "", true, "HelpOnTheWeb"},
    {"UntitledMenu1", "-", nullptr, false},
    {"AppleAbout", "About Harborvale", "", true, nullptr, Kind::About},
};

} // namespace

// Later calls return the same bar until Release.
Menu& Menu::Instance()
{
    if (!instance)
        instance = new Menu;
    return *instance;
}

void Menu::Release()
{
    // std::exchange clears the pointer before the delete, so a later Instance builds a fresh bar
    // and a second Release deletes a null pointer, which does nothing.
    delete std::exchange(instance, nullptr);
}

// The eight calls append the menus in this order, File first and Help last.
Menu::Menu() : MenuBar(QStringLiteral("Menu"))
{
    FileMenu();
    EditMenu();
    ViewMenu();
    // This is the Brackets menu: its key stays "UntitledMenu8" while its title is "Brackets".
    UntitledMenu8();
    ReportsMenu();
    FTPMenu();
    WindowMenu();
    HelpMenu();
}

void Menu::FileMenu()
{
    // Each append passes the menu's key, its shown title and the whole row table.
    AppendMenu("FileMenu", "File", kFileMenu);
}

void Menu::EditMenu()
{
    AppendMenu("EditMenu", "Edit", kEditMenu);
}

void Menu::ViewMenu()
{
    AppendMenu("ViewMenu", "View", kViewMenu);
}

void Menu::UntitledMenu8()
{
    AppendMenu("UntitledMenu8", "Brackets", kBracketsMenu);
}

void Menu::ReportsMenu()
{
    AppendMenu("ReportsMenu", "Reports", kReportsMenu);
}

void Menu::FTPMenu()
{
    AppendMenu("FTPMenu", "FTP", kFTPMenu);
}

void Menu::WindowMenu()
{
    AppendMenu("WindowMenu", "Window", kWindowMenu);
}

void Menu::HelpMenu()
{
    // Help is appended last, so its About row ends the last menu.
    AppendMenu("HelpMenu", "Help", kHelpMenu);
}
