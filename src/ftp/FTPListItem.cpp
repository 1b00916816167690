#include "ftp/FTPListItem.h"

#include "ftp/FTPModule.h"
#include "model/Globals.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace {
const QString kFile = QStringLiteral("File");
const QString kDirectory = QStringLiteral("Directory");
const QString kLink = QStringLiteral("Link");
const QLatin1Char kBlank(' ');

// 1 to 12 for "Jan" to "Dec" in any letter case, 0 for any other field.
int monthNumber(QStringView field)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (field.size() != 3)
        return 0;
    for (int month = 1; month <= 12; ++month)
        if (FTPModule::SameWord(field, months[month - 1]))
            return month;
    return 0;
}

bool isWholeNumber(QStringView field)
{
    return !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString typeOfMode(QChar first)
{
    switch (first.toLower().unicode()) {
    case '-':
        return kFile;
    case 'd':
        return kDirectory;
    case 'l':
        return kLink;
    default:
        return QString();
    }
}
} // namespace

FTPListItem::FTPListItem() : FTPListItem(QString(), QString())
{}

FTPListItem::FTPListItem(const QString& line, const QString& base, const QDateTime& now)
    : myDay(now.date()), myTime(now.time())
{
    Parse(line, base, now);
}

void FTPListItem::Parse(const QString& line, const QString& base, const QDateTime& now)
{
    ClearProperties();
    myBase = base;
    myText = line;
    if (line.isEmpty())
        return;
    const QChar first = line[0].toLower();
    if (QStringView(u"bcdlps-").contains(first))
        UnixListing(line, now);
    else if (first == QLatin1Char('0') || first == QLatin1Char('1'))
        DOSListing(line);
}

bool FTPListItem::IsDirectory() const
{
    return myType == kDirectory;
}

bool FTPListItem::IsFile() const
{
    return myType == kFile;
}

bool FTPListItem::IsLink() const
{
    return myType == kLink;
}

bool FTPListItem::IsSafeName() const
{
    return !myName.isEmpty() && myName != QLatin1String(".") && myName != QLatin1String("..") &&
           !myName.contains(QLatin1Char('/')) && !myName.contains(QLatin1Char('\\')) &&
           !myName.contains(QChar(0));
}

// mode, link count, owner, group, size, month, day, time or year, name; fields are cut at every
// single blank, so runs of blanks give empty fields and blanks inside the name survive.
void FTPListItem::UnixListing(const QString& line, const QDateTime& now)
{
    const QList<QStringView> fields = QStringView(line).split(kBlank);
    qsizetype monthAt = 0;
    int month = 0;
    while (monthAt < fields.size() && (month = monthNumber(fields[monthAt])) == 0)
        ++monthAt;
    if (month == 0 || monthAt == 0)
        return;

    mySize = FTPModule::LeadingNumber(fields[monthAt - 1]);

    // The fields before the size; a listing may leave out the link count or the group.
    enum class Expect { Mode, Links, Owner, Group } expect = Expect::Mode;
    for (qsizetype i = 0; i < monthAt - 1; ++i) {
        const QStringView field = fields[i];
        if (field.isEmpty())
            continue;
        switch (expect) {
        case Expect::Mode:
            myPermissions = field.toString();
            myType = typeOfMode(field[0]);
            expect = Expect::Links;
            break;
        case Expect::Links:
            if (isWholeNumber(field)) {
                myCount = Globals::ValInt(field);
                expect = Expect::Owner;
            } else if (FTPModule::SameWord(field, "folder") || field.startsWith(QLatin1Char('['))) {
                expect = Expect::Owner;
            } else {
                myOwner = field.toString();
                expect = Expect::Group;
            }
            break;
        case Expect::Owner:
            myOwner = field.toString();
            expect = Expect::Group;
            break;
        case Expect::Group:
            myGroup = field.toString();
            break;
        }
    }

    qsizetype next = monthAt + 1;
    const auto nextField = [&]() {
        while (next < fields.size() && fields[next].isEmpty())
            ++next;
        return next < fields.size() ? fields[next++] : QStringView();
    };
    const int day = Globals::ValInt(nextField());
    const QStringView when = nextField();
    if (when.isEmpty())
        return;

    const int colon = int(when.indexOf(QLatin1Char(':')));
    if (colon < 0) {
        SetDate(Globals::ValInt(when), month, day, 0, 0);
    } else {
        // A time of day stands for the last twelve months.
        const QDate today = now.date();
        const int year = today.year() - (month > today.month() ? 1 : 0);
        SetDate(year, month, day, Globals::ValInt(when.left(colon)), Globals::ValInt(when.mid(colon + 1)));
    }

    const qsizetype nameAt = (when.data() - line.data()) + when.size() + 1;
    myName = nameAt < line.size() ? line.mid(nameAt) : QString();
    const QString arrow = QStringLiteral(" -> ");
    if (myName.contains(arrow)) {
        myLink = FTPModule::GetAfter(myName, arrow);
        myName = FTPModule::GetBefore(myName, arrow);
    }
    Finish();
}

// month-day-year, time with AM or PM, "<DIR>" or the size, name.
void FTPListItem::DOSListing(const QString& line)
{
    const QString simple = line.simplified();
    const QList<QStringView> fields = QStringView(simple).split(kBlank);
    const auto field = [&fields](int number) {
        return number <= fields.size() ? fields[number - 1] : QStringView();
    };

    if (line.contains(QLatin1String("<DIR>"), Qt::CaseInsensitive)) {
        myType = kDirectory;
    } else {
        myType = kFile;
        mySize = FTPModule::LeadingNumber(field(3));
    }
    // Only the first word of a name with blanks survives the form.
    myName = field(4).toString();

    const QList<QStringView> date = field(1).split(QLatin1Char('-'));
    const auto datePart = [&date](int index) { return Globals::ValInt(date.value(index)); };
    int year = datePart(2);
    if (year < 50)
        year += 2000;
    if (year < 1000)
        year += 1900;

    // A time without an AM or PM marker is read on the 24-hour clock.
    QStringView time = field(2);
    const QStringView marker = time.right(2);
    const bool pm = FTPModule::SameWord(marker, "PM");
    const bool am = FTPModule::SameWord(marker, "AM");
    if (am || pm)
        time.chop(2);
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    int hour = colon < 0 ? 0 : Globals::ValInt(time.left(colon));
    const int minute = colon < 0 ? 0 : Globals::ValInt(time.mid(colon + 1));
    if (pm && hour >= 1 && hour <= 11)
        hour += 12;
    else if (am && hour == 12)
        hour = 0;

    SetDate(year, datePart(0), datePart(1), hour, minute);
    Finish();
}

// Built from its parts in one step, so a day that the current month lacks is never carried into
// the next month.
void FTPListItem::SetDate(int year, int month, int day, int hour, int minute)
{
    myDay = QDate(year, month, day);
    myTime = QTime(hour, minute);
}

void FTPListItem::Finish()
{
    if (myName.isEmpty())
        return;
    if (!myLink.isEmpty())
        myLink = FTPModule::RelativeToAbsolute(myBase, myLink);
    myPath = FTPModule::RelativeToAbsolute(myBase, myName);
    myValid = true;
}

void FTPListItem::ClearProperties()
{
    myPath.clear();
    myName.clear();
    myOwner.clear();
    myGroup.clear();
    mySize = 0;
    myPermissions.clear();
    myCount = 0;
    myValid = false;
    myType.clear();
    myText.clear();
    myBase.clear();
    myLink.clear();
}
