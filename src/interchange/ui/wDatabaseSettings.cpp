/*
 * Builds the modal Database Settings sheet and fills it from the application's account-email
 * preference and from the pool's database settings and secret. On Save it checks the fields,
 * registers the security code with the server unless the own-server box is checked, and then
 * stores everything. The outcome is reported through UserAction, 1 after a save and 2 after Cancel
 * or a dismissal, and callers read it once ShowModal returns. Save and Cancel hide the sheet,
 * which ends exec, while a failed check keeps it open with the reason in the status line.
 */
#include "interchange/ui/wDatabaseSettings.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "interchange/OnlineDatabase.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The sheet is fixed at this size.
const QSize kDatabaseSettingsSize(449, 184);
const QString kEmailTag = QStringLiteral("Enter your account email to create access to our databases.");
const QString kCodeTag =
    QStringLiteral("Do NOT use your email password but do use something you can remember easily.");
const QString kIndexTag = QStringLiteral("Each file must have a unique ID");

// clang-format off
// The own-server section lies below the window's bottom edge, out of reach.
const QList<LayoutRow> kDatabaseSettingsLayout = {
    // name              class                           left, top, width, height  anchors   caption
    {"stEmail",          makeControl<QLabel>,            {30, 11, 132, 20},        kLeftTop, "Account Email"},
    {"efpoolMgrKey",     makeControl<QLineEdit>,         {174, 11, 255, 22},       kLeftTop, {}, {}, -1, LayoutRow::Disabled},
    {"stSecurity",       makeControl<QLabel>,            {11, 45, 151, 20},        kLeftTop, "Security Protection Code"},
    {"efPassword",       makeControl<QLineEdit>,         {174, 44, 200, 22},       kLeftTop},
    {"bbShow",           makeControl<QToolButton>,       {389, 43, 40, 22},        kLeftTop, "Show"},
    {"StaticText1",      makeControl<QLabel>,            {42, 79, 120, 20},        kLeftTop, "File Index:"},
    {"efFileIndex",      makeControl<numberTextField>,   {174, 79, 60, 22},        kLeftTop},
    {"stStatusMessage",  makeControl<QLabel>,            {22, 111, 400, 22},       kLeftTop, "Security Code and File Index are required."},
    {"bCancel",          makeControl<QPushButton>,       {257, 144, 80, 20},       kLeftTop, "Cancel"},
    {"bSave",            makeControl<QPushButton>,       {349, 144, 80, 20},       kLeftTop, "Save"},
    {"cbMyServer",       makeControl<QCheckBox>,         {152, 228, 255, 20},      kLeftTop, "Store Database Files on my Server"},
    {"stPath",           makeControl<QLabel>,            {16, 259, 124, 20},       kLeftTop, "Path to Files (Dir):"},
    {"efPath",           makeControl<QLineEdit>,         {152, 258, 255, 22},      kLeftTop},
    {"stNote",           makeControl<QLabel>,            {11, 309, 160, 20},       kLeftTop, "Feature not supported"},
};
// clang-format on

} // namespace

