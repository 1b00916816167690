#pragma once
// DataServer: the maker's data server as every request to it sees it: its address (one
// application setting, HTTPS unless the user changes it), the pool's connection settings (direct
// or through an HTTP proxy) and a form posted synchronously with a time-out, whose failures come
// back described for the user.

#include <QList>
#include <QNetworkProxy>
#include <QPair>
#include <QString>
#include <QUrl>

class FileClass;

namespace DataServer {

// The server's address without a closing "/"; the built-in one when the application preference
// (AppPrefKeys::DataServerAddress) is empty.
QString Address();
// The address of a path on the server ("/php/database/...").
QUrl Url(const QString& path);
// The proxy every request of the pool goes through, from the pool's connection settings
// (PoolKeys::ProxyType, ProxyAddress, ProxyPort): type 1 goes through the HTTP proxy, any other
// type (or none stored) connects directly.
QNetworkProxy Proxy(const FileClass& poolStore);
// Why the pool's connection settings cannot be used, in words for the user; empty when they can:
// a proxy port is a number from 1 to 65535.
QString ProxyProblem(const FileClass& poolStore);
// Whether the text, blanks already removed, is a port: a whole number from 1 to 65535.
bool IsProxyPort(const QString& port);

// The most an answer may hold; a larger one is refused unread.
inline constexpr qint64 kMostAnswerBytes = 4 * 1024 * 1024;

// Form fields in their order, sent as application/x-www-form-urlencoded.
using FormFields = QList<QPair<QString, QString>>;
QByteArray FormData(const FormFields& fields);

struct Reply
{
    // Answered: a success (2xx). A redirect to another host is not followed and is an HttpError.
    enum class Outcome { Answered, HttpError, TimedOut, NoAnswer, TooLarge, Refused };
    Outcome outcome = Outcome::NoAnswer;
    int status = 0;  // the HTTP status, 0 when none came
    QString text;    // the page the server sent
    QString failure; // what went wrong, in words for the user; empty when answered
    bool ok() const { return outcome == Outcome::Answered; }
};

// Posts the form to the path and waits for the answer, at most timeoutMs milliseconds. The
// event loop runs meanwhile, without user input. Redirects are followed only on the same host
// (scheme and port included); nothing is posted when the connection settings cannot be used.
Reply PostForm(const FileClass& poolStore, const QString& path, const FormFields& fields, int timeoutMs);

} // namespace DataServer
