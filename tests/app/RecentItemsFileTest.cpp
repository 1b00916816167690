// The recent-items file's bytes, checked against a decoder written here from the record layout,
// and the reader fed damaged and random files.
#include "app/RecentItemsFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// One decoded record, with both parts kept as raw bytes.
struct Record
{
    QByteArray name;
    QByteArray reference;
};

// The layout read strictly: 1-byte name length, name, 4-byte big-endian signed reference length,
// reference; the bytes must end exactly after the last record.
QList<Record> decodeStrictly(const QByteArray& bytes)
{
    QList<Record> records;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    // Reads one record after another until the bytes run out. A negative reference length, or any
    // read past the end (which leaves the stream status other than Ok), fails the calling test, so
    // a passing decode shows the bytes end exactly on a record boundary.
    while (!in.atEnd()) {
        quint8 nameLength = 0;
        in >> nameLength;
        Record record;
        record.name.resize(nameLength);
        in.readRawData(record.name.data(), nameLength);
        qint32 referenceLength = 0;
        in >> referenceLength;
        EXPECT_GE(referenceLength, 0);
        record.reference.resize(referenceLength);
        in.readRawData(record.reference.data(), referenceLength);
        EXPECT_EQ(in.status(), QDataStream::Ok);
        records.append(record);
    }
    return records;
}

// Builds one record in the layout decodeStrictly reads, without going through RecentItemsFile, so
// tests can join, cut and damage records by hand; the name length is cast to one byte, so names
// must stay at or below 255 bytes.
QByteArray record(const QByteArray& name, const QByteArray& reference)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << quint8(name.size());
    out.writeRawData(name.constData(), int(name.size()));
    out << qint32(reference.size());
    out.writeRawData(reference.constData(), int(reference.size()));
    return bytes;
}

} // namespace

TEST(RecentItemsFile, WritesOneRecordPerFileWithItsNameAndAbsolutePath)
{
    // None of these paths is created here, yet each gets its own record, in list order.
    const QList<FolderItem> files = {FolderItem("/pools/2016/Office.hvl"),
                                     FolderItem("/home/ann/Ünïcode pool.hvl"), FolderItem("/tmp/x")};
    const QList<Record> records = decodeStrictly(RecentItemsFile::Encode(files));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].name, "Office.hvl");
    EXPECT_EQ(records[0].reference, "/pools/2016/Office.hvl");
    EXPECT_EQ(QString::fromUtf8(records[1].name), "Ünïcode pool.hvl");
    EXPECT_EQ(QString::fromUtf8(records[1].reference), "/home/ann/Ünïcode pool.hvl");
    EXPECT_EQ(records[2].reference, "/tmp/x");
    EXPECT_TRUE(RecentItemsFile::Encode({}).isEmpty());
}

TEST(RecentItemsFile, CutsLongNamesToTheirLengthByteAtACharacterBoundary)
{
    // 127 two-byte characters and a three-byte one: 257 bytes, cut below 255 and never mid-character.
    const QString name = QString(127, QChar(0x00E9)) + QChar(0x20AC);
    const QList<Record> records = decodeStrictly(RecentItemsFile::Encode({FolderItem("/p/" + name)}));
    ASSERT_EQ(records.size(), 1);
    // The cut falls at 254 bytes, after the last whole two-byte character, while the reference
    // keeps the full path.
    EXPECT_EQ(records[0].name.size(), 254);
    EXPECT_EQ(QString::fromUtf8(records[0].name), QString(127, QChar(0x00E9)));
    EXPECT_EQ(QString::fromUtf8(records[0].reference), "/p/" + name);
}

