// The printed bracket page drawn onto a recording device: the frame, the first-round slots with
// their First Four winners, and an entry's picks and details, at the page positions of the
// layout.
#include "PrintFixture.h"

#include "model/PoolKeys.h"
#include "printing/PrintPageText.h"

#include <gtest/gtest.h>

namespace {

// Fill of the first-round boxes and of the champion's box.
const QColor kGrey(229, 229, 229);

// Region names go into the file's store before a test opens the pool; the first four are drawn as
// region labels.
class PrintedBracketTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        builder.store.SetArrayString(PoolKeys::RegionNames.name,
                                     {QStringLiteral("EAST"), QStringLiteral("WEST"), QStringLiteral("SOUTH"),
                                      QStringLiteral("MIDWEST"), QStringLiteral("FINAL FOUR")});
    }

    // The slot text of team k as the page prints it.
    QString slotText(int k) const
    {
        // An empty record still prints the brackets, as "Team 3 ()".
        const TeamClass& team = *builder.teams[k];
        return team.name + QStringLiteral(" (") + team.record + QStringLiteral(")");
    }

    // Matches rectangle, pen and brush exactly; the page draws a filled box and a framed box as
    // separate rectangles, so callers give a default QColor for the pen or brush that rectangle
    // lacks.
    static bool hasRect(const DrawnPage& page, const QRectF& rect, const QColor& pen, const QColor& brush)
    {
        return std::any_of(page.rects.begin(), page.rects.end(), [&](const DrawnRect& drawn) {
            return drawn.rect == rect && drawn.pen == pen && drawn.brush == brush;
        });
    }
};

TEST_F(PrintedBracketTest, TheFrameHasItsBoxesTitleAndRegionsWhereTheLayoutPutsThem)
{
    openPool(0);
    // No entry: the frame and slots of a blank bracket.
    const DrawnPage page = drawPage(nullptr);

    // The grid picture lands at (10, 5): grey first-round boxes on both sides.
    for (int r = 0; r < 16; ++r) {
        // Each of the 16 rows holds two 70 by 12 boxes, the second 15 points below the first, rows
        // 34 apart from y 5: row 2 has boxes at y 73 and 88. Left boxes start at x 10, right ones
        // at 648.
        for (const int left : {10, 648}) {
            EXPECT_TRUE(hasRect(page, QRectF(left, 5 + 34 * r, 70, 12), QColor(), kGrey))
                << left << " row " << r;
            EXPECT_TRUE(hasRect(page, QRectF(left, 5 + 34 * r + 15, 70, 12), QColor(), kGrey))
                << left << " row " << r;
        }
    }
    // Finalist boxes white and framed in black, the champion's grey and unframed.
    for (const QRectF& box : {QRectF(313, 227, 70, 12), QRectF(345, 307, 70, 12)}) {
        // Each finalist box is drawn twice: filled white, then framed black.
        EXPECT_TRUE(hasRect(page, box, QColor(), Qt::white));
        EXPECT_TRUE(hasRect(page, box, Qt::black, QColor()));
    }
    EXPECT_TRUE(hasRect(page, QRectF(313, 262, 102, 24), QColor(), kGrey));
    // 64 first-round boxes, the two finalist boxes counted twice, and the champion's box: 69.
    EXPECT_EQ(page.rects.size(), 64 + 2 * 2 + 1);
    // Per side 16 rows of 4 lines and 4 groups of 6, doubled for both sides, then 5, 1 and 4 more:
    // 186.
    EXPECT_EQ(page.lines.size(), 2 * (16 * 4 + 4 * 6) + 5 + 1 + 4);
    // The semi-final connectors and a first-round stub, in page coordinates.
    EXPECT_TRUE(page.lines.contains(QLineF(333, 138, 333, 410)));
    // The semi-final connectors run from y 138 to 410 at x 333 and 395; the tie-breaker line must
    // later fit between them.
    EXPECT_TRUE(page.lines.contains(QLineF(395, 138, 395, 410)));
    // A first-round stub leaves the box's right edge (10 + 70) for 5 points at its middle height
    // (5 + 6).
    EXPECT_TRUE(page.lines.contains(QLineF(80, 11, 85, 11)));

    // The title is drawn once, 24-point italic on baseline 24, centred on the xCenter of 364 that
    // drawPage sets.
    const QList<DrawnText> title = textsOf(page, QStringLiteral("Office Pool"));
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].size, 24);
    EXPECT_TRUE(title[0].italic);
    EXPECT_EQ(title[0].at.y(), 24);
    EXPECT_NEAR(title[0].at.x() + title[0].width / 2, 364, 1);

    const struct
    {
        const char* name;
        QPointF at;
    } regions[] = {
        {"EAST", {178, 141}}, {"WEST", {178, 413}}, {"SOUTH", {488, 141}}, {"MIDWEST", {488, 413}}};
    // Region labels sit on baselines 141 and 413, starting at x 178 on the left and 488 on the
    // right, 14 points and upright.
    for (const auto& region : regions) {
        const QList<DrawnText> drawn = textsOf(page, QLatin1String(region.name));
        ASSERT_EQ(drawn.size(), 1) << region.name;
        EXPECT_EQ(drawn[0].at, region.at) << region.name;
        EXPECT_EQ(drawn[0].size, 14);
        EXPECT_FALSE(drawn[0].italic);
    }
}

