// One team slot: its team and event, and how it draws an empty slot, a team, a pressed slot,
// correct, incorrect and "don't count" picks; its mouse and contextual-menu events.
#include "bracket/ui/CanvasClass.h"

#include "ScriptedModals.h"
#include "model/BracketLook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kEmptyFace(120, 200, 120); // stands for the empty-slot picture
const QColor kTeamFace(250, 250, 210);  // stands for the filled-slot picture

QImage solid(const QColor& colour)
{
    QImage picture(95, 16, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

class CanvasClassTest : public ::testing::Test
{
protected:
    void SetUp() override { slot.show(); }

    QImage drawn() { return slot.grab().toImage(); }

    static int distance(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }

    // The name's pixels in rows top to bottom (x 5 to 90): those that stand out from the face.
    static int ink(const QImage& image, const QColor& face, int top = 2, int bottom = 13)
    {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 5; x <= 90; ++x)
                count += distance(image.pixelColor(x, y), face) > 150 ? 1 : 0;
        return count;
    }

    // The colour the name is drawn in: its pixel furthest from the face.
    static QColor inkColour(const QImage& image, const QColor& face, int top = 2, int bottom = 13)
    {
        QColor furthest = face;
        for (int y = top; y <= bottom; ++y)
            for (int x = 5; x <= 90; ++x)
                if (distance(image.pixelColor(x, y), face) > distance(furthest, face))
                    furthest = image.pixelColor(x, y);
        return furthest;
    }

    // The pool's look: plain faces stand for its two slot pictures.
    BracketLook look = [] {
        BracketLook faces;
        faces.bkt_pic1 = solid(kEmptyFace);
        faces.bkt_pic2 = solid(kTeamFace);
        return faces;
    }();
    CanvasClass slot{nullptr, 7, &look};
};

} // namespace

TEST_F(CanvasClassTest, SettingTheTeamAlwaysRaisesTheEventResettingNever)
{
    QSignalSpy changed(&slot, &CanvasClass::TeamIDhasChanged);
    slot.SetTeamID(12);
    slot.SetTeamID(12);
    slot.SetTeamID(-12);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(slot.GetTeamID(), -12);

    slot.SetText(QStringLiteral("Cobbleford"), 1);
    slot.ResetTeamID();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(slot.GetTeamID(), 0);
    EXPECT_EQ(slot.text, QStringLiteral("Cobbleford")); // the name stays until the next SetText
    EXPECT_EQ(slot.pickState, 1);
    EXPECT_EQ(slot.Index(), 7);
    EXPECT_EQ(slot.size(), QSize(95, 16));
}

TEST_F(CanvasClassTest, AnEmptySlotShowsTheEmptyPictureWhateverItsTeam)
{
    slot.SetTeamID(5);
    slot.SetText(QString(), 0);
    const QImage image = drawn();
    EXPECT_EQ(image.pixelColor(50, 8), kEmptyFace);
    EXPECT_EQ(ink(image, kEmptyFace), 0);
}

TEST_F(CanvasClassTest, ATeamIsDrawnInBlackOnTheFilledPicture)
{
    slot.SetTeamID(5);
    slot.SetText(QStringLiteral("Brindlemoor State"), 0);
    const QImage image = drawn();
    EXPECT_EQ(image.pixelColor(92, 1), kTeamFace);
    EXPECT_GT(ink(image, kTeamFace), 40);
    EXPECT_LT(distance(inkColour(image, kTeamFace), Qt::black), 60);

    // A team ID of 0 with a name: plain black, whatever the pick state says.
    slot.ResetTeamID();
    slot.SetText(QStringLiteral("Brindlemoor State"), 2);
    EXPECT_EQ(drawn(), image);
}

TEST_F(CanvasClassTest, TheLongestShippedNameFitsTheSlot)
{
    slot.SetTeamID(5);
    slot.SetText(QStringLiteral("South Willowmarsh"), 0);
    EXPECT_LE(QFontMetrics(CanvasClass::NameFont()).horizontalAdvance(slot.text), 95 - 5 - 2);
    // Nothing of the name on the slot's last pixels, where its outline is.
    const QImage image = drawn();
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(image.pixelColor(93, y), kTeamFace) << "y " << y;
}

// A name wider than the slot ends in an ellipsis, never mid-letter, and the tool tip holds it
// whole, before the help tag when help tags are on; a name that fits has no tool tip of its own.
TEST_F(CanvasClassTest, ANameTooWideForTheSlotIsElidedAndShownWholeAsItsToolTip)
{
    const QString longName = QStringLiteral("Grand Mill University of the Eastern Shore");
    slot.SetTeamID(5);
    slot.SetText(longName, 0);
    const QString shown = slot.ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    EXPECT_LE(QFontMetrics(CanvasClass::NameFont()).horizontalAdvance(shown), 95 - 5 - 2);
    EXPECT_EQ(slot.toolTip(), longName);
    // Nothing of the name on the slot's last pixels.
    const QImage image = drawn();
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(image.pixelColor(93, y), kTeamFace) << "y " << y;

    slot.SetHelpTag(QStringLiteral("Click to pick"));
    EXPECT_EQ(slot.toolTip(), longName + QStringLiteral("\nClick to pick"));
    slot.SetText(QStringLiteral("Cobbleford"), 0);
    EXPECT_EQ(slot.ShownText(), QStringLiteral("Cobbleford"));
    EXPECT_EQ(slot.toolTip(), QStringLiteral("Click to pick"));
    slot.SetHelpTag(QString());
    EXPECT_TRUE(slot.toolTip().isEmpty());

    // A correct pick is bold, so a name that fits plain may need cutting there.
    QFont boldFace = CanvasClass::NameFont();
    boldFace.setBold(true);
    const QFontMetrics plain(CanvasClass::NameFont());
    const QFontMetrics bold(boldFace);
    const int room = 95 - 5 - 2;
    QString fitsPlainOnly;
    for (QString name = QStringLiteral("B"); plain.horizontalAdvance(name) <= room;
         name += QLatin1Char('b')) {
        if (bold.horizontalAdvance(name) > room)
            fitsPlainOnly = name;
    }
    ASSERT_FALSE(fitsPlainOnly.isEmpty());
    slot.SetText(fitsPlainOnly, 0);
    EXPECT_TRUE(slot.toolTip().isEmpty());
    slot.SetText(fitsPlainOnly, 1);
    EXPECT_EQ(slot.toolTip(), fitsPlainOnly);
}

