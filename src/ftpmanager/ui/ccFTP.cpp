// ccFTP: the page's controls, its binding to the pool window and its server settings.
#include "ftpmanager/ui/ccFTP.h"

#include "app/ShippedResources.h"
#include "controls/ui/AutoButton.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cElidedLabel.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/ui/ProgressWin.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

// Hands the control connection's events to the page's handlers.
class ccFTP::SocketEvents : public FTPSocketListener
{
public:
    // Keeps only a reference to the page. The page owns this object and clears it from the socket
    // in its destructor, so events never arrive after the page is gone.
    explicit SocketEvents(ccFTP& page) : m_page(page) {}

    // Each override hands its arguments unchanged to the page's handler of the same event.
    void TCPError(int code) override { m_page.mySocket_TCPError(code); }
    void ProtocolError(const std::shared_ptr<FTPResponse>& reply) override
    {
        m_page.mySocket_ProtocolError(reply);
    }
    void OperationCompleted(const std::shared_ptr<FTPObject>& operation) override
    {
        m_page.mySocket_OperationCompleted(operation);
    }
    void LoggedIn() override { m_page.mySocket_LoggedIn(); }
    void LoginFailed(const std::shared_ptr<FTPResponse>& reply) override
    {
        m_page.mySocket_LoginFailed(reply);
    }
    void ProgressChange(const QString& task, const QString& step) override
    {
        m_page.mySocket_ProgressChange(task, step);
    }
    void TransferProgress(qint64 done, qint64 total, qint64 piece) override
    {
        m_page.mySocket_TransferProgress(done, total, piece);
    }
    void TimedOut(const std::shared_ptr<FTPCommand>& command,
                  const std::shared_ptr<FTPResponse>& reply) override
    {
        m_page.mySocket_TimedOut(command, reply);
    }
    void FileComplete(const QString& path, const FolderItem& file, const QByteArray& data, bool customMode,
                      bool isText, bool upload, bool resumed) override
    {
        m_page.mySocket_FileComplete(path, file, data, customMode, isText, upload, resumed);
    }
    void AbortSuccess() override { m_page.mySocket_AbortSuccess(); }
    void ListReceived(const std::shared_ptr<FTPListing>& listing, bool allFiles) override
    {
        m_page.mySocket_ListReceived(listing, allFiles);
    }
    void DirectoryComplete(const QString& path, const FolderItem& folder, bool customMode, bool isText,
                           bool upload) override
    {
        m_page.mySocket_DirectoryComplete(path, folder, customMode, isText, upload);
    }
    void QueueCompleted(const std::shared_ptr<FTPQueue>& queue) override
    {
        m_page.mySocket_QueueCompleted(queue);
    }

private:
    // A reference, so the listener can neither be re-seated nor outlive the page that made it.
    ccFTP& m_page;
};

namespace {

// The size the layout rows are placed in; rows anchored to the right or bottom edges keep their
// distance from those edges as the page is resized.
constexpr QSize kDesignSize(850, 502);

// Rows that start both hidden and disabled, such as TypeMenu.
constexpr int kHiddenDisabled = LayoutRow::Hidden | LayoutRow::Disabled;

// clang-format off
const QList<LayoutRow> kFtpLayout = {
    {"FileList",      makeControl<Listbox>,     {244, 46, 586, 419}, kAllEdges},
    {"RootButton",    makeControl<QPushButton>, {26, 430, 100, 20},  kLeftTop, "Root Directory", {}, -1, LayoutRow::Hidden},
    {"TypeMenu",      makeControl<QComboBox>,   {26, 462, 89, 20},   kLeftTop, "Automatic\nBinary\nText", {}, -1, kHiddenDisabled},
    {"StaticText1",   makeControl<QLabel>,      {27, 46, 45, 22},    kLeftTop, "Server:"},
    {"StaticText2",   makeControl<QLabel>,      {43, 139, 29, 22},   kLeftTop, "Port:"},
    {"PortField",     makeControl<QLineEdit>,   {80, 140, 60, 22},   kLeftTop, "21"},
    {"ServerField",   makeControl<QLineEdit>,   {80, 46, 150, 22},   kLeftTop},
    {"StaticText3",   makeControl<QLabel>,      {4, 173, 68, 22},    kLeftTop, "Username:"},
    {"UserField",     makeControl<QLineEdit>,   {80, 173, 150, 22},  kLeftTop},
    {"StaticText4",   makeControl<QLabel>,      {14, 205, 58, 22},   kLeftTop, "Password:"},
    {"PassField",     makeControl<QLineEdit>,   {80, 205, 150, 22},  kLeftTop},
    {"AnonymousBox",  makeControl<QCheckBox>,   {80, 232, 147, 20},  kLeftTop, "Anonymous Login"},
    {"SecureBox",     makeControl<QCheckBox>,   {80, 256, 147, 20},  kLeftTop, "Secure Connection"},
    {"bConnect",      makeControl<QPushButton>, {80, 14, 100, 22},   kLeftTop, "Connect"},
    {"PathField",     makeControl<QLineEdit>,   {80, 80, 150, 22},   kLeftTop},
    {"StaticText5",   makeControl<QLabel>,      {27, 80, 45, 22},    kLeftTop, "Path:"},
    {"stPath",        makeControl<QLabel>,      {244, 466, 586, 22}, Anchor::Left | Anchor::Bottom},
    {"cSetButton",    makeControl<AutoButton>,  {244, 14, 51, 22},   kLeftTop},
    {"UpLevelButton", makeControl<AutoButton>,  {307, 14, 37, 22},   kLeftTop},
    {"pmListPath",    makeControl<QComboBox>,   {356, 14, 250, 22},  kLeftTop},
    {"bSetPath",      makeControl<QPushButton>, {80, 106, 60, 20},   kLeftTop, "Set Path"},
    {"stStatus",      makeControl<cElidedLabel>, {27, 282, 203, 77}, kLeftTop},
    {"bTest",         makeControl<QPushButton>, {717, 14, 113, 20},  Anchor::Top | Anchor::Right, "Test Auto Upload", {}, -1, LayoutRow::Hidden},
};
// clang-format on

const QString kPathTip = QStringLiteral("The path to the folder or directory to upload the files.");

// With no image, the icon is empty and the button simply shows none.
QIcon iconOf(const std::shared_ptr<QImage>& picture)
{
    return picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon();
}

} // namespace

