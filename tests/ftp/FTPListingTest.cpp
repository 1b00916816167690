// Directory listings in Unix long form and DOS form, read with a fixed "now".
#include "ftp/FTPListing.h"
#include "ftp/FTPLimits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A fixed "now", so the year chosen for dates shown with a time of day does not depend on when the
// tests run.
const QDateTime kMidJune(QDate(2024, 6, 15), QTime(12, 0));

// Items are read against the base directory /pub unless a test passes another base.
FTPListItem unixItem(const QString& line, const QString& base = QStringLiteral("/pub"),
                     const QDateTime& now = kMidJune)
{
    return FTPListItem(line, base, now);
}

// Builds a local date and time with zero seconds, matching what the listing parser yields.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}
} // namespace

TEST(FTPListItem, UnixLineGivesAllNineValues)
{
    // The size does not fit in 32 bits. The date has a time of day but no year, and December falls
    // after mid-June, so it is placed in the year before now.
    const FTPListItem item =
        unixItem(QStringLiteral("-rw-r--r--   1 bob  staff  5000000000 Dec  3 10:00 big.iso"));
    ASSERT_TRUE(item.IsValid());
    EXPECT_EQ(item.Permissions(), QStringLiteral("-rw-r--r--"));
    EXPECT_EQ(item.Count(), 1);
    EXPECT_EQ(item.Owner(), QStringLiteral("bob"));
    EXPECT_EQ(item.Group(), QStringLiteral("staff"));
    EXPECT_EQ(item.Size(), qint64(5000000000));
    EXPECT_EQ(item.LastModified(), at(2023, 12, 3, 10, 0));
    EXPECT_EQ(item.Name(), QStringLiteral("big.iso"));
    EXPECT_EQ(item.Path(), QStringLiteral("/pub/big.iso"));
    // Converting an item to QString yields its full path.
    EXPECT_EQ(QString(item), item.Path());
    EXPECT_TRUE(item.IsFile());
    EXPECT_TRUE(item.IsAbsolute());
    EXPECT_TRUE(item.Visible());

    // A date shown with a year and no time reads as midnight.
    const FTPListItem folder = unixItem(QStringLiteral("drwxr-xr-x 2 bob staff 4096 Jan 9 2019 www"));
    EXPECT_TRUE(folder.IsDirectory());
    EXPECT_EQ(folder.LastModified(), at(2019, 1, 9));
}

TEST(FTPListItem, UnixNamesKeepTheirBlanksAndLinksTheirTargets)
{
    // The name is the whole rest of the line, inner double blank and trailing blank included. The
    // two blanks before the day do not shift the fields.
    const FTPListItem spaced = unixItem(QStringLiteral("-rw-r--r-- 1 u g 10 Jun  1 2020 my  file.txt "));
    EXPECT_EQ(spaced.Name(), QStringLiteral("my  file.txt "));
    EXPECT_EQ(spaced.LastModified(), at(2020, 6, 1));

    // The target of a link is split off at " -> ". A relative target is joined to the base
    // directory without collapsing "..".
    const FTPListItem relative = unixItem(QStringLiteral("lrwxrwxrwx 1 u g 4 Jan 1 2020 ln -> ../t"));
    EXPECT_TRUE(relative.IsLink());
    EXPECT_EQ(relative.Name(), QStringLiteral("ln"));
    EXPECT_EQ(relative.Path(), QStringLiteral("/pub/ln"));
    EXPECT_EQ(relative.LinksTo(), QStringLiteral("/pub/../t"));

    const FTPListItem absolute = unixItem(QStringLiteral("lrwxrwxrwx 1 u g 4 Jan 1 2020 etc -> /etc/x"));
    EXPECT_EQ(absolute.LinksTo(), QStringLiteral("/etc/x"));
}

