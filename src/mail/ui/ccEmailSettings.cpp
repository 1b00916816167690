/*
 * A panel for the pool's SMTP account, built from a layout table. The constructor creates and
 * wires the controls. Initialize loads them from the pool, putting placeholders where no user name
 * or server is stored. SaveValues checks the entries and then writes every one back, with the
 * password going through the pool's secret calls. The SSL box alone writes to the pool as soon as
 * the user toggles it; every other field reaches the pool only through SaveValues. Without
 * Initialize there is no pool, so SaveValues validates and reports success but stores nothing.
 */
#include "mail/ui/ccEmailSettings.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <limits>

// Shown in the server field only when the pool has no server setting at all; a stored empty server
// shows empty.
const QString ccEmailSettings::kPlaceholderServer = QStringLiteral("smtp.yourprovider.com");

namespace {

// Rows marked with this start disabled; cbUseAuthentication_Action enables the user name and
// password rows and their captions.
constexpr int kDisabled = LayoutRow::Disabled;

// Every row now means TLS 1.2 or later; the rows stay as pool files number them.
const QString kConnectionTypes = QStringLiteral(
    "SSL (Secure Sockets Layer) version 2\nSSL Version 3 (roll to 2, if needed)\nSSL Version 3\n"
    "TLS Version 1\nTLS Version 1.1\nTLS Version 1.2");

// clang-format off
const QList<LayoutRow> kEmailSettingsLayout = {
    // name                 class                          left, top, width, height  anchors   caption
    {"efEmailName",         makeControl<QLineEdit>,        {184, 17, 200, 20},       kLeftTop},
    {"efEmailAddress",      makeControl<QLineEdit>,        {184, 48, 200, 20},       kLeftTop},
    {"efServer",            makeControl<QLineEdit>,        {185, 78, 199, 20},       kLeftTop},
    {"efPort",              makeControl<numberTextField>,  {185, 106, 32, 20},       kLeftTop},
    {"cbUseSSL",            makeControl<QCheckBox>,        {184, 167, 216, 20},      kLeftTop, "Use Secure Sockets Layer (SSL)"},
    {"cbUseAuthentication", makeControl<QCheckBox>,        {184, 199, 216, 20},      kLeftTop, "Use Password Authentication"},
    {"usernameFld",         makeControl<QLineEdit>,        {184, 231, 199, 20},      kLeftTop, {}, {}, -1, kDisabled},
    {"passwordFld",         makeControl<QLineEdit>,        {184, 261, 199, 20},      kLeftTop, {}, {}, -1, kDisabled},
    // The captions are right-aligned: each reaches left to the panel's margin, so a longer
    // rendering of its text still shows whole.
    {"StaticText1(3)",      makeControl<QLabel>,           {8, 18, 165, 17},         kLeftTop, "Full Name:"},
    {"StaticText1(1)",      makeControl<QLabel>,           {8, 49, 165, 17},         kLeftTop, "Email Address:"},
    {"StaticText1(0)",      makeControl<QLabel>,           {8, 79, 165, 17},         kLeftTop, "Outgoing Mail Server (SMTP):"},
    {"StaticText1(2)",      makeControl<QLabel>,           {8, 106, 165, 17},        kLeftTop, "Port:"},
    {"stUsername",          makeControl<QLabel>,           {8, 231, 164, 20},        kLeftTop, "User Name:", {}, -1, kDisabled},
    {"stPassword",          makeControl<QLabel>,           {8, 261, 164, 20},        kLeftTop, "Password:", {}, -1, kDisabled},
    {"StaticText1(4)",      makeControl<QLabel>,           {8, 138, 164, 17},        kLeftTop, "Connection Type:"},
    {"pmConnectionType",    makeControl<QComboBox>,        {184, 137, 199, 20},      kLeftTop, kConnectionTypes},
};
// clang-format on

} // namespace

ccEmailSettings::ccEmailSettings(QWidget* parent) : QWidget(parent)
{
    // 404 by 301 is the size the table's coordinates are laid out in.
    m_layout = new WindowLayout(this, QSize(404, 301), kEmailSettingsLayout);
    m_efServer = m_layout->required<QLineEdit>(QStringLiteral("efServer"));
    m_efEmailAddress = m_layout->required<QLineEdit>(QStringLiteral("efEmailAddress"));
    m_cbUseAuthentication = m_layout->required<QCheckBox>(QStringLiteral("cbUseAuthentication"));
    m_stUsername = m_layout->required<QLabel>(QStringLiteral("stUsername"));
    m_usernameFld = m_layout->required<QLineEdit>(QStringLiteral("usernameFld"));
    m_stPassword = m_layout->required<QLabel>(QStringLiteral("stPassword"));
    m_passwordFld = m_layout->required<QLineEdit>(QStringLiteral("passwordFld"));
    m_efPort = m_layout->required<numberTextField>(QStringLiteral("efPort"));
    m_cbUseSSL = m_layout->required<QCheckBox>(QStringLiteral("cbUseSSL"));
    m_efEmailName = m_layout->required<QLineEdit>(QStringLiteral("efEmailName"));
    m_pmConnectionType = m_layout->required<QComboBox>(QStringLiteral("pmConnectionType"));
    m_passwordFld->setEchoMode(QLineEdit::Password);
    // The panel is drawn in the small system font; the port field in the system font.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != m_efPort)
            control->setFont(DesignFonts::SmallSystem());
    }
    // Indices 0 to 4 are exactly the five StaticText1 rows of the table.
    for (int index = 0; index <= 4; ++index)
        m_layout->required<QLabel>(QStringLiteral("StaticText1(%1)").arg(index))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stUsername->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stPassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays on the first row until Initialize loads the pool's choice.
    m_pmConnectionType->setCurrentIndex(0);
    connect(m_cbUseAuthentication, &QCheckBox::toggled, this, &ccEmailSettings::cbUseAuthentication_Action);
    connect(m_cbUseSSL, &QCheckBox::toggled, this, &ccEmailSettings::cbUseSSL_Action);
}