ccFTP::ccFTP(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccFTP"));
    // The socket is a child of the page, so Qt deletes it with the page.
    m_socket = new FTPSocket(this);
    m_events = std::make_unique<SocketEvents>(*this);
    // The listener is set before any control exists, and m_events keeps it alive for as long as
    // the socket may call it.
    m_socket->SetListener(m_events.get());
    // Controls are built before they are connected, since ConnectControls needs every pointer that
    // BuildControls fills.
    BuildControls();
    ConnectControls();
}

ccFTP::~ccFTP()
{
    // The page's end closes its session.
    m_socket->SetListener(nullptr);
    // The listener is removed first, so whatever Disconnect reports reaches no handler of a page
    // that is being destroyed.
    m_socket->Disconnect();
    // The progress sheet is deleted only if it still exists.
    if (myProgress)
        delete myProgress.data();
}

void ccFTP::BuildControls()
{
    m_layout = new WindowLayout(this, kDesignSize, kFtpLayout);
    m_FileList = m_layout->required<Listbox>(QStringLiteral("FileList"));
    m_RootButton = m_layout->required<QPushButton>(QStringLiteral("RootButton"));
    m_TypeMenu = m_layout->required<QComboBox>(QStringLiteral("TypeMenu"));
    // StaticText1 to StaticText5 are appended in that order, and the alignment and tool tip below
    // reach them through StaticText(number).
    for (int number = 1; number <= 5; ++number)
        m_StaticText.append(m_layout->required<QLabel>(QStringLiteral("StaticText%1").arg(number)));
    m_PortField = m_layout->required<QLineEdit>(QStringLiteral("PortField"));
    m_ServerField = m_layout->required<QLineEdit>(QStringLiteral("ServerField"));
    m_UserField = m_layout->required<QLineEdit>(QStringLiteral("UserField"));
    m_PassField = m_layout->required<QLineEdit>(QStringLiteral("PassField"));
    m_AnonymousBox = m_layout->required<QCheckBox>(QStringLiteral("AnonymousBox"));
    m_SecureBox = m_layout->required<QCheckBox>(QStringLiteral("SecureBox"));
    m_bConnect = m_layout->required<QPushButton>(QStringLiteral("bConnect"));
    m_PathField = m_layout->required<QLineEdit>(QStringLiteral("PathField"));
    m_stPath = m_layout->required<QLabel>(QStringLiteral("stPath"));
    m_cSetButton = m_layout->required<AutoButton>(QStringLiteral("cSetButton"));
    m_UpLevelButton = m_layout->required<AutoButton>(QStringLiteral("UpLevelButton"));
    m_pmListPath = m_layout->required<QComboBox>(QStringLiteral("pmListPath"));
    m_bSetPath = m_layout->required<QPushButton>(QStringLiteral("bSetPath"));
    m_stStatus = m_layout->required<QLabel>(QStringLiteral("stStatus"));
    m_bTest = m_layout->required<QPushButton>(QStringLiteral("bTest"));

    const QFont small = DesignFonts::SmallSystem();
    // Every direct child gets the small font first; the two menus are then given their own sizes,
    // which is why those lines come after this loop.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setFont(small);
    m_TypeMenu->setFont(DesignFonts::System(11));
    m_pmListPath->setFont(DesignFonts::System());

    Listbox* list = m_FileList;
    list->setColumnCount(4);
    list->setHasHeading(true);
    // Four columns, with headings given by index.
    for (const auto& [column, heading] :
         {std::pair{0, "Filename"}, {1, "Size"}, {2, "Modified"}, {3, "Type"}})
        list->setHeading(column, QString::fromLatin1(heading));
    list->setColumnWidths(QStringLiteral("200*, 100*, 250*, 100*"));
    list->setColumnsResizable(true);
    list->setMultipleSelection(true);
    list->setDefaultRowHeight(16);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setDragEnabled(false);
    // FileList_Open: files of any kind may be dropped on the list.
    list->setAcceptFileDrops(true);

    for (int number = 1; number <= 5; ++number)
        StaticText(number)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_PassField->setEchoMode(QLineEdit::Password);
    m_ServerField->setToolTip(QStringLiteral("Example: ftp.example.com"));
    m_PathField->setToolTip(kPathTip);
    StaticText(5)->setToolTip(kPathTip);
    m_bSetPath->setToolTip(
        QStringLiteral("When connected, sets the current FTP Directory to the default path."));
    m_bTest->setToolTip(QStringLiteral("Sets the current folder to the default path."));
    // These buttons take no keyboard focus, so the tab order below runs only through the fields,
    // the boxes and the list.
    for (QPushButton* button : {m_RootButton, m_bConnect, m_bSetPath, m_bTest})
        button->setFocusPolicy(Qt::NoFocus);
    m_bConnect->setIcon(iconOf(ShippedResources::ftp_connect()));
    // Paths and replies from the server are shown as they are, never read as markup.
    m_stStatus->setTextFormat(Qt::PlainText);
    m_stPath->setTextFormat(Qt::PlainText);
    m_stStatus->setWordWrap(true);
    m_stStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // stPath_Open and stStatus_Open: both start empty.
    m_stPath->clear();
    m_stStatus->clear();

    m_cSetButton->setBackdrop(ShippedResources::popupmenuIcon());
    m_UpLevelButton->setBackdrop(ShippedResources::ftpUpLevel());

    // The tab order of the table: server, path, port, user, password, the boxes, the list.
    QWidget* order[] = {m_ServerField, m_PathField,    m_PortField, m_UserField,
                        m_PassField,   m_AnonymousBox, m_SecureBox, m_FileList};
    // Chains each control to the next: eight controls make seven links.
    for (size_t index = 1; index < std::size(order); ++index)
        setTabOrder(order[index - 1], order[index]);
}

