// Pools from before the First Four (65 teams, 64 games) converted while loading, pools left as
// they are, and the repair of "don't count" picks that no longer match the results.
#include "PoolDocumentFixture.h"
#include "model/PoolKeys.h"

namespace {

using Opened = PoolDocument::OpenResult;

// Writes pools in the older layout to files and opens them as a document would be opened, checking
// what the loader converts.
class MigrationTest : public PoolDocumentTest
{
protected:
    // A pool as the older version wrote it: teams 1 to 65 and 64 picks per entry, pick 1 being
    // the opening-round game and picks 2 to 64 the main bracket's games 1 to 63.
    PoolFileBuilder oldPool()
    {
        PoolFileBuilder pool;
        // Sized 66 so that the last index, 65, is the opening-round team configured below.
        pool.teams.resize(66);
        TeamClass& playIn = *pool.teams[65];
        playIn.name = QStringLiteral("Play-in Team");
        playIn.record = QStringLiteral("20-12");
        playIn.seed = 16;
        playIn.abbr = QStringLiteral("PIT");
        // Three entries of 64 picks each, the first of them named as the results.
        pool.entries = {std::make_shared<EntryClass>(64), std::make_shared<EntryClass>(64),
                        std::make_shared<EntryClass>(64)};
        pool.entries[0]->name = QStringLiteral("The Results");
        pool.entries[1]->name = QStringLiteral("Ann");
        pool.entries[2]->name = QStringLiteral("Bob");
        return pool;
    }

    // Old pick n is the main bracket's game n - 1.
    static void oldPick(EntryClass& entry, int oldGame, int team) { entry.setPicks(oldGame, team); }

