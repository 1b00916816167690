// The bracket's geometry: the three built-in tables, where they put the slots, labels, captions
// and seeds, the scroll ranges for a pane size and the information panel's overlap test.
#include "bracket/BracketGeometry.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace BracketGeometry;

namespace {

// Pane coordinates with the splitter at its design place, as the positions are given.
QPoint pane(const BracketPlacement& place, int slot)
{
    return place.slot[size_t(slot)] + QPoint(kCanvasLeft, 0);
}

BracketPlacement placementFor(bool usingFirstFour, bool onTop)
{
    const BracketColumns columns = AssignBracketAttributes(TableText(ChooseTable(usingFirstFour, onTop)));
    return PositionBracketButtons(columns, LowerHalfOffset(usingFirstFour, onTop), onTop);
}

struct Block
{
    int firstSlot;
    int paneX;
    std::vector<int> tops;
};

} // namespace

TEST(BracketGeometry, ChoosesTheTableFromTheFirstFourAndItsPlace)
{
    EXPECT_EQ(ChooseTable(true, true), 1);
    EXPECT_EQ(ChooseTable(true, false), 2);
    EXPECT_EQ(ChooseTable(false, true), 3);
    EXPECT_EQ(ChooseTable(false, false), 3);
    EXPECT_EQ(LowerHalfOffset(true, true), 320);
    EXPECT_EQ(LowerHalfOffset(true, false), 350);
    EXPECT_EQ(LowerHalfOffset(false, true), 350);
}

TEST(BracketGeometry, ReadsTheSixArraysFromATablesRows)
{
    const BracketColumns first = AssignBracketAttributes(TableText(1));
    EXPECT_EQ(first.bracketCount, (std::array<int, 9>{0, 64, 32, 16, 8, 4, 2, 1, 8}));
    EXPECT_EQ(first.posTop, (std::array<int, 9>{0, 80, 89, 107, 143, 215, 310, 386, 30}));
    EXPECT_EQ(first.posLeft, (std::array<int, 9>{0, 20, 113, 175, 236, 286, 358, 358, 20}));
    EXPECT_EQ(first.posRight, (std::array<int, 9>{0, 695, 601, 541, 480, 430, 358, 0, 695}));
    EXPECT_EQ(first.spaceBracket, (std::array<int, 9>{0, 17, 37, 74, 148, 296, 30, 0, 17}));
    EXPECT_EQ(first.spaceGroup, (std::array<int, 9>{0, 20, 37, 74, 148, 20, 0, 0, 310}));

    const BracketColumns second = AssignBracketAttributes(TableText(2));
    EXPECT_EQ(second.posTop, (std::array<int, 9>{0, 60, 69, 87, 123, 195, 290, 366, 19}));
    EXPECT_EQ(second.spaceGroup, first.spaceGroup);

    const BracketColumns third = AssignBracketAttributes(TableText(3));
    EXPECT_EQ(third.posTop, (std::array<int, 9>{0, 35, 44, 64, 102, 182, 290, 366, 19}));
    EXPECT_EQ(third.spaceBracket, (std::array<int, 9>{0, 17, 40, 80, 160, 296, 30, 0, 17}));
    EXPECT_EQ(third.spaceGroup, (std::array<int, 9>{0, 23, 40, 80, 160, 20, 0, 0, 310}));
    EXPECT_EQ(third.posRight, first.posRight);

    // Lines separated by CR, cells by TAB; the headings are not read.
    EXPECT_EQ(TableText(1).split(QLatin1Char('\r')).size(), 8);
    EXPECT_TRUE(TableText(2).startsWith(QStringLiteral("Round\t2\t3\t4\t5\t6\t7\t8\t1\r")));
}

