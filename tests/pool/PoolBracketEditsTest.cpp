// The bracket's edits of the pool: picks and results, cleared brackets, eliminated teams, the First
// Four correction, one entry's rescoring, the bracket's wiring and its repaired setting, a
// declined command, the requests for The Results and for no entry, the export of chosen entries,
// and the outcome count's announcements; for each what it makes stale and what it announces.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"
#include "scoring/Possibilities.h"

#include <QSignalSpy>

#include <cstdlib>

namespace {

// Every announcement of the pool, in order: "entries", "entry n", "results", "setting <key>",
// "results entry", "no entry".
class Announcements
{
public:
    explicit Announcements(PoolDocument& pool)
    {
        QObject::connect(&pool, &PoolDocument::entriesChanged, &m_context, [this] { heard << "entries"; });
        QObject::connect(&pool, &PoolDocument::entryChanged, &m_context,
                         [this](int index) { heard << QStringLiteral("entry %1").arg(index); });
        QObject::connect(&pool, &PoolDocument::resultsChanged, &m_context, [this] { heard << "results"; });
        QObject::connect(&pool, &PoolDocument::settingsChanged, &m_context,
                         [this](const QString& key) { heard << QStringLiteral("setting ") + key; });
        QObject::connect(&pool, &PoolDocument::resultsEntryRequested, &m_context,
                         [this] { heard << "results entry"; });
        QObject::connect(&pool, &PoolDocument::noEntryRequested, &m_context, [this] { heard << "no entry"; });
    }

    QStringList heard;

private:
    QObject m_context;
};

class PoolBracketEditsTest : public OpenedPoolTest
{
protected:
    // A pool of Ann and Bob, Ann with a pick of game 1 and the results of game 1 decided.
    PoolDocument& openAnnAndBob()
    {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann")).ID = 0;
        pool.addEntry(QStringLiteral("Bob")).ID = 1;
        pool.entries[1]->setPicks(1, 1);
        pool.win(1, 1);
        return open(pool);
    }

    QList<bool> flags() const { return staleness(*doc); }
};

} // namespace

TEST_F(PoolBracketEditsTest, APickOrAResultIsAnEditOfItsEntryOrOfTheResults)
{
    const struct
    {
        const char* label;
        int index;
        int game;
        int team;
        QList<bool> stale;
        QStringList heard;
    } cases[] = {
        {"a pick", 1, 33, 1, {true, true, false, true}, {"entry 1"}},
        {"a don't-count pick", 2, 1, -2, {true, true, false, true}, {"entry 2"}},
        {"the pick it already had", 1, 1, 1, {true, true, false, true}, {"entry 1"}},
        {"a result", 0, 2, 3, {true, true, false, true}, {"results"}},
        {"a game beyond the picks", 1, 68, 1, {false, false, false, false}, {}},
        {"no such entry", 3, 1, 1, {false, false, false, false}, {}},
    };
    for (const auto& c : cases) {
        openAnnAndBob();
        Announcements announced(*doc);
        doc->SetPick(c.index, c.game, c.team);
        if (c.game <= 67 && c.index < 3) {
            EXPECT_EQ(entry(c.index).picksArray[c.game], c.team) << c.label;
        }
        EXPECT_EQ(flags(), c.stale) << c.label;
        EXPECT_EQ(announced.heard, c.heard) << c.label;
    }
    // The results' picks decide no eliminated team by themselves.
    EXPECT_FALSE(doc->poolTeams()[4]->eliminated);
}

TEST_F(PoolBracketEditsTest, PicksMadeInOneBatchAreAnnouncedOnce)
{
    openAnnAndBob();
    Announcements announced(*doc);
    {
        PoolDocument::EditBatch batch(*doc);
        doc->SetPick(1, 33, 1);
        doc->SetPick(1, 49, 1);
        doc->SetTeamEliminated(2, true);
        doc->SetPick(0, 2, 3);
        EXPECT_TRUE(announced.heard.isEmpty());
    }
    EXPECT_EQ(announced.heard, QStringList({"entry 1", "results"}));

    announced.heard.clear();
    {
        PoolDocument::EditBatch batch(*doc);
        doc->SetPick(1, 2, 3);
        doc->SetPick(2, 2, 4);
    }
    EXPECT_EQ(announced.heard, QStringList({"entries"}));
}

TEST_F(PoolBracketEditsTest, ClearingABracketEmptiesEveryPick)
{
    openAnnAndBob();
    doc->SetPick(1, 64, 65);
    settle(*doc);
    Announcements announced(*doc);
    doc->ClearPicks(1);
    EXPECT_EQ(entry(1).picksArray, QList<int>(68, 0));
    EXPECT_EQ(flags(), QList<bool>({true, true, false, true}));
    EXPECT_EQ(announced.heard, QStringList({"entry 1"}));

    doc->ClearPicks(0);
    EXPECT_EQ(entry(0).picksArray, QList<int>(68, 0));
    EXPECT_EQ(announced.heard, QStringList({"entry 1", "results"}));
    doc->ClearPicks(5);
    EXPECT_EQ(announced.heard.size(), 2);
}

