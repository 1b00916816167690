/*
 * Tests the tab-separated bracket interchange in both directions, using an InterchangePool that
 * holds 68 teams, The Results at entry 0 and any added participants. ExportFileText and
 * WriteExportFile write a header of 83 cells and then one line per participant; The Results are
 * never written. ImportBracketsFromText and ImportBracket read such text back, and a file's header
 * must match the one built from the pool. UpdateBracketInfoFromText applies only the columns a
 * file names, and only to copies of the entries its IDs find. Many tests write with the export and
 * read with the importer, so both sides must agree on column order, line ends and encodings.
 */
#include "InterchangeFixture.h"

#include "interchange/BracketText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace BracketText;

namespace {

// Every exported line separates its cells with this character, so splitting on it gives the 83
// cells a reader counts.
const QChar kTabChar = QLatin1Char('\t');

// Builds the header this pool's export writes, from the pool's FileClass and The Results at index
// 0. Tests compare a file's first line with it and pass it to the importer as the expected header.
QString headerOf(const InterchangePool& pool)
{
    return CreateImportExportHeader(pool.fc, *pool.entries[0]);
}

} // namespace

TEST(BracketTextExport, HeaderNamesTheEightyThreeColumnsWithThePoolsCaptions)
{
    InterchangePool pool;
    const QStringList cells = headerOf(pool).split(kTabChar);
    // Unique ID, Name and Email, five info fields, six flag and score cells, 67 picks, then
    // Tiebreaker and PickIDs: 1 + 2 + 5 + 6 + 67 + 2 = 83.
    ASSERT_EQ(cells.size(), 83);
    EXPECT_EQ(cells.mid(0, 3), QStringList({"Unique ID", "Name", "Email"}));
    EXPECT_EQ(cells[7], "Info Field #5");
    EXPECT_EQ(cells.mid(8, 6), QStringList({"Paid", "ViriRiv", "Bogus", "Score", "Upset Pts", "Best Score"}));
    // Picks start at cell 14, so game g sits in cell 13 + g: Pick 1 is at 14 and Pick 67 is at 80.
    EXPECT_EQ(cells[14], "Pick 1");
    EXPECT_EQ(cells[80], "Pick 67");
    EXPECT_EQ(cells.mid(81), QStringList({"Tiebreaker", "PickIDs"}));
    // A caption the pool lacks is an empty header cell.
    pool.setCaptions(
        {"Name", "Email", "Info Field #1", "Info Field #2", "", "Info Field #4", "Info Field #5"});
    // Caption n fills header cell n + 1 because Unique ID comes first. The empty caption at index
    // 4 stores no key, so cell 5 is empty.
    EXPECT_EQ(headerOf(pool).split(kTabChar)[5], QString());
}

TEST(BracketTextExport, WritesAHeaderAndOneLinePerParticipantNeverTheResults)
{
    InterchangePool pool;
    // A pick on The Results must not reach the file, since only participants are written.
    pool.entries[0]->setPicks(1, 3);
    pool.add("Ann", 4).paid = true;
    EntryClass& bob = pool.add("Bob", 5);
    bob.setPicks(2, 0);
    // A negative pick is one that doesn't count; the test expects its team to be named and its ID
    // written without the sign.
    bob.setPicks(3, -12);
    bob.bogus = true;
    bob.score = 12.5;
    pool.add("Cy", 6);

    const QString text = ExportFileText(pool.fc, pool.entries, pool.teams);
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // four lines and the empty rest after the last line end
    EXPECT_EQ(lines[0], headerOf(pool));
    // lines[2] is Bob, because participants follow the header in list order starting at
    // entries[1].
    const QStringList cells = lines[2].split(kTabChar);
    ASSERT_EQ(cells.size(), 83);
    EXPECT_EQ(cells[0], "5");
    // Cells 8 to 11 are Paid, ViriRiv, Bogus and Score; flags are written as true or false, and
    // 12.5 keeps its fraction.
    EXPECT_EQ(cells.mid(8, 4), QStringList({"false", "false", "true", "12.5"}));
    EXPECT_EQ(cells[14 + 2 - 1], QString()) << "no pick: an empty name";
    EXPECT_EQ(cells[14 + 3 - 1], "Team 12") << "a don't-count pick names its team";
    // PickIDs holds one ID per game, so game g is ids[g - 1]: game 2 gives 0 for no pick, and game
    // 3's -12 gives 12.
    const QStringList ids = cells[82].split(QLatin1Char(','));
    ASSERT_EQ(ids.size(), 67);
    EXPECT_EQ(ids[1], "0");
    EXPECT_EQ(ids[2], "12");
    EXPECT_EQ(lines[1].split(kTabChar)[8], "true");
    EXPECT_FALSE(text.contains(QLatin1String("The Results")));

    // Only the results: the header alone.
    EXPECT_EQ(ExportFileText(pool.fc, pool.entries.mid(0, 1), pool.teams), headerOf(pool) + "\n");
}

