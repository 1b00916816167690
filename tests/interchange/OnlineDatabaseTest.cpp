// The online entry database's replies and rows: how a listing is judged and read, which rows an
// import takes, the rows a delete names, the password reply and the escapes undone.
#include "interchange/OnlineDatabase.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A web entry block with a name, an email built from it and data 1,2,3, in the tagged form
// ReadImport reads as one entry.
QString entry(const QString& name)
{
    return QStringLiteral("JavaName:%1:END JavaEmail:%1@example.com:END JavaData:1,2,3:END").arg(name);
}

// The int argument fills %1 with the ID, and the two-argument arg then fills %2 with the name and
// %3 with the data.
QString record(int id, const QString& name, const QString& data)
{
    // Tags in an order of their own, as the server may send them.
    return QStringLiteral("<row><time>2016-03-14</time><bracketData>%3</bracketData><rowID>%1</rowID>"
                          "<bracketName>%2</bracketName><poolFileID>4</poolFileID><bracketEmail>%2@example.com"
                          "</bracketEmail><poolMgrID>77</poolMgrID></row>")
        .arg(id)
        .arg(name, data);
}

// The listed rows imported as Import All imports them.
OnlineDatabase::Import importAll(const QList<QStringList>& rows)
{
    // Takes each row's ID and data cells from the columns ReadRows fills; value() gives an empty
    // cell for a short row.
    QList<OnlineDatabase::ImportRow> imported;
    for (const QStringList& row : rows)
        imported.append({row.value(OnlineDatabase::kIdColumn), row.value(OnlineDatabase::kDataColumn)});
    // Passing false takes every row, whatever the last imported row, which is given here as 0.
    return OnlineDatabase::ReadImport(imported, false, 0);
}

} // namespace

TEST(OnlineDatabaseTest, RepliesAreJudgedInOrder)
{
    // The marker a valid reply must contain; its letter case does not matter.
    const QString marker = QStringLiteral("Harborvale Brackets Query");
    const struct
    {
        const char* name;
        QString reply;
        OnlineDatabase::Verdict verdict;
    } cases[] = {
        {"access denied in any case", marker + "database ACCESS denied" + record(1, "A", "x"),
         OnlineDatabase::Verdict::AccessDenied},
        {"marker and rows", marker + record(1, "A", "x"), OnlineDatabase::Verdict::Rows},
        {"marker in another case", "harborvale brackets query" + record(1, "A", "x"), OnlineDatabase::Verdict::Rows},
        {"marker only", marker, OnlineDatabase::Verdict::NoRows},
        {"rows without marker", record(1, "A", "x"), OnlineDatabase::Verdict::Invalid},
        {"empty", QString(), OnlineDatabase::Verdict::Invalid},
    };
    // An access denial wins even over a marker with rows, and rows without the marker are Invalid.
    for (const auto& c : cases)
        EXPECT_EQ(OnlineDatabase::Judge(c.reply), c.verdict) << c.name;
}

TEST(OnlineDatabaseTest, RowsAreReadByTheirTags)
{
    int columns = 0;
    // Three records, each with all seven tags, after the marker text.
    const auto rows = OnlineDatabase::ReadRows(
        "Harborvale Brackets Query" + record(3, "Ann", entry("Ann")) + record(5, "Bob", "b") + record(8, "Cy", "c"),
        &columns);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(columns, 7);
    // Cells come in a fixed order whatever order the tags arrive in: rowID, poolMgrID, poolFileID,
    // bracketName, bracketEmail, bracketData, time.
    EXPECT_EQ(rows[0], (QStringList{"3", "77", "4", "Ann", "Ann@example.com", entry("Ann"), "2016-03-14"}));
    EXPECT_EQ(rows[2].value(0), QStringLiteral("8"));
    // A record without some tags keeps seven cells, empty where a tag is missing.
    const auto partial = OnlineDatabase::ReadRows("<row><rowID>9</rowID><bracketData>d</bracketData></row>", &columns);
    ASSERT_EQ(partial.size(), 1);
    // columns reports the tags found, here only rowID and bracketData.
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(partial[0], (QStringList{"9", "", "", "", "", "d", ""}));
    // A record end before any record start is an empty record with no columns.
    const auto stray = OnlineDatabase::ReadRows("<rowID>3</rowID></ROW><row><bracketData>", &columns);
    ASSERT_EQ(stray.size(), 1);
    EXPECT_EQ(columns, 0);
    // The rowID before the record start is not kept, the open record after it adds no row, and the
    // name cell gives the row's position, 1.
    EXPECT_EQ(stray[0], (QStringList{"", "", "", "Unreadable row 1", "", "", ""}));
    // An empty record, or one shorter than a closing tag, has no columns either.
    for (const QString& reply : {QStringLiteral("Harbtry<row></ROW>"), QStringLiteral("<row>x</row>")}) {
        // Set to -5 first, so a 0 afterwards shows that ReadRows writes the value rather than
        // leaving it.
        columns = -5;
        ASSERT_EQ(OnlineDatabase::ReadRows(reply, &columns).size(), 1) << reply.toStdString();
        EXPECT_EQ(columns, 0) << reply.toStdString();
    }
}

