// ccFTP: the session: logging in and out, the progress and error sheets, and the events of the
// page's control connection.
#include "ftpmanager/ui/ccFTP.h"

#include "controls/ui/Listbox.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPQueue.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/SiteUpload.h"
#include "ftpmanager/ui/ErrorWin.h"
#include "ftpmanager/ui/ProgressWin.h"
#include "ftpmanager/ui/wPromptForName.h"
#include "mainwindow/PoolWindowServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The library's reply time-out when none is set.
constexpr int kDefaultTimeout = 30;

} // namespace

bool ccFTP::Connected() const
{
    // The connection state is the socket's own; the page keeps no copy.
    return m_socket->IsConnected();
}

void ccFTP::bConnect_Action()
{
    // The button's text chooses the action: "Connect", in any case, logs in, and any other text
    // disconnects.
    if (m_bConnect->text().compare(QLatin1String("Connect"), Qt::CaseInsensitive) == 0)
        StartSession(false);
    else
        DisconnectSession();
}

void ccFTP::bTest_Action()
{
    // The test runs a whole automatic session: login, site upload and disconnect.
    StartSession(true);
}

void ccFTP::StartSession(bool autoLogin)
{
    // The mode and the one-upload flag are reset at every start, so each run starts its own
    // upload.
    AutoLogin = autoLogin;
    m_autoUploadStarted = false;
    // An empty password is never sent for a user: the secret store forgot it (no keyring and a
    // restart), and the login would only be refused.
    if (!m_UserField->text().isEmpty() && m_PassField->text().isEmpty()) {
        // An automatic run never prompts. It leaves its status line and ends before logging in.
        if (autoLogin) {
            AutoLogin = false;
            ShowRunStatus(QStringLiteral("The automatic upload did not start: the FTP password is not known. "
                                         "Enter it on the FTP page."));
            return;
        }
        // A cancelled prompt means no login. A typed password goes into the field, so later logins
        // in this session use it.
        const std::optional<QString> password = AskPassword();
        if (!password)
            return;
        m_PassField->setText(*password);
    }
    // Set at every start, so that clearing the box gives a plain login again.
    m_socket->SetExplicitTLS(m_SecureBox->isChecked());
    m_socket->SetEncoding(QStringConverter::Utf8);
    // The host is kept so that each listing's path label can show it.
    m_host = m_ServerField->text();
    // The port field's text is turned into a number by PortValue before the login.
    m_socket->Login(m_host, int(FtpPageRules::PortValue(m_PortField->text())), m_UserField->text(),
                    m_PassField->text());
}

void ccFTP::DisconnectSession()
{
    // After disconnecting, the page is cleared. LoadingPopup guards the pop-up's clear, so
    // pmListPath_Change starts no listing on a closed socket.
    m_socket->Disconnect();
    SetConnectButton(false);
    m_FileList->DeleteAllRows();
    LoadingPopup = true;
    m_pmListPath->clear();
    LoadingPopup = false;
    m_listing.reset();
    // Any site upload still under way loses its queue, job and build folder.
    EndUpload();
}

void ccFTP::ShowProgress()
{
    // At most one progress sheet exists at a time; later progress reuses it.
    if (myProgress)
        return;
    auto* sheet = new ProgressWin(w ? w->dialogParent() : window());
    // The sheet's abort goes through the pool when the page is bound, since the page follows the
    // pool's abort requests. Unbound, it stops the transfer directly.
    sheet->abortRequested = [this] {
        if (w)
            pool().AbortTransfer();
        else
            AbortTransfer();
    };
    // Being a QPointer, myProgress becomes null by itself if the sheet is destroyed.
    myProgress = sheet;
    sheet->Set(w ? w->dialogParent() : window());
}

void ccFTP::CloseProgress()
{
    // The sheet is only hidden, so the next progress event shows the same sheet again.
    if (myProgress)
        myProgress->Hide();
}