TEST(FTPListItem, FieldsBeforeTheSizeFollowTheirOrder)
{
    struct Case
    {
        const char* line;
        int count;
        const char* owner;
        const char* group;
        qint64 size;
    };
    // These layouts have fewer or more fields than count, owner and group; a missing count reads
    // 0. With an extra field, the group is the field just before the size.
    const Case cases[] = {
        {"drwxrwxrwx   folder        0 Nov  5 12:00 Docs", 0, "", "", 0},
        {"-rw-r--r-- [ftp] alice 100 Jan 5 2020 f", 0, "alice", "", 100},
        {"-rw-r--r-- bob staff 100 Jan 5 2020 f", 0, "bob", "staff", 100},
        {"-rw-r--r-- 3 bob staff extra 100 Jan 5 2020 f", 3, "bob", "extra", 100},
    };
    for (const Case& c : cases) {
        const FTPListItem item = unixItem(QString::fromUtf8(c.line));
        EXPECT_TRUE(item.IsValid()) << c.line;
        EXPECT_EQ(item.Count(), c.count) << c.line;
        EXPECT_EQ(item.Owner(), QString::fromUtf8(c.owner)) << c.line;
        EXPECT_EQ(item.Group(), QString::fromUtf8(c.group)) << c.line;
        EXPECT_EQ(item.Size(), c.size) << c.line;
    }
}