TEST_F(PoolBracketEditsTest, AnEliminatedTeamIsAChangeOfTheResultsOnlyWhenTheFlagChanges)
{
    openAnnAndBob();
    ASSERT_TRUE(doc->poolTeams()[2]->eliminated); // lost game 1
    Announcements announced(*doc);

    doc->SetTeamEliminated(2, true);
    doc->SetTeamEliminated(0, true);
    doc->SetTeamEliminated(99, true);
    EXPECT_EQ(flags(), QList<bool>({false, false, false, false}));
    EXPECT_TRUE(announced.heard.isEmpty());

    // A "don't count" sign names the same team.
    doc->SetTeamEliminated(-7, true);
    EXPECT_TRUE(doc->poolTeams()[7]->eliminated);
    EXPECT_EQ(flags(), QList<bool>({true, true, false, true}));
    EXPECT_EQ(announced.heard, QStringList({"results"}));
    doc->SetTeamEliminated(7, false);
    EXPECT_FALSE(doc->poolTeams()[7]->eliminated);
    EXPECT_EQ(announced.heard.size(), 2);
}

TEST_F(PoolBracketEditsTest, TheFirstFourCorrectionIsOneChangeOfTheEntries)
{
    openAnnAndBob();
    Announcements announced(*doc);
    QList<int> corrected(68, 0);
    corrected[64] = -65;
    QList<int> resultsPicks = entry(0).picksArray;
    // The Results and unknown entries are passed over.
    doc->CorrectFirstFourPicks({{1, corrected}, {2, corrected}, {0, corrected}, {9, corrected}});
    EXPECT_EQ(entry(1).picksArray, corrected);
    EXPECT_EQ(entry(2).picksArray, corrected);
    EXPECT_EQ(entry(0).picksArray, resultsPicks);
    EXPECT_EQ(flags(), QList<bool>({true, true, true, true}));
    EXPECT_EQ(announced.heard, QStringList({"entries"}));

    // Nothing corrected: the pool counts as edited, nothing is stale or announced.
    settle(*doc);
    announced.heard.clear();
    doc->CorrectFirstFourPicks({});
    EXPECT_EQ(flags(), QList<bool>({true, false, false, false}));
    EXPECT_TRUE(announced.heard.isEmpty());
}

TEST_F(PoolBracketEditsTest, RescoringOneEntryAnnouncesNothing)
{
    openAnnAndBob();
    ASSERT_EQ(entry(1).score, 1);
    doc->SetPick(1, 1, 2);
    doc->SetPick(2, 1, 1);
    Announcements announced(*doc);
    doc->RescoreEntry(1);
    EXPECT_EQ(entry(1).score, 0);
    EXPECT_EQ(entry(2).score, 0);
    EXPECT_TRUE(announced.heard.isEmpty());
    // Still stale: only one entry is current.
    EXPECT_TRUE(doc->scoresNeedUpdating());
    doc->RescoreEntry(7);
}

TEST_F(PoolBracketEditsTest, TheResultsPointTablesFollowTheResultsWhenTheResultsAreRescored)
{
    PoolFileBuilder pool;
    pool.store.SetBoolean(QStringLiteral("Using Upset Points"), true);
    pool.store.SetArrayDouble(QStringLiteral("Scoring: Every Upset"), {0, 10, 10, 10, 10, 10, 10});
    pool.win(1, 1);
    open(pool);
    ASSERT_EQ(entry(0).score, 1);
    // Team 2, the 16 seed, beats the 1 seed: an upset, worth its points only once the tables know.
    doc->SetPick(0, 1, 2);
    doc->RescoreEntry(0);
    EXPECT_EQ(entry(0).score, 1 + 10);
}

TEST_F(PoolBracketEditsTest, TheBracketIsWiredAgainAndABrokenFirstFourSettingStoredRepaired)
{
    PoolFileBuilder pool;
    pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral("6,22,34"));
    open(pool);
    Announcements announced(*doc);
    doc->RebuildBracket();
    EXPECT_EQ(doc->Setting(PoolKeys::FirstFourIndexes).toString(), QStringLiteral(",,,"));
    EXPECT_EQ(announced.heard, QStringList({QStringLiteral("setting ") + PoolKeys::FirstFourIndexes.name}));
    EXPECT_EQ(doc->bTeam().kGameIndexMap(64), 0);

    // A sound setting is only read.
    doc->SetSetting(PoolKeys::FirstFourIndexes, QStringLiteral("2,22,34,50"));
    settle(*doc);
    announced.heard.clear();
    doc->RebuildBracket();
    EXPECT_EQ(doc->bTeam().kGameIndexMap(64), 2);
    EXPECT_TRUE(announced.heard.isEmpty());
    EXPECT_EQ(flags(), QList<bool>({false, false, false, false}));
}