// The parent is the dialog parent's top-level window, or none. With CustomizeWindowHint and only
// the title hint, the title bar has no close, minimise or maximise buttons.
wDatabaseSettings::wDatabaseSettings(PoolWindowServices& window)
    : QDialog(window.dialogParent() ? window.dialogParent()->window() : nullptr,
              Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      wb(window)
{
    setWindowTitle(QStringLiteral("Database Settings"));
    m_layout = new WindowLayout(this, kDatabaseSettingsSize, kDatabaseSettingsLayout);
    setFixedSize(kDatabaseSettingsSize);
    m_stEmail = m_layout->required<QLabel>(QStringLiteral("stEmail"));
    m_efpoolMgrKey = m_layout->required<QLineEdit>(QStringLiteral("efpoolMgrKey"));
    m_stSecurity = m_layout->required<QLabel>(QStringLiteral("stSecurity"));
    m_efPassword = m_layout->required<QLineEdit>(QStringLiteral("efPassword"));
    m_bbShow = m_layout->required<QToolButton>(QStringLiteral("bbShow"));
    m_efFileIndex = m_layout->required<numberTextField>(QStringLiteral("efFileIndex"));
    m_stStatusMessage = m_layout->required<QLabel>(QStringLiteral("stStatusMessage"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_bSave = m_layout->required<QPushButton>(QStringLiteral("bSave"));
    m_cbMyServer = m_layout->required<QCheckBox>(QStringLiteral("cbMyServer"));
    m_stPath = m_layout->required<QLabel>(QStringLiteral("stPath"));
    m_efPath = m_layout->required<QLineEdit>(QStringLiteral("efPath"));

    // StaticText1 is looked up only here, to right-align it with the other labels against their
    // fields.
    for (QLabel* label : {stEmail(), stSecurity(), m_layout->required<QLabel>(QStringLiteral("StaticText1")), stPath()})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stStatusMessage()->setAlignment(Qt::AlignCenter);
    stStatusMessage()->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    bSave()->setDefault(true);
    bCancel()->setAutoDefault(false);
    bbShow()->setFocusPolicy(Qt::NoFocus);
    stEmail()->setToolTip(kEmailTag);
    efpoolMgrKey()->setToolTip(kEmailTag);
    stSecurity()->setToolTip(kCodeTag);
    efPassword()->setToolTip(kCodeTag);
    efFileIndex()->setToolTip(kIndexTag);
    efPath()->setToolTip(QStringLiteral("The folder on your web server that holds the database scripts, such as "
                                        "https://www.example.com/database/"));
    // A security code is not shown until asked for.
    efPassword()->setEchoMode(QLineEdit::Password);

    // The account email comes from the application preferences, not the pool. Its field is created
    // disabled and enabled only when no email is stored, so a stored email cannot be edited here.
    const QString account = HarborvaleGlobals::Prefs().GetString(AppPrefKeys::AccountEmail, QString());
    efpoolMgrKey()->setText(account);
    if (account.isEmpty()) {
        efpoolMgrKey()->setEnabled(true);
        efpoolMgrKey()->setFocus();
        stStatusMessage()->setText(QStringLiteral("Your account email address is required for database access."));
    }
    PoolDocument& pool = wb.pool();
    efPassword()->setText(pool.Secret(PoolSecret::Database));
    efFileIndex()->setText(pool.Setting(PoolKeys::DatabaseFileID).toString());
    efPath()->setText(pool.Setting(PoolKeys::DatabaseServerPath).toString());
    // Connected before setChecked, and the handler is also called directly, because toggled fires
    // only when the state actually changes.
    connect(cbMyServer(), &QCheckBox::toggled, this, &wDatabaseSettings::cbMyServer_Action);
    cbMyServer()->setChecked(pool.Setting(PoolKeys::DatabaseOnOwnServer).toBool());
    cbMyServer_Action();
    // Puts the visible fields first in tab order and the own-server rows last.
    setTabOrder(efpoolMgrKey(), efPassword());
    setTabOrder(efPassword(), efFileIndex());
    setTabOrder(efFileIndex(), bSave());
    setTabOrder(bSave(), bCancel());
    setTabOrder(bCancel(), cbMyServer());
    setTabOrder(cbMyServer(), efPath());

    connect(bSave(), &QPushButton::clicked, this, &wDatabaseSettings::bSave_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wDatabaseSettings::bCancel_Action);
    connect(bbShow(), &QToolButton::clicked, this, &wDatabaseSettings::bbShow_Action);
}

// Runs exec window-modal inside ModalRun; it returns once the sheet is hidden or rejected.
void wDatabaseSettings::ShowModal()
{
    ModalRun::run(*this, Qt::WindowModal, [this] {
        setWindowModality(Qt::WindowModal);
        exec();
    });
}

QString wDatabaseSettings::SaveProblem()
{
    if (!DataServer::IsOnline())
        return QStringLiteral("You must be connected to the internet for this feature to work.");
    if (!Globals::IsValidEmail(efpoolMgrKey()->text()))
        return QStringLiteral("Account email is not a valid Email address.");
    if (efPassword()->text().size() < 4) {
        efPassword()->clear();
        return QStringLiteral("Security code must be at least four characters.");
    }
    if (efFileIndex()->text().isEmpty())
        return QStringLiteral("A file index is required.");
    if (cbMyServer()->isChecked()) {
        const QString path = efPath()->text();
        if (!path.endsWith(QLatin1Char('/')))
            return QStringLiteral("Path needs to be to a directory (must end with '/')");
        if (!path.contains(QLatin1String("http://"), Qt::CaseInsensitive) &&
            !path.contains(QLatin1String("https://"), Qt::CaseInsensitive))
            return QStringLiteral("Path needs to a valid http link");
    }
    return QString();
}

void wDatabaseSettings::bSave_Action()
{
    const QString problem = SaveProblem();
    if (!problem.isEmpty()) {
        stStatusMessage()->setText(problem);
        return;
    }
    PoolDocument& pool = wb.pool();
    // With the own-server box checked, no request is made and the manager ID stored is "0".
    QString managerID = QStringLiteral("0");
    if (!cbMyServer()->isChecked()) {
        // Registers the account email and security code with the server, waiting at most
        // timeoutMs.
        const DataServer::Reply reply = DataServer::PostForm(
            pool.fc(), OnlineDatabase::kPasswordPath,
            {{QStringLiteral("poolMgrKey"), efpoolMgrKey()->text()},
             {QStringLiteral("password"), efPassword()->text()},
             {QStringLiteral("MacAppStore"), QStringLiteral("False")}},
            timeoutMs);
        // No answer, or a reply ManagerID cannot read, leaves the status message and stores
        // nothing, with the sheet still open.
        const std::optional<QString> id = reply.ok() ? OnlineDatabase::ManagerID(reply.text) : std::nullopt;
        if (!id) {
            stStatusMessage()->setText(QStringLiteral("Invalid response from database. Password could not be set."));
            return;
        }
        managerID = *id;
    }
    {
        // All five settings change in one batch, ending before the secret and the preference are
        // written.
        PoolDocument::EditBatch batch(pool);
        pool.SetSetting(PoolKeys::DatabaseManagerID, managerID);
        pool.SetSetting(PoolKeys::DatabaseManagerKey, efpoolMgrKey()->text());
        pool.SetSetting(PoolKeys::DatabaseFileID, efFileIndex()->text());
        pool.SetSetting(PoolKeys::DatabaseServerPath, efPath()->text());
        pool.SetSetting(PoolKeys::DatabaseOnOwnServer, cbMyServer()->isChecked());
    }
    // Filed under the server and account just stored.
    pool.SetSecret(PoolSecret::Database, efPassword()->text());
    // The next sheet, for any pool, starts with this email and its field disabled.
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::AccountEmail, efpoolMgrKey()->text());
    // SetDatabaseSettings reads this value after ShowModal returns.
    UserAction = 1;
    hide();
}

void wDatabaseSettings::bCancel_Action()
{
    UserAction = 2;
    hide();
}

// Escape and other dismissals end here, so the caller sees the same outcome as Cancel.
void wDatabaseSettings::reject()
{
    UserAction = 2;
    QDialog::reject();
}

void wDatabaseSettings::bbShow_Action()
{
    // The caption names the next action: "Hide" while the code is visible, "Show" while it is
    // masked.
    const bool masked = efPassword()->echoMode() == QLineEdit::Password;
    efPassword()->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
    bbShow()->setText(masked ? QStringLiteral("Hide") : QStringLiteral("Show"));
}

// The path row is usable only with the own-server box checked, which is also the only case in
// which SaveProblem checks the path.
void wDatabaseSettings::cbMyServer_Action()
{
    stPath()->setEnabled(cbMyServer()->isChecked());
    efPath()->setEnabled(cbMyServer()->isChecked());
}