// drawPage builds a fresh job each time; equal bx, by and lines show a job's metrics do not depend
// on an earlier job.
TEST_F(PrintedBracketTest, TwoJobsInARowLeaveTheSameMetrics)
{
    openPool(0);
    const DrawnPage first = drawPage(nullptr);
    const auto bx = job->bx;
    const auto by = job->by;
    const DrawnPage second = drawPage(nullptr);
    EXPECT_EQ(job->bx, bx);
    EXPECT_EQ(job->by, by);
    // bx against the frame: box width 70, column step 62, stub length 5; by: box height 12, second
    // box 15 down, row pitch 34.
    EXPECT_EQ(bx, (std::array<int, 4>{0, 70, 62, 5}));
    EXPECT_EQ(by, (std::array<int, 4>{0, 12, 15, 34}));
    EXPECT_EQ(first.rects.size(), second.rects.size());
    EXPECT_EQ(first.lines, second.lines);
}

TEST_F(PrintedBracketTest, SlotsShowNameRecordAndSeedBesideTheBox)
{
    // Team 3 loses its record and team 10 gets seed 12, to check an empty record and a two-digit
    // seed.
    builder.teams[3]->record.clear();
    builder.teams[10]->seed = 12;
    openPool(0);
    const DrawnPage page = drawPage(nullptr);

    // Left: seeds end at 8, names start at 11; right: names at 650, seeds at 720.
    const struct
    {
        int team;
        double nameX;
        double baseline;
    } expected[] = {{1, 11, 14},   {2, 11, 29},        {10, 11, 29 + 4 * 34},  {32, 11, 29 + 15 * 34},
                    {33, 650, 14}, {36, 650, 29 + 34}, {64, 650, 29 + 15 * 34}};
    // An odd team sits in its row's top box (baseline 14), an even one in the bottom (29), and row
    // (team - 1) % 32 / 2 adds 34 each: team 10 is the bottom of row 4, 29 + 136 = 165; team 36
    // the bottom of right row 1, 63.
    for (const auto& slot : expected) {
        const QList<DrawnText> name = textsOf(page, slotText(slot.team));
        ASSERT_EQ(name.size(), 1) << slot.team;
        EXPECT_EQ(name[0].at, QPointF(slot.nameX, slot.baseline)) << slot.team;
        EXPECT_EQ(name[0].size, 7);
        EXPECT_EQ(name[0].family, QStringLiteral("Arial"));
        const QList<DrawnText> onLine = onBaseline(page, slot.baseline);
        const QString seed = QString::number(builder.teams[slot.team]->seed);
        const auto drawnSeed = std::find_if(onLine.begin(), onLine.end(), [&](const DrawnText& text) {
            // Seeds are told apart from other texts on the line by x: left seeds lie left of the
            // box at 10, right ones past 700.
            return text.text == seed && (slot.nameX < 100 ? text.at.x() < 10 : text.at.x() > 700);
        });
        ASSERT_NE(drawnSeed, onLine.end()) << slot.team;
        // Left seeds are right-aligned to end at 8; right seeds start at 720.
        if (slot.nameX < 100)
            EXPECT_NEAR(drawnSeed->at.x() + drawnSeed->width, 8, 1) << slot.team;
        else
            EXPECT_EQ(drawnSeed->at.x(), 720) << slot.team;
    }
    EXPECT_EQ(textsOf(page, QStringLiteral("Team 3 ()")).size(), 1) << "an empty record gives \" ()\"";
}