void ccFTP::ConnectControls()
{
    // Every handler is wired here once; Initialize adds only the pool's own signals.
    connect(m_FileList, &Listbox::DropObject, this, &ccFTP::FileList_DropObject);
    connect(m_FileList, &Listbox::KeyDown, this, &ccFTP::FileList_KeyDown);
    connect(m_FileList, &Listbox::DoubleClick, this, &ccFTP::FileList_DoubleClick);
    connect(m_FileList, &Listbox::CellBackgroundPaint, this, &ccFTP::FileList_CellBackgroundPaint);
    connect(m_FileList, &Listbox::ConstructContextualMenu, this, &ccFTP::FileList_ConstructContextualMenu);
    connect(m_FileList, &Listbox::ContextualMenuAction, this, &ccFTP::FileList_ContextualMenuAction);
    connect(m_RootButton, &QPushButton::clicked, this, &ccFTP::RootButton_Action);
    connect(m_PortField, &QLineEdit::textChanged, this, &ccFTP::PortField_TextChange);
    connect(m_ServerField, &QLineEdit::textChanged, this, &ccFTP::ServerField_TextChange);
    connect(m_AnonymousBox, &QCheckBox::toggled, this, &ccFTP::AnonymousBox_Action);
    connect(m_bConnect, &QPushButton::clicked, this, &ccFTP::bConnect_Action);
    connect(m_PathField, &QLineEdit::textChanged, this, &ccFTP::PathField_TextChange);
    connect(m_cSetButton, &AutoButton::MouseDown, this, &ccFTP::cSetButton_MouseDown);
    connect(m_cSetButton, &AutoButton::MouseUp, this, &ccFTP::cSetButton_MouseUp);
    connect(m_UpLevelButton, &AutoButton::Action, this, &ccFTP::UpLevelButton_Action);
    connect(m_pmListPath, &QComboBox::currentIndexChanged, this, &ccFTP::pmListPath_Change);
    connect(m_bSetPath, &QPushButton::clicked, this, &ccFTP::bSetPath_Action);
    connect(m_bTest, &QPushButton::clicked, this, &ccFTP::bTest_Action);
}