    FolderItem writeOld(PoolFileBuilder& pool, const QString& name) { return pool.write(path(name)); }
};

TEST_F(MigrationTest, ConvertsAPoolWithAnOpeningRoundGame)
{
    PoolFileBuilder pool = oldPool();
    pool.store.SetBoolean(QStringLiteral("Playin Game"), true);
    // Playin NextSeed is the main-bracket slot the opening-round winner moves into; 20 lies in the
    // second group of sixteen slots, 17 to 32.
    pool.store.SetInteger(QStringLiteral("Playin NextSeed"), 20);
    // Seven basic values and eight upset values, so the copies below show that each array keeps
    // its own count.
    pool.store.SetArrayDouble(QStringLiteral("Scoring Values"), {0, 1, 2, 4, 8, 16, 32});
    pool.store.SetArrayDouble(QStringLiteral("Upset Scoring Values"), {0, 1, 1, 2, 2, 3, 3, 9});
    EntryClass& results = *pool.entries[0];
    EntryClass& ann = *pool.entries[1];
    EntryClass& bob = *pool.entries[2];
    // Team 65 won the opening round into slot 20, then game 10 (slots 19 and 20).
    oldPick(results, 1, 65);
    oldPick(results, 11, 65);
    // The minus sign must survive the renumbering of the team.
    oldPick(ann, 1, -65); // a "don't count" pick of the play-in team
    oldPick(ann, 11, 65);
    oldPick(ann, 2, -1);
    oldPick(bob, 1, 20);
    oldPick(bob, 11, 20);
    oldPick(bob, 64, 7); // the final
    const FolderItem file = writeOld(pool, QStringLiteral("old.hv9"));

    auto doc = newDocument();
    ASSERT_EQ(doc->OpenFileData(file), Opened::Opened)
        << messages.messages().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(doc->poolTeams().size(), 69);
    const TeamClass& firstFour = *doc->poolTeams()[66];
    EXPECT_EQ(firstFour.name, QStringLiteral("Play-in Team"));
    EXPECT_EQ(firstFour.record, QStringLiteral("20-12"));
    EXPECT_EQ(firstFour.seed, 16);
    // Team 66 takes the play-in team's name, record and seed, but its abbreviation becomes the
    // name, while team 65 keeps PIT.
    EXPECT_EQ(firstFour.abbr, QStringLiteral("Play-in Team"));
    EXPECT_EQ(doc->poolTeams()[65]->abbr, QStringLiteral("PIT"));
    EXPECT_EQ(doc->poolTeams()[67]->ID, 67);
    EXPECT_EQ(doc->poolTeams()[68]->ID, 68);
    // Slot 20 puts the winner's slot in the second of the four comma-separated fields, one per
    // First Four game.
    EXPECT_EQ(doc->fc().GetString(PoolKeys::FirstFourIndexes.name, QString()), QStringLiteral(",20,,"));
    EXPECT_EQ(doc->fc().StoredUpperBound(QStringLiteral("Pool Teams"), -1), 68);

    const EntryClass& newResults = *doc->poolEntries()[0];
    const EntryClass& newAnn = *doc->poolEntries()[1];
    const EntryClass& newBob = *doc->poolEntries()[2];
    for (const EntryClass* entry : {&newResults, &newAnn, &newBob}) {
        // Every entry grows to 68 picks, indexes 0 to 67. Index 0 and the First Four games 64, 66
        // and 67 stay empty, since the old pool had no games for them.
        EXPECT_EQ(entry->UBoundPicks(), 67);
        EXPECT_EQ(entry->correctPicks.size(), 68);
        for (int game : {0, 64, 66, 67})
            EXPECT_EQ(entry->picksArray[game], 0) << entry->name.toStdString() << " game " << game;
    }
    // The opening-round pick is region 2's First Four game, 65; team 65 now plays as team 66
    // wherever it was picked, "don't count" signs kept.
    EXPECT_EQ(newResults.picksArray[65], 66);
    EXPECT_EQ(newResults.picksArray[10], 66);
    EXPECT_EQ(newAnn.picksArray[65], -66);
    EXPECT_EQ(newAnn.picksArray[10], 66);
    // Old pick 2 becomes game 1 with its sign kept; old pick 64, the final, becomes game 63, as
    // Bob's shows.
    EXPECT_EQ(newAnn.picksArray[1], -1);
    // Bob picked team 20, a main-bracket team, so his opening-round pick moves to game 65
    // unchanged.
    EXPECT_EQ(newBob.picksArray[65], 20);
    EXPECT_EQ(newBob.picksArray[10], 20);
    EXPECT_EQ(newBob.picksArray[63], 7);

    // Each scoring array is copied with its own count; a missing one gives zeros.
    QList<double> basic, upsets, weights;
    doc->fc().GetArrayDouble(QStringLiteral("Scoring: Basic"), basic);
    doc->fc().GetArrayDouble(QStringLiteral("Scoring: Every Upset"), upsets);
    doc->fc().GetArrayDouble(QStringLiteral("Scoring: Seed X Weights"), weights);
    EXPECT_EQ(basic, (QList<double>{0, 1, 2, 4, 8, 16, 32}));
    EXPECT_EQ(upsets, (QList<double>{0, 1, 1, 2, 2, 3, 3, 9}));
    // The old pool had no Seed X Weights array, so seven zeros are stored.
    EXPECT_EQ(weights, QList<double>(7, 0.0));
    // The old count key is still present after the copy.
    EXPECT_TRUE(doc->fc().HasKey(QStringLiteral("Scoring Values NElements")));

    // The bracket wires pair 2 into slot 20 with team 66 in its first slot, so the walk finds
    // team 66 through to the second round: teams 20 (First Four) and 19 (game 10) are out, and
    // the unused pairs' teams 65, 67 and 68 are not in the tournament.
    doc->SuperWindowOnOpen();
    // Game 65 feeds main-bracket slot 20, the slot named in the First Four field.
    EXPECT_EQ(doc->bTeam().kGameIndexMap(65), 20);
    EXPECT_EQ(doc->poolTeams()[66]->buttonIndex, 130);
    EXPECT_FALSE(doc->poolTeams()[66]->eliminated);
    EXPECT_TRUE(doc->poolTeams()[20]->eliminated);
    EXPECT_TRUE(doc->poolTeams()[19]->eliminated);
    // Sixty-eight teams less the three unused First Four teams is 65; teams 20 and 19 are out,
    // leaving 63.
    EXPECT_EQ(doc->Teams_Left(), 63);
}

TEST_F(MigrationTest, WithoutAUsableOpeningRoundTheConvertedPoolPlaysNoFirstFour)
{
    struct Case
    {
        bool playIn;
        int nextSeed;
    };
    // Either the old pool had no opening-round game, or its next seed, 70, lies outside the 64
    // slots, so no First Four field can be chosen.
    for (const Case c : {Case{false, 2}, Case{true, 70}}) {
        PoolFileBuilder pool = oldPool();
        pool.store.SetBoolean(QStringLiteral("Playin Game"), c.playIn);
        pool.store.SetInteger(QStringLiteral("Playin NextSeed"), c.nextSeed);
        oldPick(*pool.entries[1], 1, 65);
        oldPick(*pool.entries[1], 2, 3);
        oldPick(*pool.entries[1], 64, -4);
        auto doc = newDocument();
        ASSERT_EQ(doc->OpenFileData(writeOld(pool, QStringLiteral("noplayin.hv8"))), Opened::Opened);

        EXPECT_EQ(doc->fc().GetString(PoolKeys::FirstFourIndexes.name, QString()), QStringLiteral(",,,"));
        // Team 66 is left blank apart from its ID, and the opening-round pick of team 65 is
        // dropped rather than moved to game 65.
        EXPECT_EQ(doc->poolTeams()[66]->name, QString());
        EXPECT_EQ(doc->poolTeams()[66]->ID, 66);
        const EntryClass& ann = *doc->poolEntries()[1];
        // The other picks still shift down one game, and the final's "don't count" sign is kept.
        EXPECT_EQ(ann.picksArray[1], 3);
        EXPECT_EQ(ann.picksArray[63], -4);
        for (int game : {0, 64, 65, 66, 67})
            EXPECT_EQ(ann.picksArray[game], 0) << "game " << game;
    }
}

// Even with the old Playin Game and Scoring Values keys present, a 68-team pool is not converted.
// No First Four field is written, the basic scoring keeps its own values rather than the nines,
// and the picks come back as written.
TEST_F(MigrationTest, APoolOfSixtyEightTeamsIsLeftAsItIs)
{
    PoolFileBuilder pool;
    pool.store.SetBoolean(QStringLiteral("Playin Game"), true);
    pool.store.SetArrayDouble(QStringLiteral("Scoring Values"), {9, 9, 9, 9, 9, 9, 9});
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    ann.setPicks(1, -1);
    ann.setPicks(65, 66);
    auto doc = newDocument();
    ASSERT_EQ(doc->OpenFileData(pool.write(path(QStringLiteral("current.hvl")))), Opened::Opened);

    EXPECT_FALSE(doc->fc().HasKey(PoolKeys::FirstFourIndexes.name));
    QList<double> basic;
    doc->fc().GetArrayDouble(QStringLiteral("Scoring: Basic"), basic);
    EXPECT_EQ(basic, (QList<double>{1, 1, 2, 4, 8, 16, 32}));
    EXPECT_EQ(doc->poolEntries()[1]->picksArray, ann.picksArray);
}

TEST_F(MigrationTest, FirstFourFieldOfTheOpeningRoundWinnersSlot)
{
    // Slots 1 to 16 fill the first field and give team 65; 17 to 32 the second and 66; 33 to 48
    // the third and 67; 49 to 64 the fourth and 68. Seeds 0 and 65 give an empty string and -1.
    const QList<std::tuple<int, QString, int>> cases = {
        {1, QStringLiteral("1,,,"), 65},
        {16, QStringLiteral("16,,,"), 65},
        {17, QStringLiteral(",17,,"), 66},
        {20, QStringLiteral(",20,,"), 66},
        {48, QStringLiteral(",,48,"), 67},
        {49, QStringLiteral(",,,49"), 68},
        {64, QStringLiteral(",,,64"), 68},
        {0, QString(), -1},
        {65, QString(), -1},
    };
    for (const auto& [seed, field, team] : cases) {
        int teamIndex = -1;
        EXPECT_EQ(PoolDocument::SetFirstFourFor2011(seed, teamIndex), field) << "seed " << seed;
        EXPECT_EQ(teamIndex, team) << "seed " << seed;
    }
}

class FillToResultsTest : public PoolDocumentTest
{
protected:
    // The results have team 1 winning game 1. Ann's "don't count" pick of team 2 there names the
    // loser, Bob's matches the winner, and his pick of team 5 in game 3 is an ordinary one.
    FolderItem poolWithMismatches()
    {
        PoolFileBuilder pool;
        pool.results().setPicks(1, 1);
        EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
        ann.setPicks(1, -2);   // "don't count" of a team that lost
        ann.setPicks(2, -3);   // "don't count" in an undecided game
        ann.setPicks(64, -65); // First Four games are not searched
        EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
        bob.setPicks(1, -1);
        bob.setPicks(3, 5);
        return pool.write(path(QStringLiteral("fill.hvl")));
    }
};

TEST_F(FillToResultsTest, YesMakesThePicksMatchAndLeavesThePoolUnsaved)
{
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(poolWithMismatches()));

    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& question = messages.shown()[0];
    EXPECT_EQ(
        question.message,
        QStringLiteral("Fill To Results Fix: Brackets do not match results, would you like to fix this?"));
    EXPECT_EQ(question.explanation,
              QStringLiteral("Picks will be changed on all brackets which have this problem."));
    EXPECT_EQ(question.icon, MessageDialog::Icon::Caution);
    EXPECT_EQ(question.actionCaption, QStringLiteral("Yes"));
    EXPECT_EQ(question.cancelCaption, QStringLiteral("No"));