TEST_F(PrintedBracketTest, ANameAndRecordTooWideForTheBoxShrinkAndPastThatLoseTheNamesEnd)
{
    // Far too wide for a 70-point box even shrunk, so its end must be cut.
    const QString longest =
        QStringLiteral("Very ") + QString(300, QLatin1Char('W')) + QStringLiteral(" State");
    const struct
    {
        int team;
        QString name;
        bool whole; // printed whole, shrunk
    } cases[] = {{1, QStringLiteral("South Midgewater"), true},
                 {40, QStringLiteral("South Midgewater"), true},
                 {2, longest, false},
                 {41, longest, false}};
    for (const auto& c : cases) {
        builder.teams[c.team]->name = c.name;
        builder.teams[c.team]->record = QStringLiteral("23-12");
        builder.teams[c.team]->seed = 12;
    }
    openPool(0);
    const DrawnPage page = drawPage(nullptr);
    for (const auto& c : cases) {
        const bool left = c.team <= 32;
        // Team 40 is even and (40 - 1) % 32 / 2 = 3, so it sits on baseline 29 + 102 = 131.
        const double baseline = (c.team % 2 == 1 ? 14 : 29) + 34 * ((c.team - 1) % 32 / 2);
        // The box's right edge less a point; on the right the seed starts 2 points past the box.
        const double end = left ? 79 : 717;
        const QList<DrawnText> line = onBaseline(page, baseline);
        const auto name = std::find_if(line.begin(), line.end(), [&](const DrawnText& t) {
            // Only a slot text carries " (23-12)" here, and x keeps this side's slot apart from
            // the other side's on the same baseline.
            return t.text.endsWith(QStringLiteral(" (23-12)")) && (left ? t.at.x() < 100 : t.at.x() > 600);
        });
        ASSERT_NE(name, line.end()) << c.team;
        EXPECT_EQ(name->at.x(), left ? 11 : 650) << c.team;
        // The text's right edge may not pass the end, with 0.01 allowed for rounding.
        EXPECT_LE(name->at.x() + name->width, end + 0.01) << c.team;
        if (c.whole) {
            EXPECT_EQ(name->text, c.name + QStringLiteral(" (23-12)")) << c.team;
            // A whole text shrinks just enough to fit, ending within 3 points of the end.
            EXPECT_GT(name->at.x() + name->width, end - 3) << c.team << ": shrunk no more than it needs";
        } else {
            EXPECT_TRUE(name->text.startsWith(QStringLiteral("Very WWW"))) << c.team;
            // U+2026, the ellipsis, marks where the name was cut; the record is kept, as the
            // endsWith match found it.
            EXPECT_TRUE(name->text.contains(QChar(0x2026))) << c.team;
        }
        if (!left) {
            const auto seed = std::find_if(line.begin(), line.end(), [](const DrawnText& t) {
                return t.text == QLatin1String("12") && t.at.x() > 700;
            });
            ASSERT_NE(seed, line.end()) << c.team;
            EXPECT_EQ(seed->at.x(), 720);
        }
    }
}