// ---- Binding and settings -------------------------------------------------------------------------

void ccFTP::Initialize(PoolWindowServices& window)
{
    // Set before anything else, because SavePrefs and ServerField_TextChange do nothing while w is
    // unset.
    w = &window;
    PoolDocument& document = pool();
    // Each load that changes a field raises its handler as an edit would.
    const std::pair<QLineEdit*, const PoolKey*> fields[] = {
        {m_ServerField, &PoolKeys::FtpServerName},
        {m_PortField, &PoolKeys::FtpServerPort},
        {m_PathField, &PoolKeys::FtpServerPath},
        {m_UserField, &PoolKeys::FtpUserName},
    };
    // The field's current text is the fallback, so a missing key keeps the design text; the port
    // stays "21", for example. ServerField_TextChange then writes the loaded name straight back to
    // the pool.
    for (const auto& [field, key] : fields)
        field->setText(document.fc().GetString(key->name, field->text()));
    m_PassField->setText(document.Secret(PoolSecret::Ftp));
    // The same fallback: a missing key leaves each box as it was.
    m_AnonymousBox->setChecked(
        document.fc().GetBoolean(PoolKeys::FtpAnonymous.name, m_AnonymousBox->isChecked()));
    m_SecureBox->setChecked(document.fc().GetBoolean(PoolKeys::FtpSecure.name, m_SecureBox->isChecked()));

    // The fields are written into the pool just before it saves, not as each one is edited, except
    // for the server name.
    connect(&document, &PoolDocument::aboutToSave, this, &ccFTP::SavePrefs);
    connect(&document, &PoolDocument::transferAbortRequested, this, &ccFTP::AbortTransfer);
    // An older pool's password leaves the pool for the secret store once the window has opened.
    connect(&document, &PoolDocument::settingsChanged, this, [this](const QString& key) {
        // Only an empty field is filled, so a password the user has already typed is kept.
        if (key == PoolKeys::FtpPassword.name && m_PassField->text().isEmpty())
            m_PassField->setText(pool().Secret(PoolSecret::Ftp));
    });
    AddMenuHandlers(window);
}

void ccFTP::SavePrefs()
{
    // Before Initialize there is no pool to write to.
    if (!w)
        return;
    PoolDocument& document = pool();
    document.SetSetting(PoolKeys::FtpServerName, m_ServerField->text());
    document.SetSetting(PoolKeys::FtpServerPort, m_PortField->text());
    document.SetSetting(PoolKeys::FtpServerPath, m_PathField->text());
    document.SetSetting(PoolKeys::FtpUserName, m_UserField->text());
    document.SetSetting(PoolKeys::FtpAnonymous, m_AnonymousBox->isChecked());
    document.SetSetting(PoolKeys::FtpSecure, m_SecureBox->isChecked());
    // Filed under the server and user just stored; never in the pool.
    document.SetSecret(PoolSecret::Ftp, m_PassField->text());
}

void ccFTP::UpdateConnectEnabling()
{
    // Only the server and port texts decide this. The path's handler calls it too, but the path is
    // not passed in.
    m_bConnect->setEnabled(FtpPageRules::ConnectEnabled(m_ServerField->text(), m_PortField->text()));
}

void ccFTP::PortField_TextChange()
{
    UpdateConnectEnabling();
}

void ccFTP::ServerField_TextChange()
{
    UpdateConnectEnabling();
    // A new server name is an edit of the pool.
    if (w)
        pool().SetSetting(PoolKeys::FtpServerName, m_ServerField->text());
}

void ccFTP::PathField_TextChange()
{
    UpdateConnectEnabling();
}

void ccFTP::AnonymousBox_Action()
{
    const bool anonymous = m_AnonymousBox->isChecked();
    // Anonymous login empties the user and password fields, so the next SavePrefs stores an empty
    // user name and an empty secret.
    m_UserField->setEnabled(!anonymous);
    m_PassField->setEnabled(!anonymous);
    if (anonymous) {
        m_UserField->clear();
        m_PassField->clear();
    } else {
        // Focus moves to the user field only when the box is unchecked, ready for the name to be
        // typed.
        m_UserField->setFocus();
    }
}

void ccFTP::SetConnectButton(bool connected)
{
    // The same button both connects and disconnects; its text and icon show which of the two it
    // does now.
    m_bConnect->setText(connected ? QStringLiteral("Disconnect") : QStringLiteral("Connect"));
    m_bConnect->setIcon(iconOf(connected ? ShippedResources::ftp_stop() : ShippedResources::ftp_connect()));
}
