// Entries and teams flattened into the store's records, one by one and as arrays.
#include "model/FileClass.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/TeamClass.h"

#include <algorithm>
#include <array>

namespace {

const QString kEntrySuffix = QStringLiteral(" Data");
constexpr int kInfoFields = 5;
// Fields before the picks: ID, name, e-mail, five information fields, tie-breaker answer and
// the quick-pick, paid and bogus words.
constexpr int kFieldsBeforePicks = 12;

const QString kAbbr = QStringLiteral(" Abbr");
const QString kEliminated = QStringLiteral(" Eliminated");
const QString kID = QStringLiteral(" ID");
const QString kName = QStringLiteral(" Name");
const QString kRecord = QStringLiteral(" Record");
const QString kSeed = QStringLiteral(" Seed");

// The unit separator divides an entry's fields, so a text holding one would shift every later
// field: it is written as a space.
QString entryField(const QString& text)
{
    QString field = text;
    return field.replace(Globals::kUnitSeparator, QLatin1Char(' '));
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
    for (int i = 0; i <= upper; ++i)
        write(FileClass::ElementKey(key, i), items[i] ? *items[i] : T());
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
    QStringList fields{Globals::Str(entry.ID), entryField(entry.name), entryField(entry.email)};
    for (int i = 0; i < kInfoFields; ++i)
        fields += entryField(entry.info.value(i));
    fields += entryField(entry.tie);
    fields += Globals::boolString(entry.viriRiv);
    fields += Globals::boolString(entry.paid);
    fields += Globals::boolString(entry.bogus);
    for (int game = 1; game <= entry.UBoundPicks(); ++game)
        fields += Globals::Str(entry.picksArray[game]);
    const int historyUpper = int(entry.base.size()) - 1;
    fields += Globals::Str(historyUpper);
    for (int i = 1; i <= historyUpper; ++i)
        fields += entryField(entry.base[i]);
    SetString(recordKey, fields.join(Globals::kUnitSeparator));
}

std::shared_ptr<EntryClass> FileClass::Get_HV_Entry(const QString& key, std::shared_ptr<EntryClass> entry,
                                                    int games) const
{
    const QString value = GetString(key + kEntrySuffix, QString());
    if (value.isEmpty())
        return entry;
    const auto fields = QStringView(value).split(Globals::kUnitSeparator);
    // Field k counts from 1; one past the end of a short record reads as empty.
    auto field = [&fields](int k) { return k <= fields.size() ? fields[k - 1] : QStringView(); };

    auto read = std::make_shared<EntryClass>(games);
    read->ID = Globals::ValInt(field(1));
    read->name = field(2).toString();
    read->email = field(3).toString();
    for (int i = 0; i < kInfoFields; ++i)
        read->info[i] = field(4 + i).toString();
    read->tie = field(9).toString();
    read->viriRiv = Globals::stringBool(field(10).toString());
    read->paid = Globals::stringBool(field(11).toString());
    read->bogus = Globals::stringBool(field(12).toString());
    for (int game = 1; game <= games; ++game)
        read->picksArray[game] = Globals::ValInt(field(kFieldsBeforePicks + game));
    // Each rank text follows a separator of its own, so no honest count exceeds the record's
    // length; a damaged one must not ask for more.
    const int historyUpper =
        std::clamp(Globals::ValInt(field(kFieldsBeforePicks + games + 1)), 0, int(value.size()));
    for (int i = 1; i <= historyUpper; ++i)
        read->base += field(kFieldsBeforePicks + games + 1 + i).toString();
    return read;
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
    writeArray(
        *this, key, entries, [this](const QString& element) { DeletePref(element + kEntrySuffix); },
        [this](const QString& element, const EntryClass& entry) { Set_HV_Entry(element, entry); });
}

void FileClass::Get_HV_Array_Entry(const QString& key, QList<std::shared_ptr<EntryClass>>& entries,
                                   int games) const
{
    readArray(*this, key, entries, [this, games](const QString& element) {
        return Get_HV_Entry(element, std::make_shared<EntryClass>(games), games);
    });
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
