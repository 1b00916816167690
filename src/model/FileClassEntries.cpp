// Entries and teams flattened into the store's records, one by one and as arrays.
#include "model/FileClass.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/TeamClass.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

const QString kEntrySuffix = QStringLiteral(" Data");
constexpr int kInfoFields = 5;

const QString kAbbr = QStringLiteral(" Abbr");
const QString kEliminated = QStringLiteral(" Eliminated");
const QString kID = QStringLiteral(" ID");
const QString kName = QStringLiteral(" Name");
const QString kRecord = QStringLiteral(" Record");
const QString kSeed = QStringLiteral(" Seed");

// Writes an entry's record, escaped as the store keeps values (FileClass::Strip_CRs), as UTF-8
// into bytes reserved for it: the bytes the file holds, with no text of the record made first.
class RecordWriter
{
public:
    explicit RecordWriter(char* out) : m_out(out) {}
    char* end() const { return m_out; }

    void separator() { *m_out++ = char(Globals::kUnitSeparator.unicode()); }
    // A number as Globals::Str writes it. Most are picks, of one or two digits.
    void number(int value)
    {
        if (value >= 0 && value < 100) {
            if (value >= 10)
                *m_out++ = char('0' + value / 10);
            *m_out++ = char('0' + value % 10);
            return;
        }
        m_out = std::to_chars(m_out, m_out + kMostNumberLength, value).ptr;
    }
    // The unit separator divides an entry's fields, so a text holding one would shift every
    // later field: it is written as a space.
    void text(const QString& text)
    {
        const QChar* const begin = text.constData();
        const QChar* const end = begin + text.size();
        for (const QChar* c = begin; c != end; ++c) {
            const char16_t u = c->unicode();
            if (u >= 0x80)
                return wide(QStringView(c, end));
            if (u == Globals::kUnitSeparator.unicode())
                *m_out++ = ' ';
            else if (u == Globals::kCR.unicode() || u == Globals::kLF.unicode() || u == Globals::kTab.unicode())
                escape(u);
            else
                *m_out++ = char(u);
        }
    }
    void word(bool value)
    {
        const std::string_view letters = value ? std::string_view("true") : std::string_view("false");
        m_out = std::copy(letters.begin(), letters.end(), m_out);
    }
    // The most bytes text() writes for a text of that many characters: "^TAB" for a tab, at most
    // three bytes for any other character.
    static qsizetype most(qsizetype characters) { return 4 * characters; }
    static constexpr qsizetype kMostNumberLength = 11; // "-2147483648"

private:
    void escape(char16_t u)
    {
        const std::string_view marker = u == Globals::kCR.unicode()   ? std::string_view("^CR")
                                        : u == Globals::kLF.unicode() ? std::string_view("^LF")
                                                                      : std::string_view("^TAB");
        m_out = std::copy(marker.begin(), marker.end(), m_out);
    }
    // The rest of a text that holds other than ASCII, encoded as the whole text would be: the
    // encoder keeps nothing from one call to the next, so a lone surrogate reads as it does in the
    // record's text.
    void wide(QStringView rest)
    {
        QString kept = rest.toString();
        kept.replace(Globals::kUnitSeparator, QLatin1Char(' '));
        kept = FileClass::Strip_CRs(kept);
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        m_out = utf8.appendToBuffer(m_out, kept);
    }

    char* m_out;
};

// An entry's info field, empty past those it has; taken where it is (a copy would touch its count).
const QString& infoField(const EntryClass& entry, int i)
{
    static const QString none;
    return i < entry.info.size() ? entry.info[i] : none;
}

