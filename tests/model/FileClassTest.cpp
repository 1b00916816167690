// The store's primitives, its escaping and both text forms.
#include "model/FileClass.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// QString constants, so that expressions such as "a" + CR + LF build QStrings; two plain string
// literals cannot be added together.
const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");
const QString TAB = QStringLiteral("\t");

// Gives the file's raw bytes, or an empty array when it cannot be opened, because the open result
// is ignored and reading an unopened QFile yields nothing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

// Each value holds something a text form must escape or keep as it is: CR LF, a tab, nothing at
// all, a lone caret, or a doubled tab before a final CR. Each must come back unchanged from the
// pool text in memory and from a preferences file on disk.
TEST(FileClassEscaping, ValuesRoundTripThroughBothTextForms)
{
    const QList<QString> values = {"line one" + CR + LF + "line two", "a" + TAB + "b", QString(),
                                   "caret ^ alone", "tab" + TAB + TAB + "end" + CR};
    RecordingProgress progress;
    FileClass store;
    for (int i = 0; i < values.size(); ++i)
        store.SetString(QStringLiteral("Key %1").arg(i), values[i]);

    const QString text = store.WriteDataString(nullptr);
    // The null parent and false flag read the text with no visible progress window, as the
    // reading-progress tests below show for the false flag.
    const FileClass fromText(text, nullptr, false);

    QTemporaryDir dir;
    // FromFile on a path that does not exist yet creates the file empty, so the WriteFile below
    // has a created file to write to.
    FileClass prefs = FileClass::FromFile(FolderItem(dir.filePath("prefs.txt")));
    for (int i = 0; i < values.size(); ++i)
        prefs.SetString(QStringLiteral("Key %1").arg(i), values[i]);
    ASSERT_TRUE(prefs.WriteFile());
    const FileClass fromFile = FileClass::FromFile(FolderItem(dir.filePath("prefs.txt")));

    for (int i = 0; i < values.size(); ++i) {
        const QString key = QStringLiteral("Key %1").arg(i);
        EXPECT_EQ(fromText.GetString(key, "absent"), values[i]) << i;
        EXPECT_EQ(fromFile.GetString(key, "absent"), values[i]) << i;
    }
}

TEST(FileClassEscaping, MarkersAreWrittenAndReadInAnyCase)
{
    // Markers are written in upper case, with no separator between them.
    EXPECT_EQ(FileClass::Strip_CRs("a" + CR + LF + "b" + TAB + "c"), "a^CR^LFb^TABc");
    // "^^LF" reads as a literal caret followed by LF: only the second caret starts the marker, so
    // a caret that opens no marker stays as it is.
    const QList<std::pair<QString, QString>> cases = {
        {"x^lfy", "x" + LF + "y"},   {"x^Cr^lFy", "x" + CR + LF + "y"},
        {"x^tAbY", "x" + TAB + "Y"}, {"no markers", "no markers"},
        {"^^LF", "^" + LF},
    };
    for (const auto& [stored, expected] : cases) {
        // Wraps the stored form in a one-record pool text, "K", tab, value, CR, so the value is
        // unescaped as any read record would be.
        const FileClass store("K" + TAB + stored + CR, nullptr, false);
        EXPECT_EQ(store.GetString("K", ""), expected) << stored.toStdString();
    }
}

TEST(FileClassStore, AbsentKeysGiveTheDefaultUnescaped)
{
    FileClass store;
    // The default is returned as given, so "^LF" in it is not turned into a line feed.
    EXPECT_EQ(store.GetString("missing", "keep ^LF as it is"), "keep ^LF as it is");
    // Deleting a key that is not there changes nothing.
    store.DeletePref("missing");
    EXPECT_EQ(store.Count(), 0);
}

TEST(FileClassStore, KeysIgnoreLetterCaseForLookupReplacementAndRemoval)
{
    FileClass store;
    store.SetString("Pool Name", "one");
    store.SetString("POOL NAME", "two");
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetString("pool name", ""), "two");
    // The record keeps the spelling of its first key, "Pool Name", even though the second
    // SetString replaced its value under "POOL NAME".
    EXPECT_EQ(store.Keys(), QList<QString>{"Pool Name"});
    store.DeletePref("pool NAME");
    EXPECT_FALSE(store.HasKey("Pool Name"));
}

