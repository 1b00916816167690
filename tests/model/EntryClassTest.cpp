// Teams and entries: construction, picks with "don't count" marks, finish counts, signatures.
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/TeamClass.h"

#include "ModelFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

// A default entry covers 67 games, with picks 0 through 67 all reading 0, so the picks and the
// correct-pick flags hold 68 slots each; it also starts with seven score slots, six zero finish
// counts, five empty info texts and a one-element rank history.
TEST(EntryClass, FreshEntryHasTheDefaultBounds)
{
    EntryClass entry;
    EXPECT_EQ(entry.UBoundPicks(), 67);
    EXPECT_EQ(entry.correctPicks.size(), 68);
    EXPECT_EQ(entry.scores.size(), 7);
    EXPECT_EQ(entry.finish, QList<int>(6, 0));
    EXPECT_EQ(entry.info, QList<QString>(5));
    EXPECT_EQ(entry.base, QList<QString>{QString()});
    for (int game = 0; game <= 67; ++game)
        EXPECT_EQ(entry.picks(game), 0) << game;
    EXPECT_EQ(entry.ID, 0);
    EXPECT_FALSE(entry.paid || entry.bogus || entry.viriRiv);

    TeamClass team;
    EXPECT_EQ(team.ID, 0);
    EXPECT_EQ(team.buttonIndex, 0);
    EXPECT_FALSE(team.eliminated);
}

// EntryClass(64) builds a 64-game entry, and each picksAppend raises the upper bound by one, so
// three calls take it from 64 to 67 with the new picks reading 0.
TEST(EntryClass, OlderPoolEntryGrowsToTheFirstFourGames)
{
    EntryClass entry(64);
    EXPECT_EQ(entry.UBoundPicks(), 64);
    entry.picksAppend();
    entry.picksAppend();
    entry.picksAppend();
    EXPECT_EQ(entry.UBoundPicks(), 67);
    EXPECT_EQ(entry.picks(65) + entry.picks(66) + entry.picks(67), 0);
    // Scoring writes a correct-pick flag for every game the entry has.
    EXPECT_EQ(entry.correctPicks.size(), entry.picksArray.size());
}

// A negative pick is a "don't count" mark: picks() returns its absolute value, so −12 reads as
// team 12, while picksArray keeps −12.
TEST(EntryClass, DontCountPickReadsAsItsTeamAndKeepsItsSign)
{
    EntryClass entry;
    entry.setPicks(10, -12);
    EXPECT_EQ(entry.picks(10), 12);
    EXPECT_EQ(entry.picksArray[10], -12);

    // A value beyond Int32's positive range stays far beyond any team rather than overflowing.
    entry.setPicks(11, std::numeric_limits<int>::min());
    // INT_MIN has no positive counterpart, so picks() gives INT_MAX, which lies past every team
    // number.
    EXPECT_EQ(entry.picks(11), std::numeric_limits<int>::max());

    entry.ZeroPicksArray();
    EXPECT_EQ(entry.picksArray, QList<int>(68, 0));
}

// The valid games run from 0 to 67, so 68 and −1 both throw std::out_of_range on read and on
// write.
TEST(EntryClass, GameOutsideThePicksFailsInsteadOfReadingPastThem)
{
    EntryClass entry;
    EXPECT_THROW(entry.picks(68), std::out_of_range);
    EXPECT_THROW(entry.picks(-1), std::out_of_range);
    EXPECT_THROW(entry.setPicks(68, 3), std::out_of_range);
}

// From these cases, place 0 is skipped: GetBestFinish gives the first place from 1 with a nonzero
// count ({0,0,3,1} gives 2), GetFirstPoss the count at place 1, and GetMoneyPoss the sum from
// place 1 on ({7,5,0,2} gives 5+0+2=7).
TEST(EntryClass, FinishCounts)
{
    struct Case
    {
        QList<int> finish;
        int best, first, money;
    };
    const QList<Case> cases = {
        {{0, 0, 3, 1}, 2, 0, 4}, {{0, 0, 0, 0, 0, 0}, 0, 0, 0},
        {{7, 5, 0, 2}, 1, 5, 7}, // place 0 never counts
        {{0}, 0, 0, 0},          // a pool without paying places
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EntryClass entry;
        entry.finish = c.finish;
        EXPECT_EQ(entry.GetBestFinish(), c.best) << c.finish.size();
        EXPECT_EQ(entry.GetFirstPoss(), c.first) << c.finish.size();
        EXPECT_EQ(entry.GetMoneyPoss(), c.money) << c.finish.size();
    }
}

// ToString joins the texts and flags with the unit separator and ends with 68 pick fields of "0";
// the separator keeps "Ann"+"x@y" apart from "An"+"nx@y", which plain concatenation would make
// equal.
TEST(EntryClass, SignatureSeparatesItsFields)
{
    const QString us(Globals::kUnitSeparator);
    EntryClass fresh;
    QString expected = QStringLiteral("%1%1%1false%1false%1%1%1%1%1").arg(us);
    for (int i = 0; i <= 67; ++i)
        expected += us + "0";
    EXPECT_EQ(fresh.ToString(), expected);

    EntryClass ann, an;
    ann.name = "Ann";
    ann.email = "x@y";
    an.name = "An";
    an.email = "nx@y";
    EXPECT_NE(ann.ToString(), an.ToString());
}

// ID, paid, score, rank and a pick's don't-count sign all leave the signature unchanged, while
// bogus changes it.
TEST(EntryClass, SignatureIgnoresIdentityScoresAndDontCountMarks)
{
    EntryClass a, b;
    for (EntryClass* entry : {&a, &b}) {
        entry->name = "Pat";
        entry->info[2] = "North";
        entry->setPicks(1, 5);
    }
    a.setPicks(10, 12);
    b.setPicks(10, -12);
    b.ID = 9;
    b.paid = true;
    b.score = 40;
    b.rank = "3";
    EXPECT_EQ(a.ToString(), b.ToString());

    b.bogus = true;
    EXPECT_NE(a.ToString(), b.ToString());
}

// TeamForPick looks up the team at the pick's absolute value, so −12 finds team 12; 69, INT_MIN
// and INT_MAX all fall outside the 69 teams and give nullptr.
TEST(TeamClass, PickLooksUpItsTeamOnlyInsideTheArray)
{
    const auto teams = makeTeams(68);
    EXPECT_EQ(TeamForPick(teams, 12)->ID, 12);
    EXPECT_EQ(TeamForPick(teams, -12)->ID, 12);
    EXPECT_EQ(TeamForPick(teams, 0)->ID, 0);
    EXPECT_EQ(TeamForPick(teams, 69), nullptr);
    EXPECT_EQ(TeamForPick(teams, std::numeric_limits<int>::min()), nullptr);
    EXPECT_EQ(TeamForPick(teams, std::numeric_limits<int>::max()), nullptr);
}
