// Entries and teams in the store's records: the field layout, round trips and the array forms.
#include "model/EntryClass.h"
#include "model/FileCipher.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/TeamClass.h"

#include "ModelFixtures.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QString US(Globals::kUnitSeparator);

QStringList storedFields(const FileClass& store, const QString& key)
{
    return store.GetString(key + " Data", QString()).split(US);
}

// Every stored property of an entry; the derived ones are recomputed after loading.
void expectSameStoredEntry(const EntryClass& read, const EntryClass& written)
{
    EXPECT_EQ(read.ID, written.ID);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.email, written.email);
    EXPECT_EQ(read.info, written.info);
    EXPECT_EQ(read.tie, written.tie);
    EXPECT_EQ(read.viriRiv, written.viriRiv);
    EXPECT_EQ(read.paid, written.paid);
    EXPECT_EQ(read.bogus, written.bogus);
    EXPECT_EQ(read.picksArray, written.picksArray);
    EXPECT_EQ(read.base, written.base);
}

} // namespace

TEST(EntryRecords, FreshEntryIsEightyFields)
{
    FileClass store;
    auto entries = makeEntries({"Ann"});
    entries[1]->ID = 3;
    store.Set_HV_Array_Entry("Pool Entries", entries);

    QStringList expected{"3", "Ann", "", "", "", "", "", "", "", "false", "false", "false"};
    for (int game = 1; game <= 67; ++game)
        expected += "0";
    expected += "0";
    EXPECT_EQ(storedFields(store, "Pool Entries(1)"), expected);

    QList<std::shared_ptr<EntryClass>> read;
    store.Get_HV_Array_Entry("Pool Entries", read);
    ASSERT_EQ(read.size(), 2);
    expectSameStoredEntry(*read[1], *entries[1]);
    EXPECT_EQ(read[1]->base, QList<QString>{QString()});
}

TEST(EntryRecords, EveryStoredFieldSurvivesAWriteAndRead)
{
    EntryClass entry;
    entry.ID = 41;
    entry.name = QStringLiteral("Zoë Ångström\tJr.");
    entry.email = QStringLiteral("zoë@example.org");
    entry.info = {"Büro 3", "", "Line one\rline two", "x\ny", "last"};
    entry.tie = "147";
    entry.viriRiv = true;
    entry.bogus = true;
    entry.setPicks(1, 5);
    entry.setPicks(10, -12);
    entry.setPicks(67, 65);
    entry.base = {"", "3", "--", "1"};

    FileClass store;
    store.Set_HV_Entry("E", entry);
    // Through the store's own text form, as a saved pool is.
    FileClass reopened(store.WriteDataString(nullptr), nullptr, false);
    const auto read = reopened.Get_HV_Entry("E", nullptr);
    ASSERT_NE(read, nullptr);
    expectSameStoredEntry(*read, entry);
    // Pick g is field 12 + g, counting from 1.
    EXPECT_EQ(storedFields(store, "E")[11 + 10], "-12");
}

TEST(EntryRecords, UnitSeparatorInsideATextCannotShiftTheFields)
{
    EntryClass entry;
    entry.name = "Ann" + US + "Lee";
    entry.base = {"", "2" + US + "x"};
    entry.setPicks(1, 7);
    FileClass store;
    store.Set_HV_Entry("E", entry);
    EXPECT_EQ(storedFields(store, "E").size(), 81);

    const auto read = store.Get_HV_Entry("E", nullptr);
    EXPECT_EQ(read->name, "Ann Lee");
    EXPECT_EQ(read->email, "");
    EXPECT_EQ(read->picks(1), 7);
    EXPECT_EQ(read->base, (QList<QString>{"", "2 x"}));
}