TEST_F(PoolBracketEditsTest, ADeclinedCommandLeavesThePoolUnsavedAndNothingStale)
{
    openAnnAndBob();
    Announcements announced(*doc);
    doc->CommandDeclined();
    EXPECT_EQ(flags(), QList<bool>({true, false, false, false}));
    EXPECT_TRUE(announced.heard.isEmpty());
}

TEST_F(PoolBracketEditsTest, TheResultsEntryIsAskedForAlsoWhenTheEliminatedTeamsAreWalkedAgain)
{
    openAnnAndBob();
    Announcements announced(*doc);
    doc->RequestResultsEntry();
    EXPECT_EQ(announced.heard, QStringList({"results entry"}));
    doc->SetEliminatedForTeams();
    EXPECT_EQ(announced.heard, QStringList({"results entry", "results entry"}));
    doc->RequestNoEntry();
    EXPECT_EQ(announced.heard.last(), QStringLiteral("no entry"));
    EXPECT_EQ(flags(), QList<bool>({false, false, false, false}));
}

TEST_F(PoolBracketEditsTest, TheExportIsAPoolFileOfTheResultsAndTheChosenEntriesInOrder)
{
    PoolFileBuilder pool;
    for (const char* name : {"Ann", "Bob", "Cat"})
        pool.addEntry(QLatin1String(name)).email = QLatin1String(name) + QStringLiteral("@example.org");
    pool.entries[2]->setPicks(1, -2);
    pool.win(1, 1);
    open(pool);

    const FolderItem file(path(QStringLiteral("Brackets Export.hvl")));
    ASSERT_TRUE(doc->ExportEntries({3, 0, 2, 9}, file));
    EXPECT_TRUE(doc->Saved());

    const FileCipher::DecryptResult read = FileCipher::DecryptFile(file);
    ASSERT_EQ(read.status, FileCipher::DecryptStatus::Ok);
    FileClass store(read.text, nullptr, false);
    QList<std::shared_ptr<EntryClass>> entries;
    store.Get_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->name, QStringLiteral("The Results"));
    EXPECT_EQ(entries[0]->picks(1), 1);
    EXPECT_EQ(entries[1]->name, QStringLiteral("Cat"));
    EXPECT_EQ(entries[2]->name, QStringLiteral("Bob"));
    EXPECT_EQ(entries[2]->email, QStringLiteral("Bob@example.org"));
    EXPECT_EQ(entries[2]->picksArray[1], -2);
    EXPECT_EQ(store.GetInteger(QStringLiteral("Pool Entries NElements"), -1), 2);
    // Only the entry array: no teams, regions or settings.
    EXPECT_TRUE(store.GetString(QStringLiteral("Pool Teams NElements"), QString()).isEmpty());

    // The Results alone.
    ASSERT_TRUE(doc->ExportEntries({}, file));
    FileClass alone(FileCipher::DecryptFile(file).text, nullptr, false);
    EXPECT_EQ(alone.GetInteger(QStringLiteral("Pool Entries NElements"), -1), 0);

    // A file that cannot be written says so.
    EXPECT_FALSE(doc->ExportEntries({1}, FolderItem(path(QStringLiteral("no folder/export.hvl")))));
}

TEST_F(PoolBracketEditsTest, AnOutcomeCountAnnouncesTheEntriesItPutInIDOrder)
{
    // Every game to the regional finals decided for the upper team: eight teams are left.
    PoolFileBuilder pool;
    const auto decide = [&pool](int game) {
        const int s = pool.bracket.kGameIndexMap(game);
        if (s == 0)
            return;
        const int winner = std::abs(pool.bracket.GetTeamID(pool.bracket.slot(s).highSeed));
        pool.results().setPicks(game, winner);
        pool.bracket.SetTeamID(s, winner);
    };
    for (int game = 64; game <= 67; ++game)
        decide(game);
    for (int game = 1; game <= 56; ++game)
        decide(game);
    pool.addEntry(QStringLiteral("Second")).ID = 2;
    pool.addEntry(QStringLiteral("First")).ID = 1;
    pool.entries[1]->setPicks(63, 1);
    pool.entries[2]->setPicks(63, 17);
    open(pool);
    ASSERT_EQ(doc->Teams_Left(), 8);

    Announcements announced(*doc);
    Possibilities::Get_Possibilities(doc->possibilities());
    ASSERT_TRUE(doc->poss_calculated());
    // No entry is chosen while the run works; its new order is announced once it has ended.
    EXPECT_EQ(names(), QStringList({"The Results", "First", "Second"}));
    EXPECT_EQ(announced.heard, QStringList({"no entry", "entries"}));
}