// Letters outside ASCII (É/é, Ω/ω) fold to one key. '@' and '`', like '[' and '{', differ by the
// same bit as ASCII upper and lower case, yet they stay distinct keys, so folding does not just
// flip that bit. A trailing space is not trimmed.
TEST(FileClassStore, LetterCaseIsFoldedBeyondASCIIAndNothingElseIsFolded)
{
    const struct
    {
        QString stored;
        QString asked;
        bool same;
    } cases[] = {
        {"Équipe Zürich", "éQUIPE zÜRICH", true}, {"Ω Team", "ω TEAM", true}, {"A[Z]", "a[z]", true},
        {"@", "`", false},                         {"[", "{", false},         {"Key", "Key ", false},
    };
    for (const auto& c : cases) {
        FileClass store;
        store.SetString(c.stored, "value");
        EXPECT_EQ(store.HasKey(c.asked), c.same) << c.stored.toStdString();
        // When the asked key folds to the stored one, this replaces the value and the count stays
        // 1; otherwise it adds a second record.
        store.SetString(c.asked, "other");
        EXPECT_EQ(store.Count(), c.same ? 1 : 2) << c.stored.toStdString();
    }
}

TEST(FileClassStore, RecordsKeepTheirFirstInsertionOrder)
{
    FileClass store;
    for (const char* key : {"b", "a", "c"})
        store.SetString(key, "1");
    store.SetString("a", "2");
    store.DeletePref("b");
    store.SetString("b", "3");
    // Worked order: b, a, c; overwriting "a" keeps it in second place; deleting "b" leaves a, c;
    // adding "b" again puts it last. The records sit between an opening and a closing line that
    // both carry the count 3.
    EXPECT_EQ(store.WriteDataString(nullptr), "Pool Text Records\t3\ra\t2\rc\t1\rb\t3\rPool Text End\t3\r");
}

TEST(FileClassStore, ManyRemovalsKeepTheRestIntact)
{
    FileClass store;
    for (int i = 0; i < 1000; ++i)
        store.SetInteger(QString::number(i), i);
    for (int i = 0; i < 1000; i += 3)
        store.DeletePref(QString::number(i));
    // Deleting 0, 3, …, 999 removes 334 keys, leaving 666 out of 1000.
    EXPECT_EQ(store.Count(), 666);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(store.GetInteger(QString::number(i), -1), i % 3 == 0 ? -1 : i);
    // "0" was deleted, so "1" is now first, in insertion order.
    EXPECT_EQ(store.Keys().first(), "1");
}

TEST(FileClassPoolText, LineRules)
{
    struct Case
    {
        QString text;
        QList<std::pair<QString, QString>> records;
    };
    // A record is a CR-ended line with exactly one tab. Lines with no tab or two tabs are dropped,
    // and empty lines are skipped. An empty key or value is allowed, a repeated key keeps its
    // later value, and a last line without CR is still read.
    const QList<Case> cases = {
        {"Name\tValue\r", {{"Name", "Value"}}},
        {"\t\r", {{"", ""}}},
        {"Empty\t\r", {{"Empty", ""}}},
        {"two\ttabs\there\r", {}},
        {"no tab\r", {}},
        {"", {}},
        {"K\tfirst\rK\tsecond\r", {{"K", "second"}}},
        {"A\t1\r\rB\t2", {{"A", "1"}, {"B", "2"}}},
        // CR LF passed without removing the LF: the key starts with LF and lookups miss.
        {"K\tv\r\nL\tw\r\n", {{"K", "v"}, {"\nL", "w"}}},
    };
    for (const auto& c : cases) {
        const FileClass store(c.text, nullptr, false);
        EXPECT_EQ(store.Count(), c.records.size()) << c.text.toStdString();
        for (const auto& [key, value] : c.records)
            EXPECT_EQ(store.GetString(key, "<absent>"), value) << c.text.toStdString();
    }
    // The LF stays part of the second key, so a lookup of plain "L" misses.
    EXPECT_EQ(FileClass("K\tv\r\nL\tw\r\n", nullptr, false).GetString("L", "<absent>"), "<absent>");
}