TEST(EntryRecords, ShortAndOddRecordsReadWithDefaults)
{
    const QList<int> noPicks(68, 0);
    FileClass store;
    // Twelve fields: no picks, no rank history.
    store.SetString(
        "A Data",
        QStringList{"7", "Al", "a@b", "1", "2", "3", "4", "5", "tie", "TRUE", "yes", "True"}.join(US));
    const auto a = store.Get_HV_Entry("A", nullptr);
    EXPECT_EQ(a->ID, 7);
    EXPECT_EQ(a->info, (QList<QString>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(a->viriRiv);
    EXPECT_FALSE(a->paid);
    EXPECT_TRUE(a->bogus);
    EXPECT_EQ(a->picksArray, noPicks);
    EXPECT_EQ(a->base.size(), 1);

    // A count of two with one text: the second rank is empty.
    QStringList b{"12abc", "Bo", "", "", "", "", "", "", "", "false", "false", "false"};
    for (int game = 1; game <= 67; ++game)
        b += game == 3 ? "-4x" : "";
    b += {"2", "5"};
    store.SetString("B Data", b.join(US));
    const auto read = store.Get_HV_Entry("B", nullptr);
    EXPECT_EQ(read->ID, 12);
    EXPECT_EQ(read->picksArray[3], -4);
    EXPECT_EQ(read->base, (QList<QString>{"", "5", ""}));

    // A damaged count asks for no more rank texts than the record could hold.
    b.replace(12 + 67, "2000000000");
    store.SetString("B Data", b.join(US));
    EXPECT_LE(store.Get_HV_Entry("B", nullptr)->base.size(), b.join(US).size() + 1);
    b.replace(12 + 67, "-3");
    store.SetString("B Data", b.join(US));
    EXPECT_EQ(store.Get_HV_Entry("B", nullptr)->base.size(), 1);
}

// An entry's ID and picks read as Globals::ValInt reads their texts, plain digits or not.
TEST(EntryRecords, NumbersReadAsValIntReadsThem)
{
    const QStringList texts = {"7",  "007", " 7",        "+7",         "-0",         "",
                               "1e2", "7.9", "999999999", "2147483647", "2147483648", "\uff17"};
    QStringList fields{"", "Al", "", "", "", "", "", "", "", "false", "false", "false"};
    for (int game = 1; game <= 67; ++game)
        fields += texts.value(game - 1, "1");
    fields += "0";
    FileClass store;
    for (const QString& id : texts) {
        fields[0] = id;
        store.SetString("E Data", fields.join(US));
        const auto read = store.Get_HV_Entry("E", nullptr);
        EXPECT_EQ(read->ID, Globals::ValInt(id)) << id.toStdString();
    }
    const auto read = store.Get_HV_Entry("E", nullptr);
    for (int game = 1; game <= texts.size(); ++game)
        EXPECT_EQ(read->picksArray[game], Globals::ValInt(texts[game - 1])) << texts[game - 1].toStdString();
}

TEST(EntryRecords, AbsentOrEmptyRecordReturnsTheGivenEntry)
{
    FileClass store;
    store.SetString("Empty Data", "");
    auto given = std::make_shared<EntryClass>();
    given->name = "kept";
    EXPECT_EQ(store.Get_HV_Entry("Absent", given), given);
    EXPECT_EQ(store.Get_HV_Entry("Empty", given), given);
}

TEST(EntryRecords, SixtyFourGamePoolReadsWithTheGameCountGiven)
{
    FileClass store;
    EntryClass entry(64);
    for (int game = 1; game <= 64; ++game)
        entry.setPicks(game, game % 2 ? game : -game);
    entry.base = {"", "4"};
    store.Set_HV_Entry("Old", entry);
    EXPECT_EQ(storedFields(store, "Old").size(), 12 + 64 + 2);

    const auto read = store.Get_HV_Entry("Old", nullptr, 64);
    EXPECT_EQ(read->UBoundPicks(), 64);
    EXPECT_EQ(read->picksArray, entry.picksArray);
    EXPECT_EQ(read->base, entry.base);

    // The array reader gives every element, stored or not, the game count it is given.
    store.SetInteger("Pool Entries NElements", 1);
    store.Set_HV_Entry("Pool Entries(1)", entry);
    QList<std::shared_ptr<EntryClass>> entries;
    store.Get_HV_Array_Entry("Pool Entries", entries, 64);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->UBoundPicks(), 64);
    EXPECT_EQ(entries[1]->picksArray, entry.picksArray);
    EXPECT_EQ(entries[1]->base, entry.base);

    // Read with 67 games the count and the history slide into the picks.
    const auto misread = store.Get_HV_Entry("Old", nullptr);
    EXPECT_EQ(misread->UBoundPicks(), 67);
    EXPECT_EQ(misread->picksArray[65], 1);
    EXPECT_EQ(misread->picksArray[66], 4);
}

TEST(EntryRecords, EntryArrays)
{
    FileClass store;
    store.Set_HV_Array_Entry("Pool Entries", makeEntries({"A", "B", "C"}));
    store.Set_HV_Array_Entry("Pool Entries", makeEntries({}));
    EXPECT_EQ(store.GetString("Pool Entries NElements", ""), "0");
    EXPECT_FALSE(store.HasKey("Pool Entries(1) Data"));
    EXPECT_FALSE(store.HasKey("Pool Entries(3) Data"));

    store.Set_HV_Array_Entry("Pool Entries", {});
    EXPECT_EQ(store.GetString("Pool Entries NElements", ""), "-1");
    EXPECT_FALSE(store.HasKey("Pool Entries(0) Data"));
    auto read = makeEntries({"x"});
    store.Get_HV_Array_Entry("Pool Entries", read);
    EXPECT_TRUE(read.isEmpty());

    // Without a count the array keeps its length, every element a new default entry.
    auto kept = makeEntries({"x", "y"});
    const auto old = kept[1];
    FileClass empty;
    empty.Get_HV_Array_Entry("Pool Entries", kept);
    ASSERT_EQ(kept.size(), 3);
    EXPECT_NE(kept[1], old);
    EXPECT_EQ(kept[1]->name, "");
}

// Rewriting the entries of a store that ends with them (as every saved pool does) leaves the
// same text as writing them into a store without them: grown, shrunk (past a compaction),
// emptied, with line breaks to escape and with a missing entry.
TEST(EntryRecords, RewritingTheTrailingEntriesWritesWhatAFreshWriteWould)
{
    const auto named = [](int count) {
        QList<QString> names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("N%1").arg(i));
        return makeEntries(names);
    };
    auto escaped = named(3);
    escaped[2]->name = QStringLiteral("two\rlines\tand a tab");
    auto missing = named(3);
    missing[1] = nullptr;
    const struct
    {
        const char* label;
        int before;
        QList<std::shared_ptr<EntryClass>> after;
    } cases[] = {{"same size", 3, named(3)}, {"grown", 3, named(8)},        {"shrunk past a compaction", 200, named(2)},
                 {"emptied", 3, {}},          {"escaped", 3, escaped},        {"missing entry", 3, missing}};
    for (const auto& c : cases) {
        FileClass rewritten;
        rewritten.SetString("Pool Name", "Office");
        rewritten.Set_HV_Array_Entry("Pool Entries", named(c.before));
        FileClass fresh = rewritten;
        fresh.DeletePref("Pool Entries NElements");
        for (int i = 0; i <= c.before; ++i)
            fresh.DeletePref(QStringLiteral("Pool Entries(%1) Data").arg(i));
        rewritten.Set_HV_Array_Entry("Pool Entries", c.after);
        fresh.Set_HV_Array_Entry("Pool Entries", c.after);
        EXPECT_EQ(rewritten.WriteDataString(nullptr), fresh.WriteDataString(nullptr)) << c.label;
        QList<std::shared_ptr<EntryClass>> read;
        rewritten.Get_HV_Array_Entry("Pool Entries", read);
        ASSERT_EQ(read.size(), c.after.size()) << c.label;
        for (qsizetype i = 0; i < read.size(); ++i)
            expectSameStoredEntry(*read[i], c.after[i] ? *c.after[i] : EntryClass());
    }
}

