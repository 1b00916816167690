#pragma once
// PoolInterchange: the pool window's imports, exports and downloads, which the pool data
// interchange subsystem carries out on the window's pool. The window's menu items, toolbar and
// import page call these; the subsystem installs its implementation in PoolWindowHooks.

class wMainWin;

class PoolInterchange
{
public:
    virtual ~PoolInterchange() = default;

    // "Import from Harborvale File...": the entries of another pool file.
    virtual void FileImport2004orNewerFile(wMainWin& window) = 0;
    // "Import from Text File...": brackets from tab-delimited text.
    virtual bool FileImportfromTextFile(wMainWin& window) = 0;
    // "Update Info From Text File...": the entries' information from tab-delimited text.
    virtual bool UpdateBracketInfoFromTextFile(wMainWin& window) = 0;
    // "Export File...": every bracket as tab-delimited text.
    virtual void ExportFileToText(wMainWin& window) = 0;
    // "Get Tournament Teams...".
    virtual void GetTournamentTeams(wMainWin& window) = 0;
    // "Download Results": with async the answer arrives later; true when started or stored.
    virtual bool Download_Results_Action(wMainWin& window, bool async) = 0;
    // The import page's two buttons: e-mails from the source its radio buttons choose, and the
    // entries pasted into its text area.
    virtual void bImportEmail_Action(wMainWin& window) = 0;
    virtual void bImportContents_Action(wMainWin& window) = 0;
    // The year warning before the web entry form (wMessage), shown modally and closed.
    virtual void ShowYearWarning(wMainWin& window) = 0;
};
