// The Teams page's rules: the teams each region row lists, a team's cells, and the Edit Team
// sheet's record split and fields read back.
#include "settings/TeamsPage.h"

#include "model/TeamClass.h"

#include <gtest/gtest.h>

namespace {

// Lists the IDs from first to last inclusive; the list is empty when last is below first.
QList<int> range(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

TEST(TeamsPage, EachRegionRowListsItsSixteenTeamsAndTheFirstFourRowItsFour)
{
    // Rows 0 to 3 each hold sixteen IDs, row r holding 16r+1 to 16r+16 (row 3 holds 49 to 64). Row
    // 4 holds 65 to 68. Any row outside 0 to 4 lists nothing.
    EXPECT_EQ(TeamsPage::TeamIDs(0), range(1, 16));
    EXPECT_EQ(TeamsPage::TeamIDs(1), range(17, 32));
    EXPECT_EQ(TeamsPage::TeamIDs(3), range(49, 64));
    EXPECT_EQ(TeamsPage::TeamIDs(4), range(65, 68));
    EXPECT_TRUE(TeamsPage::TeamIDs(-1).isEmpty());
    EXPECT_TRUE(TeamsPage::TeamIDs(5).isEmpty());
    // TeamID(row, i) is the i-th ID in that row's list, so row 1 at index 0 is 17. An index or a
    // row outside the lists gives 0.
    EXPECT_EQ(TeamsPage::TeamID(1, 0), 17);
    EXPECT_EQ(TeamsPage::TeamID(4, 3), 68);
    EXPECT_EQ(TeamsPage::TeamID(4, 4), 0) << "no fifth First Four team";
    EXPECT_EQ(TeamsPage::TeamID(-1, 0), 0);
}

TEST(TeamsPage, ARowShowsTheSeedAsANumberAndTheRecordAsStored)
{
    // A default TeamClass has seed 0, shown as "0". The cells run seed, name, record,
    // abbreviation, and the record text is shown unchanged.
    TeamClass team;
    team.name = QStringLiteral("Stonebridge State");
    team.record = QStringLiteral("25-7");
    team.abbr = QStringLiteral("STBR");
    EXPECT_EQ(TeamsPage::RowCells(team), QStringList({"0", "Stonebridge State", "25-7", "STBR"}));
    // A negative seed is shown with its sign, not clamped.
    team.seed = -3;
    EXPECT_EQ(TeamsPage::RowCells(team).first(), QStringLiteral("-3"));
}

TEST(TeamsPage, ARecordSplitsAtItsFirstDashAndIsStoredWithOne)
{
    // Each case gives the record text, the wins and losses SplitRecord finds in it, and what
    // JoinRecord writes back when nothing is edited.
    const struct
    {
        const char* record;
        const char* wins;
        const char* losses;
        const char* stored; // after OK without changes
    } cases[] = {
        {"25-7", "25", "7", "25-7"},
        {"10-", "10", "", "10-"},
        {"", "", "", "-"},
        {"-4", "", "4", "-4"},
        {"1-2-3", "1", "2-3", "1-2-3"},
        // Without a dash the whole record counts as wins.
        {"25", "25", "", "25-"},
    };
    for (const auto& c : cases) {
        // The split happens at the first dash only, so "1-2-3" gives the losses "2-3". JoinRecord
        // always puts one dash between the two parts, so an empty record is stored back as "-" and
        // "25" as "25-".
        const TeamsPage::Record split = TeamsPage::SplitRecord(QLatin1String(c.record));
        EXPECT_EQ(split.wins, QLatin1String(c.wins)) << c.record;
        EXPECT_EQ(split.losses, QLatin1String(c.losses)) << c.record;
        EXPECT_EQ(TeamsPage::JoinRecord(split.wins, split.losses), QLatin1String(c.stored)) << c.record;
    }
}

TEST(TeamsPage, TheSeedIsTheWholeNumberAtTheStartOfItsText)
{
    // SeedOf reads the leading integer, sign included, and stops at the first other character, so
    // "3.5" gives 3 and "12th" gives 12. Text with no leading digits, such as "seed" or empty
    // text, gives 0.
    EXPECT_EQ(TeamsPage::SeedOf(QString()), 0);
    EXPECT_EQ(TeamsPage::SeedOf(QStringLiteral("-3")), -3);
    EXPECT_EQ(TeamsPage::SeedOf(QStringLiteral("3.5")), 3);
    EXPECT_EQ(TeamsPage::SeedOf(QStringLiteral("12th")), 12);
    EXPECT_EQ(TeamsPage::SeedOf(QStringLiteral("seed")), 0);
}

TEST(TeamsPage, WinsAndLossesAreEmptyOrWholeNumbersToNinetyNine)
{
    const QString wins = "Record (wins) must be a whole number from 0 to 99.";
    const QString losses = "Record (losses) must be a whole number from 0 to 99.";
    // Only empty text or plain digits from 0 to 99 pass. A sign, a decimal point, an exponent,
    // trailing letters or a value over 99 are refused. That includes "1e1", although its value of
    // 10 is in range.
    const struct
    {
        const char* text;
        bool taken;
    } cases[] = {
        {"", true},       {"abc", false},         {"-5", false},   {"0.5", false},
        {"1e400", false}, {"99999999999", false}, {"7abc", false}, {"0", true},
        {"99", true},     {"100", false},         {"1e1", false},  {"+7", false},
    };
    for (const auto& c : cases) {
        const QString text = QLatin1String(c.text);
        // Each text is tried as the wins with valid losses, then as the losses with valid wins.
        // RecordProblem returns an empty string when both pass, and otherwise the message for the
        // failing field.
        EXPECT_EQ(TeamsPage::RecordProblem(text, "7"), c.taken ? QString() : wins) << c.text;
        EXPECT_EQ(TeamsPage::RecordProblem("25", text), c.taken ? QString() : losses) << c.text;
    }
    // When both fields are bad, only the wins message is returned.
    EXPECT_EQ(TeamsPage::RecordProblem("x", "y"), wins) << "the first field first";
}

TEST(TeamsPage, TheWorkingCopyIsEditedApartFromThePoolsTeams)
{
    // A null element in the middle checks that WorkingCopy keeps empty slots at the same index.
    QList<std::shared_ptr<TeamClass>> teams{std::make_shared<TeamClass>(), nullptr,
                                            std::make_shared<TeamClass>()};
    teams[2]->name = QStringLiteral("Old");
    const auto working = TeamsPage::WorkingCopy(teams);
    ASSERT_EQ(working.size(), 3);
    EXPECT_FALSE(working[1]) << "an empty element stays empty";
    // Each non-null team is copied into a new object, so the edits below change only the copy and
    // the pool's team keeps its name and seed 0.
    EXPECT_NE(working[2], teams[2]);
    working[2]->name = QStringLiteral("New");
    working[2]->seed = 4;
    EXPECT_EQ(teams[2]->name, QStringLiteral("Old"));
    EXPECT_EQ(teams[2]->seed, 0);
}

} // namespace