TEST(BracketTextExport, AFileWrittenInPiecesHoldsTheWholeTextAsUtf8)
{
    InterchangePool pool;
    // These names need two and four UTF-8 bytes, and one of them is a surrogate pair, which tests
    // how blocks cut the text.
    pool.add(QStringLiteral("Zo\u00EB"), 1);
    pool.add(QStringLiteral("Smile \U0001F600"), 2);
    // A lone half of a pair is written as the whole text's conversion writes it.
    pool.add(QStringLiteral("Half ") + QChar(0xD83D), 3);
    // A null entry among the participants. The whole text and the file are made from the same
    // list, so both must handle it alike.
    pool.entries.append(nullptr);
    pool.add("Bob", 4);
    const QByteArray whole = ExportFileText(pool.fc, pool.entries, pool.teams).toUtf8();
    QTemporaryDir folder;
    const QString path = folder.filePath("out.txt");
    // Pieces of a line each, ending amid lines, and the whole text in one.
    for (const qsizetype blockChars : {qsizetype(1), qsizetype(700), kExportBlockChars}) {
        SCOPED_TRACE(blockChars);
        // Each round first leaves other bytes in the file, so equal contents show that the write
        // replaced them rather than adding to them.
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older export");
        older.close();
        ASSERT_TRUE(WriteExportFile(path, pool.fc, pool.entries, pool.teams, blockChars));
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), whole);
        older.close();
    }
    // A path inside a folder that does not exist makes the write report failure.
    EXPECT_FALSE(WriteExportFile(folder.filePath("no such folder/out.txt"), pool.fc, pool.entries, pool.teams));
}

TEST(BracketTextExport, TextsWithTabsAndLineEndsKeepEveryLineAtEightyThreeCellsForAReader)
{
    InterchangePool pool;
    // A tab in the name, and CR LF, a lone CR and LF in the info and tiebreaker cells, would each
    // split a cell or a line if written as they are.
    EntryClass& ann = pool.add("Ann\tTab", 1);
    ann.info[0] = "line one\r\nline two\rthree";
    ann.tie = "1\n4";
    pool.add("Bob", 2);
    QTemporaryDir folder;
    const QString path = folder.filePath("out.txt");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ExportFileText(pool.fc, pool.entries, pool.teams).toUtf8());
    out.close();
    // With newline='' csv sees the raw line ends and ends a row at CR, LF or CR LF, while
    // QUOTE_NONE treats quotes as plain text. Three rows of 83 cells mean the header, Ann and Bob
    // arrive with no tab or line end inside a cell.
    const QString counts = runPython(
        "import csv, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(' '.join(str(len(r)) for r in csv.reader(f, delimiter='\\t', quoting=csv.QUOTE_NONE)))\n",
        {path});
    EXPECT_EQ(counts.trimmed(), "83 83 83");
}

TEST(BracketTextImport, AFileIsReadAsUtf16ByItsByteOrderMarkElseAsUtf8OrLatin1)
{
    // CR LF, an é and a character outside the BMP give each encoding multi-unit forms to read.
    const QString text = QStringLiteral("From a\r\nJavaName:Jos\u00E9 \U0001F600:END\r\n");
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"UTF-16 little-endian", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                                     text.size() * 2)},
        {"UTF-16 big-endian", [&] {
             // Big-endian UTF-16 is built by hand: each code unit's high byte, then its low byte.
             QByteArray bytes("\xFE\xFF");
             for (const QChar c : text)
                 bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
             return bytes;
         }()},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(ReadText(bytes), text) << what;
    // The byte E9 alone is not valid UTF-8, so the text is read as Latin-1 and gives é.
    EXPECT_EQ(ReadText("Jos\xE9"), QStringLiteral("Jos\u00E9")) << "Latin-1";
    // A mark of UTF-16 before bytes that are no UTF-16 (half a character) is Latin-1 as before.
    EXPECT_EQ(ReadText("\xFF\xFEJ"), QStringLiteral("\u00FF\u00FEJ"));
}