TEST(FileClassPoolText, EmptyStoreGivesOnlyItsOpeningAndClosingAndNoSavedFlag)
{
    FileClass store;
    const QString text = store.WriteDataString(nullptr);
    // An empty store still writes its opening and closing lines, each with the count 0.
    EXPECT_EQ(text, "Pool Text Records\t0\rPool Text End\t0\r");
    const FileClass empty(text, nullptr, false);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.textCheck(), FileClass::TextCheck::Whole);
    // A store made from text is neither Saved nor Created, even with the flag set; those describe
    // a store made from a file.
    const FileClass read("A\t1\r", nullptr, true);
    EXPECT_FALSE(read.Saved);
    EXPECT_FALSE(read.Created());
}

// Blocks of any size hold the text's UTF-8 exactly, the first behind the room left for a frame:
// characters of two, three and four bytes (a surrogate pair) cross from one block to the next,
// and a long non-ASCII value is encoded in pieces of 1,024 characters, with a surrogate pair
// around each place a piece could end. The text read back is the store's.
TEST(FileClassPoolText, UTF8BlocksOfAnySizeHoldTheWholeText)
{
    FileClass store;
    store.SetString("Pool Name", QStringLiteral("Jos\u00e9 \u20ac \U0001F600 end"));
    QString wide;
    // Each round adds é (2 UTF-8 bytes), 😀 (a surrogate pair, 4 bytes), x and € (3 bytes), five
    // UTF-16 units in all, until the value reaches at least 3000 units.
    while (wide.size() < 3000)
        wide += QStringLiteral("\u00e9\U0001F600x\u20ac");
    store.SetString("Wide", wide);
    store.SetString("Plain", QString(700, QLatin1Char('p')));
    // Each value moves its two surrogate pairs by one unit. With 1021 or 1023 é before them, a
    // pair spans units 1023 and 1024 of the value; with 1022 or 1024, the 1024 mark falls between
    // or beside the pairs. 2046 and 2047 do the same around 2048.
    for (const int before : {1021, 1022, 1023, 1024, 2046, 2047})
        store.SetString(QStringLiteral("Seam %1").arg(before), QString(before, QChar(u'\u00e9')) +
                                                                   QStringLiteral("\U0001F600\U0001F600") +
                                                                   QString(1100, QChar(u'\u20ac')));
    const QByteArray whole = store.WriteDataString(nullptr).toUtf8();

    // 18 is the room a pool's frame takes ahead of the text; 0 writes the text alone.
    for (const qsizetype room : {0, 18}) {
        // Blocks of 1 to 3 bytes split every multi-byte character. 100000 is larger than this
        // whole text, so one block carries all of it.
        for (const qsizetype block : {1, 2, 3, 5, 64, 1023, 100000}) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", block " << block);
            QByteArray joined;
            QList<qsizetype> sizes;
            // The callback gets each block's bytes and size; returning true asks for the next
            // block.
            const bool written = store.WriteDataUtf8(
                room, block,
                [&](char* bytes, qsizetype size) {
                    joined.append(bytes, size);
                    sizes.append(size);
                    return true;
                },
                nullptr);
            EXPECT_TRUE(written);
            // The first room bytes are left for the frame, so they are skipped before comparing
            // with the text's UTF-8.
            EXPECT_EQ(joined.sliced(room), whole);
            const std::optional<FileClass> read = FileClass::FromUtf8(joined.sliced(room), nullptr, false);
            ASSERT_TRUE(read.has_value());
            for (const QString& key : store.Keys())
                ASSERT_EQ(read->GetString(key, QString()), store.GetString(key, QString()))
                    << key.toStdString();
            ASSERT_FALSE(sizes.isEmpty());
            // Every block but the last is exactly block bytes; the last holds the remainder, which
            // is never empty.
            for (qsizetype i = 0; i + 1 < sizes.size(); ++i)
                ASSERT_EQ(sizes[i], block) << "block " << i;
            EXPECT_GT(sizes.last(), 0);
            EXPECT_LE(sizes.last(), block);
        }
    }

    // A refused block ends the writing: nothing more is made or handed over.
    int handed = 0;
    // The callback accepts the first block (1 < 2) and refuses the second (2 < 2 is false), so
    // WriteDataUtf8 returns false and is never called a third time.
    EXPECT_FALSE(store.WriteDataUtf8(0, 64, [&](char*, qsizetype) { return ++handed < 2; }, nullptr));
    EXPECT_EQ(handed, 2);
}

