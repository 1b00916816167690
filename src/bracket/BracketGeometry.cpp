#include "bracket/BracketGeometry.h"

#include "model/Globals.h"

#include <QStringList>

#include <algorithm>

namespace BracketGeometry {

namespace {

// The rows every table shares; the tables differ in their tops and spacings.
QString tableText(const QString& heading, const QString& tops, const QString& bracketSpacing,
                  const QString& groupSpacing)
{
    return QStringList{heading,
                       QStringLiteral("\tRnd of 64\tRnd of 32\tSweet 16\tGreat 8\tFinal Four\tFinals\tChamp\t"
                                      "First Four"),
                       QStringLiteral("Number of brackets\t64\t32\t16\t8\t4\t2\t1\t8"),
                       QStringLiteral("Position - Top\t") + tops,
                       QStringLiteral("Position - Left\t20\t113\t175\t236\t286\t358\t358\t20"),
                       QStringLiteral("Position - Right\t695\t601\t541\t480\t430\t358\t0\t695"),
                       QStringLiteral("Bracket Spacing\t") + bracketSpacing,
                       QStringLiteral("Group Spacing\t") + groupSpacing}
        .join(QLatin1Char('\r'));
}

const QString kHeading = QStringLiteral("Round\t1\t2\t3\t4\t5\t6\t7\t8");

} // namespace

int ChooseTable(bool usingFirstFour, bool firstFourOnTop)
{
    if (!usingFirstFour)
        return 3;
    return firstFourOnTop ? 1 : 2;
}

const QString& TableText(int table)
{
    static const QString first = tableText(kHeading, QStringLiteral("80\t89\t107\t143\t215\t310\t386\t30"),
                                           QStringLiteral("17\t37\t74\t148\t296\t30\t0\t17"),
                                           QStringLiteral("20\t37\t74\t148\t20\t0\t0\t310"));
    static const QString second = tableText(
        QStringLiteral("Round\t2\t3\t4\t5\t6\t7\t8\t1"), QStringLiteral("60\t69\t87\t123\t195\t290\t366\t19"),
        QStringLiteral("17\t37\t74\t148\t296\t30\t0\t17"), QStringLiteral("20\t37\t74\t148\t20\t0\t0\t310"));
    static const QString third = tableText(kHeading, QStringLiteral("35\t44\t64\t102\t182\t290\t366\t19"),
                                           QStringLiteral("17\t40\t80\t160\t296\t30\t0\t17"),
                                           QStringLiteral("23\t40\t80\t160\t20\t0\t0\t310"));
    switch (table) {
    case 2:
        return second;
    case 3:
        return third;
    default:
        return first;
    }
}

BracketColumns AssignBracketAttributes(const QString& tableText)
{
    BracketColumns columns;
    std::array<std::array<int, kColumns + 1>*, 6> rows = {&columns.bracketCount, &columns.posTop,
                                                          &columns.posLeft,      &columns.posRight,
                                                          &columns.spaceBracket, &columns.spaceGroup};
    const QStringList lines = tableText.split(QLatin1Char('\r'));
    for (size_t row = 0; row < rows.size(); ++row) {
        const QStringList cells = lines.value(int(row) + 2).split(QLatin1Char('\t'));
        for (int column = 1; column <= kColumns; ++column)
            (*rows[row])[size_t(column)] = Globals::ValInt(cells.value(column));
    }
    return columns;
}

int LowerHalfOffset(bool usingFirstFour, bool firstFourOnTop)
{
    return usingFirstFour && firstFourOnTop ? 320 : 350;
}

BracketPlacement PositionBracketButtons(const BracketColumns& c, int lowerHalfOffset, bool firstFourOnTop)
{
    BracketPlacement place;
    // Columns 1 to 7 hold slots 1 to 127 in order: each column's upper-left block, lower-left
    // block, upper-right block and lower-right block. A column of two slots or fewer keeps the
    // previous column's block ends, none of which falls among its own slots.
    int s = 0;
    int upperLeftEnd = 0, leftEnd = 0, upperRightEnd = 0;
    for (int column = 1; column <= 7; ++column) {
        const int count = c.bracketCount[size_t(column)];
        const int top = c.posTop[size_t(column)];
        int y = top;
        int x = c.posLeft[size_t(column)];
        if (count > 2) {
            upperLeftEnd = s + count / 4;
            leftEnd = s + count / 2;
            upperRightEnd = leftEnd + count / 4;
        }
        for (int k = s + 1; k <= s + count && k <= kLastSlot; ++k) {
            place.slot[size_t(k)] = QPoint(x, y);
            if (k == upperLeftEnd || k == upperRightEnd) {
                y = top + lowerHalfOffset;
            } else if (k == leftEnd) {
                y = top;
                x = c.posRight[size_t(column)];
            } else {
                y += k % 2 == 1 ? c.spaceBracket[size_t(column)] : c.spaceGroup[size_t(column)];
            }
        }
        s += count;
    }

    // The First Four pairs: in one row across the top, or each above its region's first round.
    const int y8 = c.posTop[8];
    const int step = c.spaceBracket[8];
    const int left8 = c.posLeft[8];
    const int right8 = c.posRight[8];
    std::array<QPoint, 4> pairs;
    if (firstFourOnTop)
        pairs = {QPoint(left8, y8), QPoint(c.posLeft[2], y8), QPoint(c.posRight[2], y8), QPoint(right8, y8)};
    else
        pairs = {QPoint(left8, y8), QPoint(left8, y8 + lowerHalfOffset), QPoint(right8, y8),
                 QPoint(right8, y8 + lowerHalfOffset)};
    for (int pair = 0; pair < 4; ++pair) {
        place.slot[size_t(128 + 2 * pair)] = pairs[size_t(pair)];
        place.slot[size_t(129 + 2 * pair)] = pairs[size_t(pair)] + QPoint(0, step);
    }

    place.finalGameTop = c.posTop[6] - 20;
    place.vsTop = c.posTop[6] + 15;
    place.championTop = c.posTop[7] - 20;
    place.tiebreakerLabelTop = c.posTop[7] + 50;
    place.tiebreakerFieldTop = place.tiebreakerLabelTop + 20;
    const int upper = c.posTop[5] - 3;
    place.regionTop = {upper, upper + lowerHalfOffset, upper, upper + lowerHalfOffset};
    return place;
}

FirstFourCaptions FirstFourCaptionPlaces(const BracketColumns& c, bool usingFirstFour, bool firstFourOnTop)
{
    FirstFourCaptions captions;
    captions.shown = usingFirstFour && firstFourOnTop;
    captions.baseline = c.posTop[8] - 5;
    // The middle of the band from the left edge of the first pair of a side to the right edge
    // of its second pair; a half pixel is dropped.
    captions.leftCentre = c.posLeft[8] + (c.posLeft[2] - c.posLeft[8] + kSlotWidth) / 2;
    captions.rightCentre = c.posRight[2] + (c.posRight[8] - c.posRight[2] + kSlotWidth) / 2;
    return captions;
}

QPoint SeedColumnOrigin(const BracketColumns& c, int lowerHalfOffset, int region)
{
    // Left of the left half's first round; right of the right half's, two pixels clear of the
    // slots so that no seed starts under a slot's edge.
    const int x = region < 2 ? 2 : c.posRight[1] + kSlotWidth + 2;
    return {x, c.posTop[1] + (region % 2 == 1 ? lowerHalfOffset : 0)};
}

int SeedBaseline(const BracketColumns& c, int top, int team)
{
    const int row = team - 1;
    return top + 13 + (row / 2) * (c.spaceBracket[1] + c.spaceGroup[1]) + (row % 2) * c.spaceBracket[1];
}

ScrollRange HorizontalScrollRange(int paneWidth, int canvasWidth)
{
    if (paneWidth >= 967)
        return {};
    // A canvas wider than the bracket has nothing to scroll; the range never turns negative.
    return {true, std::max(0, 850 - canvasWidth), canvasWidth - 5};
}

ScrollRange VerticalScrollRange(int paneHeight)
{
    if (paneHeight >= 724)
        return {};
    return {true, std::max(0, 726 - paneHeight), paneHeight - 5};
}

bool IsControlWithinInfoArea(const QRect& control, const QRect& area)
{
    const auto inside = [&area](int x, int y) {
        return x >= area.x() && x <= area.x() + area.width() && y >= area.y() &&
               y <= area.y() + area.height();
    };
    const int l = control.x(), t = control.y(), r = l + control.width(), b = t + control.height();
    return inside(l, t) || inside(l, b) || inside(r, t) || inside(r, b);
}

} // namespace BracketGeometry
