// The changes the settings window makes in one step: the teams, regions and First Four with the
// picks they rewrite, the payouts, the scoring rules, a default kept in the file, and a pick colour
// another pool chose. For each, what it marks and what it announces.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

#include <QSignalSpy>

namespace {

class PoolTeamsTest : public OpenedPoolTest
{
protected:
    // The settings the pool announced since the spy began, in order.
    static QStringList keys(const QSignalSpy& spy)
    {
        QStringList names;
        for (const QList<QVariant>& signal : spy)
            names.append(signal.at(0).toString());
        return names;
    }

    // A pool whose First Four team 65 beat team 6 in its play-in game and team 5 in game 3; Ann
    // picked both, Bob picked team 6 in the play-in game.
    static PoolFileBuilder firstFourPool()
    {
        PoolFileBuilder pool;
        pool.store.SetBoolean(QStringLiteral("Display First Four on Top"), true);
        pool.win(65, 3);
        EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
        ann.ID = 1;
        pool.win(65, 3, &ann);
        EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
        bob.ID = 2;
        bob.setPicks(64, 6);
        return pool;
    }

    // The edit that changes nothing but what a test sets.
    PoolDocument::TeamsEdit unchanged() const
    {
        PoolDocument::TeamsEdit edit;
        edit.regions = doc->regionName().mid(0, 4);
        for (const auto& team : doc->poolTeams())
            edit.teams.append(std::make_shared<TeamClass>(*team));
        edit.firstFour = doc->Setting(PoolKeys::FirstFourIndexes).toString();
        edit.firstFourOnTop = doc->Setting(PoolKeys::FirstFourOnTop).toBool();
        return edit;
    }
};

TEST_F(PoolTeamsTest, TeamsRegionsAndTheFirstFourAreTakenStoredRewiredAndAnnouncedOnce)
{
    PoolFileBuilder pool = firstFourPool();
    open(pool);
    ASSERT_EQ(entry(1).score, 2);
    const std::shared_ptr<TeamClass> team17 = doc->poolTeams()[17];

    PoolDocument::TeamsEdit edit = unchanged();
    edit.regions[1] = QStringLiteral("PACIFIC");
    edit.teams[17]->name = QStringLiteral("Stonebridge State");
    edit.teams[17]->seed = 4;
    edit.teams[17]->ID = 99;
    edit.teams[17]->buttonIndex = 3;
    // The first pair now meets team 7; team 65's picks went to team 6, its play-in game emptied.
    edit.firstFour = QStringLiteral("7,22,34,50");
    for (int index : {0, 1}) {
        QList<int> picks = entry(index).picksArray;
        picks[64] = 0;
        picks[3] = 6;
        edit.picks.insert(index, picks);
    }
    QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
    QSignalSpy entries(doc.get(), &PoolDocument::entriesChanged);
    doc->SetTeams(edit);

    EXPECT_EQ(doc->regionName()[1], QStringLiteral("PACIFIC"));
    EXPECT_EQ(doc->poolTeams()[17], team17) << "the pool keeps its team objects";
    EXPECT_EQ(team17->name, QStringLiteral("Stonebridge State"));
    EXPECT_EQ(team17->seed, 4);
    EXPECT_EQ(team17->ID, 17) << "only what the Teams page edits is taken";
    EXPECT_EQ(team17->buttonIndex, 17);
    EXPECT_EQ(entry(0).picksArray, edit.picks.value(0));
    EXPECT_EQ(entry(1).picksArray, edit.picks.value(1));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Region Names(1)"), {}), QStringLiteral("PACIFIC"));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Pool Teams(17) Name"), {}),
              QStringLiteral("Stonebridge State"));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral("7,22,34,50"));
    // The bracket plays the pair against team 7, and the eliminated teams are found again.
    EXPECT_EQ(doc->bTeam().kGameIndexMap(64), 7);
    EXPECT_FALSE(doc->poolTeams()[6]->eliminated);
    EXPECT_TRUE(doc->poolTeams()[5]->eliminated);

    EXPECT_EQ(staleness(*doc), QList<bool>({true, true, true, true}));
    EXPECT_EQ(keys(settings), QStringList({PoolKeys::PoolTeams.name, PoolKeys::RegionNames.name,
                                           PoolKeys::FirstFourIndexes.name}));
    EXPECT_EQ(entries.size(), 1);
    // The next scoring reads the rewired bracket: Ann's pick of team 6 in game 3 is right now.
    doc->CalculateAllScores();
    EXPECT_EQ(entry(1).score, 1);
}

TEST_F(PoolTeamsTest, TeamsWithoutRewrittenPicksLeaveTheCountedOutcomes)
{
    PoolFileBuilder pool = firstFourPool();
    open(pool);
    PoolDocument::TeamsEdit edit = unchanged();
    edit.teams[2]->name = QStringLiteral("Renamed");
    edit.firstFourOnTop = !edit.firstFourOnTop;
    // A rewrite that leaves an entry's picks as they are changes nothing.
    edit.picks.insert(2, entry(2).picksArray);
    QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
    QSignalSpy entries(doc.get(), &PoolDocument::entriesChanged);
    doc->SetTeams(edit);

    EXPECT_EQ(staleness(*doc), QList<bool>({true, true, true, false}));
    EXPECT_EQ(keys(settings), QStringList({PoolKeys::FirstFourOnTop.name, PoolKeys::PoolTeams.name,
                                           PoolKeys::RegionNames.name, PoolKeys::FirstFourIndexes.name}));
    EXPECT_TRUE(entries.isEmpty());
}

