// InterchangeCommands: the data server's share: the results download and the results file, the
// tournament teams and the team-file import.
#include "interchange/ui/InterchangeCommands.h"

#include "interchange/BracketText.h"
#include "interchange/ResultsDownload.h"
#include "interchange/ui/wDatabaseSettings.h"
#include "interchange/ui/wImportTeams.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/OpenFileSeam.h"
#include "model/PoolKeys.h"
#include "model/SaveFileSeam.h"
#include "model/ServerText.h"
#include "pool/PoolDocument.h"

#include <QFile>
#include <QWidget>

#include <stdexcept>

namespace {

// The panel index the window goes to when a results download starts, before any status is set.
constexpr int kDataServerBracketPage = 0;

// The window's own request for the asynchronous download: made with the window, reused for every
// download of it, and ended with it.
DataServer::Request* windowRequest(PoolWindowServices& window)
{
    // The request is a child of the dialog parent, so it is deleted with that widget. Finding it
    // by object name among the direct children lets later downloads reuse it instead of creating
    // another request and connecting its handlers a second time.
    QObject* owner = window.dialogParent();
    const QString name = QStringLiteral("HTTPsock");
    if (auto* request = owner->findChild<DataServer::Request*>(name, Qt::FindDirectChildrenOnly))
        return request;
    auto* request = new DataServer::Request(owner);
    request->setObjectName(name);
    // The asynchronous path uses ResultsDownload's own timeout; resultsTimeoutMs bounds only the
    // blocking path.
    request->setTimeout(ResultsDownload::kTimeoutMs);
    PoolWindowServices* services = &window;
    // Follows the blocking path's order: store the results, then mark the eliminated teams, then
    // check the baselines. Both branches hide the progress indicator at the end.
    QObject::connect(request, &DataServer::Request::PageReceived, request, [services](const DataServer::Reply& reply) {
        PoolDocument& pool = services->pool();
        // An error page is judged as a reply: it holds no results list.
        if (reply.ok() && InterchangeCommands::Save_Results_From_Download(*services, reply.text)) {
            services->SetDownloadStatus(QStringLiteral("Results are up-to-date"));
            pool.SetEliminatedForTeams();
            pool.Check_Baselines();
        } else {
            // A page that was no success (an error status, a redirect not followed, one too
            // large) says why.
            MessageSeam::inform(QStringLiteral("Invalid File Format."), services->dialogParent(),
                                ServerText::WithReason(QStringLiteral("Either this file is temporarily unavailable or "
                                                                      "does not exist. Try again in a few minutes. If "
                                                                      "this error persists, please send in a bug report."),
                                                       reply.failure));
            // The status line repeats the failure reason given in the message box.
            services->SetDownloadStatus(
                ServerText::WithReason(QStringLiteral("Could not download results file"), reply.failure));
        }
        services->ShowDownloadProgress(false);
    });
    // A request that could not complete only sets the status, with "File was not found." as
    // FailureText's fallback, and hides the progress indicator; unlike a bad page, it shows no
    // message box.
    QObject::connect(request, &DataServer::Request::Error, request, [services](int, const DataServer::Reply& reply) {
        services->SetDownloadStatus(DataServer::FailureText(reply, QStringLiteral("File was not found.")));
        services->ShowDownloadProgress(false);
    });
    return request;
}

} // namespace

// ---- Results ----------------------------------------------------------------------------------

bool InterchangeCommands::CheckHTTPSettings(PoolWindowServices& window)
{
    // A ProxyType of -1, the default for a missing key, means the settings were never chosen; any
    // stored value, zero included, skips the dialog.
    const FileClass& store = window.pool().fc();
    if (store.GetInteger(PoolKeys::ProxyType.name, -1) != -1)
        return true;
    // The dialog stores the choice in the pool, which is then unsaved.
    return window.ShowConnectionSettings();
}

// The panel is shown and the pool is told a download started before any check, so even a cancelled
// or offline attempt has called ResultsDownloadStarted. With async the true only means the request
// was posted.
bool InterchangeCommands::Download_Results_Action(PoolWindowServices& window, bool async)
{
    PoolDocument& pool = window.pool();
    window.GoToPanel(kDataServerBracketPage);
    pool.ResultsDownloadStarted();
    if (!CheckHTTPSettings(window))
        return false;
    if (!DataServer::IsOnline()) {
        window.SetDownloadStatus(QStringLiteral("Could not download. No Internet Connection"));
        return false;
    }
    window.ShowDownloadProgress(true);
    // Clears the previous status before the new request.
    window.SetDownloadStatus(QString());
    const DataServer::FormFields fields = ResultsDownload::RequestFields(pool.fc());
    if (async) {
        windowRequest(window)->Post(pool.fc(), DataServer::Url(ResultsDownload::kPath), fields);
        return true;
    }
    // The blocking post waits at most resultsTimeoutMs, and its failure shows nothing: the caller
    // only gets false.
    const DataServer::Reply reply = DataServer::PostForm(pool.fc(), ResultsDownload::kPath, fields, resultsTimeoutMs);
    if (!reply.ok() || !Save_Results_From_Download(window, reply.text)) {
        window.ShowDownloadProgress(false);
        return false;
    }
    // Runs only after the results were stored.
    pool.SetEliminatedForTeams();
    window.ShowDownloadProgress(false);
    pool.Check_Baselines();
    return true;
}

