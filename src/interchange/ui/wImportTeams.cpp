/*
 * Lets the pool manager replace the pool's tournament teams, either from a team file the data
 * server offers or from a file on the computer. Check For Files fetches the list of team files
 * into the listbox. Choosing a row and then Download & Import fetches that file through the same
 * request object, and http_action tells the shared reply handler which of the two replies has
 * arrived. A team file that passes the content check closes the window before the pool's teams are
 * replaced. Closing by any route runs Event_Close once, which aborts a running request and stores
 * the window's place in the pool's settings.
 */
#include "interchange/ui/wImportTeams.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "interchange/TeamFilesList.h"
#include "interchange/ui/InterchangeCommands.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ServerText.h"
#include "model/ui/WidgetRecords.h"
#include "pool/PoolDocument.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Design size of the window; the layout rows below are placed against it and stretch by their
// anchors.
const QSize kImportTeamsSize(444, 361);

// clang-format off
const QList<LayoutRow> kImportTeamsLayout = {
    // name               class                        left, top, width, height  anchors
    {"bCheckForFiles",    makeControl<QPushButton>,    {20, 14, 150, 20},        kLeftTop,  "Check For Files..."},
    {"ProgressBar1",      makeControl<QProgressBar>,   {232, 14, 191, 18},       Anchor::Left | Anchor::Top | Anchor::Right, {}, {}, -1, LayoutRow::Hidden},
    {"StaticText1",       makeControl<QLabel>,         {20, 54, 234, 20},        kLeftTop,  "Select File from list to download"},
    {"lbFilesAvailable",  makeControl<Listbox>,        {20, 77, 209, 200},       kAllEdges},
    {"stStatus",          makeControl<QLabel>,         {241, 77, 183, 200},      Anchor::Top | Anchor::Right, "Label:"},
    {"bDownload",         makeControl<QPushButton>,    {20, 289, 182, 20},       Anchor::Left | Anchor::Bottom, "Download && Import", {}, -1, LayoutRow::Disabled},
    {"bImportFromFile",   makeControl<QPushButton>,    {20, 321, 182, 20},       Anchor::Left | Anchor::Bottom, "Import From File..."},
    {"bClose",            makeControl<QPushButton>,    {343, 321, 80, 20},       kRightBottom, "Close"},
};
// clang-format on

} // namespace

