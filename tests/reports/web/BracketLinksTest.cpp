// The links of the standings' name cells: the script-driven page's query with the packed picks,
// the static pages, the pop-up script, and a reader built from the link format's reading rules
// that gets every pick back.
#include "model/PoolKeys.h"
#include "LinkReader.h"
#include "ReportDataFixture.h"

#include "model/Globals.h"

#include <QUrlQuery>

#include <array>

namespace {

// A whole bracket drawn at random as a participant could fill it: each game between the teams
// its two slots hold, now and then no pick, now and then a "don't count" pick.
void drawBracket(EntryClass& entry, const std::array<int, 4>& positions)
{
    std::array<int, 136> slot{};
    for (int i = 1; i <= 68; ++i)
        slot[size_t(i)] = i;
    const auto dontCount = [](int pick) { return pick != 0 && Globals::RandomInt(0, 3) == 0 ? -pick : pick; };
    for (int k = 1; k <= 4; ++k) {
        const size_t position = size_t(positions[size_t(k - 1)]);
        const int choice = Globals::RandomInt(0, 2);
        if (position == 0 || choice == 0)
            continue;
        const int pick = choice == 1 ? 64 + k : slot[position];
        slot[position] = pick;
        entry.setPicks(63 + k, dontCount(pick));
    }
    for (int game = 1; game <= 63; ++game) {
        const int choice = Globals::RandomInt(0, 8);
        const int pick = choice == 0 ? 0 : slot[size_t(choice % 2 == 1 ? 2 * game - 1 : 2 * game)];
        slot[size_t(64 + game)] = pick;
        entry.setPicks(game, dontCount(pick));
    }
}

QUrlQuery queryOf(const QString& link)
{
    return QUrlQuery(link.mid(link.indexOf(QLatin1Char('?')) + 1));
}

class BracketLinksTest : public ReportDataTest
{
protected:
    // The entry of the link format's worked example: ID 7, "Dad's Picks", 42 points, tie-breaker
    // answer 145.
    EntryClass& dadsPicks()
    {
        pool.SetSetting(PoolKeys::Tiebreaker, 2);
        EntryClass& entry = addEntry(QStringLiteral("Dad's Picks"), 42);
        entry.ID = 7;
        entry.tie = QStringLiteral("145");
        entry.setPicks(64, 6);
        entry.setPicks(65, 66);
        entry.setPicks(67, -50);
        entry.setPicks(1, 2);
        entry.setPicks(2, 3);
        entry.setPicks(3, 6);
        // Every other game: the team in its first slot.
        std::array<int, 136> slot{};
        for (int i = 1; i <= 64; ++i)
            slot[size_t(i)] = i;
        slot[6] = 6;
        slot[22] = 66;
        for (int game = 1; game <= 63; ++game) {
            if (game > 4)
                entry.setPicks(game, slot[size_t(2 * game - 1)]);
            slot[size_t(64 + game)] = entry.picks(game);
        }
        return entry;
    }

    QString link(const EntryClass& entry, bool resultsRow = false)
    {
        QStringList warnings;
        const QString text = data().GetBracketWebLink(entry, warnings, resultsRow);
        EXPECT_TRUE(warnings.isEmpty());
        return text;
    }
};

} // namespace

TEST_F(BracketLinksTest, TheWorkedExampleComesOutByteForByte)
{
    const EntryClass& entry = dadsPicks();
    const QString query =
        QStringLiteral("Bracket.htm?picks=83A000000000000000&name=Dad%27s%20Picks&email=&tie=145&"
                       "score=42&picksNotMade=081000000000000000");
    EXPECT_EQ(link(entry), query);

    pool.SetSetting(PoolKeys::BracketLinkNewWindow, true);
    EXPECT_EQ(link(entry),
              "javascript:void(0)\"onclick=\"window.open('" + query +
                  "','window7',config='width=1000,height=750,toolbar=no,menubar=yes, scrollbars=yes, "
                  "resizable=no,location=no, directories=no, status=no')");

    pool.SetSetting(PoolKeys::BracketLinkNewWindow, false);
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    EXPECT_EQ(link(entry), "bracket7.htm");
}