TEST_F(CanvasClassTest, CorrectPicksAreBoldInTheCorrectColour)
{
    slot.SetTeamID(5);
    slot.SetText(QStringLiteral("Cobbleford"), 0);
    const QImage plain = drawn();
    slot.SetText(QStringLiteral("Cobbleford"), 1);
    const QImage correct = drawn();
    EXPECT_LT(distance(inkColour(correct, kTeamFace), look.kCorrectPickColor), 40);
    EXPECT_GT(distance(inkColour(plain, kTeamFace), look.kCorrectPickColor), 60);
    EXPECT_GT(ink(correct, kTeamFace), ink(plain, kTeamFace) + 10); // bold

    // The colour is the pool's own, as its settings give it.
    look.kCorrectPickColor = QColor(0, 150, 0);
    slot.SetText(QStringLiteral("Cobbleford"), 1);
    EXPECT_LT(distance(inkColour(drawn(), kTeamFace), QColor(0, 150, 0)), 40);
}

TEST_F(CanvasClassTest, IncorrectPicksAreStruckThroughInRed)
{
    slot.SetTeamID(5);
    slot.SetText(QStringLiteral("Cobbleford"), 2);
    QImage image = drawn();
    for (int x = 3; x < 95 - 12; ++x)
        EXPECT_EQ(image.pixelColor(x, 8), QColor(255, 0, 0)) << "x " << x;
    EXPECT_NE(image.pixelColor(95 - 10, 8), QColor(255, 0, 0));
    // Above the line the name is plain black.
    EXPECT_LT(distance(inkColour(image, kTeamFace, 2, 5), Qt::black), 100);

    // A plain SetText takes the line away.
    slot.SetText(QStringLiteral("Cobbleford"), 0);
    image = drawn();
    EXPECT_NE(image.pixelColor(40, 8), QColor(255, 0, 0));
}

TEST_F(CanvasClassTest, DontCountPicksTakeTheirColourAndNoJudgement)
{
    const QColor grey = look.kDontCountPickColor;
    slot.SetTeamID(-5);
    for (int state : {0, 1, 2}) {
        slot.SetText(QStringLiteral("Cobbleford"), state);
        const QImage image = drawn();
        EXPECT_GT(ink(image, kTeamFace), 20) << "state " << state;
        EXPECT_LT(distance(inkColour(image, kTeamFace), grey), 30) << "state " << state;
        EXPECT_NE(image.pixelColor(40, 8), QColor(255, 0, 0)) << "state " << state;
    }
}

TEST_F(CanvasClassTest, ThePressedLookSwapsThePicturesUntilTheNextPaint)
{
    slot.SetTeamID(5);
    slot.SetText(QStringLiteral("Cobbleford"), 1);
    slot.PaintDown();
    QImage image = drawn();
    EXPECT_EQ(image.pixelColor(92, 1), kEmptyFace);
    EXPECT_LT(distance(inkColour(image, kEmptyFace), Qt::black), 60); // plain: no pick colour
    slot.Paint();
    EXPECT_EQ(drawn().pixelColor(92, 1), kTeamFace);

    slot.SetText(QString(), 0);
    slot.PaintDown();
    EXPECT_EQ(drawn().pixelColor(50, 8), kTeamFace);
}

TEST_F(CanvasClassTest, AReleaseFollowsOnlyAHandledPress)
{
    QList<QPoint> releases;
    QObject::connect(&slot, &CanvasClass::MouseUp, [&](int x, int y, Qt::KeyboardModifiers) {
        releases.append({x, y});
    });
    bool take = false;
    QObject::connect(
        &slot, &CanvasClass::MouseDown,
        [&](int, int, Qt::MouseButton, Qt::KeyboardModifiers, bool* handled) { *handled = take; });

    QTest::mousePress(&slot, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(&slot, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(releases.isEmpty());

    take = true;
    QTest::mousePress(&slot, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(&slot, Qt::LeftButton, Qt::AltModifier, QPoint(120, 5));
    ASSERT_EQ(releases.size(), 1);
    EXPECT_EQ(releases[0], QPoint(120, 5)); // relative to the slot, also outside it
}

TEST_F(CanvasClassTest, TheOwnerBuildsTheContextualMenuAndHearsTheChoice)
{
    QAction* clear = nullptr;
    QObject::connect(&slot, &CanvasClass::ConstructContextualMenu, [&](QMenu* base, int, int, bool* show) {
        clear = base->addAction(QStringLiteral("Clear Pick"));
        *show = true;
    });
    QString chosen;
    QObject::connect(&slot, &CanvasClass::ContextualMenuAction,
                     [&](QAction* item, bool*) { chosen = item->text(); });
    ScriptedModals modals;
    modals.menuChoice = QStringLiteral("Clear Pick");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), slot.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&slot, &event);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(modals.menusShown, QList<QStringList>{QStringList{QStringLiteral("Clear Pick")}});
    EXPECT_EQ(chosen, QStringLiteral("Clear Pick"));
}