// Entries are read alike whether their records follow the count in order, stand elsewhere, in
// another order or letter case, or are missing; escaped line breaks read back.
TEST(EntryRecords, EntriesReadFromTheirPlaceOrByTheirKey)
{
    const auto record = [](const QString& key, const QString& name) {
        EntryClass entry;
        entry.name = name;
        FileClass one;
        one.Set_HV_Entry(key, entry);
        return key + " Data\t" + one.GetString(key + " Data", QString()).replace("\r", "^CR") + "\r";
    };
    const QString count = "Pool Entries NElements\t2\r";
    const QString e0 = record("Pool Entries(0)", "Results"), e1 = record("Pool Entries(1)", "Ann\rLee"),
                  e2 = record("Pool Entries(2)", "Bo");
    const struct
    {
        const char* label;
        QString text;
        QStringList names;
    } cases[] = {
        {"in order", count + e0 + e1 + e2, {"Results", "Ann\rLee", "Bo"}},
        {"count last", e0 + e1 + e2 + count, {"Results", "Ann\rLee", "Bo"}},
        {"out of order", count + e2 + e0 + e1, {"Results", "Ann\rLee", "Bo"}},
        {"other case", count + e0 + QString(e1).replace("Pool Entries(1) Data", "pool ENTRIES(1) data") + e2,
         {"Results", "Ann\rLee", "Bo"}},
        {"one missing", count + e0 + e2 + "Pool Name\tOffice\r", {"Results", "", "Bo"}},
        {"another key between", count + e0 + "Pool Name\tOffice\r" + e1 + e2, {"Results", "Ann\rLee", "Bo"}},
    };
    for (const auto& c : cases) {
        const FileClass store(c.text, nullptr, false);
        QList<std::shared_ptr<EntryClass>> read;
        store.Get_HV_Array_Entry("Pool Entries", read);
        QStringList names;
        for (const auto& entry : read)
            names.append(entry->name);
        EXPECT_EQ(names, c.names) << c.label;
    }
}