TEST_F(PoolTeamsTest, PayoutsSizeEveryEntrysFinishCountsAndUndoTheCountedOutcomes)
{
    PoolFileBuilder pool = firstFourPool();
    open(pool);
    QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
    doc->SetPayouts({60, 30, 10}, 3);
    EXPECT_EQ(doc->fc().GetArrayDouble(PoolKeys::PayoutPercentages), QList<double>({60, 30, 10}));
    EXPECT_EQ(doc->fc().GetInteger(PoolKeys::PayoutPlaces), 3);
    for (const auto& each : doc->poolEntries())
        EXPECT_EQ(each->finish.size(), 4) << each->name.toStdString();
    EXPECT_EQ(staleness(*doc), QList<bool>({true, false, true, true}));
    EXPECT_EQ(keys(settings), QStringList({PoolKeys::PayoutPercentages.name, PoolKeys::PayoutPlaces.name}));

    // The same payouts again are no change.
    settle(*doc);
    settings.clear();
    doc->SetPayouts({60, 30, 10}, 3);
    EXPECT_EQ(staleness(*doc), QList<bool>({false, false, false, false}));
    EXPECT_TRUE(settings.isEmpty());
}

TEST_F(PoolTeamsTest, ScoringRulesAreAnnouncedOnceAndReadByTheNextScoring)
{
    PoolFileBuilder pool = firstFourPool();
    pool.store.SetBoolean(QStringLiteral("Using Basic Scoring"), true);
    open(pool);
    ASSERT_EQ(entry(1).score, 2);
    QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
    QSignalSpy saved(doc.get(), &PoolDocument::savedChanged);
    // Ten points a correct First Four pick, three a correct first-round pick.
    doc->SetScoringRules(
        {{PoolKeys::ScoringBasic, QVariant::fromValue(QList<double>{10, 3, 2, 4, 8, 16, 32})},
         {PoolKeys::UsingBasicScoring, true},
         {PoolKeys::Tiebreaker, 2}});
    // The switch was on already: only what changed is announced, after all of it is set.
    EXPECT_EQ(keys(settings), QStringList({PoolKeys::ScoringBasic.name, PoolKeys::Tiebreaker.name}));
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(doc->tiebreaker(), 2);
    EXPECT_TRUE(doc->scoresNeedUpdating());
    doc->CalculateAllScores();
    EXPECT_EQ(entry(1).score, 13);
}

TEST_F(PoolTeamsTest, ADefaultIsStoredOnlyInAPoolWithoutTheKeyAndChangesNothing)
{
    PoolFileBuilder pool;
    pool.store.SetString(QStringLiteral("Entry Fee"), QStringLiteral("$5"));
    open(pool);
    QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
    doc->StoreDefault(PoolKeys::EntryFee);
    doc->StoreDefault(PoolKeys::ViriRivEntryFee);
    doc->StoreDefault(PoolKeys::PayoutPercentages);
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Entry Fee"), {}), QStringLiteral("$5"));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("ViriRiv Entry Fee"), {}), QStringLiteral("$1"));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Payout Percentages NElements"), {}), QStringLiteral("4"));
    EXPECT_EQ(staleness(*doc), QList<bool>({false, false, false, false}));
    EXPECT_TRUE(settings.isEmpty());
}

TEST_F(PoolTeamsTest, APickColourAnotherPoolChoseIsDrawnButNotStored)
{
    PoolFileBuilder first;
    PoolFileBuilder second;
    open(first);
    std::unique_ptr<PoolDocument> chooser = std::move(doc);
    open(second);
    PoolDocument& other = *doc;
    QSignalSpy settings(&other, &PoolDocument::settingsChanged);

    // The pool that chose the colour stores it; the other draws with it.
    chooser->SetSetting(PoolKeys::CorrectPickColor, QColor(200, 0, 0));
    other.ShowPickColor(PoolKeys::CorrectPickColor, QColor(200, 0, 0));
    other.ShowPickColor(PoolKeys::DontCountPickColor, QColor(0, 90, 0));
    EXPECT_EQ(chooser->look().kCorrectPickColor, QColor(200, 0, 0));
    EXPECT_EQ(chooser->fc().GetString(QStringLiteral("kCorrectPickColor"), {}), QStringLiteral("200,0,0"));
    EXPECT_EQ(other.look().kCorrectPickColor, QColor(200, 0, 0));
    EXPECT_EQ(other.look().kDontCountPickColor, QColor(0, 90, 0));
    EXPECT_FALSE(other.fc().HasKey(PoolKeys::CorrectPickColor));
    EXPECT_TRUE(other.Saved());
    EXPECT_EQ(keys(settings),
              QStringList({PoolKeys::CorrectPickColor.name, PoolKeys::DontCountPickColor.name}));

    // Within a batch, once at its end.
    settings.clear();
    {
        PoolDocument::EditBatch batch(other);
        other.ShowPickColor(PoolKeys::CorrectPickColor, QColor(1, 2, 3));
        other.ShowPickColor(PoolKeys::CorrectPickColor, QColor(4, 5, 6));
        EXPECT_TRUE(settings.isEmpty());
    }
    EXPECT_EQ(keys(settings), QStringList({PoolKeys::CorrectPickColor.name}));
    EXPECT_EQ(other.look().kCorrectPickColor, QColor(4, 5, 6));
    EXPECT_THROW(other.ShowPickColor(PoolKeys::BackgroundColor, Qt::red), std::invalid_argument);
}

} // namespace