void ccFTP::ShowError(const QString& title, const QString& message)
{
    QWidget* parent = w ? w->dialogParent() : window();
    // Each error gets a sheet of its own.
    auto* sheet = new ErrorWin(parent);
    sheet->Set(parent, title, message);
}

void ccFTP::AbortTransfer()
{
    // While logged in, the abort goes to the server, and mySocket_AbortSuccess does the cleanup.
    // Otherwise it is done here at once.
    if (m_socket->LoggedIn()) {
        m_socket->Abort(true);
        return;
    }
    CloseProgress();
    m_socket->Disconnect();
    EndUpload();
}

std::optional<QString> ccFTP::AskPassword()
{
    QWidget* parent = w ? w->dialogParent() : window();
    return wPromptForName::AskSecret(parent, QStringLiteral("Password for %1:").arg(m_UserField->text()),
                                     QStringLiteral("Connect"));
}

void ccFTP::ShowRunStatus(const QString& what)
{
    // The time comes from the pool's clock when the page is bound, and from the system clock
    // otherwise.
    m_stStatus->setText(FtpPageRules::RunStatus(w ? pool().now() : QDateTime::currentDateTime(), what));
}

void ccFTP::EndAutomaticRun(const QString& why)
{
    // Outside an automatic run this does nothing, which lets every error handler call it
    // unconditionally.
    if (!AutoLogin)
        return;
    AutoLogin = false;
    ShowRunStatus(QStringLiteral("The automatic upload failed: ") + why);
    DisconnectSession();
}

void ccFTP::EndUpload()
{
    m_uploadQueue.reset();
    m_uploadJob.reset();
    m_buildFolder.reset();
}

QString ccFTP::UploadedText(const QString& path)
{
    return QStringLiteral("All Selected Reports have been uploaded to the following FTP Server Path: ") +
           path;
}

QString ccFTP::FailedItems(const FTPQueue& queue)
{
    QStringList lines;
    // Each error reply gives one line of its shown text. With no errors the result is empty, and
    // callers show no sheet.
    for (const std::shared_ptr<FTPResponse>& reply : queue.Errors())
        lines.append(reply->ShownText());
    return lines.join(QLatin1Char('\n'));
}

// ---- Events of the control connection ---------------------------------------------------------------

void ccFTP::mySocket_LoggedIn()
{
    SetConnectButton(true);
    // The first listing after login is the directory in the path field.
    m_socket->ListFiles(m_PathField->text(), true);
}

void ccFTP::mySocket_ListReceived(const std::shared_ptr<FTPListing>& listing, bool)
{
    // A null listing changes nothing.
    if (!listing)
        return;
    m_listing = listing;
    myPath = listing->Path();
    m_stPath->setText(m_host + myPath);
    // The one upload of an automatic run starts with the listing after its login.
    if (AutoLogin && !m_autoUploadStarted) {
        m_autoUploadStarted = true;
        RunAutoScript();
        return;
    }
    ShowListing(*listing);
}

void ccFTP::mySocket_ProgressChange(const QString& task, const QString& step)
{
    // Progress events make the sheet when none exists, so myProgress is never null on the next
    // line.
    ShowProgress();
    myProgress->Update(task, step);
}

void ccFTP::mySocket_TransferProgress(qint64 done, qint64 total, qint64 piece)
{
    ShowProgress();
    myProgress->Transfer(done, total, piece);
}

void ccFTP::mySocket_OperationCompleted(const std::shared_ptr<FTPObject>&)
{
    // The sheet closes only when the socket is idle, so it stays up between the items of a queue.
    if (m_socket->IsIdle())
        CloseProgress();
}

void ccFTP::mySocket_FileComplete(const QString&, const FolderItem&, const QByteArray&, bool, bool,
                                  bool upload, bool)
{
    // After an upload the current directory is relisted, so the new entry shows.
    if (upload)
        m_socket->ListFiles(myPath, false);
    AutoLogin = false;
}

