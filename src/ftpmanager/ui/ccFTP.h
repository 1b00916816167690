#pragma once
// ccFTP: the FTP page of a pool window (page 5). Its left column keeps the pool's FTP server
// settings and connects; its right side browses the remote folder through the page's control
// connection, transfers files and folders, and uploads the pool's web site, by hand or unattended
// for the automatic update. Progress and errors show in sheets on the pool window.

#include "ftp/FTPListItem.h"
#include "ftpmanager/FtpMenus.h"
#include "mainwindow/PoolPane.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "pool/PoolDocument.h"

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class AutoButton;
class FTPCommand;
class FTPListing;
class FTPObject;
class FTPQueue;
class FTPResponse;
class FTPSocket;
class Listbox;
class ProgressWin;
class QAction;
class SiteUpload;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QTemporaryDir;
class WindowLayout;

// A remote list row's item, kept in the tag of its cell 0.
Q_DECLARE_METATYPE(std::shared_ptr<FTPListItem>)

class ccFTP : public QWidget, public PoolPane
{
    Q_OBJECT
public:
    explicit ccFTP(QWidget* parent = nullptr);
    ~ccFTP() override;

    // ---- Properties -----------------------------------------------------------------------------
    // The session's mode: true while an automatic update's session runs.
    bool AutoLogin = false;
    // True while the path pop-up is refilled, so that its change starts nothing.
    bool LoadingPopup = false;
    // The remote directory whose listing came last: the target of uploads and every relisting.
    QString myPath;
    // The transfer progress sheet, made on first use and kept; none after a protocol error.
    QPointer<ProgressWin> myProgress;
    // The pool window, as its services; none until bound.
    PoolWindowServices* w = nullptr;

    // ---- Controls, in the order the page builds them ----------------------------------------------
    Listbox* FileList() const { return m_FileList; }
    FTPSocket* mySocket() const { return m_socket; }
    QPushButton* RootButton() const { return m_RootButton; }
    QComboBox* TypeMenu() const { return m_TypeMenu; }
    QLabel* StaticText(int number) const { return m_StaticText.value(number - 1); }
    QLineEdit* PortField() const { return m_PortField; }
    QLineEdit* ServerField() const { return m_ServerField; }
    QLineEdit* UserField() const { return m_UserField; }
    QLineEdit* PassField() const { return m_PassField; }
    QCheckBox* AnonymousBox() const { return m_AnonymousBox; }
    QCheckBox* SecureBox() const { return m_SecureBox; }
    QPushButton* bConnect() const { return m_bConnect; }
    QLineEdit* PathField() const { return m_PathField; }
    QLabel* stPath() const { return m_stPath; }
    AutoButton* cSetButton() const { return m_cSetButton; }
    AutoButton* UpLevelButton() const { return m_UpLevelButton; }
    QComboBox* pmListPath() const { return m_pmListPath; }
    QPushButton* bSetPath() const { return m_bSetPath; }
    QLabel* stStatus() const { return m_stStatus; }
    QPushButton* bTest() const { return m_bTest; }

    // ---- What the pool window asks of the page ----------------------------------------------------
    QWidget* paneWidget() override { return this; }
    // Binds the page to the window's pool, loads the server settings (the password from the
    // secret store), follows the pool's saves and abort requests, and binds the FTP menu.
    void Initialize(PoolWindowServices& window) override;
    void EnableMenuItems() override;

    // ---- Settings and session ---------------------------------------------------------------------
    // Stores the fields into the pool and the password into the secret store.
    void SavePrefs();
    // Logs in with the page's fields; automatic: the listing after login uploads the site. A
    // password the secret store no longer holds (as after a restart without a keyring) is asked
    // for; an automatic run without one ends, saying so, and sends no empty password.
    void StartSession(bool autoLogin);
    void DisconnectSession();
    void ShowProgress();
    void CloseProgress();
    void ShowError(const QString& title, const QString& message);
    // Stops the running transfer: an abort while logged in, else the sheet goes and the socket
    // disconnects.
    void AbortTransfer();

    // ---- The upload of the web site ---------------------------------------------------------------
    // Builds the site into a private folder and uploads it into myPath, replacing the pages of
    // the directory's listing only once every file is stored (SiteUpload). A build that could not
    // write every page uploads nothing.
    void UploadReports();
    void RunAutoScript();
    // The upload's queue while it runs.
    std::shared_ptr<SiteUpload> uploadQueue() const { return m_uploadQueue; }
    // The status line of the automatic update: the time of the run and what it did or why it
    // failed, in the page's status label. Each automatic run leaves one.
    void ShowRunStatus(const QString& what);

    // ---- The remote list and navigation -----------------------------------------------------------
    void ShowListing(const FTPListing& listing);
    void LoadPopupPath(QComboBox* menu, const QString& path);
    // Opens a row: lists a directory (or any non-file), downloads a file to the Desktop.
    void TakeAction(const std::shared_ptr<FTPListItem>& item);
    // The item in the tag of the row's cell 0; none outside the list.
    std::shared_ptr<FTPListItem> ItemOfRow(int row) const;
    // Where a file opened from the list goes: the Desktop, or the downloads folder without one.
    static QString DesktopFolder();