bool InterchangeCommands::Save_Results_From_Download(PoolWindowServices& window, const QString& reply)
{
    PoolDocument& pool = window.pool();
    try {
        // The reader is given the highest team index: with 64 pool teams it gets 63. An empty
        // result means a refused reply, and false is returned with the pool unchanged and no
        // message.
        const auto winners = ResultsDownload::ReadReply(reply, int(pool.poolTeams().size()) - 1);
        if (!winners)
            return false;
        pool.StoreDownloadedResults(*winners);
        window.ShowResultsEntry();
        return true;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Exception occurred in Save_Results_From_Download"),
                            window.dialogParent());
        return false;
    }
}

void InterchangeCommands::Save_Results_For_Upload(PoolWindowServices& window)
{
    // Entry 0 holds the results that are written; with no entries, value(0) yields a null pointer
    // and no file is asked for.
    const std::shared_ptr<EntryClass> results = window.pool().poolEntries().value(0);
    if (!results)
        return;
    SaveFileDialog dialog;
    dialog.parent = window.dialogParent();
    dialog.filter = QStringLiteral("Text (Tab delimited)");
    dialog.suggestedName = QStringLiteral("results.txt");
    dialog.defaultSuffix = QStringLiteral("txt");
    const FolderItem file = SaveFileSeam::choose(dialog);
    // A cancelled chooser gives an empty path, and nothing is written.
    if (file.filePath().isEmpty())
        return;
    // A failed write throws instead of showing a message, so the caller must handle it.
    if (!Globals::WriteFileAtomically(file.absoluteFilePath(), ResultsDownload::ResultsList(*results).toUtf8()))
        throw std::runtime_error("the results file could not be written");
}

// ---- Tournament teams -------------------------------------------------------------------------

void InterchangeCommands::GetTournamentTeams(PoolWindowServices& window)
{
    PoolDocument& pool = window.pool();
    // More than one entry means there are brackets besides the results entry at index 0; only then
    // is the user asked.
    if (pool.poolEntries().size() > 1) {
        MessageDialog question;
        question.parent = window.dialogParent();
        question.message = QStringLiteral("This pool already has brackets. Importing new Tournament Teams will make "
                                          "the filled-out brackets obsolete. Are you sure you want to continue?");
        question.icon = MessageDialog::Icon::Caution;
        question.actionCaption = QStringLiteral("Yes");
        question.cancelCaption = QStringLiteral("Cancel");
        if (MessageSeam::present(question) != MessageDialog::Button::Action)
            return;
    }
    // An exception while building or running the Import Teams window is reported rather than
    // passed on.
    try {
        wImportTeams teams(window);
        teams.ShowModal();
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Occured when opening the Import Teams window"),
                            window.dialogParent());
    }
    // Reached whether teams were imported, the window was closed unused, or it failed to open.
    pool.CommandDeclined();
}

void InterchangeCommands::File_Import_Teams(PoolWindowServices& window)
{
    PoolDocument& pool = window.pool();
    OpenFileDialog dialog;
    dialog.parent = window.dialogParent();
    dialog.title = QStringLiteral("Select an Harborvale Pool Teams file");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter = QStringLiteral("All Files");
    const FolderItem file = OpenFileSeam::choose(dialog);
    if (file.filePath().isEmpty())
        return;
    // Called before the file is read, so the pool is marked even when the file is then refused.
    pool.CommandDeclined();
    QString text;
    try {
        text = BracketText::ReadText(Globals::ReadFileToImport(file));
    } catch (const Globals::FileRefused& refused) {
        MessageSeam::inform(Globals::ImportRefusalMessage(refused.why, file), window.dialogParent(),
                            QStringLiteral("Nothing was imported."));
        return;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("Problem occured with import. Be sure this is a 2016 Pool Teams file."),
                            window.dialogParent());
        return;
    }
    // The results entry is shown only when ReplaceTeams reports success.
    if (pool.ReplaceTeams(text))
        window.ShowResultsEntry();
}

// ---- The online entry database --------------------------------------------------------------

bool InterchangeCommands::SetDatabaseSettings(PoolWindowServices& window)
{
    // Connection settings come first; cancelling them skips the database dialog and returns false.
    if (!CheckHTTPSettings(window))
        return false;
    wDatabaseSettings settings(window);
    settings.ShowModal();
    // Only Save sets UserAction to 1; Cancel and a dismissal set 2.
    const bool saved = settings.UserAction == 1;
    if (saved)
        window.pool().CommandDeclined();
    // The dialog is closed only after its outcome has been read.
    settings.close();
    return saved;
}
