// The control connection's bytes read into replies: lines however the bytes are cut, multi-line
// replies joined, and the limit past which nothing more is held.
#include "ftp/FTPReplyReader.h"
#include "ftp/FTPLimits.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Every reply the reader gives for the pieces, as its text; "(over the limit)" once it stops.
QStringList read(const QList<QByteArray>& pieces)
{
    FTPReplyReader reader;
    QStringList replies;
    for (const QByteArray& piece : pieces) {
        reader.Append(piece);
        while (const auto reply = reader.Next(QStringConverter::Latin1))
            replies << reply->Text();
        EXPECT_LE(reader.Held(), FTPLimits::kReplyBytes);
        if (reader.OverLimit()) {
            EXPECT_EQ(reader.Held(), 0);
            replies << QStringLiteral("(over the limit)");
            break;
        }
    }
    return replies;
}

QList<QByteArray> bytewise(const QByteArray& bytes)
{
    QList<QByteArray> pieces;
    for (const char byte : bytes)
        pieces << QByteArray(1, byte);
    return pieces;
}
} // namespace

TEST(FTPReplyReader, RepliesAreTheSameHoweverTheBytesAreCut)
{
    const QByteArray bytes = "220 Ready\r\n230-Welcome\r\n  to\r\n230 the server\r\n150 Opening\r\n"
                             "226 Done \xE9\r\n211 Half";
    const QStringList replies = {"220 Ready", "230 Welcome\r  to\rthe server", "150 Opening",
                                 QStringLiteral("226 Done \u00E9")};
    EXPECT_EQ(read({bytes}), replies);
    EXPECT_EQ(read(bytewise(bytes)), replies);
    // A line end cut between its CR and its LF.
    EXPECT_EQ(read({"200 A\r", "\n200 B\r", "\r\n"}), (QStringList{"200 A", "200 B\r"}));
}

TEST(FTPReplyReader, ALineOrAReplyPastTheLimitStopsTheReader)
{
    const qsizetype limit = FTPLimits::kReplyBytes;
    const QByteArray longest = "200 " + QByteArray(limit - 4, 'x');
    struct Case
    {
        const char* name;
        QList<QByteArray> pieces;
        qsizetype replies; // before the end, if any
        bool over;
    };
    QByteArray manyLines;
    while (manyLines.size() <= limit)
        manyLines += "211-" + QByteArray(1000, 'f') + "\r\n";
    const Case cases[] = {
        {"the longest line", {longest + "\r\n", "200 next\r\n"}, 2, false},
        {"a line one byte longer", {longest + "x\r\n"}, 0, true},
        {"an unterminated line in pieces", QList<QByteArray>(limit / 1000 + 2, QByteArray(1000, 'y')), 0,
         true},
        {"a reply of many lines", {"200 first\r\n", manyLines, "211 End\r\n"}, 1, true},
    };
    for (const Case& c : cases) {
        const QStringList replies = read(c.pieces);
        EXPECT_EQ(replies.size(), c.replies + (c.over ? 1 : 0)) << c.name;
        EXPECT_EQ(replies.endsWith(QStringLiteral("(over the limit)")), c.over) << c.name;
    }

    // Once past the limit it takes nothing more; Clear starts it afresh.
    FTPReplyReader reader;
    reader.Append(longest + "x\r\n200 OK\r\n");
    EXPECT_FALSE(reader.Next(QStringConverter::Latin1));
    EXPECT_TRUE(reader.OverLimit());
    reader.Append("200 OK\r\n");
    EXPECT_FALSE(reader.Next(QStringConverter::Latin1));
    reader.Clear();
    reader.Append("200 OK\r\n");
    const auto reply = reader.Next(QStringConverter::Latin1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Text(), QStringLiteral("200 OK"));
}
