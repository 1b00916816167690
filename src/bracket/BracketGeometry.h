#pragma once
// BracketGeometry: where the bracket pane draws the tournament. One of three built-in tables
// gives each column of the bracket (first round to champion, then the First Four) its number of
// slots, its first top, its left edges and its spacing; from it come every slot's place, the
// tops of the final-game, tie-breaker and region labels, the First Four captions and the seed
// columns. Also the scroll bars' ranges for a pane size and the information panel's overlap test.
//
// Places are in bracket coordinates: the bracket canvas's top-left corner at scroll position 0.
// With the splitter at its design place the canvas starts at pane x kCanvasLeft, pane y 0.

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace BracketGeometry {

inline constexpr int kColumns = 8;
inline constexpr int kLastSlot = 135;
inline constexpr int kSlotWidth = 95;
inline constexpr int kSlotHeight = 16;
inline constexpr int kCanvasLeft = 150;

// The six per-column arrays, filled at indexes 1 to 8 from a table; index 0 stays 0.
struct BracketColumns
{
    std::array<int, kColumns + 1> bracketCount{};
    std::array<int, kColumns + 1> posTop{};
    std::array<int, kColumns + 1> posLeft{};
    std::array<int, kColumns + 1> posRight{};
    std::array<int, kColumns + 1> spaceBracket{};
    std::array<int, kColumns + 1> spaceGroup{};
};

// The table for the pool: 1 with the First Four shown on top, 2 with the First Four beside its
// regions, 3 without the First Four.
int ChooseTable(bool usingFirstFour, bool firstFourOnTop);
// The built-in table of that number (1 to 3) as text: eight lines joined by CR, cells by TAB;
// two heading lines, then one row per array.
const QString& TableText(int table);
// The six arrays from a table's text.
BracketColumns AssignBracketAttributes(const QString& tableText);

// The distance from a column's upper regions to its lower ones.
int LowerHalfOffset(bool usingFirstFour, bool firstFourOnTop);

// Where the slots and the labels placed against them stand.
struct BracketPlacement
{
    std::array<QPoint, kLastSlot + 1> slot{}; // top-left of slots 1 to 135; element 0 unused
    int finalGameTop = 0;                     // "Final Game"
    int vsTop = 0;                            // "vs."
    int championTop = 0;                      // "Champion"
    int tiebreakerLabelTop = 0;
    int tiebreakerFieldTop = 0;
    std::array<int, 4> regionTop{}; // the region labels 0 to 3
};
BracketPlacement PositionBracketButtons(const BracketColumns& columns, int lowerHalfOffset,
                                        bool firstFourOnTop);

// The two "---- First Four ----" captions over the First Four row: each centred on its x.
struct FirstFourCaptions
{
    bool shown = false;
    int baseline = 0;
    int leftCentre = 0;
    int rightCentre = 0;
};
FirstFourCaptions FirstFourCaptionPlaces(const BracketColumns& columns, bool usingFirstFour,
                                         bool firstFourOnTop);
inline const QString kFirstFourCaption = QStringLiteral("---- First Four ----");

// The seed column beside region 0 to 3: its left edge and the top of the region's first slot.
// Each region's column shows its own teams' seeds.
QPoint SeedColumnOrigin(const BracketColumns& columns, int lowerHalfOffset, int region);
// The baseline of the seed of the region's team 1 to 16 in a column that starts at top, level
// with that team's first-round slot.
int SeedBaseline(const BracketColumns& columns, int top, int team);

// A scroll bar's range for the pane's size; no page step when it stays as it was.
struct ScrollRange
{
    bool visible = false;
    int maximum = 0;
    std::optional<int> pageStep;
};
ScrollRange HorizontalScrollRange(int paneWidth, int canvasWidth);
ScrollRange VerticalScrollRange(int paneHeight);

// True when a corner of the control lies inside the area, edges included.
bool IsControlWithinInfoArea(const QRect& control, const QRect& area);

} // namespace BracketGeometry