TEST(BracketTextImport, ReadsAnExportBackWithAnyLineEnds)
{
    InterchangePool pool;
    EntryClass& ann = pool.add("Ann", 7);
    ann.paid = true;
    ann.tie = "145";
    ann.info[2] = "third";
    ann.setPicks(5, -9);
    // A shorter line after a longer one: each line and its cells are read afresh.
    pool.add(QStringLiteral("Zo\u00EB"), 8);
    // The export has LF line ends; the loop rewrites them as CR and as CR LF.
    const QString lf = ExportFileText(pool.fc, pool.entries, pool.teams);
    for (const QString& lineEnd : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n")}) {
        QString text = lf;
        text.replace(QLatin1Char('\n'), lineEnd);
        // A file that is not UTF-8 is read as Latin-1.
        for (const QByteArray& bytes : {text.toUtf8(), text.toLatin1()}) {
            // Both byte forms hold only Latin-1 characters, so each reads back alike; in the
            // Latin-1 form ë is a single byte.
            const Import import = ImportBracketsFromText(bytes, kTab, headerOf(pool));
            ASSERT_TRUE(import.headerMatches);
            ASSERT_EQ(import.entries.size(), 2) << "the empty last line is no entry";
            const EntryClass& second = *import.entries[1];
            EXPECT_EQ(second.ID, 8);
            EXPECT_EQ(second.name, QStringLiteral("Zo\u00EB"));
            // Ann's tiebreaker, info and paid flag must not carry over into Zoë's line, whose
            // cells are empty or false.
            EXPECT_EQ(second.tie, QString());
            EXPECT_EQ(second.info[2], QString());
            EXPECT_FALSE(second.paid);
        }
        const Import import = ImportBracketsFromText(text.toUtf8(), kTab, headerOf(pool));
        const EntryClass& read = *import.entries[0];
        EXPECT_EQ(read.ID, 7);
        EXPECT_EQ(read.name, "Ann");
        EXPECT_TRUE(read.paid);
        EXPECT_EQ(read.tie, "145");
        EXPECT_EQ(read.info[2], "third");
        // The export writes a pick's team ID without its "don't count" sign.
        EXPECT_EQ(read.picksArray[5], 9);
        // Every game from 1 on reads back as the absolute value of Ann's pick; index 0 holds no
        // game.
        EXPECT_EQ(read.picksArray.mid(1), [&] {
            QList<int> absolute;
            for (int pick : ann.picksArray.mid(1))
                absolute.append(std::abs(pick));
            return absolute;
        }());
    }
}

TEST(BracketTextImport, HeaderMustBeThePoolsOwnLetterCaseAside)
{
    InterchangePool pool;
    pool.add("Ann", 1);
    const QString text = ExportFileText(pool.fc, pool.entries, pool.teams);
    const QString header = headerOf(pool);
    // Uppercasing the whole text changes the header, yet it still matches, because letter case is
    // ignored.
    EXPECT_TRUE(ImportBracketsFromText(text.toUpper().toUtf8(), kTab, header).headerMatches);
    // A quote before the header makes a different first cell, so the header no longer matches.
    EXPECT_FALSE(ImportBracketsFromText(("\"" + text).toUtf8(), kTab, header).headerMatches);
    // Caption 2 feeds header cell 3. The text was exported before this change, so its Info Field
    // #1 now differs from the pool's Office.
    pool.fc.SetString(QStringLiteral("Entry Field Name 2"), QStringLiteral("Office"));
    EXPECT_FALSE(ImportBracketsFromText(text.toUtf8(), kTab, headerOf(pool)).headerMatches);
    EXPECT_FALSE(ImportBracketsFromText(header.toUtf8(), kTab, header).headerMatches) << "a header alone";
}

TEST(BracketTextImport, CellsAsTheFormatReadsThem)
{
    InterchangePool pool;
    pool.add("Ann", 1);
    const QStringList cells =
        ExportFileText(pool.fc, pool.entries, pool.teams).split('\n')[1].split(kTabChar);
    // Takes Ann's exported line, replaces one cell and reads the result as a line of 83 cells.
    const auto read = [&](int column, const QString& value) {
        QStringList changed = cells;
        changed[column] = value;
        return ImportBracket(changed.join(kTabChar), kTab, 83);
    };
    struct Flag
    {
        QString cell;
        bool paid;
    };
    // Paid is true only for the word true, in any letter case; yes, 1 and a quoted true all read
    // as false.
    for (const Flag& flag : {Flag{"TRUE", true}, Flag{"True", true}, Flag{"true", true}, Flag{"yes", false},
                             Flag{"1", false}, Flag{"\"true\"", false}})
        EXPECT_EQ(read(8, flag.cell)->paid, flag.paid) << flag.cell.toStdString();

    const auto picks = [&](const QString& ids) { return read(82, ids)->picksArray; };
    // Reading the ID cell keeps a pick's sign, so -5 stays -5 for game 1.
    EXPECT_EQ(picks("-5,3")[1], -5);
    EXPECT_EQ(picks("-5,3")[3], 0) << "games beyond the values keep no pick";
    // 68 zeros: index 0 plus the 67 games.
    EXPECT_EQ(picks("").count(0), 68) << "an empty cell: no pick anywhere";
    EXPECT_EQ(picks("99")[1], 99) << "the pool clears it when it takes the entry in";

    QStringList many;
    for (int i = 0; i < 68; ++i)
        many.append("1");
    // 68 values are one more than the 67 games, so the line throws ImportFailure instead of giving
    // an entry.
    EXPECT_THROW(read(82, many.join(',')), ImportFailure);
    EXPECT_EQ(ImportBracket(cells.mid(0, 82).join(kTabChar), kTab, 83), nullptr) << "a short line";
}

