// Quick picks: the numbered names, the base entries, brackets drawn with a fixed seed (every pick
// a team the entry has reaching that game), blank picks kept only where possible, and the batch
// with its names, progress, cancel and rescoring.
#include "../pool/PoolDocumentFixture.h"

#include "bracket/Favorites.h"
#include "bracket/QuickPicks.h"
#include "bracket/ShownBracket.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"

#include <cstdlib>

namespace {

class QuickPicksTest : public OpenedPoolTest
{
protected:
    // The team in the slot as the entry has it: a game's winner slot holds the entry's pick of
    // that game, any other slot its fixed team.
    int teamIn(const EntryClass& e, int s) const
    {
        const BracketSlot& slot = doc->bTeam().slot(s);
        if (!slot.locked && slot.pickIndex != 0)
            return e.picks(slot.pickIndex);
        return std::abs(doc->bTeam().GetTeamID(s));
    }

    // Every game in use is picked, and each pick is one of the two teams the entry has meeting there.
    void expectPossible(const EntryClass& e, const char* what) const
    {
        for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
            const int s = doc->bTeam().kGameIndexMap(game);
            if (s == 0)
                continue;
            const BracketSlot& slot = doc->bTeam().slot(s);
            const int pick = e.picksArray[game];
            EXPECT_TRUE(pick > 0 && (pick == teamIn(e, slot.highSeed) || pick == teamIn(e, slot.lowSeed)))
                << what << ": game " << game << " pick " << pick;
        }
        const int tie = e.tie.toInt();
        EXPECT_TRUE(tie >= 50 && tie <= 250) << what << ": tie-breaker " << e.tie.toStdString();
    }
};

} // namespace