void ccEmailSettings::Initialize(PoolWindowServices& window)
{
    m_pool = &window.pool();
    PoolDocument& pool = *m_pool;
    // HasSetting separates a missing user name, shown as "YourUserName", from a stored empty one,
    // shown as empty.
    m_usernameFld->setText(pool.HasSetting(PoolKeys::SmtpUsername) ? pool.Setting(PoolKeys::SmtpUsername).toString()
                                                                   : QStringLiteral("YourUserName"));
    m_passwordFld->setText(pool.Secret(PoolSecret::Smtp));
    m_efServer->setText(pool.HasSetting(PoolKeys::SmtpServer) ? pool.Setting(PoolKeys::SmtpServer).toString()
                                                              : kPlaceholderServer);
    m_efPort->setText(QString::number(pool.Setting(PoolKeys::SmtpPort).toInt()));
    m_efEmailAddress->setText(pool.Setting(PoolKeys::SmtpEmailAddress).toString());
    m_efEmailName->setText(pool.Setting(PoolKeys::SmtpEmailName).toString());
    m_cbUseAuthentication->setChecked(pool.Setting(PoolKeys::SmtpAuthentication).toBool());
    // Called directly because setChecked emits toggled only on a change: with the box still
    // unchecked, loading false would leave the fields' enabled state unsynced.
    cbUseAuthentication_Action();
    // Filling the box is no click: the pool keeps what it holds.
    const QSignalBlocker filling(m_cbUseSSL);
    // Without the blocker the toggled handler would write this same value straight back into the
    // pool.
    m_cbUseSSL->setChecked(pool.Setting(PoolKeys::SmtpUseSSL).toBool());
    // A stored index with no matching row leaves no selection; SaveValues then stores 0.
    m_pmConnectionType->setCurrentIndex(pool.Setting(PoolKeys::SmtpConnectionType).toInt());
}

void ccEmailSettings::cbUseAuthentication_Action()
{
    const bool on = m_cbUseAuthentication->isChecked();
    m_usernameFld->setEnabled(on);
    m_passwordFld->setEnabled(on);
    m_stUsername->setEnabled(on);
    m_stPassword->setEnabled(on);
}

// Saves at once, unlike the other fields. With no pool yet, the click changes only the box.
void ccEmailSettings::cbUseSSL_Action()
{
    if (m_pool)
        m_pool->SetSetting(PoolKeys::SmtpUseSSL, m_cbUseSSL->isChecked());
}

bool ccEmailSettings::ValidEmailAddress(const QString& text)
{
    // The whole text, letter case ignored: a display name around the address would reach the
    // envelope otherwise.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(
            "[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+"
            "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool ccEmailSettings::ValidEmailAddress() const
{
    return ValidEmailAddress(m_efEmailAddress->text());
}

// Tests only for emptiness, so a field holding nothing but spaces counts as filled.
bool ccEmailSettings::ValidFields() const
{
    return !m_efServer->text().isEmpty() && !m_efEmailAddress->text().isEmpty() && !m_efPort->text().isEmpty();
}

bool ccEmailSettings::SaveValues(QString& message)
{
    // The address is checked first, so an empty address gets the address message rather than the
    // required-fields one.
    if (!ValidEmailAddress()) {
        message = QStringLiteral("Email field is not vaild. Please enter a valid email address.");
        return false;
    }
    if (!ValidFields()) {
        message = QStringLiteral("All required fields must be filled in.");
        return false;
    }
    const bool authentication = m_cbUseAuthentication->isChecked();
    if (authentication && (m_usernameFld->text().isEmpty() || m_passwordFld->text().isEmpty())) {
        message = QStringLiteral("User Name and Password are required when using Authentication.");
        return false;
    }
    // Without authentication both fields are emptied, so the stored user name and secret below
    // become empty too.
    if (!authentication) {
        m_usernameFld->clear();
        m_passwordFld->clear();
    }
    // With no pool the checks above still decide the answer, but nothing is stored.
    if (!m_pool)
        return true;
    PoolDocument& pool = *m_pool;
    // The password is filed under the server and user name, so those go first.
    pool.SetSetting(PoolKeys::SmtpUsername, m_usernameFld->text());
    pool.SetSetting(PoolKeys::SmtpServer, m_efServer->text());
    pool.SetSecret(PoolSecret::Smtp, m_passwordFld->text());
    // The port text is read as a double, truncated toward zero and clamped to the int range:
    // "587.9" gives 587, "1e12" gives 2147483647, and text that is not a number gives 0.
    // Infinities and NaN also become 0.
    const double port = m_efPort->text().toDouble();
    const double limit = std::numeric_limits<int>::max();
    pool.SetSetting(PoolKeys::SmtpPort, int(std::isfinite(port) ? std::clamp(std::trunc(port), -limit, limit) : 0));
    pool.SetSetting(PoolKeys::SmtpEmailAddress, m_efEmailAddress->text());
    pool.SetSetting(PoolKeys::SmtpEmailName, m_efEmailName->text());
    pool.SetSetting(PoolKeys::SmtpAuthentication, authentication);
    pool.SetSetting(PoolKeys::SmtpUseSSL, m_cbUseSSL->isChecked());
    // A box with no selection, index -1, is stored as 0.
    pool.SetSetting(PoolKeys::SmtpConnectionType, std::max(0, m_pmConnectionType->currentIndex()));
    return true;
}