// The dialog's parent is the top-level window holding the pool's dialog parent, or nothing when
// there is no such parent; in both cases it is a window of its own.
wImportTeams::wImportTeams(PoolWindowServices& window)
    : QDialog(window.dialogParent() ? window.dialogParent()->window() : nullptr, Qt::Window), wb(window)
{
    setWindowTitle(QStringLiteral("Import Pool Teams"));
    setMinimumSize(64, 64);
    // Every control is made from the layout table, and required looks each one up by its row name,
    // so each name here must match a row of kImportTeamsLayout.
    m_layout = new WindowLayout(this, kImportTeamsSize, kImportTeamsLayout);
    m_bCheckForFiles = m_layout->required<QPushButton>(QStringLiteral("bCheckForFiles"));
    m_ProgressBar1 = m_layout->required<QProgressBar>(QStringLiteral("ProgressBar1"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_lbFilesAvailable = m_layout->required<Listbox>(QStringLiteral("lbFilesAvailable"));
    m_stStatus = m_layout->required<QLabel>(QStringLiteral("stStatus"));
    m_bDownload = m_layout->required<QPushButton>(QStringLiteral("bDownload"));
    m_bImportFromFile = m_layout->required<QPushButton>(QStringLiteral("bImportFromFile"));
    m_bClose = m_layout->required<QPushButton>(QStringLiteral("bClose"));
    // The "&&" of the caption shows as one "&".
    for (QPushButton* button : {m_bCheckForFiles, m_bDownload, m_bImportFromFile, m_bClose})
        button->setAutoDefault(false);

    // A busy indicator: the bar shows that a request runs, not how far it is.
    ProgressBar1()->setRange(0, 0);
    lbFilesAvailable()->setColumnCount(2);
    lbFilesAvailable()->setHasHeading(true);
    lbFilesAvailable()->setHeading(0, QStringLiteral("Files Available"));
    lbFilesAvailable()->setHeading(1, QStringLiteral("URL"));
    // The second, URL column gets zero width, yet each row still holds the address that
    // bDownload_Action reads with Cell(row, 1).
    lbFilesAvailable()->setColumnWidths(QStringLiteral(",0"));
    lbFilesAvailable()->setMultipleSelection(false);
    stStatus()->setWordWrap(true);
    // It may name an address from the server's list: shown as the words it is.
    stStatus()->setTextFormat(Qt::PlainText);
    stStatus()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stStatus()->setStyleSheet(QStringLiteral("color: rgb(0, 64, 128);"));
    stStatus()->setText(QStringLiteral("There are two ways to Import: From a file on your computer (Import from File) "
                                       "or you can download them from the internet (Check for Files)."));

    // One request serves both the list and the file. Its replies come back to
    // HTTPsock_PageReceived or HTTPsock_Error, which read http_action to know what was asked.
    m_request = new DataServer::Request(this);
    m_request->setTimeout(kTimeoutMs);
    connect(m_request, &DataServer::Request::PageReceived, this, &wImportTeams::HTTPsock_PageReceived);
    connect(m_request, &DataServer::Request::Error, this, &wImportTeams::HTTPsock_Error);
    connect(bCheckForFiles(), &QPushButton::clicked, this, &wImportTeams::bCheckForFiles_Action);
    connect(bDownload(), &QPushButton::clicked, this, &wImportTeams::bDownload_Action);
    connect(bImportFromFile(), &QPushButton::clicked, this, &wImportTeams::bImportFromFile_Action);
    connect(bClose(), &QPushButton::clicked, this, [this] { close(); });
    connect(lbFilesAvailable(), &Listbox::Change, this, &wImportTeams::lbFilesAvailable_Change);
    // A double-click downloads only while the Download button is enabled, that is, while a row is
    // selected.
    connect(lbFilesAvailable(), &Listbox::DoubleClick, this, [this] {
        if (bDownload()->isEnabled())
            bDownload_Action();
    });

    // Event_Open: where the window was last closed on this pool.
    WidgetRecords::PlaceWindow(*this, wb.pool().Setting(PoolKeys::ImportTeamsWindow).toRect());
}

wImportTeams::~wImportTeams()
{
    // Stops any request still running as the window goes away; Event_Close has normally done this
    // already.
    m_request->abort();
}

void wImportTeams::ShowModal()
{
    ModalRun::run(*this, Qt::WindowModal, [this] {
        setWindowModality(Qt::WindowModal);
        exec();
    });
}

bool wImportTeams::DownloadTeamsList(const QString& text)
{
    // Read gives nothing for a text it cannot use, and the list is then left as it was. Rows are
    // appended, so callers must empty the list first, as bCheckForFiles_Action does.
    const auto rows = TeamFilesList::Read(text);
    if (!rows)
        return false;
    lbFilesAvailable()->AddRows(*rows);
    return true;
}

// ---- Requests ------------------------------------------------------------------------------

void wImportTeams::bCheckForFiles_Action()
{
    // Emptying the list and running the change handler disables Download until the new list
    // arrives and a row is chosen.
    lbFilesAvailable()->DeleteAllRows();
    lbFilesAvailable_Change();
    // Set before the request, so the reply is read as the files list.
    http_action = 1;
    // A pool that never chose: the choice is asked once, and a cancelled one means a direct
    // connection.
    if (wb.pool().fc().GetInteger(PoolKeys::ProxyType.name, -1) == -1 && !wb.ShowConnectionSettings())
        wb.pool().SetSetting(PoolKeys::ProxyType, 0);
    // The busy bar stays until a reply or an error hides it.
    ProgressBar1()->show();
    stStatus()->clear();
    m_request->Get(wb.pool().fc(), DataServer::Url(TeamFilesList::kPath));
}

void wImportTeams::bDownload_Action()
{
    const int row = lbFilesAvailable()->ListIndex();
    if (row < 0)
        return;
    const QString address = lbFilesAvailable()->Cell(row, 1);
    // Only addresses on the data server are fetched. Any other address is shown in the status line
    // through ServerText::Shown, and nothing is requested.
    if (!TeamFilesList::OnDataServer(QUrl(address))) {
        stStatus()->setText(QStringLiteral("Not downloaded: the address of this file (") + ServerText::Shown(address) +
                            QStringLiteral(") is not on the data server."));
        return;
    }
    // The check's outcome does not stop the download.
    InterchangeCommands::CheckHTTPSettings(wb);
    ProgressBar1()->show();
    stStatus()->clear();
    // The reply to this request is read as a team file.
    http_action = 2;
    m_request->Get(wb.pool().fc(), QUrl(address));
}

void wImportTeams::bImportFromFile_Action()
{
    // Closing first saves the window's place and aborts any running request before the file import
    // begins.
    close();
    InterchangeCommands::File_Import_Teams(wb);
}

void wImportTeams::lbFilesAvailable_Change()
{
    bDownload()->setEnabled(lbFilesAvailable()->ListIndex() >= 0);
}

void wImportTeams::HTTPsock_PageReceived(const DataServer::Reply& reply)
{
    // The status is not looked at: an error page is judged by what it holds. A page that fails
    // says why where the client knows (an error status, a redirect not followed, too large).
    const QString& content = reply.text;
    // With http_action 0 neither branch runs and the page is ignored.
    if (http_action == 1) {
        stStatus()->setText(DownloadTeamsList(content)
                                ? QStringLiteral("Successful Download of List. Select an item and choose the "
                                                 "'Download & Import' button ")
                                : ServerText::WithReason(QStringLiteral("List is not available at this time. Contact "
                                                                        "Harborvale via email."),
                                                         reply.failure));
        ProgressBar1()->hide();
    } else if (http_action == 2) {
        // The content is checked in its formatted form, but the text kept and handed to
        // ReplaceTeams is the page as received.
        if (HarborvaleGlobals::Check_Pool_Teams_Content(HarborvaleGlobals::FormatPoolTeams(content))) {
            Pool_Teams_Data = content;
            ProgressBar1()->hide();
            // The window closes before the teams are replaced. The results entry is shown only
            // when ReplaceTeams returns true.
            close();
            if (wb.pool().ReplaceTeams(Pool_Teams_Data))
                wb.ShowResultsEntry();
        } else {
            // A page that fails the check leaves the window open, and the reply's failure is added
            // to the status line through WithReason.
            stStatus()->setText(ServerText::WithReason(QStringLiteral("File is not available at this time."), reply.failure));
            ProgressBar1()->hide();
        }
    }
}

void wImportTeams::HTTPsock_Error(int, const DataServer::Reply& reply)
{
    // The status line gets the text FailureText makes from the reply, given the connection
    // sentence as the general message.
    stStatus()->setText(DataServer::FailureText(
        reply, QStringLiteral("Could not connect. Be sure you have a working connection to the interent.")));
    ProgressBar1()->hide();
}

// ---- Closing --------------------------------------------------------------------------------

void wImportTeams::Event_Close()
{
    // Both closeEvent and done call this, and QDialog::closeEvent itself ends in done through
    // reject, so one close can run it twice. The flag keeps the abort and the saving of the
    // window's place to the first run.
    if (m_closed)
        return;
    m_closed = true;
    // A request still running ends with the window.
    m_request->abort();
    // The record saved here is the one the constructor passes to PlaceWindow the next time the
    // window opens.
    wb.pool().SetSetting(PoolKeys::ImportTeamsWindow, WidgetRecords::WindowRecord(*this));
}

void wImportTeams::closeEvent(QCloseEvent* event)
{
    // Covers closing from the title bar or through close().
    Event_Close();
    QDialog::closeEvent(event);
}

void wImportTeams::done(int result)
{
    // Covers Escape and any accept or reject, which reach done without a close event.
    Event_Close();
    QDialog::done(result);
}