TEST(FTPListItem, FieldsAreReadByTheirPlaceNotByAMonthName)
{
    struct Case
    {
        const char* line;
        const char* owner;
        const char* group;
        qint64 size;
        QDateTime date;
        const char* name;
        const char* link;
    };
    // Owners and groups spelled like months, such as "Oct" or "dec", do not move the date. The
    // date is read right after the size, and any later date-like text stays in the name. Only a
    // link splits at the first " -> ", and the rest, further arrows included, goes into its
    // target.
    const Case cases[] = {
        {"-rw-r--r-- 1 jan staff 512 Oct 3 2021 a.txt", "jan", "staff", 512, at(2021, 10, 3), "a.txt", ""},
        {"-rw-r--r-- 1 Oct staff 512 Oct 3 2021 a.txt", "Oct", "staff", 512, at(2021, 10, 3), "a.txt", ""},
        {"-rw-r--r-- 1 bob dec 7 Mar 9 10:00 b.txt", "bob", "dec", 7, at(2024, 3, 9, 10, 0), "b.txt", ""},
        {"-rw-r--r-- 1 may jun 7 Mar 9 2020 Apr 1 2020 c", "may", "jun", 7, at(2020, 3, 9), "Apr 1 2020 c",
         ""},
        // Only a link has a target: another name keeps its arrow.
        {"-rw-r--r-- 1 u g 10 Jan 1 2020 a -> b", "u", "g", 10, at(2020, 1, 1), "a -> b", ""},
        {"drwxr-xr-x 2 u g 4096 Jan 1 2020 x -> y", "u", "g", 4096, at(2020, 1, 1), "x -> y", ""},
        {"lrwxrwxrwx 1 u g 4 Jan 1 2020 ln -> t -> u", "u", "g", 4, at(2020, 1, 1), "ln", "/pub/t -> u"},
    };
    for (const Case& c : cases) {
        const FTPListItem item = unixItem(QString::fromUtf8(c.line));
        EXPECT_TRUE(item.IsValid()) << c.line;
        EXPECT_EQ(item.Owner(), QString::fromUtf8(c.owner)) << c.line;
        EXPECT_EQ(item.Group(), QString::fromUtf8(c.group)) << c.line;
        EXPECT_EQ(item.Size(), c.size) << c.line;
        EXPECT_EQ(item.LastModified(), c.date) << c.line;
        EXPECT_EQ(item.Name(), QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(item.LinksTo(), QString::fromUtf8(c.link)) << c.line;
    }
}

TEST(FTPListItem, TimeOfDayDatesFallWithinTheLastYear)
{
    struct Case
    {
        const char* date;
        QDateTime now;
        QDateTime expected;
    };
    const QDateTime endOfJanuary(QDate(2024, 1, 31), QTime(9, 0));
    // A time-of-day date not after now stays in now's year, and a later one goes back a year, so
    // "Jul 1" read in mid-June lands a year earlier. A date later on now's own day, "Jan 31 23:59"
    // against 09:00, still stays in the current year. Month names are read regardless of case.
    const Case cases[] = {
        {"Dec 3 10:00", kMidJune, at(2023, 12, 3, 10, 0)},
        {"Jun 1 09:30", kMidJune, at(2024, 6, 1, 9, 30)},
        {"Jul 1 10:00", kMidJune, at(2023, 7, 1, 10, 0)},
        {"Jan 9 2019", kMidJune, at(2019, 1, 9)},
        {"feb 10 10:00", endOfJanuary, at(2023, 2, 10, 10, 0)},
        {"Jan 31 23:59", endOfJanuary, at(2024, 1, 31, 23, 59)},
    };
    for (const Case& c : cases) {
        const FTPListItem item =
            unixItem(QStringLiteral("-rw-r--r-- 1 u g 1 %1 f").arg(QString::fromUtf8(c.date)),
                     QStringLiteral("/"), c.now);
        EXPECT_EQ(item.LastModified(), c.expected) << c.date;
    }
}

TEST(FTPListItem, DOSLines)
{
    // With an empty base the path still hangs from "/". In this form the test expects the name to
    // end at the first blank after the <DIR> marker.
    const FTPListItem folder(QStringLiteral("10-05-12  01:15PM       <DIR>          My Folder"), QString(),
                             kMidJune);
    ASSERT_TRUE(folder.IsValid());
    EXPECT_TRUE(folder.IsDirectory());
    EXPECT_EQ(folder.Size(), 0);
    EXPECT_EQ(folder.Name(), QStringLiteral("My"));
    EXPECT_EQ(folder.Path(), QStringLiteral("/My"));
    // The date is month-day-year, so "10-05-12" is October 5. PM adds twelve hours, so 01:15PM
    // gives 13:15.
    EXPECT_EQ(folder.LastModified(), at(2012, 10, 5, 13, 15));
    EXPECT_TRUE(folder.Permissions().isEmpty());

    struct Case
    {
        const char* line;
        qint64 size;
        QDateTime date;
    };
    // 12AM maps to hour 0 and 12PM stays 12, and the AM/PM mark is read regardless of case. A
    // three-digit year such as 150 reads 2050, and four digits are taken as written. A 24-hour
    // time without a mark is read as is, tabs separate fields like blanks, and sizes above 32 bits
    // are kept.
    const Case cases[] = {
        {"10-05-12  12:05AM   1234567 report.htm", 1234567, at(2012, 10, 5, 0, 5)},
        {"10-05-12  12:30PM   1 a", 1, at(2012, 10, 5, 12, 30)},
        {"10-05-12  11:59pm   1 a", 1, at(2012, 10, 5, 23, 59)},
        {"01-02-99  10:00AM   1 a", 1, at(1999, 1, 2, 10, 0)},
        {"01-02-05  10:00AM   1 a", 1, at(2005, 1, 2, 10, 0)},
        // Two-digit years: 00 to 49 in this century, 50 to 99 in the last.
        {"01-02-49  10:00AM   1 a", 1, at(2049, 1, 2, 10, 0)},
        {"01-02-50  10:00AM   1 a", 1, at(1950, 1, 2, 10, 0)},
        {"01-02-150 10:00AM   1 a", 1, at(2050, 1, 2, 10, 0)},
        {"01-02-2012 10:00AM  1 a", 1, at(2012, 1, 2, 10, 0)},
        {"01-02-2012 13:15    1 a", 1, at(2012, 1, 2, 13, 15)},
        {"01-02-12\t10:00AM\t6442450944\ta", 6442450944, at(2012, 1, 2, 10, 0)},
    };
    for (const Case& c : cases) {
        const FTPListItem item(QString::fromUtf8(c.line), QStringLiteral("/"), kMidJune);
        EXPECT_TRUE(item.IsFile()) << c.line;
        EXPECT_EQ(item.Size(), c.size) << c.line;
        EXPECT_EQ(item.LastModified(), c.date) << c.line;
    }

    // Day 28 exists in every month, so each month number from 01 to 12 can be checked against its
    // month.
    for (int month = 1; month <= 12; ++month) {
        const FTPListItem item(QStringLiteral("%1-28-20  10:00AM  1 f").arg(month, 2, 10, QLatin1Char('0')),
                               QStringLiteral("/"), kMidJune);
        EXPECT_EQ(item.LastModified(), at(2020, month, 28, 10, 0)) << month;
    }
}

TEST(FTPListItem, OtherKindsAndUnreadableLines)
{
    // Device lines with a "major, minor" pair where the size stands still parse, but these four
    // kinds give an empty Type and are neither file, directory nor link.
    for (const char* line :
         {"brw-rw---- 1 root disk 8, 0 Jan 1 2020 sda", "crw-rw-rw- 1 root tty 5, 0 Jan 1 2020 tty",
          "prw-r--r-- 1 u g 0 Jan 1 2020 fifo", "srwxr-xr-x 1 u g 0 Jan 1 2020 sock"}) {
        const FTPListItem item = unixItem(QString::fromUtf8(line));
        EXPECT_TRUE(item.IsValid()) << line;
        EXPECT_TRUE(item.Type().isEmpty()) << line;
        EXPECT_FALSE(item.IsFile() || item.IsDirectory() || item.IsLink()) << line;
    }
    // A leading blank, a "total" heading, an empty line, a missing date, a missing name, a line
    // starting at the date, and a bare DOS date all give an invalid item.
    for (const char* line :
         {" -rw-r--r-- 1 u g 1 Jan 1 2020 f", "total 12", "", "-rw-r--r-- 1 u g 1 nodate f", "Jan 1 2020 f",
          "-rw-r--r-- 1 u g 1 Jan 1 2020", "10-05-12"}) {
        const FTPListItem item = unixItem(QString::fromUtf8(line));
        EXPECT_FALSE(item.IsValid()) << line;
        // An invalid item has an empty path.
        EXPECT_TRUE(item.Path().isEmpty()) << line;
    }
}

TEST(FTPListItem, OnlyPlainNamesAreSafeLocalNames)
{
    struct Case
    {
        QString name;
        bool safe;
    };
    // Dot names other than "." and ".." are accepted. Any slash, backslash, NUL, CR or LF rejects
    // the name.
    const Case cases[] = {
        {QStringLiteral("report.htm"), true}, {QStringLiteral(".hidden"), true},
        {QStringLiteral("..."), true},        {QStringLiteral("my file"), true},
        {QStringLiteral("."), false},         {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},       {QStringLiteral("x/../../y"), false},
        {QStringLiteral("x\\y"), false},      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
        {QStringLiteral("a\nb"), false},      {QStringLiteral("a\rb"), false},
    };
    for (const Case& c : cases) {
        // A directory line, so the name under test is everything after the date.
        const FTPListItem item = unixItem(QStringLiteral("drwxr-xr-x 2 u g 1 Jan 1 2020 ") + c.name);
        EXPECT_EQ(item.IsSafeName(), c.safe) << c.name.toStdString();
    }
    // A default-constructed item, which has no name, is not a safe name either.
    EXPECT_FALSE(FTPListItem().IsSafeName());
}

TEST(FTPListing, LineEndsOfEveryKindGiveTheSameItems)
{
    const QStringList lines = {QStringLiteral("total 8"),
                               QStringLiteral("-rw-r--r-- 1 u g 10 Jan 1 2020 a.txt"),
                               QStringLiteral("drwxr-xr-x 2 u g 4096 Feb 2 2021 dir")};
    QList<QStringList> readings;
    for (const char* end : {"\r", "\r\n", "\n"}) {
        // The line end is also appended after the last line, so every line is terminated. The
        // "total" heading gives no item.
        const FTPListing listing(QStringLiteral("/pub"),
                                 lines.join(QString::fromUtf8(end)) + QString::fromUtf8(end), kMidJune);
        QStringList reading;
        for (int i = 0; i < listing.Count(); ++i)
            reading << listing.Item(i)->Path() + QLatin1Char(' ') + QString::number(listing.Item(i)->Size());
        readings << reading;
    }
    const QStringList expected = {QStringLiteral("/pub/a.txt 10"), QStringLiteral("/pub/dir 4096")};
    for (const QStringList& reading : readings)
        EXPECT_EQ(reading, expected);
}

TEST(FTPListing, ACrLfListingEndsItsLinesThereOnlySoANameKeepsItsLineBreak)
{
    const FTPListing listing(QStringLiteral("/pub"),
                             QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 2020 a\nb.txt\r\n"
                                            "-rw-r--r-- 1 u g 2 Jan 1 2020 c\rd.txt\r\n"
                                            "-rw-r--r-- 1 u g 3 Jan 1 2020 e.txt\r\n"),
                             kMidJune);
    ASSERT_EQ(listing.Count(), 3);
    EXPECT_EQ(listing.Item(0)->Name(), QStringLiteral("a\nb.txt"));
    EXPECT_EQ(listing.Item(1)->Name(), QStringLiteral("c\rd.txt"));
    EXPECT_EQ(listing.Item(2)->Name(), QStringLiteral("e.txt"));
    // HasLineBreak flags names that kept a CR or an LF.
    EXPECT_TRUE(listing.Item(0)->HasLineBreak());
    EXPECT_TRUE(listing.Item(1)->HasLineBreak());
    EXPECT_FALSE(listing.Item(2)->HasLineBreak());
}