// An entry's record is made straight as the UTF-8 a file holds: it is written, and read back, as
// the same record made as text would be, whatever its texts hold: marks to escape, the unit
// separator, a caret, characters of two to four bytes, and lone surrogates at a field's end, in its
// middle and at the record's end. Made singly, in a grown array and rewritten in place alike.
TEST(EntryRecords, ARecordMadeAsUTF8IsTheBytesOfItsText)
{
    const QChar high(0xD83D), low(0xDE00);
    EntryClass entry;
    entry.ID = -2147483647 - 1;
    entry.name = QStringLiteral("Zo\u00eb \u20ac\t\U0001F600\r\n") + US + "x";
    entry.email = QString("caf\u00e9") + high;
    entry.info = {"plain", QString("a") + low + "b" + US + "\t", "", "\u00e9\r\u00e9", QString(high) + high};
    entry.tie = "1^2";
    entry.paid = true;
    entry.setPicks(1, 68);
    entry.setPicks(2, 9);
    entry.setPicks(3, 100);
    entry.setPicks(4, -7);
    entry.setPicks(5, 2147483647);
    entry.base = {"", "\u00e9" + US, QString("end") + high};

    QStringList fields{QString::number(entry.ID), entry.name, entry.email};
    fields += entry.info;
    fields += {entry.tie, "false", "true", "false"};
    for (int game = 1; game <= entry.UBoundPicks(); ++game)
        fields += QString::number(entry.picksArray[game]);
    fields += QString::number(entry.base.size() - 1);
    fields += entry.base.mid(1);
    for (QString& field : fields)
        field.replace(US, " ");
    const QString recordText = fields.join(US);

    FileClass asText;
    asText.SetString("Pool Entries NElements", "1");
    asText.SetString("Pool Entries(0) Data", recordText);
    asText.SetString("Pool Entries(1) Data", recordText);
    const auto utf8Of = [](const FileClass& store) {
        QByteArray bytes;
        store.WriteDataUtf8(0, 7, [&bytes](char* block, qsizetype size) { return bytes.append(block, size), true; },
                            nullptr);
        return bytes;
    };
    const QByteArray expected = utf8Of(asText);
    // Read back, a record gives what the file it makes gives: there a lone surrogate reads as U+FFFD.
    const std::optional<FileClass> reopened = FileClass::FromUtf8(expected, nullptr, false);
    ASSERT_TRUE(reopened);

    FileClass single;
    single.SetString("Pool Entries NElements", "1");
    single.Set_HV_Entry("Pool Entries(0)", entry);
    single.Set_HV_Entry("Pool Entries(1)", entry);
    FileClass rewritten;
    const auto copy = std::make_shared<EntryClass>(entry);
    rewritten.Set_HV_Array_Entry("Pool Entries", {std::make_shared<EntryClass>(), copy});
    rewritten.Set_HV_Array_Entry("Pool Entries", {copy, copy});
    for (const FileClass* store : {&single, &rewritten}) {
        EXPECT_EQ(utf8Of(*store), expected);
        EXPECT_EQ(store->WriteDataString(nullptr), reopened->WriteDataString(nullptr));
        EXPECT_EQ(store->GetString("Pool Entries(1) Data", QString()),
                  reopened->GetString("Pool Entries(1) Data", QString()));
    }
    QList<std::shared_ptr<EntryClass>> read;
    rewritten.Get_HV_Array_Entry("Pool Entries", read);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1]->name, QStringLiteral("Zo\u00eb \u20ac\t\U0001F600\r\n x"));
    EXPECT_EQ(read[1]->picks(5), 2147483647);
    EXPECT_EQ(read[1]->ID, entry.ID);
}