// Rooms are 79 - 11 = 68 on the left and 717 - 650 = 67 on the right.
TEST_F(PrintedBracketTest, ANameAFifthTooWideForItsBoxPrintsWholeAtTheSizeThatFitsIt)
{
    // Room inside a left box and a right one, in points at 7 points "Arial".
    const struct
    {
        int team;
        double x, room;
        const char* name;
    } boxes[] = {{5, 11, 68, "North Midgewater"}, {45, 650, 67, "South Midgewater"}};
    const QString record = QStringLiteral(" (23-12)");
    // The face and size the slot texts are drawn in, Arial at 7 points.
    const QFontMetricsF seven(PrintPageText::arial(7));
    for (const auto& slot : boxes) {
        QString name = QString::fromLatin1(slot.name);
        // Adds 'e's until name and record measure at least 1.2 times the room, a width the asserts
        // below hold between 1.15 and 1.25 times.
        while (seven.horizontalAdvance(name + record) < 1.2 * slot.room)
            name += QLatin1Char('e');
        builder.teams[slot.team]->name = name;
        builder.teams[slot.team]->record = QStringLiteral("23-12");
    }
    openPool(0);
    const DrawnPage page = drawPage(nullptr);
    for (const auto& slot : boxes) {
        const QString whole = builder.teams[slot.team]->name + record;
        const double wide = seven.horizontalAdvance(whole);
        ASSERT_GT(wide, 1.15 * slot.room);
        ASSERT_LT(wide, 1.25 * slot.room);
        const QList<DrawnText> drawn = textsOf(page, whole);
        // One drawn text with the whole name shows it was shrunk, not cut; a width within a point
        // of the room shows it shrank no further than needed.
        ASSERT_EQ(drawn.size(), 1) << slot.team << ": printed whole, not cut";
        EXPECT_EQ(drawn[0].at.x(), slot.x);
        EXPECT_LE(drawn[0].width, slot.room + 0.01) << slot.team << ": within its box";
        EXPECT_NEAR(drawn[0].width, slot.room, 1) << slot.team << ": made only as small as it needs";
    }
}