class BracketTextUpdate : public ::testing::Test
{
protected:
    // Participants P10, P11 and P12 sit at entries 1 to 3 with IDs 10 to 12, after The Results at
    // entry 0.
    void SetUp() override
    {
        for (int id : {10, 11, 12})
            pool.add(QStringLiteral("P%1").arg(id), id);
    }
    // Runs an update over the text as UTF-8. The delimiter splits the data lines, and changed is
    // keyed by the pool index of each entry found.
    Update update(const QString& text, const QString& delimiter = kTab)
    {
        return UpdateBracketInfoFromText(text.toUtf8(), delimiter, pool.fc, pool.entries, pool.teams);
    }

    InterchangePool pool;
};

TEST_F(BracketTextUpdate, ChangesOnlyTheNamedColumnsOfTheNamedEntries)
{
    // Unique ID only finds the entry and is not a field, so Paid is the one field; all three lines
    // apply.
    const Update paid = update("Unique ID\tPaid\n10\ttrue\n11\tTRUE\n12\tno\n");
    EXPECT_EQ(paid.lines, 3);
    EXPECT_EQ(paid.fields, 1);
    ASSERT_EQ(paid.changed.size(), 3);
    EXPECT_TRUE(paid.changed[1]->paid);
    EXPECT_TRUE(paid.changed[2]->paid);
    EXPECT_FALSE(paid.changed[3]->paid);
    EXPECT_EQ(paid.changed[1]->name, "P10");
    // Only Paid changes; the name and picks are copied from the pool's entry.
    EXPECT_EQ(paid.changed[1]->picksArray, pool.entries[1]->picksArray);
    EXPECT_FALSE(pool.entries[1]->paid) << "the pool's entries stay as they are";
}

TEST_F(BracketTextUpdate, AFullExportNamesSeventyEightFields)
{
    pool.entries[2]->name = "Renamed";
    pool.entries[2]->setPicks(4, 30);
    // The export carries the renamed entry and its new pick, and then the pool is put back, so the
    // update must bring both changes in again.
    const QStringList lines = ExportFileText(pool.fc, pool.entries, pool.teams).split('\n');
    pool.entries[2]->name = "P11";
    pool.entries[2]->setPicks(4, 5);
    // lines[2] is P11, the second participant. With the full header, 78 of the 83 headings are
    // fields the update takes.
    const Update one = update(lines[0] + "\n" + lines[2] + "\n");
    EXPECT_EQ(one.fields, 78);
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(one.changed[2]->name, "Renamed");
    EXPECT_EQ(one.changed[2]->picksArray[4], 30);
}

TEST_F(BracketTextUpdate, LinesThatNameNoEntryOrAreShortAreSkipped)
{
    const QString heading = "Unique ID\tName\tPick 3\tNotes\n";
    // An unknown team leaves the pick; an empty ID, a short line and an unknown ID are skipped.
    const Update run = update(heading + "10\tAnn\tNo Such Team\n\tEmpty\tTeam 2\n11\tShort\n99\tX\tTeam 1\n");
    // Only ID 10's line applies, and it lacks just the Notes cell. ID 11's line lacks the Pick 3
    // cell and is skipped whole, so its name stays.
    EXPECT_EQ(run.lines, 1);
    EXPECT_EQ(run.fields, 2) << "Notes is no heading of the pool";
    EXPECT_EQ(run.changed[1]->name, "Ann");
    // No Such Team names no team, so pick 3 keeps the pool's value.
    EXPECT_EQ(run.changed[1]->picksArray[3], pool.entries[1]->picksArray[3]);
    EXPECT_FALSE(run.changed.contains(0)) << "an empty ID cell never reaches The Results";
    EXPECT_FALSE(run.changed.contains(2));
    // ID 0 is a whole number: it names The Results, which hold it.
    const Update results = update(heading + "0\tResults\tTeam 2\n");
    ASSERT_TRUE(results.changed.contains(0));
    EXPECT_EQ(results.changed[0]->name, "Results");
    // An empty pick cell names the blank team.
    EXPECT_EQ(update(heading + "12\tCy\t\n").changed[3]->picksArray[3], 0);
}

