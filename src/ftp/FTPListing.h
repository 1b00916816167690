#pragma once
// FTPListing: a remote directory listing as the server sent it over a data connection, read into
// one item per readable line (Unix long form or DOS form); other lines are dropped. The items
// share the listing's text, and at most FTPLimits::kListingItems are read.

#include "ftp/FTPListItem.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

class FTPListing
{
public:
    FTPListing() = default;
    explicit FTPListing(const QString& path);
    // now decides the year of the lines that give a time of day instead of a year.
    FTPListing(const QString& path, const QString& text, const QDateTime& now = QDateTime::currentDateTime());
    // The source's path, text and valid flag, and those of its items whose Visible equals
    // visible; the items are shared, not copied.
    FTPListing(const FTPListing& source, bool visible);
    FTPListing(const FTPListing& source) = default;
    FTPListing& operator=(const FTPListing& source) = default;

    // Replaces the items by those read from the text. Items of a path that does not begin with
    // "/" are made absolute against the root.
    void Parse(const QString& text, const QDateTime& now = QDateTime::currentDateTime());

    const QString& Path() const { return myPath; }
    // Changes no item.
    void SetPath(const QString& path) { myPath = path; }
    const QString& Text() const { return myText; }
    int Count() const { return int(myItems.size()); }
    // Throws std::out_of_range outside 0 to Count() - 1.
    std::shared_ptr<FTPListItem> Item(int index) const;
    // True when the text gave at least one item.
    bool IsValid() const { return myValid; }
    // The text held more items than a listing takes: those past the limit were not read.
    bool Overflowed() const { return myOverflowed; }

    // Without, resp. only, the items whose names begin with "." ("." and ".." among them).
    FTPListing VisibleFiles() const { return FTPListing(*this, true); }
    FTPListing InvisibleFiles() const { return FTPListing(*this, false); }

    explicit operator QString() const { return myPath; }

private:
    QList<std::shared_ptr<FTPListItem>> myItems;
    QString myPath;
    QString myText;
    bool myValid = false;
    bool myOverflowed = false;
};

// The result of a listing action.
Q_DECLARE_METATYPE(std::shared_ptr<FTPListing>)