TEST(QuickPicks, TheSuffixNumbersToTheWidthOfTheCountInTheFirstPlaceholder)
{
    struct Case
    {
        const char* format;
        int k, n;
        const char* suffix;
    };
    const Case cases[] = {
        {" (QPnn)", 1, 3, " (QP1)"}, {"-nn", 1, 12, "-01"},   {"-nn", 12, 12, "-12"},
        {"-NN", 7, 100, "-007"},     {"nn-nn", 2, 5, "2-nn"}, {" #nn", 5, 5, " #5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickPicks::Suffix(QLatin1String(c.format), c.k, c.n), QLatin1String(c.suffix)) << c.format;
}

TEST(QuickPicks, TheBasesAreTheSelectedParticipantsThenTheResults)
{
    EXPECT_EQ(QuickPicks::BaseEntries({}), QList<int>({0}));
    EXPECT_EQ(QuickPicks::BaseEntries({0}), QList<int>({0}));
    EXPECT_EQ(QuickPicks::BaseEntries({4}), QList<int>({4}));
    EXPECT_EQ(QuickPicks::BaseEntries({0, 2, 1}), QList<int>({2, 1, 0}));
}

TEST_F(QuickPicksTest, EveryRandomBracketIsPossibleAndTheSameSeedDrawsTheSameBracket)
{
    PoolFileBuilder pool;
    open(pool);
    Globals::SeedRandom(17);
    QList<EntryClass> drawn;
    for (int i = 0; i < 40; ++i) {
        EntryClass e;
        QuickPicks::FillPicks(e, nullptr, true, doc->bTeam());
        expectPossible(e, "random");
        drawn.append(e);
    }
    // Both teams of a game come up.
    const bool bothWin =
        std::any_of(drawn.begin(), drawn.end(), [](const EntryClass& e) { return e.picks(1) == 1; }) &&
        std::any_of(drawn.begin(), drawn.end(), [](const EntryClass& e) { return e.picks(1) == 2; });
    EXPECT_TRUE(bothWin);

    Globals::SeedRandom(17);
    EntryClass again;
    QuickPicks::FillPicks(again, nullptr, true, doc->bTeam());
    EXPECT_EQ(again.picksArray, drawn.first().picksArray);
    EXPECT_EQ(again.tie, drawn.first().tie);
}

TEST_F(QuickPicksTest, BlankPicksOnlyKeepsTheBasePicksThatCanStillHappen)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Full"));
    pool.addEntry(QStringLiteral("Odd"));
    open(pool);
    ShownBracket shown(*doc);
    shown.Rewire();
    shown.Show(1);
    Favorites::PickTheFavorites(shown, *doc, -1);
    entry(1).setPicks(33, -1); // a don't-count pick is kept as an ordinary one
    entry(1).tie = QStringLiteral("7");

    Globals::SeedRandom(3);
    for (int i = 0; i < 10; ++i) {
        EntryClass e;
        QuickPicks::FillPicks(e, &entry(1), false, doc->bTeam());
        QList<int> expected = entry(1).picksArray;
        expected[33] = 1;
        EXPECT_EQ(e.picksArray, expected);
        expectPossible(e, "complete base");
    }

    // Odd has team 2 winning game 1 but team 1 in game 33, and a pick of a team from another
    // region in game 2: both are drawn anew.
    entry(2).setPicks(1, 2);
    entry(2).setPicks(2, 17);
    entry(2).setPicks(33, 1);
    for (int i = 0; i < 20; ++i) {
        EntryClass e;
        QuickPicks::FillPicks(e, &entry(2), false, doc->bTeam());
        EXPECT_EQ(e.picks(1), 2);
        EXPECT_NE(e.picks(2), 17);
        EXPECT_NE(e.picks(33), 1);
        expectPossible(e, "inconsistent base");
    }
}

TEST_F(QuickPicksTest, ABatchNamesNumbersAndFillsTheQuickPicksAndRescores)
{
    PoolFileBuilder pool;
    EntryClass& alpha = pool.addEntry(QStringLiteral("Alpha"));
    alpha.ID = 0;
    alpha.email = QStringLiteral("alpha@example.org");
    alpha.info[0] = QStringLiteral("Sales");
    EntryClass& beta = pool.addEntry(QStringLiteral("Beta"));
    beta.ID = 1;
    beta.email = QStringLiteral("beta@example.org");
    beta.info[4] = QStringLiteral("Floor 2");
    pool.store.SetInteger(QStringLiteral("Next ID"), 1);
    pool.win(1, 1);
    open(pool);

    // One base: the sheet's name and address.
    QuickPicks::Request one;
    one.bases = {1};
    one.name = QStringLiteral("Alpha");
    one.email = QStringLiteral("typed@example.org");
    one.number = 3;
    QList<int> made = QuickPicks::Generate(*doc, one, &view.window);
    EXPECT_EQ(made, QList<int>({3, 4, 5}));
    EXPECT_EQ(names().mid(3), QStringList({"Alpha (QP1)", "Alpha (QP2)", "Alpha (QP3)"}));
    for (int i : made) {
        EXPECT_TRUE(entry(i).viriRiv);
        EXPECT_FALSE(entry(i).paid || entry(i).bogus);
        EXPECT_EQ(entry(i).email, QStringLiteral("typed@example.org"));
        EXPECT_EQ(entry(i).info[0], QStringLiteral("Sales"));
        EXPECT_EQ(entry(i).score, entry(i).picks(1) == 1 ? 1 : 0); // rescored
        expectPossible(entry(i), "batch");
    }
    EXPECT_EQ(ids().mid(3), QList<int>({2, 3, 4}));
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_FALSE(doc->Saved());
    EXPECT_EQ(doc->Setting(PoolKeys::QuickPickNameFormat).toString(), QStringLiteral(" (QPnn)"));

    // Two bases: each quick pick takes its own base's name, address and fields.
    QuickPicks::Request two;
    two.bases = {1, 2};
    two.number = 12;
    two.format = QStringLiteral("-nn");
    made = QuickPicks::Generate(*doc, two, &view.window);
    ASSERT_EQ(made.size(), 24);
    EXPECT_EQ(entry(made[0]).name, QStringLiteral("Alpha-01"));
    EXPECT_EQ(entry(made[11]).name, QStringLiteral("Alpha-12"));
    EXPECT_EQ(entry(made[12]).name, QStringLiteral("Beta-01"));
    EXPECT_EQ(entry(made[12]).email, QStringLiteral("beta@example.org"));
    EXPECT_EQ(entry(made[12]).info[4], QStringLiteral("Floor 2"));
    EXPECT_EQ(entry(made[23]).ID, 28);
    EXPECT_EQ(doc->Setting(PoolKeys::QuickPickNameFormat).toString(), QStringLiteral("-nn"));
}

TEST_F(QuickPicksTest, TheBatchShowsProgressInAtMostTwentyStepsAndCancelKeepsWhatWasMade)
{
    PoolFileBuilder pool;
    open(pool);
    QuickPicks::Request request;
    request.name = QStringLiteral("QP");
    request.bases = {0};
    request.number = 10;
    const qsizetype opened = progress.windows().size();
    QuickPicks::Generate(*doc, request, &view.window);
    request.number = 50;
    QuickPicks::Generate(*doc, request, &view.window);
    ASSERT_EQ(progress.windows().size(), opened + 4); // two batches, each followed by its rescore
    const ProgressRecord& ten = *progress.windows()[opened];
    EXPECT_EQ(ten.label, QStringLiteral("Creating 10 ViriRivs..."));
    EXPECT_EQ(ten.maximum, 10);
    EXPECT_EQ(ten.values.last(), 10);
    EXPECT_TRUE(ten.cancellable && ten.closed);
    const ProgressRecord& fifty = *progress.windows()[opened + 2];
    EXPECT_EQ(fifty.maximum, 20);
    EXPECT_EQ(fifty.values.last(), 20);
    EXPECT_EQ(doc->poolEntries().size(), 61);

    // Cancelled after three steps: the three entries made stay, and the next base makes none.
    progress.setCancelAfterUpdates(4);
    request.bases = {0, 1};
    request.number = 10;
    const QList<int> made = QuickPicks::Generate(*doc, request, &view.window);
    EXPECT_EQ(made.size(), 3);
    EXPECT_EQ(doc->poolEntries().size(), 64);

    // Nothing asked for: nothing made, nothing rescored, but the format is kept.
    progress.setCancelAfterUpdates(-1);
    settle(*doc);
    request.number = 0;
    request.format = QStringLiteral("#nn");
    EXPECT_TRUE(QuickPicks::Generate(*doc, request, &view.window).isEmpty());
    EXPECT_EQ(doc->poolEntries().size(), 64);
    EXPECT_TRUE(doc->Saved());
    EXPECT_EQ(doc->Setting(PoolKeys::QuickPickNameFormat).toString(), QStringLiteral("#nn"));
}