// Read from its UTF-8 a block at a time, a text gives the store its whole text gives: records
// and characters of every length cross the blocks' seams (the text shifted a byte at a time), a
// BOM is kept as a character where it opens the text or a block, LF is dropped wherever it
// stands, and an ending cut short is still told.
TEST(FileClassPoolText, ReadingUTF8InBlocksGivesTheStoreOfTheWholeText)
{
    for (const int shift : {0, 1, 2, 3}) {
        SCOPED_TRACE(shift);
        // The length of the Pad value, 0 to 3 's', moves every later byte, so characters of each
        // length fall across the block edges in turn.
        QString text = QStringLiteral("\ufeffPool Text Records\t2001\rPad\t") + QString(shift, QLatin1Char('s')) +
                       QLatin1Char('\r');
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("Entry(%1)\t").arg(i) + QString(i % 3 ? 600 : 400, QLatin1Char('a')) +
                    QStringLiteral("\u00e9\u20ac\U0001F600\n") + QString(250, QChar(u'\u00e9')) + QLatin1Char('\r');
        const QString whole = text + QStringLiteral("Pool Text End\t2001\r");
        const QByteArray utf8 = whole.toUtf8();
        // Over 2 MiB, so the read crosses at least two 1 MiB marks, the size the seam cases below
        // are built around.
        ASSERT_GT(utf8.size(), 2 << 20);
        // 4 bytes of "Key\t" plus (1 << 20) - 4 + shift 'a' bytes put the BOM's first byte at (1
        // << 20) + shift; with shift 0 the BOM opens a block exactly.
        const QByteArray bomAtSeam = "Key\t" + QByteArray((1 << 20) - 4 + shift, 'a') + "\xEF\xBB\xBF" "b\r";
        // A record with an LF crosses into a block that holds none.
        const QByteArray lineFeedBeforeSeam =
            "Key\t" + QByteArray((1 << 20) - 14 + shift, 'a') + "\n" + QByteArray(20, 'b') + "\rNext\tc\r";
        // Dropping 30 bytes removes the 19-byte closing line, the last record's CR and five é (10
        // bytes). The cut lands on a character edge, so the bytes stay valid UTF-8 and only the
        // text's ending is cut short.
        for (const QByteArray& bytes : {utf8, utf8.first(utf8.size() - 30), bomAtSeam, lineFeedBeforeSeam}) {
            std::optional<FileClass> read = FileClass::FromUtf8(bytes, nullptr, false);
            ASSERT_TRUE(read.has_value());
            // As an open decoded the whole text, keeping a BOM.
            QString withoutLF = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
            withoutLF.remove(QLatin1Char('\n'));
            const FileClass expected(withoutLF, nullptr, false);
            EXPECT_EQ(read->Count(), expected.Count());
            EXPECT_EQ(read->textCheck(), expected.textCheck());
            // Comparing the written texts checks record order and every key and value, not only
            // the count.
            EXPECT_TRUE(read->WriteDataString(nullptr) == expected.WriteDataString(nullptr));
        }
    }
}