TEST(BracketGeometry, FirstTablePlacesEverySlotOfTheBracket)
{
    const BracketPlacement place = placementFor(true, true);
    const std::vector<int> firstRound = {80,  97,  117, 134, 154, 171, 191, 208,
                                         228, 245, 265, 282, 302, 319, 339, 356};
    const std::vector<int> secondRound = {89, 126, 163, 200, 237, 274, 311, 348};
    const std::vector<Block> upperBlocks = {
        {1, 170, firstRound},   {33, 845, firstRound},           {65, 263, secondRound},
        {81, 751, secondRound}, {97, 325, {107, 181, 255, 329}}, {105, 691, {107, 181, 255, 329}},
        {113, 386, {143, 291}}, {117, 630, {143, 291}}};
    // Each upper block has a lower twin 320 further down, right after it.
    for (const Block& block : upperBlocks) {
        const int lowerFirst = block.firstSlot + int(block.tops.size());
        for (size_t i = 0; i < block.tops.size(); ++i) {
            const int upper = block.firstSlot + int(i);
            EXPECT_EQ(pane(place, upper), QPoint(block.paneX, block.tops[i])) << "slot " << upper;
            EXPECT_EQ(pane(place, lowerFirst + int(i)), QPoint(block.paneX, block.tops[i] + 320))
                << "slot " << lowerFirst + int(i);
        }
    }
    EXPECT_EQ(pane(place, 121), QPoint(436, 215));
    EXPECT_EQ(pane(place, 122), QPoint(436, 535));
    EXPECT_EQ(pane(place, 123), QPoint(580, 215));
    EXPECT_EQ(pane(place, 124), QPoint(580, 535));
    EXPECT_EQ(pane(place, 125), QPoint(508, 310));
    EXPECT_EQ(pane(place, 126), QPoint(508, 340));
    EXPECT_EQ(pane(place, 127), QPoint(508, 386));
    // The First Four in one row across the top.
    const std::vector<std::pair<int, QPoint>> firstFour = {
        {128, {170, 30}}, {129, {170, 47}}, {130, {263, 30}}, {131, {263, 47}},
        {132, {751, 30}}, {133, {751, 47}}, {134, {845, 30}}, {135, {845, 47}}};
    for (const auto& [slot, at] : firstFour)
        EXPECT_EQ(pane(place, slot), at) << "slot " << slot;

    EXPECT_EQ(place.finalGameTop, 290);
    EXPECT_EQ(place.vsTop, 325);
    EXPECT_EQ(place.championTop, 366);
    EXPECT_EQ(place.tiebreakerLabelTop, 436);
    EXPECT_EQ(place.tiebreakerFieldTop, 456);
    EXPECT_EQ(place.regionTop, (std::array<int, 4>{212, 532, 212, 532}));
}

TEST(BracketGeometry, SecondAndThirdTablesPlaceTheirSlotsAndLabels)
{
    const BracketPlacement beside = placementFor(true, false);
    EXPECT_EQ(pane(beside, 1), QPoint(170, 60));
    EXPECT_EQ(pane(beside, 17), QPoint(170, 410));
    EXPECT_EQ(pane(beside, 128), QPoint(170, 19));
    EXPECT_EQ(pane(beside, 129), QPoint(170, 36));
    EXPECT_EQ(pane(beside, 130), QPoint(170, 369));
    EXPECT_EQ(pane(beside, 131), QPoint(170, 386));
    EXPECT_EQ(pane(beside, 132), QPoint(845, 19));
    EXPECT_EQ(pane(beside, 134), QPoint(845, 369));
    EXPECT_EQ(beside.regionTop, (std::array<int, 4>{192, 542, 192, 542}));

    const BracketPlacement none = placementFor(false, true);
    EXPECT_EQ(pane(none, 1), QPoint(170, 35));
    EXPECT_EQ(pane(none, 2), QPoint(170, 52));
    EXPECT_EQ(pane(none, 3), QPoint(170, 75));
    EXPECT_EQ(pane(none, 17), QPoint(170, 385));
    EXPECT_EQ(pane(none, 65), QPoint(263, 44));
    EXPECT_EQ(pane(none, 66), QPoint(263, 84));
    EXPECT_EQ(none.regionTop, (std::array<int, 4>{179, 529, 179, 529}));
}