TEST_F(BracketTextUpdate, AHeadingThatStandsTwiceReadsItsLeftmostColumn)
{
    // Name, Unique ID and Paid each stand twice. The leftmost columns give ID 10, Left and true,
    // and the right-hand ID 11 is never looked up.
    const Update run = update("Name\tUnique ID\tName\tPaid\tUnique ID\tPaid\nLeft\t10\tRight\ttrue\t11\tfalse\n");
    // Two fields, Name and Paid, each counted once.
    EXPECT_EQ(run.fields, 2);
    EXPECT_EQ(run.lines, 1);
    ASSERT_TRUE(run.changed.contains(1));
    EXPECT_FALSE(run.changed.contains(2));
    EXPECT_EQ(run.changed[1]->name, "Left");
    EXPECT_TRUE(run.changed[1]->paid);
}

// A line finds the entry with its ID however the pool's IDs lie: in a short run, with gaps, below
// zero, twice (the later entry takes it, as the ID map gives it) or spread across the whole range.
TEST(BracketTextUpdateIDs, ALineFindsTheEntryWithItsID)
{
    // Both ends of int, so finding an ID must work across the whole range.
    constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    const struct
    {
        const char* label;
        QList<int> ids; // the participants' IDs, The Results' 0 before them
        QList<std::pair<int, int>> found; // ID in the line -> index changed, -1 for none
    } cases[] = {
        {"a run", {1, 2, 3}, {{2, 2}, {0, 0}, {4, -1}, {-1, -1}}},
        {"gaps", {5, 9, 40}, {{9, 2}, {40, 3}, {6, -1}, {41, -1}}},
        {"below zero", {-3, -7}, {{-7, 2}, {-3, 1}, {-5, -1}}},
        {"twice", {4, 5, 4}, {{4, 3}, {5, 2}}},
        {"across the range", {kLowest, 7, kHighest}, {{kLowest, 1}, {kHighest, 3}, {7, 2}, {8, -1}}},
    };
    for (const auto& c : cases) {
        InterchangePool pool;
        // Entries from 1 on get the listed IDs in order, after The Results at entry 0 with ID 0.
        for (const int id : c.ids)
            pool.add(QStringLiteral("P%1").arg(id), id);
        for (const auto& [id, index] : c.found) {
            // Only the tiebreaker column is named, so a found entry changes in its tie alone.
            const QByteArray text = "Unique ID\tTiebreaker\n" + QByteArray::number(id) + "\tseen\n";
            const Update run = UpdateBracketInfoFromText(text, kTab, pool.fc, pool.entries, pool.teams);
            SCOPED_TRACE(testing::Message() << c.label << ", ID " << id);
            // A line that names no entry is not counted and changes nothing.
            EXPECT_EQ(run.lines, index < 0 ? 0 : 1);
            EXPECT_EQ(run.changed.size(), index < 0 ? 0 : 1);
            if (index >= 0) {
                ASSERT_TRUE(run.changed.contains(index));
                EXPECT_EQ(run.changed[index]->tie, "seen");
                // The name comes through unchanged, which shows the copy was taken from the entry
                // at that index.
                EXPECT_EQ(run.changed[index]->name, pool.entries[index]->name);
            }
        }
    }
}

TEST_F(BracketTextUpdate, RepeatedIDsApplyInOrderAndOtherDelimitersSplitOnlyTheData)
{
    // Both lines find ID 10 and apply to the same copy in turn, so the later value 200 wins and
    // both lines count.
    const Update twice = update("Unique ID\tTiebreaker\n10\t100\n10\t200\n");
    EXPECT_EQ(twice.lines, 2);
    EXPECT_EQ(twice.changed[1]->tie, "200");
    // The heading is still split on tabs; only the data line is split on the comma.
    const Update commas = update("Unique ID\tTiebreaker\n11,150\n", ",");
    EXPECT_EQ(commas.lines, 1);
    EXPECT_EQ(commas.changed[2]->tie, "150");
    // A heading with no data line, or no text at all, applies nothing.
    EXPECT_EQ(update("Unique ID\tPaid").lines, 0);
    EXPECT_EQ(update(QString()).lines, 0);
}