TEST_F(PrintedBracketTest, AParticipantsLongNameAndDetailsStayWithinTheFreeSpaceTheyStandIn)
{
    openPool(0);
    // Mode 2 prints the tie-breaker and the e-mail is turned on, so all four detail lines appear.
    doc->SetSetting(PoolKeys::Tiebreaker, 2);
    doc->SetSetting(PoolKeys::PrintEmail, true);
    // Where each line is free, left to right: between the regional final's connectors for the
    // name, the fourth round's below it, the semi-finals' for the tie-breaker.
    const struct
    {
        const char* what;
        QString name, email, tie;
        // Every line printed in full; otherwise the long lines are cut.
        bool whole;
    } cases[] = {
        {"28 characters", "Bartholomew Q. Montgomerie-S", "bart@example.com", "145", true},
        {"a fifth too wide", "Bartholomew Quentin Montgomerie", "bart@example.com", "145 points", true},
        {"far too wide", "Bartholomew Quentin Montgomerie-Smythe of Lower Wallop and Upper Wallop",
         "bartholomew.quentin.montgomerie-smythe.of.lower.wallop.and.upper.wallop@harborvale-office-pool."
         "example.com",
         "145 points in the final, give or take a basket", false},
        {"zero-width spaces", "Zed" + QString(100000, QChar(0x200B)), "zed@example.com", "145", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntryClass entry;
        entry.name = c.name;
        entry.email = c.email;
        entry.tie = c.tie;
        entry.score = 137;
        const DrawnPage page = drawPage(&entry);
        const struct
        {
            double baseline, left, right;
            QString text;
        } lines[] = {{481, 271, 457, c.name},
                     {494, 209, 519, c.email},
                     {507, 209, 519, QStringLiteral("Current Score: 137")},
                     {295, 333, 395, QStringLiteral("Tiebreaker: ") + c.tie}};
        // The name lies between x 271 and 457 on 481, e-mail and score between 209 and 519 on 494
        // and 507, the tie-breaker between the semi-final connectors 333 and 395 on 295; each
        // keeps 2 points from both sides and is centred on 364.
        for (const auto& line : lines) {
            const QList<DrawnText> drawn = onBaseline(page, line.baseline);
            const auto at = std::find_if(drawn.begin(), drawn.end(),
                                         [](const DrawnText& t) { return t.at.x() > 200 && t.at.x() < 500; });
            ASSERT_NE(at, drawn.end()) << line.baseline;
            EXPECT_GE(at->at.x(), line.left + 2) << at->text.toStdString();
            EXPECT_LE(at->at.x() + at->width, line.right - 2) << at->text.toStdString();
            EXPECT_NEAR(at->at.x() + at->width / 2, 364, 1) << "centred";
            // A cap on length, not width: 100000 zero-width spaces measure almost nothing yet must
            // still be cut.
            EXPECT_LT(at->text.size(), 300) << "bounded";
            // The score line is short and printed whole in every case.
            if (c.whole || line.baseline == 507) {
                EXPECT_EQ(at->text, line.text);
            } else if (line.text.size() > 40) {
                // A cut line ends in an ellipsis after an unchanged start of the full text; lines
                // of 40 characters or fewer are only checked for fit and centring.
                EXPECT_TRUE(at->text.endsWith(QChar(0x2026))) << at->text.toStdString();
                EXPECT_TRUE(line.text.startsWith(at->text.chopped(1)));
            }
        }
    }
}

// Which team's texts each of the default First Four slots shows.
struct FirstFourCase
{
    const char* what;
    // Comma-separated slots stored as the FirstFourIndexes setting; field i names the slot that
    // the pick of game 64 + i fills.
    const char* indexes;
    QList<int> picks; // games 64 to 67; none: a blank bracket
    // Slot number and a text its line must show.
    QList<QPair<int, QString>> shown;
};

// Records follow the fixture's formula: team 66 is 20 + 6 and 66 % 7 = 3, so "Team 66 (26-3)". A
// pick replaces its slot's team, a negative pick names the same team as its positive, and 0 or a
// number past the team array prints No Team. An empty or 0 field, or a slot named again, leaves
// that slot its own team; fewer than four fields replace nothing.
TEST_F(PrintedBracketTest, FirstFourSlotsShowThePlayInWinnersAsTheBracketPaneWiresThem)
{
    // Team 0 gets a record, so a pick of it reads "No Team (0-0)".
    builder.teams[0]->record = QStringLiteral("0-0");
    const QList<FirstFourCase> cases = {
        {"blank bracket, default key",
         "6,22,34,50",
         {},
         {{6, "--"}, {22, "--"}, {34, "--"}, {50, "--"}, {5, "Team 5 (25-5)"}}},
        {"team 66 won game 65",
         "6,22,34,50",
         {65, 66, -67, 0},
         {{6, "Team 65 (25-2)"}, {22, "Team 66 (26-3)"}, {34, "Team 67 (27-4)"}, {50, "No Team (0-0)"}}},
        {"four empty fields replace nothing",
         ",,,",
         {65, 66, 67, 68},
         {{6, "Team 6 (26-6)"}, {22, "Team 22 (22-1)"}, {34, "Team 34 (24-6)"}, {50, "Team 50 (20-1)"}}},
        {"a second number 0",
         "6,0,34,50",
         {65, 66, 67, 68},
         {{6, "Team 65 (25-2)"}, {22, "Team 22 (22-1)"}, {34, "Team 67 (27-4)"}}},
        {"a slot named twice feeds the first pair only",
         "6,6,34,50",
         {65, 66, 67, 68},
         {{6, "Team 65 (25-2)"}, {22, "Team 22 (22-1)"}, {50, "Team 68 (28-5)"}}},
        {"fewer than four fields", "6,22", {65, 66, 67, 68}, {{6, "Team 6 (26-6)"}, {22, "Team 22 (22-1)"}}},
        {"a pick beyond the team array", "6,22,34,50", {99, 66, 67, 68}, {{6, "No Team (0-0)"}}},
    };
    openPool(1);
    for (const FirstFourCase& c : cases) {
        // The setting changes between cases on one pool; each case draws its own page.
        doc->SetSetting(PoolKeys::FirstFourIndexes, QString::fromLatin1(c.indexes));
        EntryClass entry;
        for (int i = 0; i < c.picks.size(); ++i)
            entry.setPicks(64 + i, c.picks[i]);
        // No picks draws a blank bracket, where a First Four slot shows "--" and nothing else
        // while other slots, such as 5, keep their team.
        const DrawnPage page = drawPage(c.picks.isEmpty() ? nullptr : &entry);
        for (const auto& [slot, text] : c.shown) {
            const int r = (slot - 1) % 32 / 2;
            // Slot 50: (50 - 1) % 32 / 2 = 8 and 49 is odd, so the bottom box of right row 8,
            // baseline 29 + 272 = 301.
            const double baseline = ((slot - 1) % 2 == 0 ? 14 : 29) + 34 * r;
            const QList<DrawnText> line = onBaseline(page, baseline);
            const bool left = slot <= 32;
            QStringList drawn;
            // Only texts in the slot column count, left of 80 or right of 640, leaving out pick
            // texts on the same baseline.
            for (const DrawnText& t : line)
                if (left ? t.at.x() < 80 : t.at.x() > 640)
                    drawn.append(t.text);
            EXPECT_TRUE(drawn.contains(text))
                << c.what << ": slot " << slot << " shows " << drawn.join('|').toStdString();
            if (text == QLatin1String("--")) {
                EXPECT_EQ(drawn, QStringList({text})) << c.what << ": no name in slot " << slot;
            }
        }
    }
}

TEST_F(PrintedBracketTest, PicksSitOnTheirLinesOfTheGrid)
{
    openPool(0);
    // Each game's winner is the team of the same number, so a text names its game.
    EntryClass entry;
    entry.name = QStringLiteral("Pat");
    for (int game = 1; game <= 63; ++game)
        entry.setPicks(game, game);
    // A negative pick still prints its team, Team 5.
    entry.setPicks(5, -5);
    const DrawnPage page = drawPage(&entry);

    struct Line
    {
        int game;
        double x; // where a left text starts or a right text ends
        double baseline;
        bool right;
    };
    QList<Line> lines;
    for (int half = 0; half < 2; ++half) {
        for (int region = 0; region < 2; ++region) {
            const bool right = half == 1;
            const double down = 272 * region;
            // Left picks start at 88 and each round moves 62 right; right picks end at 640 and
            // move 62 left.
            const auto column = [&](int c) { return right ? 640 - 62 * c : 88 + 62 * c; };
            for (int i = 0; i < 8; ++i)
                lines.append({16 * half + 8 * region + 1 + i, double(column(0)), 17 + 34 * i + down, right});
            for (int i = 0; i < 4; ++i)
                lines.append({33 + 8 * half + 4 * region + i, double(column(1)), 34 + 68 * i + down, right});
            for (int i = 0; i < 2; ++i)
                lines.append({49 + 4 * half + 2 * region + i, double(column(2)), 68 + 136 * i + down, right});
            // Regional finals: game 57 + 2 * half + region, on 136 or 408.
            lines.append({57 + 2 * half + region, double(column(3)), 136 + down, right});
        }
    }
    // Game 61 starts at 316 inside the left finalist box (313, 227), game 62 ends at 412 inside
    // the right one (345, 307).
    lines.append({61, 316, 236, false});
    lines.append({62, 412, 316, true});
    for (const Line& line : lines) {
        const QList<DrawnText> drawn = textsOf(page, QStringLiteral("Team %1").arg(line.game));
        ASSERT_EQ(drawn.size(), 1) << "game " << line.game;
        EXPECT_EQ(drawn[0].at.y(), line.baseline) << "game " << line.game;
        EXPECT_EQ(drawn[0].size, 7);
        if (line.right)
            EXPECT_NEAR(drawn[0].at.x() + drawn[0].width, line.x, 1) << "game " << line.game;
        else
            EXPECT_EQ(drawn[0].at.x(), line.x) << "game " << line.game;
    }
    // The champion prints in 12 points on 279, centred on 364 within its grey box.
    const QList<DrawnText> champion = textsOf(page, QStringLiteral("Team 63"));
    ASSERT_EQ(champion.size(), 1);
    EXPECT_EQ(champion[0].size, 12);
    EXPECT_EQ(champion[0].at.y(), 279);
    EXPECT_NEAR(champion[0].at.x() + champion[0].width / 2, 364, 1);
}

TEST_F(PrintedBracketTest, DetailsFollowTheEmailSettingAndTheTiebreakerMode)
{
    openPool(0);
    EntryClass entry;
    entry.name = QStringLiteral("Pat Doe");
    entry.email = QStringLiteral("pat@example.com");
    entry.tie = QStringLiteral("142");
    entry.score = 37;
    entry.viriRiv = true;
    // 99 is past the team array, so game 7 prints No Team.
    entry.setPicks(7, 99);

    const struct
    {
        int mode;
        bool email;
        QList<int> baselines; // e-mail, score, mark; -1 none
        bool tiebreaker;
    } cases[] = {{1, true, {494, 507, 520}, true},
                 {2, false, {-1, 494, 507}, true},
                 {3, true, {494, 507, 520}, false},
                 {0, true, {494, 507, 520}, false}};
    // Mode 2 without e-mail moves score and mark up one 13-point line; the tie-breaker prints in
    // modes 1 and 2 only, on 295 between the semi-final connectors.
    for (const auto& c : cases) {
        doc->SetSetting(PoolKeys::Tiebreaker, c.mode);
        doc->SetSetting(PoolKeys::PrintEmail, c.email);
        const DrawnPage page = drawPage(&entry);
        const QList<DrawnText> name = textsOf(page, entry.name);
        ASSERT_EQ(name.size(), 1);
        EXPECT_EQ(name[0].at.y(), 481);
        EXPECT_EQ(name[0].size, 14);
        EXPECT_NEAR(name[0].at.x() + name[0].width / 2, 364, 1);
        const QList<DrawnText> email = textsOf(page, entry.email);
        if (c.baselines[0] < 0) {
            EXPECT_TRUE(email.isEmpty());
        } else {
            ASSERT_EQ(email.size(), 1);
            EXPECT_EQ(email[0].at.y(), c.baselines[0]);
            EXPECT_TRUE(email[0].italic);
        }
        const QList<DrawnText> score = textsOf(page, QStringLiteral("Current Score: 37"));
        ASSERT_EQ(score.size(), 1) << "mode " << c.mode;
        EXPECT_EQ(score[0].at.y(), c.baselines[1]);
        EXPECT_TRUE(score[0].bold);
        const QList<DrawnText> mark = textsOf(page, QStringLiteral("(ViriRiv)"));
        ASSERT_EQ(mark.size(), 1);
        EXPECT_EQ(mark[0].at.y(), c.baselines[2]);
        EXPECT_FALSE(mark[0].bold);
        const QList<DrawnText> tie = textsOf(page, QStringLiteral("Tiebreaker: 142"));
        EXPECT_EQ(tie.size(), c.tiebreaker ? 1 : 0) << "mode " << c.mode;
        if (c.tiebreaker) {
            EXPECT_EQ(tie[0].at.y(), 295);
        }
    }

    // A pick of 99 prints team 0; no pick prints team 0 too.
    const DrawnPage page = drawPage(&entry);
    // Game 7 is the seventh first-round game on the left: baseline 17 + 34 * 6 = 221, starting at
    // 88.
    const QList<DrawnText> line7 = onBaseline(page, 17 + 34 * 6);
    EXPECT_TRUE(std::any_of(line7.begin(), line7.end(), [](const DrawnText& t) {
        return t.text == QLatin1String("No Team") && t.at.x() == 88;
    }));
}

} // namespace