namespace {

// Entries saved into a pool file and opened from it, as File > Save and File > Open take them:
// the array written into a store that has it already (so rewritten in place), enciphered a block
// at a time, and read back.
QList<std::shared_ptr<EntryClass>> savedAndOpened(const QList<std::shared_ptr<EntryClass>>& entries)
{
    ScriptedMessages messages;
    FileClass store;
    store.SetString("Application Name", "Harborvale");
    store.Set_HV_Array_Entry("Pool Entries", entries);
    store.Set_HV_Array_Entry("Pool Entries", entries);
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("pool.hvl"));
    QList<std::shared_ptr<EntryClass>> read;
    if (!FileCipher::EncryptStore(store, file))
        return read;
    const FileCipher::DecryptedStore opened = FileCipher::DecryptStore(file, nullptr, nullptr);
    if (opened.status == FileCipher::DecryptStatus::Ok)
        opened.store->Get_HV_Array_Entry("Pool Entries", read);
    EXPECT_TRUE(messages.shown().isEmpty());
    return read;
}

} // namespace

// Texts of nothing but TABs are the longest an entry's record can be made of: each is written as
// "^TAB", four bytes for one character. Thousands of them survive a save and an open.
TEST(EntryRecords, TextsOfThousandsOfTabsSurviveASaveAndAnOpen)
{
    auto entries = makeEntries({""});
    EntryClass& entry = *entries[1];
    entry.ID = 5;
    entry.name = QString(2000, Globals::kTab);
    entry.email = QString(500, Globals::kTab);
    entry.info = {QString(3000, Globals::kTab), "", QString(1000, Globals::kTab) + "x", "",
                  QString(7, Globals::kTab)};
    entry.tie = QString(300, Globals::kTab);
    entry.setPicks(67, 68);
    entry.base = {"", QString(1500, Globals::kTab), "2"};

    const auto read = savedAndOpened(entries);
    ASSERT_EQ(read.size(), 2);
    expectSameStoredEntry(*read[1], entry);
}

