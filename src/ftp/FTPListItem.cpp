#include "ftp/FTPListItem.h"

#include "ftp/FTPModule.h"
#include "model/Globals.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>

namespace {
const QString kFile = QStringLiteral("File");
const QString kDirectory = QStringLiteral("Directory");
const QString kLink = QStringLiteral("Link");
const QString kOther;
const QLatin1Char kBlank(' ');
const QLatin1String kArrow(" -> ");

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

// A year ("2019") or a time of day ("9:05", "10:00").
bool isYearOrTime(QStringView field)
{
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return isWholeNumber(field);
    return isWholeNumber(field.left(colon)) && isWholeNumber(field.mid(colon + 1));
}

// The size and the three fields of the date from this field on.
template <typename Fields> bool sizeAndDateAt(const Fields& fields, qsizetype at)
{
    return at + 3 < fields.size() && isWholeNumber(fields[at]) && monthNumber(fields[at + 1]) != 0 &&
           isWholeNumber(fields[at + 2]) && fields[at + 2].size() <= 2 && isYearOrTime(fields[at + 3]);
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
    Parse(line, 0, line.size(), base, now);
}

void FTPListItem::Parse(const QString& text, qsizetype at, qsizetype size, const QString& base,
                        const QDateTime& now)
{
    ClearProperties();
    // No listing line comes near this; the fields are counted in int from the line's start.
    if (size > std::numeric_limits<int>::max())
        return;
    myText = text;
    myLineAt = at;
    myLineSize = int(size);
    myBase = base;
    const QStringView line = Line();
    if (line.isEmpty())
        return;
    const QChar first = line[0].toLower();
    if (QStringView(u"bcdlps-").contains(first))
        UnixListing(line, now);
    else if (first == QLatin1Char('0') || first == QLatin1Char('1'))
        DOSListing(line);
    myValid = myName.size > 0;
}

QString FTPListItem::Path() const
{
    return myValid ? FTPModule::RelativeToAbsolute(myBase, Name()) : QString();
}

const QString& FTPListItem::Type() const
{
    switch (myKind) {
    case Kind::File:
        return kFile;
    case Kind::Directory:
        return kDirectory;
    case Kind::Link:
        return kLink;
    case Kind::Other:
        break;
    }
    return kOther;
}

QString FTPListItem::LinksTo() const
{
    return myLink.size > 0 ? FTPModule::RelativeToAbsolute(myBase, View(myLink).toString()) : QString();
}

bool FTPListItem::IsSafeName() const
{
    const QStringView name = View(myName);
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && !HasLineBreak();
}

bool FTPListItem::HasLineBreak() const
{
    const QStringView name = View(myName);
    return name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'));
}

FTPListItem::Span FTPListItem::SpanOf(QStringView field) const
{
    return Span{int(field.data() - Line().data()), int(field.size())};
}

// mode, link count, owner, group, size, month, day, time or year, name, read by their places in
// the line: the size and date stand where the usual layout puts them, or nearest to it when a
// server leaves out the link count or the group or adds a field. A month-named owner or group is
// then no date. The name is the rest of the line after one blank, blanks and all.
void FTPListItem::UnixListing(QStringView line, const QDateTime& now)
{
    // The first fields, at runs of blanks; the date lies among them in every layout.
    constexpr qsizetype kLeadingFields = 12;
    QVarLengthArray<QStringView, kLeadingFields> fields;
    for (qsizetype i = 0; i < line.size() && fields.size() < kLeadingFields;) {
        if (line[i] == kBlank) {
            ++i;
            continue;
        }
        qsizetype end = line.indexOf(kBlank, i);
        if (end < 0)
            end = line.size();
        fields.append(line.mid(i, end - i));
        i = end;
    }

    constexpr qsizetype kUsualSizeAt = 4;
    constexpr qsizetype kTries[] = {kUsualSizeAt, 3, 5, 2, 6, 1, 7, 8};
    qsizetype sizeAt = -1;
    for (qsizetype at : kTries) {
        if (sizeAndDateAt(fields, at)) {
            sizeAt = at;
            break;
        }
    }
    if (sizeAt < 0)
        return;

    myPermissions = SpanOf(fields[0]);
    switch (fields[0][0].toLower().unicode()) {
    case '-':
        myKind = Kind::File;
        break;
    case 'd':
        myKind = Kind::Directory;
        break;
    case 'l':
        myKind = Kind::Link;
        break;
    default:
        myKind = Kind::Other;
    }
    mySize = FTPModule::LeadingNumber(fields[sizeAt]);

    // The fields between the mode and the size; a listing may leave out the link count or the group.
    enum class Expect { Links, Owner, Group } expect = Expect::Links;
    for (qsizetype i = 1; i < sizeAt; ++i) {
        const QStringView field = fields[i];
        switch (expect) {
        case Expect::Links:
            if (isWholeNumber(field)) {
                myCount = Globals::ValInt(field);
                expect = Expect::Owner;
            } else if (FTPModule::SameWord(field, "folder") || field.startsWith(QLatin1Char('['))) {
                expect = Expect::Owner;
            } else {
                myOwner = SpanOf(field);
                expect = Expect::Group;
            }
            break;
        case Expect::Owner:
            myOwner = SpanOf(field);
            expect = Expect::Group;
            break;
        case Expect::Group:
            myGroup = SpanOf(field);
            break;
        }
    }

    const int month = monthNumber(fields[sizeAt + 1]);
    const int day = Globals::ValInt(fields[sizeAt + 2]);
    const QStringView when = fields[sizeAt + 3];
    const qsizetype colon = when.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        SetDate(Globals::ValInt(when), month, day, 0, 0);
    } else {
        // A time of day stands for the last twelve months.
        const QDate today = now.date();
        const int year = today.year() - (month > today.month() ? 1 : 0);
        SetDate(year, month, day, Globals::ValInt(when.left(colon)), Globals::ValInt(when.mid(colon + 1)));
    }

