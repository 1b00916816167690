#pragma once
// InterchangeCommands: the pool window's imports and exports carried out on its pool: brackets
// as tab-delimited text out and in (import and update), as XML out, the entries of another pool
// file, and returned web entries from e-mails or pasted text. Each command asks through the
// choosers and message seam over the window, reads everything before the pool changes, and has
// the pool document make the change as one announcement.
//
// The data server's share (InterchangeDataServer.cpp): the results download and the results file,
// the tournament teams and the team-file import.

#include "mainwindow/PoolInterchange.h"
#include "model/FileClass.h"

#include <QString>
#include <QStringList>

class PoolWindowServices;

class InterchangeCommands : public PoolInterchange
{
public:
    bool Offers(Operation operation) const override;

    void FileImport2004orNewerFile(PoolWindowServices& window) override;
    bool FileImportfromTextFile(PoolWindowServices& window) override;
    bool UpdateBracketInfoFromTextFile(PoolWindowServices& window) override;
    void ExportFileToText(PoolWindowServices& window) override;
    void bImportEmail_Action(PoolWindowServices& window) override;
    void bImportContents_Action(PoolWindowServices& window) override;
    // The notice before the web entry form wizard (wMessage), shown modally and closed.
    void ShowYearWarning(PoolWindowServices& window) override;

    // ---- Data server ----
    // "Get Tournament Teams...": asks first when the pool has participants, then the Import Pool
    // Teams window; the pool is unsaved afterwards, whatever was done in it.
    void GetTournamentTeams(PoolWindowServices& window) override;
    // The results download: with async the window's own request answers later (the results
    // stored, or the status and message of a failure); without, it waits at most
    // resultsTimeoutMs and answers whether the results were stored, showing nothing.
    bool Download_Results_Action(PoolWindowServices& window, bool async) override;
    int resultsTimeoutMs = 15000;
    // Before the first exchange with a server: a pool that never chose its connection settings
    // shows the dialog; false when it was cancelled.
    static bool CheckHTTPSettings(PoolWindowServices& window);
    // Stores a reply's winners in The Results and shows them; false, changing nothing, for a
    // reply the reader refuses.
    static bool Save_Results_From_Download(PoolWindowServices& window, const QString& reply);
    // The results file, "results.txt" by default, where the user chooses.
    static void Save_Results_For_Upload(PoolWindowServices& window);
    // A team file the user chooses, in place of the pool's teams; the empty results shown.
    static void File_Import_Teams(PoolWindowServices& window);
    // The online entry database's settings (wDatabaseSettings) over the window: true when saved.
    static bool SetDatabaseSettings(PoolWindowServices& window);

    // Every participant as XML into a file the user names. No command of the window calls it.
    static void ExportXMLFile(PoolWindowServices& window);

    // Imports a whole text file's bytes: with the pool's header (letter case aside) on the first
    // line, every line of the header's cell count becomes an entry, appended or (append false) in
    // place of every participant; then the pool is rescored, the bracket page shown and the
    // count reported. Throws BracketText::ImportFailure, before the pool changes, for a line it
    // cannot take.
    static void ImportBracketsFromTextFile(PoolWindowServices& window, const QByteArray& text,
                                           const QString& delimiter, bool append);
    // Updates the entries named by their "Unique ID" from the columns the heading line names;
    // then rescores, shows the bracket page and reports.
    static void UpdateBracketInfoFromTextFile(PoolWindowServices& window, const QByteArray& text,
                                              const QString& delimiter);
    // Appends another pool file's participants under new IDs and rescores. False, after the
    // message, when the file cannot be read.
    static bool Import_File(PoolWindowServices& window, const FolderItem& file);

    // The block reader of returned web entries (see WebEntries): appends an entry per block,
    // under new IDs, as one change of the pool, and answers how many it appended. It neither
    // rescores nor selects. The names of the blocks whose picks it could not read go to refused,
    // when given, for the caller to name once its import is over. A failure shows "There was a
    // problem on import. ..." and appends nothing.
    static int Import_Java_File(PoolWindowServices& window, const QString& text, QStringList* refused = nullptr);
    // After an import of web entries: rescores, selects the entries added after the previous upper
    // bound and shows the bracket page.
    static void ShowEntriesAdded(PoolWindowServices& window, int previousUpperBound);
};
