// What comes from the data server into a pool: team lists, checked whole before anything
// changes, and downloaded results, each one change of the pool.
#include "PoolDocumentFixture.h"
#include "TeamFiles.h"

#include "model/PoolKeys.h"

namespace {

// Each test opens its own pool from a built file, so no case sees another's edits.
class PoolDataServerTest : public OpenedPoolTest
{
protected:
    // The Results hold a win of game 1 by team 1 and 66 in First Four game 65: a refused file must
    // leave the first, and a 64-game download must leave the second.
    PoolDocument& openWithResults()
    {
        PoolFileBuilder pool;
        pool.addEntry("Ann");
        pool.win(1, 1);
        pool.results().setPicks(65, 66);
        return open(pool);
    }
};

} // namespace

TEST_F(PoolDataServerTest, TeamFilesAreReadOrRefusedWhole)
{
    // Swaps one line of the default 78-line team file, so each case differs from a file that is
    // read in just one place.
    const auto withLine = [](int line, const QString& text) {
        QStringList lines = TeamFile().lines();
        lines[line] = text;
        return lines.join(QLatin1Char('\n'));
    };
    QStringList teamIDNotPlace = TeamFile().lines();
    teamIDNotPlace[6 + 9] = QStringLiteral("Name 10\t20-10\t10\t11\tN10");
    // The 65-team file has 75 lines; one more makes 76, which neither count allows.
    QStringList seventySix = TeamFile{65}.lines();
    seventySix.insert(70, QStringLiteral("extra"));
    // The 78-line file less its last line gives 77.
    QStringList seventySeven = TeamFile().lines();
    seventySeven.removeLast();

    const struct
    {
        const char* name;
        QString text;
        int teams; // 0: refused
        QString firstFour;
    } cases[] = {
        {"78 lines", TeamFile().text(), 68, "6,22,34,50"},
        {"75 lines", TeamFile{65}.text(), 65, ",,,,"},
        {"CR", TeamFile().text("\r"), 68, "6,22,34,50"},
        {"CR LF", TeamFile().text("\r\n"), 68, "6,22,34,50"},
        {"a line end after the last line", TeamFile().text() + "\n", 0, {}},
        {"76 lines", seventySix.join('\n'), 0, {}},
        {"77 lines", seventySeven.join('\n'), 0, {}},
        {"78 lines without a comma", withLine(4, "No First Four"), 0, {}},
        {"an ID that is not its place", teamIDNotPlace.join('\n'), 0, {}},
        {"a team twice", withLine(4, "6,6,34,50"), 0, {}},
        {"three fields", withLine(4, "6,22,34"), 0, {}},
        {"a quote", withLine(4, "6,22,34,\"50"), 0, {}},
        {"a team beyond 64", withLine(4, "6,22,34,65"), 0, {}},
        {"empty fields", withLine(4, "6,,,"), 68, "6,,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolDocument& pool = openWithResults();
        // Only the message this case raises is checked.
        messages.clear();
        // Kept to prove a refused file writes nothing to the store.
        const QString teamsBefore = pool.fc().GetString(QStringLiteral("Pool Teams"), QString());
        const bool read = pool.ReplaceTeams(c.text);
        EXPECT_EQ(read, c.teams != 0);
        // Refused: the stored teams, team names, results and saved state all stay as opened.
        if (!read) {
            EXPECT_EQ(messages.messages(), QStringList{"Sorry, This is not a valid pool teams file"});
            EXPECT_EQ(pool.fc().GetString(QStringLiteral("Pool Teams"), QString()), teamsBefore);
            EXPECT_EQ(pool.poolTeams()[1]->name, QStringLiteral("Team 1"));
            EXPECT_EQ(pool.poolEntries()[0]->picksArray.at(1), 1);
            EXPECT_TRUE(pool.Saved());
            continue;
        }
        // The team array keeps 69 places, index 0 and 68 teams, even when the file names only 65;
        // the places beyond are left nameless.
        ASSERT_EQ(pool.poolTeams().size(), 69);
        EXPECT_EQ(pool.poolTeams()[c.teams]->name, QStringLiteral("Name %1").arg(c.teams));
        if (c.teams == 65) {
            EXPECT_TRUE(pool.poolTeams()[66]->name.isEmpty());
        }
        EXPECT_EQ(pool.fc().GetString(PoolKeys::FirstFourIndexes), c.firstFour);
    }
}

// A team list rewrites the settings it derives, from the results' database name and address to the
// regions and year, and empties the results' picks. The entries are announced once, with every
// touched key also announced.
TEST_F(PoolDataServerTest, ATeamListNamesTheResultsAndClearsThemAsOneChange)
{
    PoolDocument& pool = openWithResults();
    int entriesAnnounced = 0;
    QStringList keys;
    QObject::connect(&pool, &PoolDocument::entriesChanged, [&] { ++entriesAnnounced; });
    QObject::connect(&pool, &PoolDocument::settingsChanged, [&](const QString& key) { keys.append(key); });

    ASSERT_TRUE(pool.ReplaceTeams(TeamFile().text()));
    EXPECT_EQ(pool.fc().GetString(PoolKeys::ResultsDBName), QStringLiteral("Men16"));
    EXPECT_TRUE(pool.fc().GetString(PoolKeys::TheResultsURL).endsWith(QStringLiteral("/TournamentResults/Men16")));
    EXPECT_EQ(pool.regionName().value(0), QStringLiteral("SOUTH"));
    EXPECT_EQ(pool.regionName().value(4), QStringLiteral("FINAL FOUR"));
    EXPECT_EQ(pool.fc().GetString(PoolKeys::PoolTeamsFileYear), QStringLiteral("2016"));
    EXPECT_EQ(pool.poolEntries()[0]->picksArray, QList<int>(68, 0));
    EXPECT_EQ(staleness(pool), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(entriesAnnounced, 1);
    for (const PoolKey* key : {&PoolKeys::PoolTeams, &PoolKeys::RegionNames, &PoolKeys::FirstFourIndexes,
                               &PoolKeys::PoolTeamsFileYear, &PoolKeys::WebEntryFormSharedURL,
                               &PoolKeys::ResultsDBName, &PoolKeys::TheResultsURL})
        EXPECT_TRUE(keys.contains(key->name)) << key->name.toStdString();
    // The participants keep their picks.
    EXPECT_EQ(pool.poolEntries().size(), 2);
}

// A download is one change: one results announcement, the pool unsaved and its scores stale.
TEST_F(PoolDataServerTest, DownloadedWinnersAreOneChangeOfTheResults)
{
    PoolDocument& pool = openWithResults();
    int resultsAnnounced = 0;
    QObject::connect(&pool, &PoolDocument::resultsChanged, [&] { ++resultsAnnounced; });
    pool.StoreDownloadedResults(QList<int>(64, 3));
    EXPECT_EQ(resultsAnnounced, 1);
    // A 64-entry list writes games 1 to 64, so index 64 takes the list's last value, 3.
    EXPECT_EQ(pool.poolEntries()[0]->picksArray.at(64), 3);
    EXPECT_EQ(pool.poolEntries()[0]->picksArray.at(65), 66); // a 64-game list leaves the First Four
    EXPECT_FALSE(pool.Saved());
    EXPECT_TRUE(pool.scoresNeedUpdating());
}
