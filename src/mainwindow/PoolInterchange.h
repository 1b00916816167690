#pragma once
// PoolInterchange: the pool window's imports, exports and downloads, which the pool data
// interchange subsystem carries out on the window's pool. The window's menu items, toolbar and
// import page call these; the composition root hands the window its implementation in
// PoolWindowParts.

class PoolWindowServices;

class PoolInterchange
{
public:
    virtual ~PoolInterchange() = default;

    // The operations an interchange may carry out. The window enables a command only while its
    // operation is offered, so a part not built yet leaves its commands disabled.
    enum class Operation {
        ImportPoolFile,   // "Import from Harborvale File..."
        ImportText,       // "Import from Text File..."
        UpdateFromText,   // "Update Info From Text File..."
        ExportText,       // "Export File..."
        ImportWebEntries, // the import page: its e-mail buttons, Brackets > Import Brackets, tbDatabase
        TournamentTeams,  // "Get Tournament Teams...", tbTeams
        DownloadResults,  // "Download Results", the bracket pane's "Results" button
        YearWarning,      // the notice before the web entry form
    };
    virtual bool Offers(Operation operation) const = 0;

    // "Import from Harborvale File...": the entries of another pool file.
    virtual void FileImport2004orNewerFile(PoolWindowServices& window) = 0;
    // "Import from Text File...": brackets from tab-delimited text.
    virtual bool FileImportfromTextFile(PoolWindowServices& window) = 0;
    // "Update Info From Text File...": the entries' information from tab-delimited text.
    virtual bool UpdateBracketInfoFromTextFile(PoolWindowServices& window) = 0;
    // "Export File...": every bracket as tab-delimited text.
    virtual void ExportFileToText(PoolWindowServices& window) = 0;
    // "Get Tournament Teams...".
    virtual void GetTournamentTeams(PoolWindowServices& window) = 0;
    // "Download Results": with async the answer arrives later; true when started or stored.
    virtual bool Download_Results_Action(PoolWindowServices& window, bool async) = 0;
    // The import page's two buttons: e-mails from the source its radio buttons choose, and the
    // entries pasted into its text area.
    virtual void bImportEmail_Action(PoolWindowServices& window) = 0;
    virtual void bImportContents_Action(PoolWindowServices& window) = 0;
    // The year warning before the web entry form (wMessage), shown modally and closed.
    virtual void ShowYearWarning(PoolWindowServices& window) = 0;
};
