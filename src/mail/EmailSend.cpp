/*
 * Turns a mail form into the messages to send for a pool, then sums up what came of sending them.
 * The caller takes messages from Next until it gets none, reports each outcome through Delivered,
 * Refused and MessageRefused, and then asks Outcome for the report. A plain form gives one message
 * to all recipients, with the standings pages attached when asked. A Brackets form gives one
 * message per recipient address, holding the bracket pages of the pool entries whose e-mail
 * matches that address. Pages are written to one temporary folder, each message's pages are
 * deleted when the next is asked for, and a failure while making pages ends the run.
 */
#include "mail/EmailSend.h"

#include "mail/MailAddresses.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

const QString kMailer = QStringLiteral("Harborvale Application");

} // namespace

EmailSend::EmailSend(PoolDocument& pool, MailForm form)
    : m_pool(pool), m_form(std::move(form)), m_addresses(MailAddresses::ParseTo(m_form.to)),
      m_sender(MailAddresses::Parse(pool.Setting(PoolKeys::SmtpEmailAddress).toString()))
{
    // Only bracket mail needs the index of entries by address; other forms leave it empty, and
    // Intended then accepts every address.
    if (m_form.attachment == MailForm::Brackets) {
        const auto& entries = m_pool.poolEntries();
        for (int index = 1; index < entries.size(); ++index) {
            const QString& email = entries.at(index)->email;
            const MailAddresses::Recipient entryAddress = MailAddresses::Parse(email);
            const QString address = (entryAddress.usable() ? entryAddress.address : email.trimmed()).toLower();
            if (!address.isEmpty())
                m_entriesByAddress[address].append(index);
        }
    }
}

bool EmailSend::CanAttach(const PoolDocument& pool)
{
    // The pages are the pool's report build's, whether or not its Reports page was ever shown.
    return pool.reportBuild() != nullptr;
}

SmtpConnection EmailSend::Connection(const PoolDocument& pool)
{
    SmtpConnection connection;
    connection.server = pool.Setting(PoolKeys::SmtpServer).toString();
    connection.port = pool.Setting(PoolKeys::SmtpPort).toInt();
    connection.username = pool.Setting(PoolKeys::SmtpUsername).toString();
    // The stored secret is read only when a user name is set; without one, the connection has no
    // password.
    if (!connection.username.isEmpty())
        connection.password = pool.Secret(PoolSecret::Smtp);
    connection.implicitTls = pool.Setting(PoolKeys::SmtpUseSSL).toBool();
    return connection;
}

QString EmailSend::Problem() const
{
    QStringList unusable;
    for (const MailAddresses::Recipient& recipient : m_addresses) {
        if (!recipient.usable())
            unusable.append(QLatin1Char('"') + MailAddresses::Shown(recipient.text) + QLatin1Char('"'));
    }
    // Unusable recipients are named before the sender is checked, so the sender's problem shows
    // only when every recipient passes. An empty text means sending may go ahead.
    if (unusable.size() == 1)
        return QStringLiteral("The address %1 is not a single e-mail address, so no e-mail was sent.").arg(unusable.first());
    if (!unusable.isEmpty())
        return QStringLiteral("The addresses %1 are not single e-mail addresses, so no e-mail was sent.")
            .arg(unusable.join(QStringLiteral(", ")));
    if (!m_sender.usable())
        return QStringLiteral("The sender's address \"%1\" is not a single e-mail address, so no e-mail was sent.")
            .arg(MailAddresses::Shown(m_sender.text));
    return {};
}

bool EmailSend::Intended(const MailAddresses::Recipient& recipient) const
{
    // For bracket mail an address counts only if some entry has it, so Outcome says nothing about
    // addresses that had no bracket to send.
    return m_form.attachment != MailForm::Brackets || m_entriesByAddress.contains(recipient.address.toLower());
}

void EmailSend::Delivered(const QStringList& addresses)
{
    for (const QString& address : addresses)
        m_delivered.insert(address.toLower());
}

void EmailSend::Refused(const QString& address, const QString& reply)
{
    // A later refusal of the same address replaces the earlier reply.
    m_refused.insert(address.toLower(), reply);
}

void EmailSend::MessageRefused(const QStringList& addresses, const QString& reply)
{
    // Counts refused messages, not addresses; Outcome uses this count for its headline.
    ++m_refusedMessages;
    for (const QString& address : addresses)
        m_messageRefused.insert(address.toLower(), reply);
}