// The design lets each second-round slot's left end lie on the outline of the first-round slots
// that feed it (two pixels on the left half, one on the right); nothing closer is allowed, so no
// slot ever covers another's name.
TEST(BracketGeometry, SlotsMeetAtMostOnTheirOutlines)
{
    for (const auto& [usingFirstFour, onTop] : {std::pair{true, true}, {true, false}, {false, true}}) {
        const BracketPlacement place = placementFor(usingFirstFour, onTop);
        // Without the First Four its slots are hidden, so they may stand anywhere.
        const int last = usingFirstFour ? kLastSlot : 127;
        const auto inner = [&place](int slot) {
            return QRect(place.slot[size_t(slot)], QSize(kSlotWidth, kSlotHeight)).adjusted(1, 0, -1, 0);
        };
        for (int a = 1; a <= last; ++a) {
            for (int b = a + 1; b <= last; ++b)
                EXPECT_FALSE(inner(a).intersects(inner(b)))
                    << "table " << ChooseTable(usingFirstFour, onTop) << ": slots " << a << " and " << b;
        }
    }
}

TEST(BracketGeometry, FirstFourCaptionsOnlyOverTheTopRow)
{
    const FirstFourCaptions onTop = FirstFourCaptionPlaces(AssignBracketAttributes(TableText(1)), true, true);
    EXPECT_TRUE(onTop.shown);
    EXPECT_EQ(onTop.baseline, 25);
    EXPECT_EQ(onTop.leftCentre, 114);
    EXPECT_EQ(onTop.rightCentre, 695); // 695.5, the half pixel dropped
    EXPECT_FALSE(FirstFourCaptionPlaces(AssignBracketAttributes(TableText(2)), true, false).shown);
    EXPECT_FALSE(FirstFourCaptionPlaces(AssignBracketAttributes(TableText(3)), false, true).shown);
}

TEST(BracketGeometry, EachSeedStandsLevelWithItsFirstRoundSlot)
{
    for (int table = 1; table <= 3; ++table) {
        const bool usingFirstFour = table != 3;
        const bool onTop = table == 1;
        const BracketColumns columns = AssignBracketAttributes(TableText(table));
        const int offset = LowerHalfOffset(usingFirstFour, onTop);
        const BracketPlacement place = PositionBracketButtons(columns, offset, onTop);
        for (int region = 0; region < 4; ++region) {
            const QPoint origin = SeedColumnOrigin(columns, offset, region);
            // Left of the left slots (from x 20), right of the right ones (which end at 790).
            EXPECT_EQ(origin.x(), region < 2 ? 2 : 792);
            for (int team = 1; team <= 16; ++team) {
                const int slot = 16 * region + team;
                EXPECT_EQ(SeedBaseline(columns, origin.y(), team), place.slot[size_t(slot)].y() + 13)
                    << "table " << table << ", slot " << slot;
            }
        }
    }
}

TEST(BracketGeometry, ScrollBarsAppearBelowThePanesDesignSize)
{
    const ScrollRange wide = HorizontalScrollRange(967, 801);
    EXPECT_FALSE(wide.visible);
    EXPECT_EQ(wide.maximum, 0);
    EXPECT_FALSE(wide.pageStep);

    const ScrollRange narrower = HorizontalScrollRange(966, 800);
    EXPECT_TRUE(narrower.visible);
    EXPECT_EQ(narrower.maximum, 50);
    EXPECT_EQ(narrower.pageStep, 795);

    // A canvas wider than the bracket (the splitter dragged far left) has nothing to scroll.
    EXPECT_EQ(HorizontalScrollRange(900, 880).maximum, 0);

    EXPECT_FALSE(VerticalScrollRange(724).visible);
    const ScrollRange lower = VerticalScrollRange(723);
    EXPECT_TRUE(lower.visible);
    EXPECT_EQ(lower.maximum, 3);
    EXPECT_EQ(lower.pageStep, 718);
    EXPECT_EQ(VerticalScrollRange(500).maximum, 226);
}

TEST(BracketGeometry, OverlapCountsCornersOnTheAreasEdges)
{
    const QRect panel(381, 99, 344, 270);
    EXPECT_TRUE(IsControlWithinInfoArea(QRect(725, 200, 95, 16), panel)); // top-left on the right edge
    EXPECT_TRUE(IsControlWithinInfoArea(QRect(300, 80, 81, 19), panel));  // bottom-right on the corner
    EXPECT_FALSE(IsControlWithinInfoArea(QRect(726, 200, 95, 16), panel));
    EXPECT_FALSE(IsControlWithinInfoArea(QRect(300, 50, 600, 400), panel)); // covers it, corners outside
}