    const EntryClass& ann = *doc->poolEntries()[1];
    // Ann's losing pick becomes the winner, team 1, with the sign kept. Her pick in undecided game
    // 2 is cleared, her First Four pick in game 64 is untouched, and Bob needs no change.
    EXPECT_EQ(ann.picksArray[1], -1);
    EXPECT_EQ(ann.picksArray[2], 0);
    EXPECT_EQ(ann.picksArray[64], -65);
    EXPECT_EQ(doc->poolEntries()[2]->picksArray[1], -1);
    EXPECT_EQ(doc->poolEntries()[2]->picksArray[3], 5);
    // The repair changes the document, so it no longer counts as saved.
    EXPECT_FALSE(doc->Saved());
}

TEST_F(FillToResultsTest, NoLeavesThePicksAndThePoolSaved)
{
    // Answering with the cancel button, captioned No, declines the repair.
    messages.answer(MessageDialog::Button::Cancel);
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(poolWithMismatches()));
    EXPECT_EQ(doc->poolEntries()[1]->picksArray[1], -2);
    EXPECT_EQ(doc->poolEntries()[1]->picksArray[2], -3);
    EXPECT_TRUE(doc->Saved());
}

TEST_F(FillToResultsTest, MatchingPicksAskNothing)
{
    PoolFileBuilder pool;
    pool.results().setPicks(1, 1);
    // Neither a "don't count" pick matching the winner nor an ordinary pick in an undecided game
    // needs a repair.
    pool.addEntry(QStringLiteral("Ann")).setPicks(1, -1);
    pool.addEntry(QStringLiteral("Bob")).setPicks(2, 4);
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("fine.hvl")))));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(doc->Saved());
}

} // namespace