namespace {

// A list for a message: the first twenty, then how many more.
QString listed(const QStringList& texts)
{
    constexpr int kShown = 20;
    QString list = texts.mid(0, kShown).join(QStringLiteral(", "));
    // With 23 texts, the first 20 are joined and " and 3 more" follows.
    if (texts.size() > kShown)
        list += QStringLiteral(" and %1 more").arg(texts.size() - kShown);
    return list;
}

// The recipients with each mailbox once: a domain written in other letters and in its ASCII form
// is one mailbox, and so are two spellings of one address.
QList<MailAddresses::Recipient> eachMailboxOnce(const QList<MailAddresses::Recipient>& recipients)
{
    QList<MailAddresses::Recipient> once;
    QSet<QString> seen;
    for (const MailAddresses::Recipient& recipient : recipients) {
        const QString key = recipient.address.toLower();
        // The first spelling met is the one kept.
        if (!seen.contains(key)) {
            seen.insert(key);
            once.append(recipient);
        }
    }
    return once;
}

} // namespace

std::optional<EmailSend::Report> EmailSend::Outcome(const QString& error) const
{
    QStringList sent;
    QStringList refused;
    QStringList notSent;
    QStringList remaining;
    // By the server's reply: the addresses of the messages it refused with it.
    QMap<QString, QStringList> messageRefused;
    QSet<QString> seen;
    for (const MailAddresses::Recipient& recipient : m_addresses) {
        const QString key = recipient.address.toLower();
        // Addresses not meant to get mail, and repeats of one mailbox, are skipped; the first
        // spelling is the one reported.
        if (!Intended(recipient) || seen.contains(key))
            continue;
        seen.insert(key);
        if (m_delivered.contains(key)) {
            sent.append(recipient.text);
            continue;
        }
        remaining.append(recipient.text);
        // A refusal of the address itself wins over a refusal of the message it was in. An address
        // with neither was never reached.
        if (m_refused.contains(key))
            refused.append(recipient.text + QStringLiteral(": ") + m_refused.value(key));
        else if (m_messageRefused.contains(key))
            messageRefused[m_messageRefused.value(key)].append(recipient.text);
        else
            notSent.append(recipient.text);
    }
    // No error and nobody left over means everything went, so there is no report at all.
    if (error.isEmpty() && remaining.isEmpty())
        return std::nullopt;

    Report report;
    // The error becomes a sentence: "connection lost" is shown as "Connection lost.".
    if (!error.isEmpty())
        report.message = error.left(1).toUpper() + error.mid(1) + (error.endsWith(QLatin1Char('.')) ? "" : ".");
    else if (!messageRefused.isEmpty() && refused.isEmpty() && notSent.isEmpty())
        report.message = m_refusedMessages == 1
                             ? QStringLiteral("The server refused the message, so it was not sent.")
                             : QStringLiteral("The server refused %1 messages, so they were not sent.").arg(m_refusedMessages);
    else if (refused.size() == 1 && notSent.isEmpty() && messageRefused.isEmpty())
        report.message = QStringLiteral("The server refused an address, so it was sent nothing.");
    else if (notSent.isEmpty() && messageRefused.isEmpty())
        report.message = QStringLiteral("The server refused %1 addresses, so they were sent nothing.").arg(refused.size());
    else
        report.message = QStringLiteral("Not every address got the e-mail.");

    QStringList lines;
    lines.append(sent.isEmpty() ? QStringLiteral("No e-mail was sent.") : QStringLiteral("Sent to: ") + listed(sent) + '.');
    for (auto refusal = messageRefused.cbegin(); refusal != messageRefused.cend(); ++refusal)
        lines.append(QStringLiteral("The server refused the message to %1: %2").arg(listed(refusal.value()), refusal.key()));
    if (!refused.isEmpty())
        lines.append(QStringLiteral("Refused by the server:\n") + refused.mid(0, 20).join(QLatin1Char('\n')) +
                     (refused.size() > 20 ? QStringLiteral("\nand %1 more").arg(refused.size() - 20) : QString()));
    // Not-sent addresses are listed only beside something else; alone they would repeat "No e-mail
    // was sent.".
    if (!notSent.isEmpty() && (!sent.isEmpty() || !refused.isEmpty() || !messageRefused.isEmpty()))
        lines.append(QStringLiteral("Not sent to: ") + listed(notSent) + '.');
    // The To field is rewritten only after a partial success, and it then holds the addresses
    // still owed the e-mail.
    if (!sent.isEmpty() && !remaining.isEmpty()) {
        lines.append(QStringLiteral("The To field now holds the addresses that did not get the e-mail: press Send "
                                    "Email to send to them."));
        report.remainingTo = remaining.join(QStringLiteral(", "));
    }
    report.explanation = lines.join(QLatin1Char('\n'));
    return report;
}

std::optional<MailMessage> EmailSend::Next()
{
    // The pages of the message sent last are no longer needed.
    for (const QString& page : std::as_const(m_lastPages))
        QFile::remove(page);
    m_lastPages.clear();
    // Once a failure has been recorded while making pages, no further message is made.
    if (!m_failure.isEmpty())
        return std::nullopt;
    return m_form.attachment == MailForm::Brackets ? BracketMessage() : SingleMessage();
}