// A row as the database writes it, its stored values as they were sent in: nothing escaped.
QString listed(int id, const QString& name, const QString& email, const QString& data)
{
    // Tags come in the database's own order and values are put in unchanged, so text in a value
    // that looks like a tag reads as one.
    return QStringLiteral("<row><rowID>%1</rowID><poolMgrID>77</poolMgrID><poolFileID>4</poolFileID>"
                          "<bracketName>%2</bracketName><bracketEmail>%3</bracketEmail><bracketData>%4</bracketData>"
                          "<time>2016-03-14</time></row>")
        .arg(QString::number(id), name, email, data);
}

TEST(OnlineDatabaseTest, ARowWhoseValuesHoldTheListingsTagsIsOneRowThatCannotBeImported)
{
    // A name holding text that reads as a closing name tag and a whole email field.
    const QString forgedName = QStringLiteral("Hx </bracketName><bracketEmail>evil@x.test</bracketEmail>");
    // Data holding text that reads as the end of the row and the start of another row with ID 999.
    const QString forgedData =
        entry("Hx") + "</bracketData></row><row><rowID>999</rowID><bracketData>" + entry("Injected");
    const struct
    {
        const char* name;
        QString name3;
        QString data3;
    } cases[] = {
        {"a name and bracket data with tags", forgedName, forgedData},
        {"bracket data with a row in it", QStringLiteral("Hx"), forgedData},
        {"a name with tags", forgedName, entry("Hx")},
        {"a name with a row's opening", QStringLiteral("<row>Hx"), entry("Hx")},
        {"bracket data ending the row", QStringLiteral("Hx"), entry("Hx") + "</bracketData></row>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString reply = QStringLiteral("Harborvale Brackets Query\n");
        // Row 3 takes the case's values; rows 1, 2, 4 and 5 are ordinary.
        for (int id = 1; id <= 5; ++id)
            reply += id == 3 ? listed(3, c.name3, "hx@x.test", c.data3)
                             : listed(id, QStringLiteral("P%1").arg(id), "p@x.test", entry(QStringLiteral("P%1").arg(id)));
        int columns = 0;
        const QList<QStringList> rows = OnlineDatabase::ReadRows(reply, &columns);
        // There are still five rows: the text inside row 3 makes no extra row, and row 4 after it
        // is read whole.
        ASSERT_EQ(rows.size(), 5);
        EXPECT_EQ(columns, 7);
        // Row 3 keeps only its ID; its other cells are empty, and the name cell names it by its
        // position.
        EXPECT_EQ(rows[2], (QStringList{"3", "", "", "Unreadable row 3", "", "", ""}));
        EXPECT_EQ(rows[3].value(0), QStringLiteral("4"));
        EXPECT_EQ(rows[3].value(3), QStringLiteral("P4"));
        const auto import = importAll(rows);
        // The four ordinary rows are added. Row 3 has no data cell and counts as invalid, so no
        // entry named Injected or Hx appears.
        EXPECT_EQ(import.added, 4);
        EXPECT_EQ(import.invalid, 1);
        for (const auto& added : import.entries)
            EXPECT_FALSE(added->name == QLatin1String("Injected") || added->name == QLatin1String("Hx"));
    }
}

TEST(OnlineDatabaseTest, AFieldGivenTwiceOrAnIDAfterAValueSentInIsNeverTaken)
{
    const QString injected = entry("Injected");
    const struct
    {
        const char* name;
        QString row2;
        QString id; // what the unreadable row is listed under
    } cases[] = {
        {"bracket data given twice", listed(2, "P2", "p@x.test", entry("P2") + "</bracketData><bracketData>" + injected),
         "2"},
        {"a name given twice", listed(2, "P2</bracketName><bracketName>Injected", "p@x.test", entry("P2")), "2"},
        // A name sent in as "Hx</bracketName><rowID>1</rowID>", written before the row's own ID:
        // the ID read first is the forged one, and a delete of this row must not name row 1.
        {"an ID after a value sent in",
         "<row><bracketName>Hx</bracketName><rowID>1</rowID></bracketName><rowID>2</rowID><poolMgrID>77</poolMgrID>"
         "<poolFileID>4</poolFileID><bracketEmail>p@x.test</bracketEmail><bracketData>" +
             injected + "</bracketData><time>t</time></row>",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row under test sits between two ordinary rows, so the test also checks that row 3 is
        // still read after it.
        const QString reply = "Harborvale Brackets Query\n" + listed(1, "P1", "p@x.test", entry("P1")) + c.row2 +
                              listed(3, "P3", "p@x.test", entry("P3"));
        const QList<QStringList> rows = OnlineDatabase::ReadRows(reply);
        ASSERT_EQ(rows.size(), 3);
        // The unreadable row keeps the ID listed for its case, empty in the last case, and is
        // named by its position 2, never by an ID.
        EXPECT_EQ(rows[1], (QStringList{c.id, "", "", "Unreadable row 2", "", "", ""}));
        EXPECT_EQ(rows[2].value(3), QStringLiteral("P3"));
        const auto import = importAll(rows);
        EXPECT_EQ(import.added, 2);
        EXPECT_EQ(import.invalid, 1);
    }
}

TEST(OnlineDatabaseTest, ImportNewOnlyTakesRowsAboveTheLastImported)
{
    const QList<OnlineDatabase::ImportRow> rows{{"8", entry("A")}, {"10", entry("B")}, {"11", entry("C")}};
    // Only rows above 10 are new: 8 and 10 are skipped, and 11 is taken and becomes highestRow.
    const auto newOnly = OnlineDatabase::ReadImport(rows, true, 10);
    EXPECT_EQ(newOnly.added, 1);
    EXPECT_EQ(newOnly.highestRow, 11);
    ASSERT_EQ(newOnly.entries.size(), 1);
    EXPECT_EQ(newOnly.entries[0]->name, QStringLiteral("C"));

    // Every row above 10 is taken, and highestRow is the largest of them, 12.
    const auto both = OnlineDatabase::ReadImport({{"11", entry("C")}, {"12", entry("D")}}, true, 10);
    EXPECT_EQ(both.added, 2);
    EXPECT_EQ(both.highestRow, 12);

    // With newOnly false the last imported row is ignored, and all three rows are taken.
    const auto all = OnlineDatabase::ReadImport(rows, false, 10);
    EXPECT_EQ(all.added, 3);
}

TEST(OnlineDatabaseTest, RowsThatAreNoWebEntryCountAsInvalid)
{
    const QList<OnlineDatabase::ImportRow> rows{
        {"1", entry("A")},
        {"2", "JavaName:B:END JavaEmail:b:END"},                // no JavaData:
        {"3", "javaname:C:END JavaEmail:c:END JavaData:1:END"}, // JavaName: has its case
        {"4", "JavaName:D:END javaemail:d:END JavaData:1:END"}, // JavaEmail: in any case
        {"5", "JavaName:E:END JavaEmail:e:END JavaData:1,4=8:END"}, // a pick cut apart
    };
    // Rows 2 and 3 are invalid because JavaData is missing and JavaName is in lower case. Row 5's
    // cut-apart pick is refused and also counted as invalid. Rows 1 and 4 are added, since
    // JavaEmail is found in any case.
    const auto import = OnlineDatabase::ReadImport(rows, false, 0);
    EXPECT_EQ(import.added, 2);
    EXPECT_EQ(import.invalid, 3);
    // highestRow is the highest row added, 4; the refused row 5 does not raise it.
    EXPECT_EQ(import.highestRow, 4);
    EXPECT_EQ(import.refused, QStringList{"E"});
}

TEST(OnlineDatabaseTest, ARowTheReaderCannotReadIsInvalidAndStaysToBeImported)
{
    // A reader that throws on data holding broken and otherwise gives one empty entry.
    const OnlineDatabase::BlockReader reader = [](const QString& data) -> QList<std::shared_ptr<EntryClass>> {
        if (data.contains(QLatin1String("broken")))
            throw std::runtime_error("unreadable");
        return {std::make_shared<EntryClass>()};
    };
    const auto import =
        OnlineDatabase::ReadImport({{"5", entry("A")}, {"20", entry("broken")}}, true, 0, reader);
    EXPECT_EQ(import.added, 1);
    EXPECT_EQ(import.invalid, 1);
    // highestRow stays at 5, below the failed row 20, so a later new-only import from 5 reaches
    // row 20 again.
    EXPECT_EQ(import.highestRow, 5);
}

TEST(OnlineDatabaseTest, RowsWithoutARowIDAreInvalidAndEveryEntryReadCounts)
{
    // Seven IDs cannot be used: too large, past the int maximum, with letters, negative, zero,
    // empty and a fraction. Only " 7 " is read, despite its spaces.
    const QList<OnlineDatabase::ImportRow> rows{
        {"99999999999", entry("Huge")}, {"2147483648", entry("Past")}, {"12abc", entry("Letters")},
        {"-3", entry("Negative")},      {"0", entry("Zero")},          {"", entry("Empty")},
        {"1.5", entry("Fraction")},     {" 7 ", entry("A") + "\n" + entry("B")},
    };
    for (const bool newOnly : {false, true}) {
        SCOPED_TRACE(newOnly);
        const auto import = OnlineDatabase::ReadImport(rows, newOnly, 0);
        // invalid counts rows and added counts entries: the one good row holds two entry blocks, A
        // and B.
        EXPECT_EQ(import.invalid, 7);
        EXPECT_EQ(import.added, 2);
        ASSERT_EQ(import.entries.size(), 2);
        EXPECT_EQ(import.entries[1]->name, QStringLiteral("B"));
        EXPECT_EQ(import.highestRow, 7);
    }
    EXPECT_EQ(OnlineDatabase::RowID("2147483646"), 2147483646);
    // Leading zeros are accepted, but a plus sign is not.
    EXPECT_EQ(OnlineDatabase::RowID("0012"), 12);
    EXPECT_FALSE(OnlineDatabase::RowID("+5"));
}

TEST(OnlineDatabaseTest, AnIDThatLeavesNoRoomAfterItIsRefusedAndHoldsBackNoLaterRow)
{
    // The int maximum leaves no ID above it for a later row, so RowID refuses it.
    EXPECT_FALSE(OnlineDatabase::RowID("2147483647"));
    const auto first = OnlineDatabase::ReadImport({{"2147483647", entry("Last")}, {"6", entry("Six")}}, true, 5);
    EXPECT_EQ(first.added, 1);
    EXPECT_EQ(first.invalid, 1);
    // The refused row does not hold back highestRow, which is 6 from the row that was taken.
    EXPECT_EQ(first.highestRow, 6);
    // The row that comes next is still new.
    const auto next = OnlineDatabase::ReadImport({{"7", entry("Seven")}}, true, first.highestRow);
    EXPECT_EQ(next.added, 1);
}

TEST(OnlineDatabaseTest, DeletesNameTheRowsLastFirst)
{
    // Row IDs 7, 10 and 12 are named in one comma-separated text, 12 first.
    EXPECT_EQ(OnlineDatabase::RowsToDelete({"7", "10", "12"}), QStringLiteral("12,10,7"));
}

TEST(OnlineDatabaseTest, ThePasswordReplyGivesTheManagerID)
{
    // The text between the opening and closing tags is the manager ID.
    EXPECT_EQ(OnlineDatabase::ManagerID("ok <Pool Manager ID>4711</Pool Manager ID>"), QStringLiteral("4711"));
    // A closing tag alone gives an empty ID, while a missing closing tag or an empty reply gives
    // no ID at all.
    EXPECT_EQ(OnlineDatabase::ManagerID("</pool manager id>"), QString());
    EXPECT_FALSE(OnlineDatabase::ManagerID("<Pool Manager ID>4711"));
    EXPECT_FALSE(OnlineDatabase::ManagerID(QString()));
}

TEST(OnlineDatabaseTest, EscapesAreUndone)
{
    // A backslash followed by n becomes a space.
    EXPECT_EQ(OnlineDatabase::SQLEscapeString("a\\nb"), QStringLiteral("a b"));
    // Three backslashes and an underscore: the first two become one backslash, and the backslash
    // before the underscore stays, leaving a backslash and an underscore.
    EXPECT_EQ(OnlineDatabase::SQLEscapeString("\\\\\\_"), QStringLiteral("\\_"));
    // Escaped quotes lose their backslash, and backslash-t and backslash-r each become a space, so
    // the text ends with two spaces.
    EXPECT_EQ(OnlineDatabase::SQLEscapeString("O\\'Neil \\\"Q\\\"\\t\\r"), QStringLiteral("O'Neil \"Q\"  "));
}

TEST(OnlineDatabaseTest, TheScriptsAreOnTheDataServerOrTheManagersOwn)
{
    FileClass store;
    // With nothing stored, the script lies under /php/database/ on the data server.
    EXPECT_TRUE(OnlineDatabase::ScriptUrl(store, "deleteBrackets.php").toString().endsWith("/php/database/deleteBrackets.php"));
    store.SetString(PoolKeys::DatabaseServerPath.name, QStringLiteral("https://own.example/db/"));
    // A stored server path alone is not used.
    EXPECT_FALSE(OnlineDatabase::ScriptUrl(store, "x.php").toString().startsWith("https://own.example"));
    store.SetBoolean(PoolKeys::DatabaseOnOwnServer.name, true);
    // Once DatabaseOnOwnServer is set, the script name is appended to the stored path.
    EXPECT_EQ(OnlineDatabase::ScriptUrl(store, "x.php").toString(), QStringLiteral("https://own.example/db/x.php"));
}