// Handed over in pieces that cut characters anywhere, the bytes give the store FromUtf8 gives;
// bytes that are not UTF-8, wherever the pieces end, give none.
TEST(FileClassPoolText, ReadingUTF8AsItComesGivesTheStoreOfTheWholeText)
{
    QString text = QStringLiteral("\ufeffPool Text Records\t300\r");
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("K%1\t\u00e9\u20ac\U0001F600\nx").arg(i) + QString(i * 37 % 8000, QChar(u'\u20ac')) +
                QLatin1Char('\r');
    const QByteArray utf8 = (text + QStringLiteral("Pool Text End\t300\r")).toUtf8();
    ASSERT_GT(utf8.size(), 2 << 20);
    QByteArray damaged = utf8;
    // 0xff is never valid in UTF-8; it is placed one byte past the 1 MiB mark.
    damaged[(1 << 20) + 1] = char(0xff);
    const auto inPieces = [](QByteArrayView bytes, const QList<qsizetype>& sizes) {
        FileClass::Utf8Reading reading(bytes.size(), -1, nullptr, false);
        // The piece sizes are used in turn, cycling, and the last piece is clipped to the bytes
        // that remain.
        for (qsizetype from = 0, i = 0; from < bytes.size(); ++i) {
            const qsizetype size = std::min(sizes[i % sizes.size()], bytes.size() - from);
            reading.add(bytes.sliced(from, size));
            from += size;
        }
        return reading.finish();
    };
    const std::optional<FileClass> whole = FileClass::FromUtf8(utf8, nullptr, false);
    ASSERT_TRUE(whole.has_value());
    // One-byte pieces, mixed small sizes, pieces that end 18 bytes before each 1 MiB mark, and
    // pieces one byte longer than 1 MiB.
    const QList<QList<qsizetype>> cuts = {{1}, {2, 3, 1}, {5, 7}, {(1 << 20) - 18, 1 << 20}, {(1 << 20) + 1}};
    for (const auto& sizes : cuts) {
        SCOPED_TRACE(sizes.first());
        const std::optional<FileClass> read = inPieces(utf8, sizes);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Count(), whole->Count());
        EXPECT_EQ(read->textCheck(), whole->textCheck());
        EXPECT_TRUE(read->WriteDataString(nullptr) == whole->WriteDataString(nullptr));
        EXPECT_FALSE(inPieces(damaged, sizes).has_value());
        // Dropping 20 bytes removes the 18-byte closing line, the last record's CR and one byte of
        // its final €, leaving a character cut in two.
        EXPECT_FALSE(inPieces(utf8.first(utf8.size() - 20), sizes).has_value()) << "cut inside a character";
    }
}

// Bytes that are not UTF-8, in any block or cut inside the last character, give no store.
TEST(FileClassPoolText, ReadingBytesThatAreNotUTF8GivesNoStore)
{
    // 700000 é are 1.4 million bytes, so the text runs past the 1 MiB mark.
    const QByteArray good = (QStringLiteral("Key\t") + QString(700000, QChar(u'\u00e9')) + QStringLiteral("\r")).toUtf8();
    QByteArray late = good;
    late[late.size() - 10] = char(0xff);
    QByteArray seam = good;
    // "Key\t" is 4 bytes and each é is 2, so byte 1 << 20 is the lead byte of an é; 0x80 there
    // leaves two continuation bytes with no lead.
    seam[1 << 20] = char(0x80); // a stray continuation byte where the first block ends
    const QList<QByteArray> damaged = {
        QByteArray("Key\t\xff\r"), late, seam, good.first(good.size() - 2), QByteArray("Key\t\xc3"),
    };
    for (const QByteArray& bytes : damaged)
        EXPECT_FALSE(FileClass::FromUtf8(bytes, nullptr, false).has_value()) << bytes.size();
    EXPECT_TRUE(FileClass::FromUtf8(good, nullptr, false).has_value());
    // Empty input is valid: it gives a store with no records, not no store.
    EXPECT_EQ(FileClass::FromUtf8(QByteArrayView(), nullptr, false)->Count(), 0);
}