// A number of one, two or three digits: the ID, a pick and the count of rank texts at 9, 10, 99
// and 100 (and their negatives) are each written as their digits and read back.
TEST(EntryRecords, NumbersOfEveryDigitCountAreWrittenAsTheirDigits)
{
    for (const int number : {9, 10, 99, 100, -9, -10, -99, -100}) {
        SCOPED_TRACE(number);
        auto entries = makeEntries({"Ann"});
        EntryClass& entry = *entries[1];
        entry.ID = number;
        entry.setPicks(1, number);
        entry.setPicks(67, number);
        const int ranks = std::abs(number);
        for (int i = 1; i <= ranks; ++i)
            entry.base.append(QString::number(i));

        FileClass store;
        store.Set_HV_Entry("E", entry);
        const QStringList fields = storedFields(store, "E");
        ASSERT_EQ(fields.size(), 80 + ranks);
        EXPECT_EQ(fields[0], QString::number(number));
        EXPECT_EQ(fields[12], QString::number(number));
        EXPECT_EQ(fields[12 + 66], QString::number(number));
        EXPECT_EQ(fields[79], QString::number(ranks));

        const auto read = savedAndOpened(entries);
        ASSERT_EQ(read.size(), 2);
        expectSameStoredEntry(*read[1], entry);
    }
}

TEST(EntryRecords, DamagedArrayCountIsClamped)
{
    FileClass store;
    store.Set_HV_Array_Entry("Pool Entries", makeEntries({"A"}));
    store.SetString("Pool Entries NElements", "2000000000");
    QList<std::shared_ptr<EntryClass>> read;
    store.Get_HV_Array_Entry("Pool Entries", read);
    EXPECT_LE(read.size(), store.Count());
    EXPECT_EQ(read[1]->name, "A");
}

TEST(TeamRecords, TextFormsAndRoundTrip)
{
    TeamClass team;
    team.abbr = "NOR";
    team.eliminated = true;
    team.ID = 17;
    team.name = "Northern Ridge";
    team.record = "24-9";
    team.seed = 3;
    team.buttonIndex = 17;
    FileClass store;
    store.Set_HV_Team("T", team);
    EXPECT_EQ(store.GetString("T Eliminated", ""), "True");
    EXPECT_EQ(store.GetString("T ID", ""), "17");
    EXPECT_EQ(store.GetString("T Seed", ""), "3");
    EXPECT_EQ(store.Count(), 6);

    auto given = std::make_shared<TeamClass>();
    const auto read = store.Get_HV_Team("T", given);
    EXPECT_EQ(read, given);
    EXPECT_EQ(read->abbr, "NOR");
    EXPECT_TRUE(read->eliminated);
    EXPECT_EQ(read->ID, 17);
    EXPECT_EQ(read->name, "Northern Ridge");
    EXPECT_EQ(read->record, "24-9");
    EXPECT_EQ(read->seed, 3);
    EXPECT_EQ(read->buttonIndex, 0); // never stored

    const auto absent = store.Get_HV_Team("None", std::make_shared<TeamClass>());
    EXPECT_EQ(absent->ID, 0);
    EXPECT_FALSE(absent->eliminated);
}

TEST(TeamRecords, ShrinkingArrayLeavesNoStaleRecords)
{
    FileClass store;
    store.Set_HV_Array_Team("Pool Teams", makeTeams(68));
    EXPECT_EQ(store.GetString("Pool Teams NElements", ""), "68");
    EXPECT_EQ(store.Count(), 1 + 69 * 6);

    store.Set_HV_Array_Team("Pool Teams", makeTeams(2));
    EXPECT_EQ(store.Count(), 1 + 3 * 6);
    for (const auto& key : store.Keys())
        EXPECT_FALSE(key.startsWith("Pool Teams(3)") || key.startsWith("Pool Teams(68)"))
            << key.toStdString();

    auto read = makeTeams(68);
    store.Get_HV_Array_Team("Pool Teams", read);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[2]->name, "Team 2");
    EXPECT_EQ(read[2]->seed, 2);
}