void ccFTP::mySocket_DirectoryComplete(const QString&, const FolderItem&, bool, bool, bool upload)
{
    if (upload)
        m_socket->ListFiles(myPath, false);
}

void ccFTP::mySocket_QueueCompleted(const std::shared_ptr<FTPQueue>& queue)
{
    // The site upload's queue is told apart from other queues by identity.
    if (queue && queue == m_uploadQueue) {
        // A local copy is kept because EndUpload resets m_uploadQueue before the report is read.
        const std::shared_ptr<SiteUpload> upload = m_uploadQueue;
        EndUpload();
        const QString failed = upload->Report();
        if (!failed.isEmpty())
            ShowError(QStringLiteral("Upload Failed"), failed);
        if (AutoLogin) {
            // Only an upload whose every file took its place is reported as done.
            if (failed.isEmpty()) {
                AutoLogin = false;
                ShowRunStatus(UploadedText(myPath));
                DisconnectSession();
            } else {
                // A failed automatic upload ends the run with the upload's summary as its reason.
                EndAutomaticRun(upload->Summary());
            }
            return;
        }
        // A manual site upload relists myPath, so the replaced pages show.
        m_socket->ListFiles(myPath, false);
        return;
    }
    // Other queues, such as downloads and deletes, report any failed items and then relist.
    const QString failed = queue ? FailedItems(*queue) : QString();
    if (!failed.isEmpty())
        ShowError(QStringLiteral("Protocol Error"), failed);
    m_socket->ListFiles(myPath, false);
}

void ccFTP::mySocket_AbortSuccess()
{
    CloseProgress();
    // The site upload's queue, job and build folder end before the automatic run is closed.
    EndUpload();
    // An aborted automatic run leaves no session open behind it.
    EndAutomaticRun(QStringLiteral("it was aborted."));
}

void ccFTP::mySocket_LoginFailed(const std::shared_ptr<FTPResponse>& reply)
{
    CloseProgress();
    // A missing reply gives empty text, for the sheet and the status line alike.
    const QString text = reply ? reply->ShownText() : QString();
    ShowError(QStringLiteral("Login Failure"), text);
    EndAutomaticRun(QStringLiteral("the server refused the login: ") + text);
}

void ccFTP::mySocket_TimedOut(const std::shared_ptr<FTPCommand>&, const std::shared_ptr<FTPResponse>&)
{
    CloseProgress();
    EndUpload();
    // The socket's time-out is used when it is positive; otherwise the message names the default
    // of 30 seconds.
    const int seconds = m_socket->Timeout() > 0 ? m_socket->Timeout() : kDefaultTimeout;
    ShowError(QStringLiteral("Connection closed"), FtpPageRules::TimeoutMessage(seconds));
    EndAutomaticRun(FtpPageRules::TimeoutMessage(seconds));
}

void ccFTP::mySocket_ProtocolError(const std::shared_ptr<FTPResponse>& reply)
{
    // Here the sheet is destroyed rather than hidden, and myProgress is cleared, so the next
    // progress event builds a new sheet.
    if (myProgress) {
        // Closing the sheet is no request to abort: the operation has already ended.
        myProgress->abortRequested = nullptr;
        myProgress->close();
        myProgress->deleteLater();
        myProgress = nullptr;
    }
    const QString text = reply ? reply->ShownText() : QString();
    ShowError(QStringLiteral("Protocol Error"), text);
    EndAutomaticRun(text);
}

void ccFTP::mySocket_TCPError(int code)
{
    CloseProgress();
    EndUpload();
    // The socket's words for the cause; the number only where it has none.
    const QString cause =
        m_socket->ErrorText().isEmpty() ? FtpPageRules::TcpErrorMessage(code) : m_socket->ErrorText();
    ShowError(QStringLiteral("Connection Lost"), cause);
    // The same cause goes to the sheet and, in an automatic run, to the status line.
    EndAutomaticRun(cause);
}