// An entry's record as RecordWriter writes it, into record (emptied first; its memory is reused):
// most of its fields small numbers, written in place into room made once for the longest it can be.
void writeEntryRecord(QByteArray& record, const EntryClass& entry)
{
    const int historyUpper = int(entry.base.size()) - 1;
    // Every field with its separator: the texts, three words of at most five letters, and the
    // ID, picks and rank count as numbers.
    qsizetype most = RecordWriter::most(entry.name.size() + entry.email.size() + entry.tie.size()) + 3 * 6 +
                     (entry.UBoundPicks() + 2) * (RecordWriter::kMostNumberLength + 1) + 4;
    for (int i = 0; i < kInfoFields; ++i)
        most += RecordWriter::most(infoField(entry, i).size()) + 1;
    for (int i = 1; i <= historyUpper; ++i)
        most += RecordWriter::most(entry.base[i].size()) + 1;
    record.resize(most);
    RecordWriter out(record.data());
    out.number(entry.ID);
    out.separator();
    out.text(entry.name);
    out.separator();
    out.text(entry.email);
    for (int i = 0; i < kInfoFields; ++i) {
        out.separator();
        out.text(infoField(entry, i));
    }
    out.separator();
    out.text(entry.tie);
    for (const bool word : {entry.viriRiv, entry.paid, entry.bogus}) {
        out.separator();
        out.word(word);
    }
    for (int game = 1; game <= entry.UBoundPicks(); ++game) {
        out.separator();
        out.number(entry.picksArray[game]);
    }
    out.separator();
    out.number(historyUpper);
    for (int i = 1; i <= historyUpper; ++i) {
        out.separator();
        out.text(entry.base[i]);
    }
    record.truncate(out.end() - record.constData());
}

// Whether a stored key is exactly the record key of element index of the array under base.
bool isEntryRecordKey(QStringView stored, QStringView base, int index,
                      Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, index);
    const QLatin1StringView number(digits, written.ptr - digits);
    const QLatin1StringView close(") Data");
    if (stored.size() != base.size() + 1 + number.size() + close.size())
        return false;
    if (cs == Qt::CaseSensitive) {
        // A save checks every entry's key: its characters are compared as they are.
        const char16_t* at = stored.utf16();
        if (std::memcmp(at, base.utf16(), size_t(base.size()) * sizeof(char16_t)) != 0)
            return false;
        at += base.size();
        if (*at++ != u'(')
            return false;
        for (const char c : number)
            if (*at++ != char16_t(c))
                return false;
        for (const char c : close)
            if (*at++ != char16_t(c))
                return false;
        return true;
    }
    if (!stored.startsWith(base, cs))
        return false;
    QStringView rest = stored.sliced(base.size());
    return rest.front() == u'(' && rest.sliced(1, number.size()) == number &&
           rest.sliced(1 + number.size()).compare(close, cs) == 0;
}

// An entry's record read field by field, as split at its unit separators.
class RecordFields
{
public:
    explicit RecordFields(QStringView record) : m_rest(record) {}

    QStringView next()
    {
        if (m_done)
            return {};
        // Most fields are a digit or two: a plain scan beats a library search set up per field.
        const QChar* const begin = m_rest.data();
        const QChar* const end = begin + m_rest.size();
        const QChar* at = begin;
        while (at != end && *at != Globals::kUnitSeparator)
            ++at;
        if (at == end) {
            m_done = true;
            return m_rest;
        }
        const QStringView field(begin, at);
        m_rest = QStringView(at + 1, end);
        return field;
    }

private:
    QStringView m_rest;
    bool m_done = false;
};

// A field's whole number as Globals::ValInt reads it. Nearly every field is a few plain digits,
// read here in one step; anything else goes to ValInt.
int recordNumber(QStringView field)
{
    if (field.isEmpty() || field.size() > 9)
        return Globals::ValInt(field);
    int value = 0;
    for (const QChar c : field) {
        const char16_t digit = char16_t(c.unicode() - u'0');
        if (digit > 9)
            return Globals::ValInt(field);
        value = value * 10 + digit;
    }
    return value;
}

