#include "mail/EmailSend.h"

#include "mail/MailAddresses.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportBuild.h"

#include <QDir>
#include <QFile>

namespace {

const QString kMailer = QStringLiteral("Harborvale Application");

ReportManager* reportManager(const PoolDocument& pool)
{
    return dynamic_cast<ReportManager*>(&pool.rc());
}

ReportBuild* reportBuild(const PoolDocument& pool)
{
    return dynamic_cast<ReportBuild*>(pool.reportBuild());
}

} // namespace

EmailSend::EmailSend(PoolDocument& pool, MailForm form)
    : m_pool(pool), m_form(std::move(form)), m_addresses(MailAddresses::SplitTo(m_form.to))
{
    if (m_form.attachment == MailForm::Brackets) {
        const auto& entries = m_pool.poolEntries();
        for (int index = 1; index < entries.size(); ++index) {
            const QString address = entries.at(index)->email.trimmed().toLower();
            if (!address.isEmpty())
                m_entriesByAddress[address].append(index);
        }
    }
}

bool EmailSend::CanAttach(const PoolDocument& pool)
{
    // The pages are made with the reports pane's lists.
    const ReportManager* manager = reportManager(pool);
    return manager && manager->ccl && reportBuild(pool);
}

SmtpConnection EmailSend::Connection(const PoolDocument& pool)
{
    SmtpConnection connection;
    connection.server = pool.Setting(PoolKeys::SmtpServer).toString();
    connection.port = pool.Setting(PoolKeys::SmtpPort).toInt();
    connection.username = pool.Setting(PoolKeys::SmtpUsername).toString();
    if (!connection.username.isEmpty())
        connection.password = pool.Secret(PoolSecret::Smtp);
    connection.implicitTls = pool.Setting(PoolKeys::SmtpUseSSL).toBool();
    return connection;
}

QString EmailSend::Problem() const
{
    const QString unsafe = MailAddresses::FirstUnsafe(m_addresses);
    if (!unsafe.isEmpty()) {
        QString shown = unsafe;
        for (QChar& c : shown) {
            if (c.unicode() < 32 || c.unicode() == 127)
                c = QChar(0xFFFD);
        }
        return QStringLiteral("The address \"%1\" holds a control character, so no e-mail was sent.").arg(shown);
    }
    const QString sender = m_pool.Setting(PoolKeys::SmtpEmailAddress).toString();
    if (!MailAddresses::FirstUnsafe({sender}).isEmpty())
        return QStringLiteral("The sender's address holds a control character, so no e-mail was sent.");
    return {};
}

std::optional<MailMessage> EmailSend::Next()
{
    // The pages of the message sent last are no longer needed.
    for (const QString& page : std::as_const(m_lastPages))
        QFile::remove(page);
    m_lastPages.clear();
    if (!m_failure.isEmpty())
        return std::nullopt;
    return m_form.attachment == MailForm::Brackets ? BracketMessage() : SingleMessage();
}

MailMessage EmailSend::Blank() const
{
    MailMessage message;
    message.fromAddress = m_pool.Setting(PoolKeys::SmtpEmailAddress).toString();
    message.subject = m_form.subject;
    message.html = m_form.html;
    message.headers.append({QStringLiteral("X-Mailer"), kMailer});
    return message;
}

std::optional<MailMessage> EmailSend::SingleMessage()
{
    if (m_singleDone)
        return std::nullopt;
    m_singleDone = true;
    MailMessage message = Blank();
    message.fromName = m_pool.Setting(PoolKeys::SmtpEmailName).toString();
    message.body = m_form.body;
    if (m_form.attachment == MailForm::Standings && CanAttach(m_pool)) {
        for (const int report : {0, 1}) {
            const std::optional<QString> page = StandingsPage(report);
            if (!m_failure.isEmpty())
                return std::nullopt;
            if (page)
                message.attachments.append(*page);
        }
    }
    (m_form.bcc ? message.bcc : message.to) = m_addresses;
    return message;
}

std::optional<MailMessage> EmailSend::BracketMessage()
{
    ReportBuild* build = reportBuild(m_pool);
    if (!build)
        return std::nullopt;
    if (m_nextAddress == 0)
        m_pool.CheckReportStatus();
    const QString extension = m_pool.Setting(PoolKeys::ReportExtension).toString();
    while (m_nextAddress < m_addresses.size()) {
        const QString address = m_addresses.at(m_nextAddress++);
        const QList<int> indexes = m_entriesByAddress.value(address.toLower());
        if (indexes.isEmpty()) {
            m_unmatched.append(address);
            continue;
        }
        MailMessage message = Blank();
        message.body = m_form.body + QStringLiteral("\r\n");
        message.to = {address};
        for (const int index : indexes) {
            const EntryClass& entry = *m_pool.poolEntries().at(index);
            // An entry whose page cannot be made has been named to the user by the builder.
            const QString page = build->site().BuildBracket(entry);
            if (page.isEmpty())
                continue;
            const QString file = WritePage(QStringLiteral("bracket") + QString::number(entry.ID) + extension, page);
            if (file.isEmpty())
                return std::nullopt;
            message.attachments.append(file);
        }
        if (!message.attachments.isEmpty())
            return message;
    }
    return std::nullopt;
}

std::optional<QString> EmailSend::StandingsPage(int reportIndex)
{
    ReportManager* manager = reportManager(m_pool);
    if (!manager || reportIndex >= manager->Reports.size())
        return std::nullopt;
    m_pool.CheckReportStatus();
    if (manager->Reports.at(reportIndex)->lbOrder == -1)
        return std::nullopt;
    QString failure;
    const int rows = m_pool.Setting(PoolKeys::TableRows).toInt();
    const QString page = manager->CreateWebReportOnePage(reportIndex, 0, rows, 0, &failure);
    if (page.isEmpty()) {
        m_failure = QStringLiteral("The standings page could not be made: %1").arg(failure);
        return std::nullopt;
    }
    const QString file = WritePage(manager->GetReportLinkName(reportIndex, 1, -1, QString()), page);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool EmailSend::EnsureFolder()
{
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>();
    return m_folder->isValid();
}

QString EmailSend::WritePage(const QString& name, const QString& text)
{
    if (!EnsureFolder()) {
        m_failure = QStringLiteral("No temporary folder could be made for the attachments.");
        return {};
    }
    const QString path = QDir(m_folder->path()).filePath(QFileInfo(name).fileName());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        m_failure = QStringLiteral("The attachment \"%1\" could not be written: %2").arg(name, file.errorString());
        return {};
    }
    m_lastPages.append(path);
    return path;
}
