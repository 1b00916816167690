// The results list the data server sends: taken only when every field names a team of the pool,
// and the results file written from The Results.
#include "interchange/ResultsDownload.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Joins count copies of id with commas and no trailing comma, so ids(3) is "7,7,7"; every reply
// below is built from it.
QString ids(int count, const QString& id = QStringLiteral("7"))
{
    return QStringList(count, id).join(QLatin1Char(','));
}

} // namespace

TEST(ResultsDownloadTest, OnlyListsOfTeamsAreTaken)
{
    // Split on commas, this page has 64 fields, a count that is taken, but its first and last
    // fields are markup, so only the check of each field can refuse it.
    QString html = QStringLiteral("<html><body>") + QString(63, QLatin1Char(',')) + QStringLiteral("</body></html>");
    QStringList withNinetyNine = ids(67).split(',');
    // 99 is above 68, the highest team number passed to ReadReply below.
    withNinetyNine[10] = QStringLiteral("99");
    QStringList negative = ids(67).split(',');
    negative[3] = QStringLiteral("-2");
    QStringList blanks = ids(67).split(',');
    // The 67th field is left empty; such a field is taken and read as 0.
    blanks[66] = QString();
    // Only 64 or 67 fields are taken, with at most one line end after them; the trailing comma
    // turns 64 IDs into 65 fields.
    const struct
    {
        const char* name;
        QString reply;
        int fields; // 0: refused
    } cases[] = {
        {"64 IDs", ids(64), 64},
        {"67 IDs", ids(67), 67},
        {"67 IDs and a line end", ids(67) + "\n", 67},
        {"67 IDs and CR LF", ids(67) + "\r\n", 67},
        {"empty fields", blanks.join(','), 67},
        {"63 IDs", ids(63), 0},
        {"64 IDs and a trailing comma", ids(64) + ",", 0},
        {"66 IDs", ids(66), 0},
        {"68 IDs", ids(68), 0},
        {"two line ends", ids(67) + "\n\n", 0},
        {"an HTML page of 63 commas", html, 0},
        {"an ID of 99", withNinetyNine.join(','), 0},
        {"a negative ID", negative.join(','), 0},
        {"a blank inside a field", ids(66) + ", 7", 0},
        {"empty", QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto winners = ResultsDownload::ReadReply(c.reply, 68);
        ASSERT_EQ(winners.has_value(), c.fields != 0);
        if (winners) {
            EXPECT_EQ(winners->size(), c.fields);
        }
    }
    EXPECT_EQ(ResultsDownload::ReadReply(blanks.join(','), 68)->last(), 0);
    // The highest team number itself is taken; the same list is refused once the second argument
    // is one lower.
    EXPECT_EQ(ResultsDownload::ReadReply(ids(67, "68"), 68)->first(), 68);
    EXPECT_FALSE(ResultsDownload::ReadReply(ids(67, "68"), 67));
}

TEST(ResultsDownloadTest, TheRequestNamesTheResultsAndTheFirstFour)
{
    FileClass store;
    store.SetString(PoolKeys::ResultsDBName.name, QStringLiteral("Men16"));
    // With every First Four index empty the file name is the results name alone; once indexes are
    // set it gains "_FirstFour".
    store.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral(",,,,"));
    EXPECT_EQ(ResultsDownload::RequestFields(store).value(0).second, QStringLiteral("Men16"));
    store.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral("6,22,34,50"));
    const DataServer::FormFields fields = ResultsDownload::RequestFields(store);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].first, QStringLiteral("filename"));
    EXPECT_EQ(fields[0].second, QStringLiteral("Men16_FirstFour"));
}

TEST(ResultsDownloadTest, TheResultsFileHoldsSixtySevenWinners)
{
    EntryClass results;
    results.ZeroPicksArray();
    // Games 1 to 67 are written in order, so game 1 leads, game 67 ends the list, and 66 commas
    // separate 67 fields.
    EXPECT_EQ(ResultsDownload::ResultsList(results), ids(67, "0"));
    results.setPicks(1, 12);
    results.setPicks(67, 65);
    const QString list = ResultsDownload::ResultsList(results);
    EXPECT_TRUE(list.startsWith(QStringLiteral("12,0,")));
    EXPECT_TRUE(list.endsWith(QStringLiteral(",65")));
    EXPECT_EQ(list.count(','), 66);
}
