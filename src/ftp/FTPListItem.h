#pragma once
// FTPListItem: one line of a remote directory listing, in Unix long form or DOS form, read into
// its name, absolute remote path, type, size, date, owner, group, permissions, link count and
// link target. A line that cannot be read leaves the item invalid.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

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
    // Reads the line that lies in the text from at for size characters. The item shares the text
    // instead of copying the line: a listing's items then cost little beside its text.
    void Parse(const QString& text, qsizetype at, qsizetype size, const QString& base, const QDateTime& now);

    QString Name() const { return View(myName).toString(); }
    QString Path() const;
    QString Owner() const { return View(myOwner).toString(); }
    QString Group() const { return View(myGroup).toString(); }
    QString Permissions() const { return View(myPermissions).toString(); }
    // "File", "Directory", "Link", or empty for other kinds (devices, pipes, sockets).
    const QString& Type() const;
    QString Text() const { return QStringView(myText).mid(myLineAt, myLineSize).toString(); }
    QString LinksTo() const;
    qint64 Size() const { return mySize; }
    int Count() const { return myCount; }
    // Local time, to the minute; invalid when the line names a day that does not exist.
    QDateTime LastModified() const { return QDateTime(myDay, myTime); }

    bool IsValid() const { return myValid; }
    bool IsDirectory() const { return myKind == Kind::Directory; }
    bool IsFile() const { return myKind == Kind::File; }
    bool IsLink() const { return myKind == Kind::Link; }
    bool IsAbsolute() const { return Path().startsWith(QLatin1Char('/')); }
    bool Visible() const { return !View(myName).startsWith(QLatin1Char('.')); }
    // The name can serve as one component of a local path: not empty, not "." or "..", and
    // without "/", "\", NUL or a line break, so a name from a server never reaches outside a
    // local folder.
    bool IsSafeName() const;
    // The name holds a CR or LF: no command can name the item.
    bool HasLineBreak() const;

    explicit operator QString() const { return Path(); }

private:
    enum class Kind : quint8 { Other, File, Directory, Link };
    // Where a field lies in the line, counted from the line's start.
    struct Span
    {
        int at = 0;
        int size = 0;
    };

    QStringView Line() const { return QStringView(myText).mid(myLineAt, myLineSize); }
    QStringView View(Span span) const { return Line().mid(span.at, span.size); }
    Span SpanOf(QStringView field) const;
    void UnixListing(QStringView line, const QDateTime& now);
    void DOSListing(QStringView line);
    void SetDate(int year, int month, int day, int hour, int minute);
    void ClearProperties();

    // The line, or the whole listing it is part of.
    QString myText;
    qsizetype myLineAt = 0;
    int myLineSize = 0;
    QString myBase;
    Span myName;
    Span myOwner;
    Span myGroup;
    Span myPermissions;
    Span myLink;
    qint64 mySize = 0;
    // Kept apart until asked for: making a local date-time reads the time zone each time.
    QDate myDay;
    QTime myTime;
    int myCount = 0;
    Kind myKind = Kind::Other;
    bool myValid = false;
};