// A new entry from a record's (unescaped) text. The fields are taken in their order, each a view
// into the record; past the end of a short record every field reads as empty.
std::shared_ptr<EntryClass> readEntryRecord(const QString& value, int games)
{
    RecordFields fields(value);
    auto read = std::make_shared<EntryClass>(games);
    read->ID = recordNumber(fields.next());
    read->name = fields.next().toString();
    read->email = fields.next().toString();
    for (int i = 0; i < kInfoFields; ++i)
        read->info[i] = fields.next().toString();
    read->tie = fields.next().toString();
    const auto word = [&fields] {
        const QStringView field = fields.next();
        return field.size() == 4 && field.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    read->viriRiv = word();
    read->paid = word();
    read->bogus = word();
    int* const picks = read->picksArray.data();
    for (int game = 1; game <= games; ++game)
        picks[game] = recordNumber(fields.next());
    // Each rank text follows a separator of its own, so no honest count exceeds the record's
    // length; a damaged one must not ask for more.
    const int historyUpper = std::clamp(recordNumber(fields.next()), 0, int(value.size()));
    for (int i = 1; i <= historyUpper; ++i)
        read->base += fields.next().toString();
    return read;
}

void removeTeamRecords(FileClass& store, const QString& key)
{
    for (const QString* suffix : {&kAbbr, &kEliminated, &kID, &kName, &kRecord, &kSeed})
        store.DeletePref(key + *suffix);
}

// Replaces the stored array whole: the old count and every old element's records go first.
template <typename T, typename Remove, typename Write>
void writeArray(FileClass& store, const QString& key, const QList<std::shared_ptr<T>>& items, Remove remove,
                Write write)
{
    const int oldUpper = store.StoredUpperBound(key, 0);
    store.DeletePref(FileClass::CountKey(key));
    for (int i = 0; i <= oldUpper; ++i)
        remove(FileClass::ElementKey(key, i));
    const int upper = int(items.size()) - 1;
    store.SetInteger(FileClass::CountKey(key), upper);
    // A missing element is written as a default one; the others are written where they are.
    const T none;
    for (int i = 0; i <= upper; ++i)
        write(FileClass::ElementKey(key, i), items[i] ? *items[i] : none);
}

// read(element key) gives a new object for every element, a default one where nothing is stored.
template <typename T, typename Read>
void readArray(const FileClass& store, const QString& key, QList<std::shared_ptr<T>>& items, Read read)
{
    const int upper = store.StoredUpperBound(key, int(items.size()) - 1);
    items.resize(upper + 1);
    for (int i = 0; i <= upper; ++i)
        items[i] = read(FileClass::ElementKey(key, i));
}

} // namespace

void FileClass::Set_HV_Entry(const QString& key, const EntryClass& entry)
{
    const QString recordKey = key + kEntrySuffix;
    DeletePref(recordKey);
    QByteArray made;
    writeEntryRecord(made, entry);
    // The room made for the longest record is not kept in the store.
    recordFor(recordKey).setUtf8(made);
}

std::shared_ptr<EntryClass> FileClass::Get_HV_Entry(const QString& key, std::shared_ptr<EntryClass> entry,
                                                    int games) const
{
    const QString value = GetString(key + kEntrySuffix, QString());
    if (value.isEmpty())
        return entry;
    return readEntryRecord(value, games);
}

void FileClass::Set_HV_Team(const QString& key, const TeamClass& team)
{
    removeTeamRecords(*this, key);
    SetString(key + kAbbr, team.abbr);
    SetBoolean(key + kEliminated, team.eliminated);
    SetInteger(key + kID, team.ID);
    SetString(key + kName, team.name);
    SetString(key + kRecord, team.record);
    SetInteger(key + kSeed, team.seed);
}

std::shared_ptr<TeamClass> FileClass::Get_HV_Team(const QString& key, std::shared_ptr<TeamClass> team) const
{
    if (!team)
        team = std::make_shared<TeamClass>();
    team->abbr = GetString(key + kAbbr, QString());
    team->eliminated = GetBoolean(key + kEliminated, false);
    team->ID = GetInteger(key + kID, 0);
    team->name = GetString(key + kName, QString());
    team->record = GetString(key + kRecord, QString());
    team->seed = TeamClass::ReadSeed(GetInteger(key + kSeed, 0));
    return team;
}