MailMessage EmailSend::Blank() const
{
    MailMessage message;
    message.fromAddress = m_sender.address;
    message.subject = m_form.subject;
    message.html = m_form.html;
    // Every message carries the same X-Mailer header.
    message.headers.append({QStringLiteral("X-Mailer"), kMailer});
    return message;
}

std::optional<MailMessage> EmailSend::SingleMessage()
{
    // The single message is made only once; a second call gives nothing, which ends the caller's
    // loop.
    if (m_singleDone)
        return std::nullopt;
    m_singleDone = true;
    MailMessage message = Blank();
    message.fromName = m_pool.Setting(PoolKeys::SmtpEmailName).toString();
    // The pool's sender name comes first, and the name parsed from the sender address is the
    // fallback.
    if (message.fromName.isEmpty())
        message.fromName = m_sender.name;
    message.body = m_form.body;
    if (m_form.attachment == MailForm::Standings && CanAttach(m_pool)) {
        // Asked once for both pages: a count declined leaves their finish cells empty.
        m_pool.CheckReportStatusToPublish();
        // Reports 0 and 1 are the two standings pages. A page that is not there is skipped, but a
        // failure drops the whole message.
        for (const int report : {0, 1}) {
            const std::optional<QString> page = StandingsPage(report);
            if (!m_failure.isEmpty())
                return std::nullopt;
            if (page)
                message.attachments.append(*page);
        }
    }
    (m_form.bcc ? message.bcc : message.to) = eachMailboxOnce(m_addresses);
    return message;
}

std::optional<MailMessage> EmailSend::BracketMessage()
{
    PoolReportBuild* build = m_pool.reportBuild();
    if (!build)
        return std::nullopt;
    // The report status is checked only when the run starts, not for each recipient.
    if (m_nextAddress == 0)
        m_pool.CheckReportStatus();
    const QString extension = m_pool.Setting(PoolKeys::ReportExtension).toString();
    // Each call resumes where the last one stopped and returns at most one message, so the
    // recipients are walked across successive calls to Next.
    while (m_nextAddress < m_addresses.size()) {
        const MailAddresses::Recipient& address = m_addresses.at(m_nextAddress++);
        const QString key = address.address.toLower();
        if (m_handled.contains(key))
            continue;
        m_handled.insert(key);
        const QList<int> indexes = m_entriesByAddress.value(key);
        // An address with no matching entry is noted as unmatched and gets no message.
        if (indexes.isEmpty()) {
            m_unmatched.append(address.text);
            continue;
        }
        MailMessage message = Blank();
        message.body = m_form.body + QStringLiteral("\r\n");
        message.to = {address};
        for (const int index : indexes) {
            const EntryClass& entry = *m_pool.poolEntries().at(index);
            // An entry whose page cannot be made has been named to the user by the builder.
            const QString page = build->EntryBracketPage(entry);
            if (page.isEmpty())
                continue;
            // File names carry the entry's ID, so two entries with one address get two files.
            const QString file = WritePage(QStringLiteral("bracket") + QString::number(entry.ID) + extension, page);
            // A page that cannot be written ends the run; WritePage has already set the failure.
            if (file.isEmpty())
                return std::nullopt;
            message.attachments.append(file);
        }
        // A recipient none of whose pages could be made is skipped in favour of the next address.
        if (!message.attachments.isEmpty())
            return message;
    }
    return std::nullopt;
}

std::optional<QString> EmailSend::StandingsPage(int reportIndex)
{
    PoolReportBuild* build = m_pool.reportBuild();
    if (!build)
        return std::nullopt;
    const int rows = m_pool.Setting(PoolKeys::TableRows).toInt();
    const std::optional<PoolReportBuild::ReportPage> page = build->ListedReportPage(reportIndex, rows);
    // No page means nothing to attach, not a failure; a page that carries a failure text stops the
    // send.
    if (!page)
        return std::nullopt;
    if (!page->failure.isEmpty()) {
        m_failure = QStringLiteral("The standings page could not be made: %1").arg(page->failure);
        return std::nullopt;
    }
    const QString file = WritePage(page->fileName, page->text);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool EmailSend::EnsureFolder()
{
    // The folder is made when first needed and then reused; QTemporaryDir removes it, with its
    // files, when this object is destroyed.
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
    // Only the file-name part of name is kept, so the page always lands in the temporary folder:
    // "reports/standings.htm" becomes "standings.htm". A second page with the same name overwrites
    // the first.
    const QString path = QDir(m_folder->path()).filePath(QFileInfo(name).fileName());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        m_failure = QStringLiteral("The attachment \"%1\" could not be written: %2").arg(name, file.errorString());
        return {};
    }
    // Recorded so that the next call to Next deletes it.
    m_lastPages.append(path);
    return path;
}