TEST(FTPListing, HeadingsAndBlankLinesAloneAreNotAListing)
{
    // Only a heading and blank lines: no items and not valid, yet Text keeps the raw input.
    FTPListing listing(QStringLiteral("/pub"), QStringLiteral("total 12\r\n\r\n\r\n"), kMidJune);
    EXPECT_EQ(listing.Count(), 0);
    EXPECT_FALSE(listing.IsValid());
    EXPECT_EQ(listing.Text(), QStringLiteral("total 12\r\n\r\n\r\n"));
    // Asking for an index past Count throws std::out_of_range.
    EXPECT_THROW(listing.Item(0), std::out_of_range);

    // Parse replaces the items and the valid flag with those of the new text.
    listing.Parse(QStringLiteral("-rw-r--r-- 1 u g 10 Jan 1 2020 a.txt"), kMidJune);
    EXPECT_TRUE(listing.IsValid());
    listing.Parse(QStringLiteral("total 0"), kMidJune);
    EXPECT_FALSE(listing.IsValid()) << "the flag tells about the text read last";
}

TEST(FTPListing, VisibleAndInvisibleFilesShareItemsAndKeepTheFlag)
{
    const QString text = QStringLiteral("drwxr-xr-x 2 u g 1 Jan 1 2020 .\n"
                                        "drwxr-xr-x 2 u g 1 Jan 1 2020 ..\n");
    // "." and ".." are kept as items of the full listing.
    const FTPListing dots(QStringLiteral("/pub"), text, kMidJune);
    ASSERT_EQ(dots.Count(), 2);

    // VisibleFiles drops every dot name but copies the valid flag, the path and the raw text, so
    // it stays valid with no items.
    const FTPListing visible = dots.VisibleFiles();
    EXPECT_EQ(visible.Count(), 0);
    EXPECT_TRUE(visible.IsValid());
    EXPECT_EQ(visible.Path(), QStringLiteral("/pub"));
    EXPECT_EQ(visible.Text(), text);

    const FTPListing mixed(QStringLiteral("/pub"),
                           text + QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 2020 .htaccess\n"
                                                 "-rw-r--r-- 1 u g 1 Jan 1 2020 index.html"),
                           kMidJune);
    const FTPListing hidden = mixed.InvisibleFiles();
    ASSERT_EQ(hidden.Count(), 3);
    // EXPECT_EQ compares the item pointers, so the filtered listing holds the same item objects as
    // the full one.
    EXPECT_EQ(hidden.Item(2), mixed.Item(2));
    ASSERT_EQ(mixed.VisibleFiles().Count(), 1);
    EXPECT_EQ(mixed.VisibleFiles().Item(0)->Name(), QStringLiteral("index.html"));
}

