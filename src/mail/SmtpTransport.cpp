/*
 * Sends a series of MailMessages over SMTP with libcurl, one worker thread per message, all
 * messages of one send sharing one libcurl handle. Send stores the connection and the callback,
 * then calls StartNext. StartNext asks the callback for a message, builds a Transfer holding its
 * own copies of the message, the connection and the handle, and runs Transfer::Perform on a new
 * QThread. When that thread finishes, TransferDone on the object's thread reads what debugReply
 * recorded from the server. It then emits Delivered, ServerError, MessageRefused or Error, and
 * either starts the next message or emits Finished.
 */
#include "mail/SmtpTransport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

namespace {

// The certificate authority file given to TrustCertificateAuthority; StartNext copies it into each
// transfer on the object's thread, so the worker never reads this shared string.
QString& trustedAuthority()
{
    static QString file;
    return file;
}

void initializeCurlOnce()
{
    // The static initializer runs curl_global_init once per process, however many transports are
    // made, before any handle is created.
    static const bool initialized = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialized;
}

} // namespace

// One libcurl handle for one send; its last user cleans it up.
struct SmtpTransport::Handle
{
    // curl_easy_init may give null; Perform then ends at once with CURLE_FAILED_INIT.
    CURL* curl = curl_easy_init();
    ~Handle()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

namespace {

QByteArray angle(const QString& address)
{
    return "<" + address.toUtf8() + ">";
}

QString rfc2822Now()
{
    // Local time with its offset, in the form the Date header takes.
    return QDateTime::currentDateTime().toString(Qt::RFC2822Date);
}

// The option's name was misspelt before libcurl 8.2.
#if LIBCURL_VERSION_NUM >= 0x080200
constexpr CURLoption kRecipientsMayFail = CURLOPT_MAIL_RCPT_ALLOWFAILS;
#else
constexpr CURLoption kRecipientsMayFail = CURLOPT_MAIL_RCPT_ALLLOWFAILS;
#endif

// A header's Message-ID: unique, on the sender's domain.
QByteArray messageId(const QString& sender)
{
    // The domain is whatever follows the sender's last '@'; with no '@', or nothing after it, a
    // fixed domain is used, so the identifier always has the id@domain form.
    const qsizetype at = sender.lastIndexOf(QLatin1Char('@'));
    const QString domain = at >= 0 ? sender.mid(at + 1) : QString();
    return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           (domain.isEmpty() ? QByteArray("harborvale.invalid") : domain.toUtf8()) + ">";
}

} // namespace

// One message's send, shared by the worker thread that runs Perform and the object's thread that
// reads the results in TransferDone after the worker ends. aborted is the only field written from
// the object's thread while the worker runs, which is why it is atomic.
struct SmtpTransport::Transfer
{
    std::shared_ptr<Handle> handle;
    MailMessage message;
    SmtpConnection connection;
    std::atomic<bool> aborted{false};
    // Written by the worker, read once it has finished.
    CURLcode code = CURLE_OK;
    QByteArray lastReply; // the server's first refusal of anything but a recipient
    int lastReplyCode = 0;
    QByteArray lastCommand;
    QList<QPair<QString, QString>> refusedRecipients; // address, the server's reply
    long osErrno = 0;
    // Starts from the transport's state, so a later message of an already greeted send does not
    // report the greeting again.
    bool greeted = false;
    // Called on the worker thread at the first 220; it queues the work onto the object's thread.
    std::function<void()> onGreeting;
    QByteArray authority; // taken on the GUI thread, where tests set it
    // libcurl writes its own error text here during the transfer; an empty first byte means it
    // wrote none.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    void Perform();
};

namespace {

// A nonzero return makes libcurl abort the transfer, so setting aborted stops the worker at its
// next progress call.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

} // namespace

// libcurl calls this with each protocol line sent and received. It records the last command,
// refused recipients, the first refusal and the greeting into the Transfer given as user data.
static int debugReply(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* transfer = static_cast<SmtpTransport::Transfer*>(user);
    if (type == CURLINFO_HEADER_OUT) {
        // Only what the replies are matched to is kept: never a login line.
        const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
        // For anything but RCPT only the four-letter verb is kept, e.g. "AUTH", which is enough to
        // tell which command a reply answers.
        transfer->lastCommand = line.startsWith("RCPT TO:") ? line : line.left(4);
        return 0;
    }
    if (type != CURLINFO_HEADER_IN)
        return 0;
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    // On all lines of a multi-line reply but the last, a '-' follows the code; only the last line
    // counts. Example: "250-SIZE" is skipped and "250 OK" is taken.
    const bool finalLine = line.size() >= 3 && (line.size() == 3 || line.at(3) == ' ');
    bool numeric = false;
    const int code = line.left(3).toInt(&numeric);
    if (!finalLine || !numeric)
        return 0;
    // SMTP answers one command at a time: a refusal after RCPT is that recipient's, unless the
    // server is closing the session (421).
    if (code >= 400 && code != 421 && transfer->lastCommand.startsWith("RCPT TO:")) {
        const QByteArray command = transfer->lastCommand;
        // The address is read back from between the brackets that angle added, so it equals the
        // string from Recipients and TransferDone can remove it from the accepted list.
        const qsizetype open = command.indexOf('<');
        const qsizetype close = command.lastIndexOf('>');
        if (open >= 0 && close > open)
            transfer->refusedRecipients.append(
                {QString::fromUtf8(command.mid(open + 1, close - open - 1)), QString::fromUtf8(line)});
        return 0;
    }
    // The first refusal is the answer; the QUIT that follows it is not.
    if (code >= 400 && transfer->lastReplyCode < 400) {
        transfer->lastReply = line;
        transfer->lastReplyCode = code;
    }
    if (code == 220 && !transfer->greeted) {
        transfer->greeted = true;
        if (transfer->onGreeting)
            transfer->onGreeting();
    }
    return 0;
}

// Builds the URL, TLS and login options, the envelope, the headers and the MIME body on the shared
// handle, then runs the blocking send; every outcome is left in code and the fields debugReply
// fills.
void SmtpTransport::Transfer::Perform()
{
    CURL* curl = handle->curl;
    if (!curl) {
        code = CURLE_FAILED_INIT;
        return;
    }
    QUrl url;
    url.setScheme(connection.implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(connection.server, QUrl::StrictMode);
    // A port outside 1..65535 leaves the scheme's default in place, which Explanation shows as 465
    // or 25.
    if (connection.port > 0 && connection.port <= 65535)
        url.setPort(connection.port);
    // In StrictMode, setHost rejects an invalid name, so the URL is invalid or the host empty;
    // this is reported as a malformed URL before any connection is tried.
    if (connection.server.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        code = CURLE_URL_MALFORMAT;
        return;
    }
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    // NOSIGNAL is needed because the transfer runs on a worker thread, where libcurl must not use
    // signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Less than 1 byte per second for 60 seconds ends the transfer with a timeout, so a server
    // that stops answering ends the send.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    // Progress must be on for the progress callback to run, and that callback is the only way an
    // abort reaches the worker.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &aborted);
    // Verbose mode makes libcurl pass the protocol lines to debugReply.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugReply);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);

    // Credentials only ever over TLS: STARTTLS is demanded when they are sent.
    const bool credentials = !connection.username.isEmpty();
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long(connection.implicitTls || credentials ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // TLS 1.2 is the lowest version accepted, and both the peer certificate and the host name are
    // verified.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no file set, libcurl's default certificate store is used.
    if (!authority.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, authority.constData());
    const QByteArray user = connection.username.toUtf8();
    const QByteArray password = connection.password.toUtf8();
    // Null clears any login left on the shared handle by an earlier message.
    curl_easy_setopt(curl, CURLOPT_USERNAME, credentials ? user.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PASSWORD, credentials ? password.constData() : nullptr);

    const QByteArray from = angle(message.fromAddress);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* recipients = nullptr;
    // Bcc recipients go into the envelope but not the To header, which keeps them blind.
    for (const QString& recipient : message.Recipients())
        recipients = curl_slist_append(recipients, angle(recipient).constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    // A refused recipient costs only its own copy; the others still get the message.
    curl_easy_setopt(curl, kRecipientsMayFail, 1L);

    QList<QByteArray> headerLines;
    headerLines.append(MailMessage::HeaderLine(QStringLiteral("Date"), rfc2822Now()));
    headerLines.append(MailMessage::HeaderLine(QStringLiteral("From"), message.Sender()));
    headerLines.append(MailMessage::HeaderLine(
        QStringLiteral("To"), message.to.isEmpty() ? QStringLiteral("undisclosed-recipients:;") : message.ToHeader()));
    headerLines.append(MailMessage::HeaderLine(QStringLiteral("Subject"), MailMessage::HeaderValue(message.subject)));
    headerLines.append(MailMessage::HeaderLine(QStringLiteral("Message-ID"), QString::fromUtf8(messageId(message.fromAddress))));
    for (const auto& [name, value] : message.headers)
        headerLines.append(MailMessage::HeaderLine(MailMessage::HeaderValue(name), MailMessage::HeaderValue(value)));
    // libcurl writes the multipart boundary after this type on the same line: the type ends in a
    // fold, so that line too stays within 78 characters.
    headerLines.append("Content-Type: multipart/mixed\r\n ");
    curl_slist* headers = nullptr;
    for (const QByteArray& line : headerLines)
        headers = curl_slist_append(headers, line.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* body = curl_mime_addpart(mime);
    const QByteArray bodyText = message.body.toUtf8();
    curl_mime_data(body, bodyText.constData(), size_t(bodyText.size()));
    curl_mime_type(body, message.html ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    curl_mime_encoder(body, "quoted-printable");
    QList<QByteArray> files;
    for (const QString& file : message.attachments)
        files.append(QFileInfo(file).absoluteFilePath().toLocal8Bit());
    for (qsizetype i = 0; i < files.size(); ++i) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_filedata(part, files.at(i).constData());
        const QString suffix = QFileInfo(message.attachments.at(i)).suffix().toLower();
        // A file whose suffix begins with "htm" is sent as UTF-8 HTML and any other file as binary
        // data; all are base64-encoded.
        curl_mime_type(part, suffix.startsWith(QStringLiteral("htm")) ? "text/html; charset=utf-8"
                                                                      : "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    // Blocks until the message is sent or fails; the debug and progress callbacks run on this
    // thread meanwhile.
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osErrno);

    // The handle outlives this Transfer, so options pointing at its lists, MIME data, error buffer
    // and fields are cleared before those are freed.
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
}

SmtpTransport::SmtpTransport(QObject* parent) : QObject(parent)
{
    initializeCurlOnce();
}

SmtpTransport::~SmtpTransport()
{
    Close();
    // Workers still running hold their own transfer and handle; they end at their next
    // progress call, before this object is gone.
    for (QThread* thread : findChildren<QThread*>()) {
        thread->wait();
        delete thread;
    }
}

void SmtpTransport::TrustCertificateAuthority(const QString& caFile)
{
    trustedAuthority() = caFile;
}

bool SmtpTransport::Send(const SmtpConnection& connection, NextMessage next)
{
    // Only one send runs at a time: Send returns false while Sending() says one is running.
    if (Sending())
        return false;
    m_connection = connection;
    m_next = std::move(next);
    m_greeted = false;
    m_refused = false;
    m_sent = 0;
    // A fresh handle for each send, shared by every message of that send through its transfer.
    m_handle = std::make_shared<Handle>();
    StartNext();
    return true;
}

void SmtpTransport::Close()
{
    // The worker cannot be stopped directly: the flag ends it at its next progress call, and
    // TransferDone then ignores its result because it is no longer current.
    if (m_current)
        m_current->aborted = true;
    m_current.reset();
    m_next = nullptr;
    m_handle.reset();
}

void SmtpTransport::StartNext()
{
    std::optional<MailMessage> message = m_next ? m_next() : std::nullopt;
    if (!m_next)
        return; // closed while the message was made
    // No more messages: MailSent comes only when at least one message went and nothing was
    // refused, and Finished always comes.
    if (!message) {
        m_next = nullptr;
        m_handle.reset();
        if (!m_refused && m_sent > 0)
            emit MailSent();
        emit Finished();
        return;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->handle = m_handle;
    transfer->message = std::move(*message);
    transfer->connection = m_connection;
    // The greeting state carries over, so only the first greeting of a send emits
    // ConnectionEstablished.
    transfer->greeted = m_greeted;
    transfer->authority = trustedAuthority().toLocal8Bit();
    std::weak_ptr<Transfer> weak = transfer;
    // The weak pointer keeps the queued call from holding the transfer alive, and the comparison
    // with m_current drops a greeting from a transfer that was closed or replaced.
    transfer->onGreeting = [this, weak] {
        QMetaObject::invokeMethod(this, [this, weak] {
            const auto greeted = weak.lock();
            if (greeted && greeted == m_current && !m_greeted) {
                m_greeted = true;
                emit ConnectionEstablished();
            }
        }, Qt::QueuedConnection);
    };
    m_current = transfer;
    // The lambda holds its own shared pointer, so the transfer lives until Perform returns even
    // after Close drops m_current.
    QThread* worker = QThread::create([transfer] { transfer->Perform(); });
    worker->setParent(this);
    // finished is handled on this object's thread, where the thread is waited for and deleted
    // before its results are read.
    connect(worker, &QThread::finished, this, [this, worker, transfer] {
        worker->wait();
        delete worker;
        TransferDone(transfer);
    });
    worker->start();
}

void SmtpTransport::TransferDone(std::shared_ptr<Transfer> transfer)
{
    // Results of an aborted or replaced transfer are dropped.
    if (transfer != m_current || transfer->aborted)
        return;
    m_current.reset();
    if (transfer->greeted && !m_greeted) {
        m_greeted = true;
        emit ConnectionEstablished();
    }
    // taken starts as every envelope address and loses each refused recipient, leaving those the
    // server accepted.
    QStringList taken = transfer->message.Recipients();
    for (const auto& [recipient, reply] : std::as_const(transfer->refusedRecipients)) {
        m_refused = true;
        taken.removeAll(recipient);
        emit ServerError(recipient, reply);
    }
    // Success: the accepted addresses are reported and the next message is started.
    if (transfer->code == CURLE_OK) {
        ++m_sent;
        emit Delivered(taken);
        StartNext();
        return;
    }
    // Every recipient refused: the message went nowhere, and the next one may still go.
    if (taken.isEmpty() && !transfer->refusedRecipients.isEmpty()) {
        StartNext();
        return;
    }
    // A refusal reply counts as the message's refusal only when the transfer did not end in a TLS
    // or timeout failure. Example: a 454 to STARTTLS followed by CURLE_USE_SSL_FAILED goes to
    // Error.
    const bool refusal = transfer->lastReplyCode >= 400 && transfer->code != CURLE_USE_SSL_FAILED &&
                         transfer->code != CURLE_OPERATION_TIMEDOUT;
    // A refused login or a closing server refuses every message after it too.
    const bool fatal = transfer->code == CURLE_LOGIN_DENIED || transfer->lastReplyCode == 421;
    // A refusal that is not fatal costs only this message: the send goes on if a callback is still
    // set and ends otherwise.
    if (refusal && !fatal) {
        m_refused = true;
        emit MessageRefused(taken, QString::fromUtf8(transfer->lastReply));
        if (m_next) {
            StartNext();
            return;
        }
    } else {
        // Any other failure ends the whole send with Error.
        emit Error(int(transfer->code), Explanation(*transfer));
    }
    m_next = nullptr;
    m_handle.reset();
    emit Finished();
}

QString SmtpTransport::Explanation(const Transfer& transfer) const
{
    // The port shown is the one set, or the scheme's default when no valid port was set.
    const int port = m_connection.port > 0 && m_connection.port <= 65535 ? m_connection.port
                     : m_connection.implicitTls                          ? 465
                                                                         : 25;
    const QString server = QStringLiteral("%1:%2").arg(m_connection.server).arg(port);
    const QString reply = QString::fromUtf8(transfer.lastReply);
    switch (transfer.code) {
    case CURLE_COULDNT_CONNECT:
        // The system error is more specific when libcurl recorded one; otherwise libcurl's own
        // error text is used.
        return QStringLiteral("could not connect to %1: %2")
            .arg(server, transfer.osErrno ? qt_error_string(int(transfer.osErrno))
                                          : QString::fromUtf8(transfer.errorBuffer));
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("could not connect to %1: the server's name was not found").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        // A timeout after the greeting means the server stalled; before it, the server never
        // answered.
        return transfer.greeted ? QStringLiteral("the server at %1 stopped answering").arg(server)
                                : QStringLiteral("could not connect to %1: the server did not answer").arg(server);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("the server at %1 offers no secure connection (STARTTLS), so the user name and "
                              "password were not sent: turn on SSL, or use a server that offers STARTTLS")
            .arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("the certificate of the server at %1 could not be verified, so nothing was sent to it")
            .arg(server);
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("could not make a secure connection (TLS 1.2 or later) with %1").arg(server);
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("the outgoing mail server's name \"%1\" is not valid").arg(m_connection.server);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("the server at %1 refused the login: %2").arg(server, reply);
    default:
        break;
    }
    // Any other failure after a 421 is explained as the server closing the session.
    if (transfer.lastReplyCode == 421)
        return QStringLiteral("the server at %1 closed the connection: %2").arg(server, reply);
    // libcurl's own error text is used when it wrote one, and the generic text for the code
    // otherwise.
    const QString detail = transfer.errorBuffer[0] ? QString::fromUtf8(transfer.errorBuffer)
                                                   : QString::fromUtf8(curl_easy_strerror(transfer.code));
    return QStringLiteral("the connection with %1 failed: %2").arg(server, detail);
}
