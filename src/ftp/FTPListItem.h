#pragma once
// FTPListItem: one line of a remote directory listing, in Unix long form or DOS form, read into
// its name, absolute remote path, type, size, date, owner, group, permissions, link count and
// link target. A line that cannot be read leaves the item invalid.

#include <QDateTime>
#include <QString>

class FTPListItem
{
public:
    // An empty, invalid item dated now.
    FTPListItem();
    // now decides the year of a line that gives a time of day instead of a year.
    FTPListItem(const QString& line, const QString& base,
                const QDateTime& now = QDateTime::currentDateTime());

    // Reads a line; name and link target are made absolute against base.
    void Parse(const QString& line, const QString& base, const QDateTime& now = QDateTime::currentDateTime());

    const QString& Name() const { return myName; }
    const QString& Path() const { return myPath; }
    const QString& Owner() const { return myOwner; }
    const QString& Group() const { return myGroup; }
    const QString& Permissions() const { return myPermissions; }
    // "File", "Directory", "Link", or empty for other kinds (devices, pipes, sockets).
    const QString& Type() const { return myType; }
    const QString& Text() const { return myText; }
    const QString& LinksTo() const { return myLink; }
    qint64 Size() const { return mySize; }
    int Count() const { return myCount; }
    // Local time, to the minute; invalid when the line names a day that does not exist.
    QDateTime LastModified() const { return QDateTime(myDay, myTime); }

    bool IsValid() const { return myValid; }
    bool IsDirectory() const;
    bool IsFile() const;
    bool IsLink() const;
    bool IsAbsolute() const { return myPath.startsWith(QLatin1Char('/')); }
    bool Visible() const { return !myName.startsWith(QLatin1Char('.')); }
    // The name can serve as one component of a local path: not empty, not "." or "..", and
    // without "/", "\" or NUL, so a name from a server never reaches outside a local folder.
    bool IsSafeName() const;

    explicit operator QString() const { return myPath; }

private:
    void UnixListing(const QString& line, const QDateTime& now);
    void DOSListing(const QString& line);
    void SetDate(int year, int month, int day, int hour, int minute);
    void Finish();
    void ClearProperties();

    QString myPath;
    QString myName;
    QString myOwner;
    QString myGroup;
    qint64 mySize = 0;
    QString myPermissions;
    // Kept apart until asked for: making a local date-time reads the time zone each time.
    QDate myDay;
    QTime myTime;
    int myCount = 0;
    bool myValid = false;
    QString myType;
    QString myText;
    QString myBase;
    QString myLink;
};