TEST(FTPListing, ItemsOfARelativeOrEmptyPathHangFromTheRoot)
{
    // Both an empty path and one without a leading slash make items hang directly from "/".
    for (const QString& path : {QString(), QStringLiteral("pub")}) {
        FTPListing listing(path, QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 2020 a.txt"), kMidJune);
        ASSERT_EQ(listing.Count(), 1);
        EXPECT_EQ(listing.Item(0)->Path(), QStringLiteral("/a.txt"));
        // SetPath changes the listing's path and its QString form, while the items keep the paths
        // they got when the text was read.
        listing.SetPath(QStringLiteral("/other"));
        EXPECT_EQ(listing.Item(0)->Path(), QStringLiteral("/a.txt"));
        EXPECT_EQ(QString(listing), QStringLiteral("/other"));
    }
}

TEST(FTPListing, ItemsPastTheLimitAreNotRead)
{
    // One run has exactly the limit of item lines and one has a single line more. The heading
    // counts toward neither.
    for (const int extra : {0, 1}) {
        QString text = QStringLiteral("total 1\r\n");
        for (int i = 0; i < FTPLimits::kListingItems + extra; ++i)
            text += QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 2020 f%1\r\n").arg(i);
        const FTPListing listing(QStringLiteral("/pub"), text, kMidJune);
        EXPECT_EQ(listing.Count(), FTPLimits::kListingItems) << extra;
        EXPECT_EQ(listing.Overflowed(), extra > 0);
        // The last kept item is the one just before the limit, so the first lines are kept and the
        // rest are dropped.
        EXPECT_EQ(listing.Item(listing.Count() - 1)->Name(),
                  QStringLiteral("f%1").arg(FTPLimits::kListingItems - 1));
    }
}
