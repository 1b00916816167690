// WebEntries: returned web entry blocks read as entries.
#include "interchange/WebEntries.h"

#include "interchange/BracketText.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>

#include <array>
#include <optional>
#include <stdexcept>

namespace WebEntries {

namespace {

const QString kName = QStringLiteral("JavaName:");
const QLatin1String kEnd(":END");

// The fields of a block in the order of the entry's signature.
enum Field { Name, Email, Info1, Info2, Info3, Info4, Info5, Tiebreaker, Data, kFields };

struct Tag
{
    QLatin1String text;
    Qt::CaseSensitivity letterCase;
};

// By field; "JavaName:" with its letter case, the others in any.
const Tag kTags[kFields] = {
    {QLatin1String("JavaName:"), Qt::CaseSensitive},         {QLatin1String("JavaEmail:"), Qt::CaseInsensitive},
    {QLatin1String("JavaInfo1:"), Qt::CaseInsensitive},      {QLatin1String("JavaInfo2:"), Qt::CaseInsensitive},
    {QLatin1String("JavaInfo3:"), Qt::CaseInsensitive},      {QLatin1String("JavaInfo4:"), Qt::CaseInsensitive},
    {QLatin1String("JavaInfo5:"), Qt::CaseInsensitive},      {QLatin1String("JavaTiebreaker:"), Qt::CaseInsensitive},
    {QLatin1String("JavaData:"), Qt::CaseInsensitive},
};

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Whether some field's ":END" ends its line: the text then writes its fields one a line (as the
// send-mail scripts and the form's code do), else it is a record on one line (as the online
// database keeps them).
bool fieldsOnLines(QStringView text)
{
    for (qsizetype at = text.indexOf(kEnd, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kEnd, at + kEnd.size(), Qt::CaseInsensitive)) {
        qsizetype after = at + kEnd.size();
        while (after < text.size() && (text[after] == QLatin1Char(' ') || text[after] == QLatin1Char('\t')))
            ++after;
        if (after < text.size() && isLineBreak(text[after]))
            return true;
    }
    return false;
}

// The field whose tag stands at the place, -1 for none.
int tagAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c != QLatin1Char('J') && c != QLatin1Char('j'))
        return -1;
    const QStringView rest = text.mid(at);
    for (int field = 0; field < kFields; ++field) {
        if (rest.startsWith(kTags[field].text, kTags[field].letterCase))
            return field;
    }
    return -1;
}

// Reads the blocks of one text. A tag counts only where a field can begin: never inside the
// value of the field before it (which runs to its ":END"), and, in a text that writes its fields
// one a line, only at the start of a line. So a value that holds a tag, typed into the form or
// slipped past a send-mail script, stays part of that value and can neither start an entry nor
// fill another field.
class BlockReader
{
public:
    explicit BlockReader(QStringView text) : m_text(text), m_onLines(fieldsOnLines(text)) {}

    // The next tag from the place on, and where it stands; outside a block only "JavaName:"
    // counts. -1 when there is none.
    int nextTag(qsizetype from, bool inBlock, qsizetype* at) const
    {
        for (qsizetype i = from; i < m_text.size(); ++i) {
            if (m_onLines && i > 0 && !isLineBreak(m_text[i - 1])) {
                // On to the next line.
                while (i < m_text.size() && !isLineBreak(m_text[i]))
                    ++i;
                continue;
            }
            const int field = tagAt(m_text, i);
            if (field == Name || (inBlock && field >= 0)) {
                *at = i;
                return field;
            }
        }
        return -1;
    }

    // The value after the tag that ends at the place: up to its ":END", or the end of the text.
    QStringView value(qsizetype from, qsizetype* next) const
    {
        const qsizetype end = m_text.indexOf(kEnd, from, Qt::CaseInsensitive);
        *next = end < 0 ? m_text.size() : end + kEnd.size();
        return m_text.mid(from, (end < 0 ? m_text.size() : end) - from);
    }

private:
    QStringView m_text;
    bool m_onLines;
};