void FileClass::Set_HV_Array_Entry(const QString& key, const QList<std::shared_ptr<EntryClass>>& entries)
{
    if (rewriteTrailingEntries(key, entries))
        return;
    writeArray(
        *this, key, entries, [this](const QString& element) { DeletePref(element + kEntrySuffix); },
        [this](const QString& element, const EntryClass& entry) { Set_HV_Entry(element, entry); });
}

void FileClass::Get_HV_Array_Entry(const QString& key, QList<std::shared_ptr<EntryClass>>& entries,
                                   int games) const
{
    // A saved pool's elements follow their count in order: each is taken from its place, found
    // by its key only where it is not there. An entry is made once: the one read, or a default
    // one where nothing is stored.
    const auto count = m_index.constFind(foldKey(CountKey(key)));
    const size_t first = count == m_index.constEnd() ? m_records.size() : size_t(*count) + 1;
    const int upper = StoredUpperBound(key, int(entries.size()) - 1);
    entries.resize(upper + 1);
    for (int i = 0; i <= upper; ++i) {
        const size_t place = first + size_t(i);
        std::shared_ptr<EntryClass> read;
        if (place < m_records.size() && m_records[place].live &&
            isEntryRecordKey(m_records[place].key, key, i, Qt::CaseInsensitive)) {
            const QString value = m_records[place].text();
            if (!value.isEmpty())
                read = readEntryRecord(Convert_CRs(value), games);
        } else {
            read = Get_HV_Entry(ElementKey(key, i), nullptr, games);
        }
        entries[i] = read ? read : std::make_shared<EntryClass>(games);
    }
}

void FileClass::Set_HV_Array_Team(const QString& key, const QList<std::shared_ptr<TeamClass>>& teams)
{
    writeArray(
        *this, key, teams, [this](const QString& element) { removeTeamRecords(*this, element); },
        [this](const QString& element, const TeamClass& team) { Set_HV_Team(element, team); });
}

void FileClass::Get_HV_Array_Team(const QString& key, QList<std::shared_ptr<TeamClass>>& teams) const
{
    readArray(*this, key, teams, [this](const QString& element) { return Get_HV_Team(element, nullptr); });
}

bool FileClass::rewriteTrailingEntries(const QString& key, const QList<std::shared_ptr<EntryClass>>& entries)
{
    // The array written last stands at the end of the store: its count, then its elements in
    // order. There the records are rewritten where they are, which leaves the store as removing
    // and appending them would, with no key made, looked up or moved per entry.
    const QString countKey = CountKey(key);
    const auto found = m_index.constFind(foldKey(countKey));
    if (found == m_index.constEnd())
        return false;
    const size_t first = size_t(*found);
    const qsizetype stored = qsizetype(m_records.size() - first) - 1;
    if (m_records[first].key != countKey || m_records[first].value != Globals::Str(int(stored) - 1))
        return false;
    for (qsizetype i = 0; i < stored; ++i) {
        const Record& record = m_records[first + 1 + size_t(i)];
        if (!record.live || !isEntryRecordKey(record.key, key, int(i)))
            return false;
    }
    const qsizetype kept = std::min(stored, entries.size());
    // Each record is made in one reused buffer and copied into the record's own memory, where it
    // fits there, so the store keeps no room made for the longest record.
    QByteArray made;
    const EntryClass none;
    for (qsizetype i = 0; i < kept; ++i) {
        writeEntryRecord(made, entries[i] ? *entries[i] : none);
        m_records[first + 1 + size_t(i)].setUtf8(made);
    }
    m_records[first].value = Globals::Str(int(entries.size()) - 1);
    // A removal may compact the store and move the records: their keys are taken first.
    QList<QString> removed;
    for (qsizetype i = kept; i < stored; ++i)
        removed.append(m_records[first + 1 + size_t(i)].key);
    for (const QString& gone : removed)
        DeletePref(gone);
    for (qsizetype i = kept; i < entries.size(); ++i)
        Set_HV_Entry(ElementKey(key, int(i)), entries[i] ? *entries[i] : none);
    return true;
}