    const qsizetype nameAt = (when.data() - line.data()) + when.size() + 1;
    if (nameAt >= line.size())
        return;
    QStringView name = line.mid(nameAt);
    // Only a link has a target; any other name keeps its arrow.
    const qsizetype arrow = myKind == Kind::Link ? name.indexOf(kArrow) : -1;
    if (arrow >= 0) {
        myLink = SpanOf(name.mid(arrow + kArrow.size()));
        name = name.left(arrow);
    }
    myName = SpanOf(name);
}

// month-day-year, time with AM or PM, "<DIR>" or the size, name, between runs of white space.
void FTPListItem::DOSListing(QStringView line)
{
    QVarLengthArray<QStringView, 4> fields;
    for (qsizetype i = 0; i < line.size() && fields.size() < 4;) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && !line[end].isSpace())
            ++end;
        fields.append(line.mid(i, end - i));
        i = end;
    }
    const auto field = [&fields](int number) {
        return number <= fields.size() ? fields[number - 1] : QStringView();
    };

    if (line.contains(QLatin1String("<DIR>"), Qt::CaseInsensitive)) {
        myKind = Kind::Directory;
    } else {
        myKind = Kind::File;
        mySize = FTPModule::LeadingNumber(field(3));
    }
    // Only the first word of a name with blanks survives the form.
    if (!field(4).isEmpty())
        myName = SpanOf(field(4));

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
}

// Built from its parts in one step, so a day that the current month lacks is never carried into
// the next month.
void FTPListItem::SetDate(int year, int month, int day, int hour, int minute)
{
    myDay = QDate(year, month, day);
    myTime = QTime(hour, minute);
}

void FTPListItem::ClearProperties()
{
    myText.clear();
    myLineAt = 0;
    myLineSize = 0;
    myBase.clear();
    myName = myOwner = myGroup = myPermissions = myLink = Span();
    mySize = 0;
    myCount = 0;
    myKind = Kind::Other;
    myValid = false;
}