// Whether a team ID of "JavaData:", its blanks taken out, is a whole number (its sign allowed),
// or empty for no pick.
bool readableID(QStringView id)
{
    const qsizetype digits = id.startsWith(QLatin1Char('-')) || id.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (digits == id.size())
        return id.isEmpty();
    for (const QChar c : id.sliced(digits)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The entry of a block's fields (the first of each tag), and its signature; readable says
// whether every pick read is a whole number.
std::shared_ptr<EntryClass> entryOf(const std::array<std::optional<QStringView>, kFields>& fields,
                                    QString* signature, bool* readable)
{
    auto text = [&](Field field) { return fields[field] ? fields[field]->toString() : QString(); };
    auto entry = std::make_shared<EntryClass>();
    entry->name = Globals::Strip_Returns(text(Name));
    entry->email = Globals::Strip_All(text(Email));
    *signature = entry->name + entry->email;
    for (int i = 0; i < 5; ++i) {
        entry->info[i] = text(Field(Info1 + i));
        if (fields[Info1 + i])
            *signature += entry->info[i];
    }
    entry->tie = Globals::Strip_All(text(Tiebreaker));
    const QString data = Globals::Strip_All(text(Data));
    const QList<QStringView> ids = QStringView(data).split(QLatin1Char(','));
    *readable = true;
    for (int game = 1; game <= entry->UBoundPicks() && game <= ids.size(); ++game) {
        *readable = *readable && readableID(ids[game - 1]);
        entry->setPicks(game, Globals::ValInt(ids[game - 1]));
    }
    *signature += entry->tie + data;
    return entry;
}

} // namespace

bool Valid_Pool_File(const QString& text)
{
    return text.contains(kName, Qt::CaseSensitive) &&
           text.contains(QLatin1String("JavaEmail:"), Qt::CaseInsensitive) &&
           text.contains(QLatin1String("JavaData:"), Qt::CaseInsensitive);
}

QList<std::shared_ptr<EntryClass>> ReadBlocks(const QString& text, const std::function<void()>& step,
                                              QStringList* refused)
{
    QList<std::shared_ptr<EntryClass>> entries;
    QString previous;
    std::array<std::optional<QStringView>, kFields> fields;
    bool inBlock = false;
    auto endBlock = [&] {
        if (!inBlock)
            return;
        QString signature;
        bool readable = true;
        auto entry = entryOf(fields, &signature, &readable);
        // An e-mail that quotes itself holds its block twice in a row.
        if (signature.compare(previous, Qt::CaseInsensitive) != 0) {
            if (readable)
                entries.append(std::move(entry));
            else if (refused)
                refused->append(entry->name);
        }
        previous = signature;
        fields = {};
        if (step)
            step();
    };

    const BlockReader reader(text);
    qsizetype from = 0;
    qsizetype at = 0;
    for (int field = reader.nextTag(from, inBlock, &at); field >= 0; field = reader.nextTag(from, inBlock, &at)) {
        if (field == Name) {
            endBlock();
            inBlock = true;
        }
        const QStringView value = reader.value(at + kTags[field].text.size(), &from);
        if (!fields[field])
            fields[field] = value;
    }
    endBlock();
    return entries;
}

QString RefusedPicksMessage(const QStringList& refused)
{
    if (refused.isEmpty())
        return {};
    QStringList names;
    for (const QString& name : refused)
        names.append(name.trimmed().isEmpty() ? QStringLiteral("(no name)")
                                              : QStringLiteral("\u201C") + name + QStringLiteral("\u201D"));
    return (refused.size() == 1 ? QStringLiteral("This web entry was not imported because its picks (\"JavaData:\") "
                                                 "hold text that is not a team number: ")
                                : QStringLiteral("These web entries were not imported because their picks "
                                                 "(\"JavaData:\") hold text that is not a team number: ")) +
           names.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString Get_OSX_Mailbox(const FolderItem& folder)
{
    const QFileInfo mbox(QDir(folder.absoluteFilePath()).filePath(QStringLiteral("mbox")));
    QByteArray bytes;
    switch (const Globals::ReadRefusal why = Globals::ReadWholeFile(mbox, bytes)) {
    case Globals::ReadRefusal::None:
        return BracketText::ReadText(bytes);
    case Globals::ReadRefusal::NotAFile:
    case Globals::ReadRefusal::TooLarge:
        throw Globals::FileRefused(why, mbox);
    case Globals::ReadRefusal::Missing:
    case Globals::ReadRefusal::Unreadable:
        break;
    }
    return {};
}

} // namespace WebEntries