// A text tells whether it ends where its writer ended it: the opening line gives the number of
// records and the closing line repeats it. Older texts have neither and are taken as they are.
TEST(FileClassPoolText, ATextThatEndsEarlyIsToldFromAWholeOne)
{
    FileClass store;
    for (int i = 0; i < 20; ++i)
        store.SetString(QStringLiteral("Key %1").arg(i), QStringLiteral("value %1").arg(i));
    const QString whole = store.WriteDataString(nullptr);
    const QStringList lines = whole.split(CR, Qt::SkipEmptyParts);
    // The records alone, with no count lines, form the older text.
    const QString records = lines.mid(1, 20).join(CR) + CR;
    using Check = FileClass::TextCheck;
    const struct
    {
        const char* what;
        QString text;
        Check check;
        int count;
    } cases[] = {
        {"whole", whole, Check::Whole, 20},
        {"whole without its last line end", whole.chopped(1), Check::Whole, 20},
        {"cut in its closing line", whole.chopped(2), Check::CutShort, 20},
        {"cut before its closing line", lines.mid(0, 21).join(CR) + CR, Check::CutShort, 20},
        {"cut inside a record", whole.left(whole.indexOf("value 9") + 3), Check::CutShort, 10},
        {"a record lost on the way", lines.mid(0, 5).join(CR) + CR + lines.mid(6).join(CR) + CR,
         Check::CutShort, 19},
        {"an older text", records, Check::Unchecked, 20},
        {"an older text cut short", records.left(records.indexOf("Key 10")), Check::Unchecked, 10},
        // An older program keeps both lines as records and writes its own records after them.
        {"rewritten by an older program", whole + "Added\tlater" + CR, Check::Unchecked, 21},
    };
    for (const auto& c : cases) {
        const FileClass read(c.text, nullptr, false);
        EXPECT_EQ(read.textCheck(), c.check) << c.what;
        EXPECT_EQ(read.Count(), c.count) << c.what;
        // The opening and closing lines never become records, whatever the check finds.
        EXPECT_FALSE(read.HasKey("Pool Text Records")) << c.what;
        EXPECT_FALSE(read.HasKey("Pool Text End")) << c.what;
    }
}

