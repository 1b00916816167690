#pragma once
// wImportTeams: the "Import Pool Teams" window, through which the pool manager replaces the pool's
// tournament teams: from the data server (the list of team files it offers, then the chosen file)
// or from a file on the computer. A downloaded file that passes the team-list check closes the
// window and replaces the teams; the pool window marks the pool unsaved once it has closed.

#include <QDialog>
#include <QString>

namespace DataServer {
class Request;
struct Reply;
} // namespace DataServer
class Listbox;
class PoolWindowServices;
class QLabel;
class QProgressBar;
class QPushButton;
class WindowLayout;

class wImportTeams : public QDialog
{
    Q_OBJECT

public:
    // Both requests give up after this long.
    static constexpr int kTimeoutMs = 15000;

    explicit wImportTeams(PoolWindowServices& window);
    ~wImportTeams() override;

    // Shows the window modal on the pool window; returns once it has closed.
    void ShowModal();

    // Fills the list from a team files list: pairs of a name and its address, separated by
    // commas, line breaks ignored. False, the list untouched, without both " Men's Bracket" and
    // " Women's Bracket".
    bool DownloadTeamsList(const QString& text);

    // Which reply the request waits for: 1 the team files list, 2 a team file; 0 before any.
    int http_action = 0;
    // The last downloaded team file that passed the check, as received.
    QString Pool_Teams_Data;
    PoolWindowServices& wb;
    DataServer::Request* HTTPsock() const { return m_request; }

    QPushButton* bCheckForFiles() const { return m_bCheckForFiles; }
    QProgressBar* ProgressBar1() const { return m_ProgressBar1; }
    QLabel* StaticText1() const { return m_StaticText1; }
    Listbox* lbFilesAvailable() const { return m_lbFilesAvailable; }
    QLabel* stStatus() const { return m_stStatus; }
    QPushButton* bDownload() const { return m_bDownload; }
    QPushButton* bImportFromFile() const { return m_bImportFromFile; }
    QPushButton* bClose() const { return m_bClose; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void bCheckForFiles_Action();
    void bDownload_Action();
    void bImportFromFile_Action();
    void lbFilesAvailable_Change();
    void HTTPsock_PageReceived(const DataServer::Reply& reply);
    void HTTPsock_Error(int code, const DataServer::Reply& reply);
    void Event_Close();

    WindowLayout* m_layout = nullptr;
    DataServer::Request* m_request = nullptr;
    QPushButton* m_bCheckForFiles = nullptr;
    QProgressBar* m_ProgressBar1 = nullptr;
    QLabel* m_StaticText1 = nullptr;
    Listbox* m_lbFilesAvailable = nullptr;
    QLabel* m_stStatus = nullptr;
    QPushButton* m_bDownload = nullptr;
    QPushButton* m_bImportFromFile = nullptr;
    QPushButton* m_bClose = nullptr;
    bool m_closed = false;
};