TEST_F(BracketLinksTest, CodesAndPartsFollowThePoolsSettings)
{
    EntryClass& blank = addEntry(QStringLiteral("Blank"), 12.5);
    QUrlQuery query = queryOf(link(blank));
    // Every game not made; only the padding bit is 0.
    EXPECT_EQ(query.queryItemValue("picks"), QString(18, QLatin1Char('0')));
    EXPECT_EQ(query.queryItemValue("picksNotMade"),
              QStringLiteral("AA") + QString(15, QLatin1Char('F')) + "E");
    EXPECT_EQ(query.queryItemValue("score"), "12.5");
    // Tie-breaker mode 0 sends no answer.
    EXPECT_FALSE(query.hasQueryItem("tie"));

    // Without the First Four an empty First Four pick is the empty position's team.
    pool.SetSetting(PoolKeys::FirstFourIndexes, ",,,");
    EXPECT_TRUE(queryOf(link(blank)).queryItemValue("picks").startsWith("AA"));

    // A key of two fields reads the missing positions as 0.
    pool.SetSetting(PoolKeys::FirstFourIndexes, "6,22");
    EXPECT_TRUE(queryOf(link(blank)).queryItemValue("picks").startsWith("0A"));

    pool.SetSetting(PoolKeys::ReportExtension, ".html");
    EXPECT_TRUE(link(blank).startsWith("Bracket.html?picks="));

    pool.SetSetting(PoolKeys::BracketLinkNewWindow, true);
    pool.SetSetting(PoolKeys::PopupDimensions, "800,600");
    EXPECT_TRUE(link(blank).contains("config='width=800,height=600,toolbar=no")) << link(blank).toStdString();
    // A size that is no "width,height" is refused and the window keeps its size.
    EXPECT_FALSE(pool.SetSetting(PoolKeys::PopupDimensions, "800"));
    EXPECT_TRUE(link(blank).contains("config='width=800,height=600,toolbar=no")) << link(blank).toStdString();
}

TEST_F(BracketLinksTest, StaticLinksNameEachEntrysPageAndTheKeyRowTheResultsReportsPage)
{
    pool.SetSetting(PoolKeys::ScriptBrackets, false);
    EntryClass& entry = addEntry(QStringLiteral("Anyone"));
    entry.ID = 0;
    EXPECT_EQ(link(entry), "bracket0.htm");
    // The results bracket is the page of report 8, whatever its ID.
    EXPECT_EQ(link(*pool.poolEntries()[0], true),
              rc().GetReportLinkName(ReportData::kResultsReport, 1, -1, QString()));
    EXPECT_EQ(link(*pool.poolEntries()[0], true), "TournamentResults.htm");
}

TEST_F(BracketLinksTest, TextOfParticipantsStaysInsideItsField)
{
    pool.SetSetting(PoolKeys::Tiebreaker, 1);
    pool.SetSetting(PoolKeys::EmailLinkOnBrackets, true);
    pool.SetSetting(PoolKeys::IncludeInfoOnBrackets(0), true);
    pool.SetSetting(PoolKeys::IncludeInfoOnBrackets(4), true);
    pool.SetSetting(PoolKeys::BracketLinkNewWindow, true);
    EntryClass& entry = addEntry(QStringLiteral("Al \"Bo\" <x> & Co #1"));
    entry.email = QStringLiteral("o'brien@x.com");
    entry.info[0] = QStringLiteral("line one\nline two");
    entry.info[4] = QStringLiteral("Zoë's 100%");
    entry.tie = QStringLiteral("1,5 = a+b?");

    const QString popup = link(entry);
    // One href (closed once, by the script's own attribute) and one single-quoted script string.
    EXPECT_EQ(popup.count(QLatin1Char('"')), 2);
    EXPECT_EQ(popup.count(QLatin1Char('\'')), 6);
    EXPECT_FALSE(popup.contains(QLatin1Char('<')) || popup.contains(QLatin1Char('>')));
    const QString target = popup.section(QLatin1Char('\''), 1, 1);
    EXPECT_FALSE(target.contains(QLatin1Char(' ')) || target.contains(QLatin1Char('#')));

    // The script-driven page decodes every field back to what the participant typed.
    const QUrlQuery query = queryOf(target);
    EXPECT_EQ(query.queryItemValue("name", QUrl::FullyDecoded), entry.name);
    EXPECT_EQ(query.queryItemValue("email", QUrl::FullyDecoded), entry.email);
    EXPECT_EQ(query.queryItemValue("i1", QUrl::FullyDecoded), entry.info[0]);
    EXPECT_EQ(query.queryItemValue("i5", QUrl::FullyDecoded), entry.info[4]);
    EXPECT_FALSE(query.hasQueryItem("i2"));
    EXPECT_EQ(query.queryItemValue("tie", QUrl::FullyDecoded), entry.tie);
}

TEST_F(BracketLinksTest, AReaderGetsBackEveryPickOfRandomBrackets)
{
    for (const QString& firstFour :
         {QStringLiteral("6,22,34,50"), QStringLiteral("1,17,33,64"), QStringLiteral(",,,")}) {
        SCOPED_TRACE(firstFour.toStdString());
        pool.SetSetting(PoolKeys::FirstFourIndexes, firstFour);
        const auto positions = ReportData::FirstFourPositions(pool.fc());
        Globals::SeedRandom(2016);
        for (int n = 0; n < 300; ++n) {
            EntryClass& entry = addEntry(QStringLiteral("Random %1").arg(n));
            drawBracket(entry, positions);
            const QUrlQuery query = queryOf(link(entry));
            const QList<int> read = LinkReader::readPicks(query.queryItemValue("picks"),
                                                          query.queryItemValue("picksNotMade"), positions);
            for (int game = 1; game <= 67; ++game) {
                // Only the First Four carries "don't count".
                const int expected = game >= 64 ? entry.picksArray[game] : entry.picks(game);
                ASSERT_EQ(read[game], expected) << "bracket " << n << ", game " << game;
            }
        }
    }
}
