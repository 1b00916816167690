// The Teams page's working First Four list and its opponents pop-up.
#include "settings/FirstFourList.h"

#include "model/TeamClass.h"

#include <gtest/gtest.h>

namespace {

// Fields always yields four fields, padding missing ones with empty text, and WithField sets one
// field and writes all four back. Opponent trims spaces (" 64" gives 64) and gives 0 for 65, for
// -2 and for a field the list lacks.
TEST(FirstFourList, AShortListHasFourFieldsAndAFieldOutsideTheFirstRoundNamesNoOpponent)
{
    EXPECT_EQ(FirstFourList::Fields(QStringLiteral("6,22")), QStringList({"6", "22", "", ""}));
    EXPECT_EQ(FirstFourList::Fields(QString()), QStringList({"", "", "", ""}));
    EXPECT_EQ(FirstFourList::WithField(QStringLiteral("6"), 2, QStringLiteral("40")),
              QStringLiteral("6,,40,"));
    EXPECT_EQ(FirstFourList::WithField(QStringLiteral("6,22,34,50"), 0, QString()),
              QStringLiteral(",22,34,50"));

    const QString list = QStringLiteral("6, 64,65,-2");
    EXPECT_EQ(FirstFourList::Opponent(list, 0), 6);
    EXPECT_EQ(FirstFourList::Opponent(list, 1), 64);
    EXPECT_EQ(FirstFourList::Opponent(list, 2), 0);
    EXPECT_EQ(FirstFourList::Opponent(list, 3), 0);
    EXPECT_EQ(FirstFourList::Opponent(QStringLiteral("6"), 3), 0);
}

// Teams 0 to 68 get seed id % 16, so team 16 shows as #0. The 68 rows are four blocks of a heading
// and sixteen teams: ids 1 to 16 under EAST at rows 1 to 16, ids 17 to 32 under WEST from row 18,
// and so on. Ids 0 and 65 to 68 get no row. A heading's tag is empty and a team's tag is its id.
TEST(FirstFourList, ThePopupListsEachRegionUnderItsHeading)
{
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        teams.append(std::make_shared<TeamClass>());
        teams.last()->ID = id;
        teams.last()->name = QStringLiteral("Team %1").arg(id);
        teams.last()->seed = id % 16;
    }
    const auto rows = FirstFourList::OpponentRows({"EAST", "WEST", "SOUTH", "MIDWEST"}, teams);
    ASSERT_EQ(rows.size(), 68);
    const struct
    {
        int row;
        const char* text;
        const char* tag;
    } expected[] = {
        {0, "---- EAST ----", ""},     {1, "Team 1 (#1)", "1"},    {16, "Team 16 (#0)", "16"},
        {17, "---- WEST ----", ""},    {18, "Team 17 (#1)", "17"}, {34, "---- SOUTH ----", ""},
        {51, "---- MIDWEST ----", ""}, {67, "Team 64 (#0)", "64"},
    };
    for (const auto& row : expected) {
        EXPECT_EQ(rows[row.row].text, QLatin1String(row.text)) << row.row;
        EXPECT_EQ(rows[row.row].tag, QLatin1String(row.tag)) << row.row;
    }
    // Every team's row is the one that shows it as an opponent.
    for (int id = 1; id <= 64; ++id)
        EXPECT_EQ(rows[FirstFourList::RowOfOpponent(id)].tag, QString::number(id)) << id;
}

// The expected rows follow id + (id - 1) / 16, adding one heading per region passed: 22 gives 22 +
// 1 = 23 and 50 gives 50 + 3 = 53. Ids outside 1 to 64 land on row 0, the EAST heading.
TEST(FirstFourList, NoOpponentOpensThePopupOnTheFirstHeading)
{
    EXPECT_EQ(FirstFourList::RowOfOpponent(6), 6);
    EXPECT_EQ(FirstFourList::RowOfOpponent(22), 23);
    EXPECT_EQ(FirstFourList::RowOfOpponent(34), 36);
    EXPECT_EQ(FirstFourList::RowOfOpponent(50), 53);
    for (int none : {0, -5, 65, 200})
        EXPECT_EQ(FirstFourList::RowOfOpponent(none), 0) << none;
}

} // namespace