TEST(FileClassProgress, ReadingSteps)
{
    struct Case
    {
        int pieces;
        int maximum;
        int rises;
        int finalValue;
    };
    // A text of k records ended by CR has k + 1 pieces (the empty last piece).
    const QList<Case> cases = {
        {49, 49, 49, 49}, {50, 50, 50, 50}, {100, 50, 50, 50}, {149, 50, 74, 50}, {1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        QString text;
        for (int i = 0; i < c.pieces - 1; ++i)
            text += QStringLiteral("K%1\tv\r").arg(i);
        RecordingProgress progress;
        QObject parent;
        // The parent is handed to the progress window, and the true flag makes it shown.
        const FileClass store(text, &parent, true);
        ASSERT_EQ(progress.windows().size(), 1);
        const auto& window = *progress.windows().first();
        EXPECT_EQ(window.parent, &parent);
        EXPECT_EQ(window.label, "Opening File...");
        EXPECT_EQ(window.maximum, c.maximum) << c.pieces;
        EXPECT_EQ(window.updates, c.rises) << c.pieces;
        EXPECT_EQ(window.values.isEmpty() ? 0 : window.values.last(), c.finalValue) << c.pieces;
        EXPECT_TRUE(window.shown);
        EXPECT_TRUE(window.closed);
    }
}

TEST(FileClassProgress, ReadingWithManyPiecesIsFullAfterFiftySteps)
{
    QString text;
    // 148 records ended by CR make 149 pieces.
    for (int i = 0; i < 148; ++i)
        text += QStringLiteral("K%1\tv\r").arg(i);
    RecordingProgress progress;
    const FileClass store(text, nullptr, false);
    const auto& values = progress.windows().first()->values;
    ASSERT_GE(values.size(), 50);
    EXPECT_EQ(values[49], 50); // the 50th rise comes after 100 pieces
    // Read with the false flag, the progress is still recorded but never shown.
    EXPECT_FALSE(progress.windows().first()->shown);
}

TEST(FileClassProgress, WritingSteps)
{
    struct Case
    {
        int records;
        int maximum;
        int rises;
    };
    // The maximum is one less than the record count, capped at 50, and 0 records give -1. The
    // rises follow the count up to 51 records and are halved at 101.
    const QList<Case> cases = {{50, 49, 50}, {51, 50, 51}, {101, 50, 50}, {0, -1, 0}};
    for (const auto& c : cases) {
        FileClass store;
        for (int i = 0; i < c.records; ++i)
            store.SetInteger(QString::number(i), i);
        RecordingProgress progress;
        store.WriteDataString(nullptr);
        const auto& window = *progress.windows().first();
        EXPECT_EQ(window.label, "Saving File...");
        EXPECT_EQ(window.maximum, c.maximum) << c.records;
        EXPECT_EQ(window.updates, c.rises) << c.records;
        EXPECT_TRUE(window.shown);
        EXPECT_TRUE(window.closed);
    }
}

TEST(FileClassPreferences, MissingFileIsCreatedEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences.txt");
    bool ok = false;
    const FileClass prefs = FileClass::FromFile(FolderItem(path), &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(prefs.Count(), 0);
    EXPECT_TRUE(prefs.Saved);
    EXPECT_TRUE(prefs.Created());
    // The store was never given a file type, so it reads back empty.
    EXPECT_TRUE(prefs.fileType().isEmpty());
}

TEST(FileClassPreferences, WritesOneLinePerRecordAndReadsAnyLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences.txt");
    FileClass prefs = FileClass::FromFile(FolderItem(path));
    prefs.SetString("Last File Opened 2016", "/home/a/pool.hvl");
    prefs.SetString("Empty", "");
    prefs.SetString("Two lines", "a\r\nb");
    ASSERT_TRUE(prefs.WriteFile());
    // Each record is one LF-ended line, and the CR LF inside a value is escaped as ^CR^LF.
    EXPECT_EQ(readAll(path), "Last File Opened 2016\t/home/a/pool.hvl\nEmpty\t\nTwo lines\ta^CR^LFb\n");

    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // CR LF, lone CR and lone LF all end a line here, unlike pool text, where an LF after CR stays
    // in the next key. Lines with no tab or two tabs are dropped.
    file.write("A\t1\r\nB\t2\rC\t3\nno tab\nD\t4\t5\n");
    file.close();
    const FileClass reread = FileClass::FromFile(FolderItem(path));
    EXPECT_EQ(reread.Keys(), (QList<QString>{"A", "B", "C"}));
    EXPECT_EQ(reread.GetString("C", ""), "3");
}

TEST(FileClassPreferences, WriteWithoutFileShowsMessageAndStaysUnsaved)
{
    ScriptedMessages messages;
    FileClass store;
    store.SetString("A", "1");
    // A store that never came from a file or Create_File has no file to write to.
    EXPECT_FALSE(store.WriteFile());
    EXPECT_EQ(messages.messages(), QStringList{"The file could not be saved as it has not been created"});
    EXPECT_FALSE(store.Saved);
}

TEST(FileClassPreferences, EmptyStoreWritesEmptyFile)
{
    QTemporaryDir dir;
    FileClass store;
    // The creator and type strings are kept on the store and read back unchanged.
    ASSERT_TRUE(store.Create_File(FolderItem(dir.filePath("p.txt")), "QZRT", "pref"));
    EXPECT_TRUE(store.Saved);
    EXPECT_EQ(store.fileCreator(), "QZRT");
    EXPECT_EQ(store.fileType(), "pref");
    // Unlike pool text, an empty preferences store writes zero bytes, with no opening or closing
    // lines.
    EXPECT_EQ(readAll(dir.filePath("p.txt")), "");
}

TEST(FileClassPreferences, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences.txt");
    FileClass prefs = FileClass::FromFile(FolderItem(path));
    prefs.SetString("Kept", "old value");
    ASSERT_TRUE(prefs.WriteFile());

    prefs.SetString("Kept", "new value");
    prefs.SetString("More", "records than the file may hold");
    // Set false so that the check after the write shows the failed write left the store unsaved,
    // not an earlier true.
    prefs.Saved = false;
    {
        // A file-size limit makes every write past 8 bytes fail, as a full disk would.
        FileSizeLimit limit(8);
        EXPECT_FALSE(prefs.WriteFile());
    }
    EXPECT_FALSE(prefs.Saved);
    // The file still holds the last successful write.
    EXPECT_EQ(readAll(path), "Kept\told value\n");
    // No partial or spare file is left beside the preferences file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Preferences.txt"});
}