TEST(RecentItemsFile, ReadsBackWhatItWrote)
{
    QList<FolderItem> files;
    for (int i = 0; i < 20; ++i)
        files.append(FolderItem(QStringLiteral("/pools/pool %1.hvl").arg(i)));
    // Decode returns only the references, in the order of the file.
    const QList<QByteArray> references = RecentItemsFile::Decode(RecentItemsFile::Encode(files));
    ASSERT_EQ(references.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(references[i], files[i].absoluteFilePath().toUtf8());
}

TEST(RecentItemsFile, KeepsTheRecordsBeforeADamagedOne)
{
    const QByteArray good = record("a", "/a") + record("b", "/b");
    QByteArray negative = record("c", "/c");
    negative[2] = char(0xFF); // the length's high byte: negative
    QByteArray huge = record("c", "/c");
    // Setting 0x7F in the same byte makes the length a large positive number, far past the bytes
    // that follow.
    huge[2] = char(0x7F);
    // In each damaged case the whole records before the damage are kept and nothing from it
    // onward. The literal is split after the escape so that abc is not read as more hex digits,
    // and the explicit size of 4 keeps the embedded zero bytes. A 5-byte record with an empty name
    // and an empty reference still counts.
    const struct
    {
        const char* what;
        QByteArray bytes;
        int kept;
    } cases[] = {
        {"empty", QByteArray(), 0},
        {"negative length", good + negative + record("d", "/d"), 2},
        {"length beyond the end", good + huge, 2},
        {"name cut short",
         good + QByteArray("\x09"
                           "abc",
                           4),
         2},
        {"length cut short",
         good + QByteArray("\x01"
                           "z\x00\x00",
                           4),
         2},
        {"reference cut short", good + record("e", "/eeee").chopped(2), 2},
        {"empty reference", record("", ""), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecentItemsFile::Decode(c.bytes).size(), c.kept) << c.what;
}

TEST(RecentItemsFile, EveryTruncationGivesTheCompleteRecordsBeforeIt)
{
    const QList<QByteArray> records = {record("one", "/pools/one.hvl"), record("", "/2"),
                                       record(QByteArray(255, 'n'), QByteArray(300, 'r'))};
    QByteArray bytes;
    QList<qsizetype> ends;
    // ends holds each record's end offset, 22, 29 and 589; the last record has a 255-byte name,
    // the most its length byte allows.
    for (const QByteArray& r : records) {
        bytes += r;
        ends.append(bytes.size());
    }
    // Every prefix, from 0 bytes up to the whole, must decode to exactly the records that end
    // within it; for example, a size of 28 gives 1.
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const qsizetype complete =
            std::count_if(ends.begin(), ends.end(), [size](qsizetype end) { return end <= size; });
        EXPECT_EQ(RecentItemsFile::Decode(bytes.left(size)).size(), complete) << size;
    }
}

TEST(RecentItemsFile, RandomAndMutatedFilesDecodeWithinTheirBytes)
{
    // The fixed seed repeats the same inputs on each run. Even rounds use up to 63 random bytes;
    // odd rounds take the valid pair, change one to four bytes and cut it at a random length.
    std::mt19937 random(20160315);
    const QByteArray valid = record("one", "/pools/one.hvl") + record("two", "/pools/two.hvl");
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        if (round % 2 == 0) {
            bytes.resize(qsizetype(random() % 64));
            for (char& byte : bytes)
                byte = char(random());
        } else {
            bytes = valid;
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                bytes[qsizetype(random() % bytes.size())] = char(random());
            bytes.truncate(qsizetype(random() % (bytes.size() + 1)));
        }
        // Each record takes at least 5 bytes besides its reference, and every reference is a run of
        // the input's bytes.
        qsizetype used = 0;
        for (const QByteArray& reference : RecentItemsFile::Decode(bytes)) {
            used += 5 + reference.size();
            // An empty reference is contained in any input, so this check holds for it as well.
            EXPECT_TRUE(bytes.contains(reference));
        }
        EXPECT_LE(used, bytes.size()) << round;
    }
}

TEST(RecentItemsFile, ResolvesOnlyAbsolutePathsOfExistingFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pool.hvl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An existing file named by its absolute path resolves to that same path.
    EXPECT_EQ(RecentItemsFile::Resolve(path.toUtf8()).absoluteFilePath(), path);
    // Each of these is refused with an empty path: no bytes, a bare relative name, a folder, a
    // file that does not exist, the path followed by a zero byte and more text, and two raw high
    // bytes.
    const QByteArray refused[] = {QByteArray(),
                                  "pool.hvl",
                                  dir.path().toUtf8(),
                                  (path + ".gone").toUtf8(),
                                  path.toUtf8() + QByteArray(1, '\0') + "tail",
                                  "\xff\xfe"};
    for (const QByteArray& reference : refused)
        EXPECT_TRUE(RecentItemsFile::Resolve(reference).filePath().isEmpty()) << reference.constData();
    // With the working folder beside the file, a relative name would find it: it is still refused.
    const QString previous = QDir::currentPath();
    // Restored right after, so later tests run in the folder they started in.
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(RecentItemsFile::Resolve("pool.hvl").filePath().isEmpty());
    QDir::setCurrent(previous);
}