    // ---- Commands and menus -----------------------------------------------------------------------
    FtpMenus::State MenuState() const;
    void MenuConstructAction(QMenu& base);
    void MenuHitItemAction(const QString& rowText);
    void UploadItem(bool isFolder, FolderItem item);
    void DownloadFiles();
    void CreateFolderOnServer();
    void RenameFile();
    void DeleteSelectedItemsFromServer();

    // ---- Handlers of the controls -----------------------------------------------------------------
    void FileList_DropObject(const QStringList& paths);
    void FileList_KeyDown(const QString& key, bool* handled);
    void FileList_DoubleClick();
    void FileList_CellBackgroundPaint(QPainter* g, int row, int column, bool* handled);
    void FileList_ConstructContextualMenu(QMenu* base, int x, int y, bool* show);
    void FileList_ContextualMenuAction(QAction* hitItem, bool* handled);
    void RootButton_Action();
    void PortField_TextChange();
    void ServerField_TextChange();
    void PathField_TextChange();
    void AnonymousBox_Action();
    void bConnect_Action();
    void cSetButton_MouseDown();
    void cSetButton_MouseUp();
    void UpLevelButton_Action();
    void pmListPath_Change();
    void bSetPath_Action();
    void bTest_Action();

    // ---- Events of the control connection ---------------------------------------------------------
    void mySocket_DirectoryComplete(const QString& path, const FolderItem& folder, bool customMode,
                                    bool isText, bool upload);
    void mySocket_FileComplete(const QString& path, const FolderItem& file, const QByteArray& data,
                               bool customMode, bool isText, bool upload, bool resumed);
    void mySocket_LoginFailed(const std::shared_ptr<FTPResponse>& reply);
    void mySocket_AbortSuccess();
    void mySocket_ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles);
    void mySocket_TimedOut(const std::shared_ptr<FTPCommand>& command,
                           const std::shared_ptr<FTPResponse>& reply);
    void mySocket_ProtocolError(const std::shared_ptr<FTPResponse>& reply);
    void mySocket_LoggedIn();
    void mySocket_TransferProgress(qint64 done, qint64 total, qint64 piece);
    void mySocket_OperationCompleted(const std::shared_ptr<FTPObject>& operation);
    void mySocket_ProgressChange(const QString& task, const QString& step);
    void mySocket_TCPError(int code);
    void mySocket_QueueCompleted(const std::shared_ptr<FTPQueue>& queue);

    // The completion text of an automatic upload.
    static QString UploadedText(const QString& path);

private:
    class SocketEvents;

    void BuildControls();
    void ConnectControls();
    void AddMenuHandlers(PoolWindowServices& window);
    PoolDocument& pool() const { return w->pool(); }
    bool Connected() const;
    void UpdateConnectEnabling();
    void SetConnectButton(bool connected);
    // An error that ends an automatic run: the mode ends, the run's status line says why and the
    // session closes.
    void EndAutomaticRun(const QString& why);
    // Builds the site and starts its upload; why nothing went up, empty when the upload started.
    QString StartUpload();
    // The password typed at the prompt; none when the prompt was cancelled.
    std::optional<QString> AskPassword();
    // The upload's job on the pool and its build folder end.
    void EndUpload();
    // Each failed item of a queue, one reply a line; empty when none failed.
    static QString FailedItems(const FTPQueue& queue);
    void Run(FtpMenus::Command command);

    WindowLayout* m_layout = nullptr;
    FTPSocket* m_socket = nullptr;
    std::unique_ptr<SocketEvents> m_events;
    Listbox* m_FileList = nullptr;
    QPushButton* m_RootButton = nullptr;
    QComboBox* m_TypeMenu = nullptr;
    QList<QLabel*> m_StaticText;
    QLineEdit* m_PortField = nullptr;
    QLineEdit* m_ServerField = nullptr;
    QLineEdit* m_UserField = nullptr;
    QLineEdit* m_PassField = nullptr;
    QCheckBox* m_AnonymousBox = nullptr;
    QCheckBox* m_SecureBox = nullptr;
    QPushButton* m_bConnect = nullptr;
    QLineEdit* m_PathField = nullptr;
    QLabel* m_stPath = nullptr;
    AutoButton* m_cSetButton = nullptr;
    AutoButton* m_UpLevelButton = nullptr;
    QComboBox* m_pmListPath = nullptr;
    QPushButton* m_bSetPath = nullptr;
    QLabel* m_stStatus = nullptr;
    QPushButton* m_bTest = nullptr;

    // The server the session was opened with.
    QString m_host;
    // The listing last received: the directory myPath names, hidden entries included when asked.
    std::shared_ptr<FTPListing> m_listing;
    // The automatic run has started its one upload.
    bool m_autoUploadStarted = false;
    std::shared_ptr<SiteUpload> m_uploadQueue;
    std::unique_ptr<QTemporaryDir> m_buildFolder;
    // The private folder that holds the empty folder a new remote folder is uploaded from.
    std::shared_ptr<QTemporaryDir> m_newFolderHolder;
    std::unique_ptr<PoolDocument::JobScope> m_uploadJob;
};
