// The picture button, the numeric field and the icon button, offscreen: what they draw, which
// keys they take and the events they raise.
#include "controls/ui/AutoButton.h"
#include "controls/ui/cButton.h"
#include "controls/ui/numberTextField.h"

#include "app/ShippedResources.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each call builds a fresh image, so tests that compare icon pointers can tell the very image
// handed in from a derived one. ARGB32 keeps an alpha channel, so a transparent fill stays
// transparent.
std::shared_ptr<QImage> solid(QRgb colour, QSize size = QSize(20, 20))
{
    auto image = std::make_shared<QImage>(size, QImage::Format_ARGB32);
    image->fill(colour);
    return image;
}

// Reads back what the widget actually paints by grabbing it, so the tests check the drawn face and
// not only which image a member points at.
QRgb shown(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixel(at);
}

// Three faces in distinct colours let one pixel read tell which face is drawn: red for normal,
// blue for disabled, green for pressed.
struct PictureButton
{
    cButton button;
    PictureButton()
    {
        button.PicUp = solid(qRgb(200, 0, 0));
        button.PicDisabled = solid(qRgb(0, 0, 200));
        // The pressed face covers only the top-left quarter.
        button.PicDown = solid(qRgba(0, 0, 0, 0));
        // Only the 10 x 10 top-left block turns opaque green and the rest stays transparent.
        // Pressing therefore shows green at (5,5) while (15,15) still shows the red normal face
        // beneath.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                button.PicDown->setPixel(x, y, qRgb(0, 200, 0));
        // Sized to match the 20 x 20 faces, and shown so that grab() paints real frames.
        button.resize(20, 20);
        button.show();
    }
};

} // namespace

TEST(cButton, ClickInsideRaisesActionOnceAndShowsTheFaces)
{
    PictureButton b;
    // The spy counts Action over the whole press and release that follows; the test expects
    // exactly one, so a press alone must not raise it.
    QSignalSpy action(&b.button, &cButton::Action);
    EXPECT_EQ(shown(b.button, {15, 15}), qRgb(200, 0, 0));
    // The press at (5,5) lands inside the green quarter of the pressed face.
    QTest::mousePress(&b.button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(0, 200, 0));
    EXPECT_EQ(shown(b.button, {15, 15}), qRgb(200, 0, 0)); // laid over the normal face
    QTest::mouseRelease(&b.button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(action.count(), 1);
    // After the release the pressed face is gone, and (5,5) reads red again.
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(200, 0, 0));
}

TEST(cButton, ReleaseOutsideTheHeightOrOnItsEdgesRaisesNothing)
{
    PictureButton b;
    QSignalSpy action(&b.button, &cButton::Action);
    // y = 0 is the top row, 20 is one past the bottom row, and -30 and 50 lie above and below.
    // Every release at these heights is expected to raise nothing.
    for (int y : {0, 20, -30, 50}) {
        QTest::mousePress(&b.button, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(&b.button, Qt::LeftButton, {}, {5, y});
    }
    EXPECT_EQ(action.count(), 0);
    // Beside the button but within its height still counts.
    QTest::mousePress(&b.button, Qt::LeftButton, {}, {5, 5});
    // x = 60 is far right of the 20-wide button, but y = 10 is within its height, and this release
    // does raise Action.
    QTest::mouseRelease(&b.button, Qt::LeftButton, {}, {60, 10});
    EXPECT_EQ(action.count(), 1);
}

TEST(cButton, DisabledButtonShowsItsFaceAndDoesNothing)
{
    PictureButton b;
    QSignalSpy action(&b.button, &cButton::Action);
    // Disabling switches to the blue face; the click that follows must neither show the pressed
    // face nor raise Action.
    b.button.setEnabled(false);
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(0, 0, 200));
    QTest::mouseClick(&b.button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(0, 0, 200));
    EXPECT_EQ(action.count(), 0);

    // Disabled while held: no Action on release, and the pressed face goes.
    b.button.setEnabled(true);
    QTest::mousePress(&b.button, Qt::LeftButton, {}, {5, 5});
    // Disabled between press and release: the release must raise no Action and must not leave the
    // green pressed face showing.
    b.button.setEnabled(false);
    QTest::mouseRelease(&b.button, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(action.count(), 0);
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(0, 0, 200));
}

TEST(numberTextField, TakesDigitsPointsAndControlKeysOnly)
{
    numberTextField field;
    field.show();
    // Each pair gives keys typed into an empty field and the text expected. '-', ',', '+', space,
    // 'e' and letters are dropped; digits and '.' are kept, and a second point is not refused
    // ('1..2' stays).
    const std::pair<const char*, const char*> typed[] = {
        {"12.5", "12.5"}, {"-3", "3"}, {"1,000", "1000"}, {"a", ""}, {"1..2", "1..2"}, {"+ 7e", "7"},
    };
    for (const auto& [keys, text] : typed) {
        // Cleared before each entry, so one entry's result does not carry into the next.
        field.clear();
        QTest::keyClicks(&field, keys);
        EXPECT_EQ(field.text(), text) << keys;
    }
    // With '123' set and the caret at its end, Backspace leaves '12', Left puts the caret between
    // 1 and 2, and typing 9 gives '192'. This shows the editing keys pass the filter.
    field.setText("123");
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClicks(&field, "9");
    EXPECT_EQ(field.text(), "192");
    field.setText("abc"); // text set by code is not filtered
    EXPECT_EQ(field.text(), "abc");
}

namespace {

// A 20 x 20 icon button on a red face with a white corner, opened.
struct IconButton
{
    AutoButton button;
    QLabel label{"Up"};
    QList<QString> events;
    // Each of the three signals appends its own name, so the tests can assert both which events
    // fire and in what order.
    explicit IconButton(bool toggle = false)
    {
        auto face = solid(qRgb(200, 0, 0));
        // The white top-left pixel is the colour the derived faces make transparent, which is why
        // each face's (0,0) is checked for alpha 0.
        face->setPixel(0, 0, qRgb(255, 255, 255));
        button.setBackdrop(face);
        button.Toggle = toggle;
        // myText is the label whose font the button makes bold while pressed.
        button.myText = &label;
        button.resize(20, 20);
        QObject::connect(&button, &AutoButton::Action, [this] { events.append("Action"); });
        QObject::connect(&button, &AutoButton::MouseDown, [this] { events.append("MouseDown"); });
        QObject::connect(&button, &AutoButton::MouseUp, [this] { events.append("MouseUp"); });
        button.show();
        // Waiting for exposure ensures mouse events and paints reach a mapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button));
    }
    // The default point is the centre; press, drag and release all take button coordinates.
    void press(QPoint at = {10, 10}) { QTest::mousePress(&button, Qt::LeftButton, {}, at); }
    void drag(QPoint at) { QTest::mouseMove(&button, at); }
    void release(QPoint at = {10, 10}) { QTest::mouseRelease(&button, Qt::LeftButton, {}, at); }
};

} // namespace

TEST(AutoButton, OpeningDerivesTheFacesFromTheBackdrop)
{
    IconButton b;
    // The three derived faces must all exist before their pixels are read.
    ASSERT_TRUE(b.button.enabledIcon && b.button.pressedIcon && b.button.disabledIcon);
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
    EXPECT_DOUBLE_EQ(b.button.darknessValue, 0.13);
    EXPECT_EQ(qAlpha(b.button.enabledIcon->pixel(0, 0)), 0); // white is transparent
    // The disabled face keeps the colour and takes alpha 130 in place of 255.
    EXPECT_EQ(b.button.disabledIcon->pixel(5, 5), qRgba(200, 0, 0, 130));
    EXPECT_EQ(qAlpha(b.button.disabledIcon->pixel(0, 0)), 0);
    // 0.654 x 255 = 166.8, which rounds to the red channel of 167.
    EXPECT_EQ(b.button.pressedIcon->pixel(5, 5), qRgb(167, 0, 0)); // value 0.784 - 0.13
    EXPECT_EQ(qAlpha(b.button.pressedIcon->pixel(0, 0)), 0);
}

TEST(AutoButton, DarknessGivenBeforeOpeningIsReplaced)
{
    AutoButton button;
    // Set before opening to show that Event_Open overwrites it. The pressed red of 167 below
    // confirms that 0.13 was used, not 0.3.
    button.darknessValue = 0.3;
    button.setBackdrop(solid(qRgb(200, 0, 0)));
    button.resize(20, 20);
    // Called directly in place of show(), so the button is opened without being displayed.
    button.Event_Open();
    EXPECT_DOUBLE_EQ(button.darknessValue, 0.13);
    EXPECT_EQ(button.pressedIcon->pixel(5, 5), qRgb(167, 0, 0));
}

TEST(AutoButton, BuiltInPictureByTypeOnlyWithoutABackdrop)
{
    // With no backdrop, ButtonType 1 makes the enabled face the shipped AddButton image. The
    // pressed face is built at the control's 16 x 16 size.
    AutoButton typed;
    typed.ButtonType = 1;
    typed.resize(16, 16);
    typed.Event_Open();
    EXPECT_EQ(typed.enabledIcon, ShippedResources::AddButton());
    ASSERT_TRUE(typed.pressedIcon);
    EXPECT_EQ(typed.pressedIcon->size(), QSize(16, 16)); // the control's size

    // A backdrop wins over ButtonType: the given image becomes the enabled face as it is.
    AutoButton given;
    given.ButtonType = 2;
    auto face = solid(qRgb(1, 2, 3));
    given.setBackdrop(face);
    given.Event_Open();
    EXPECT_EQ(given.enabledIcon, face);

    // ButtonType 9 with no backdrop leaves all three faces null. The open signal still fires once,
    // and Event_MouseDown returns false.
    AutoButton none;
    QSignalSpy opened(&none, &AutoButton::open);
    none.ButtonType = 9;
    none.Event_Open();
    EXPECT_FALSE(none.enabledIcon || none.pressedIcon || none.disabledIcon);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(none.Event_MouseDown());
}

TEST(AutoButton, PushPressReleasedInside)
{
    IconButton b;
    // While held, the backdrop swaps to the pressed face and the label turns bold; the release
    // inside undoes both.
    b.press();
    EXPECT_EQ(b.button.Backdrop(), b.button.pressedIcon);
    EXPECT_TRUE(b.label.font().bold());
    b.release();
    EXPECT_EQ(b.events, QList<QString>({"MouseDown", "Action", "MouseUp"}));
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
    EXPECT_FALSE(b.label.font().bold());
}

TEST(AutoButton, DraggedOutAndReleasedOutsideRaisesOnlyMouseDown)
{
    IconButton b;
    b.press();
    // x = 30 is outside the 20-wide button, so the face reverts and dragOutside is set. The
    // release out there raises neither Action nor MouseUp and clears the flag.
    b.drag({30, 10});
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
    EXPECT_TRUE(b.button.dragOutside);
    b.release({30, 10});
    EXPECT_EQ(b.events, QList<QString>({"MouseDown"}));
    EXPECT_FALSE(b.button.dragOutside);
}

TEST(AutoButton, DraggedOutAndBackIn)
{
    IconButton b;
    b.press();
    // (10,-5) is above the button, so it counts as outside.
    b.drag({10, -5});
    b.drag({20, 10}); // on the edge: neither in nor out
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
    // x = 19 is the last column inside, so the pressed face returns and the later release raises
    // the full sequence.
    b.drag({19, 10});
    EXPECT_EQ(b.button.Backdrop(), b.button.pressedIcon);
    EXPECT_FALSE(b.button.dragOutside);
    b.release({19, 10});
    EXPECT_EQ(b.events, QList<QString>({"MouseDown", "Action", "MouseUp"}));
}

TEST(AutoButton, ReleaseOnAnEdgeRaisesNoActionAndTheNextPaintRestores)
{
    IconButton b;
    b.press();
    // x = 0 is the left edge: MouseUp fires but Action does not. The pressed face stays until the
    // next repaint restores the enabled one.
    b.release({0, 10});
    EXPECT_EQ(b.events, QList<QString>({"MouseDown", "MouseUp"}));
    EXPECT_EQ(b.button.Backdrop(), b.button.pressedIcon);
    b.button.repaint();
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
}

TEST(AutoButton, ToggleOnAndOff)
{
    // With Toggle set, the first press and release turn toggleOn on, and the pressed face persists
    // across a repaint.
    IconButton b(true);
    b.press();
    b.release();
    EXPECT_EQ(b.events, QList<QString>({"MouseDown", "Action", "MouseUp"}));
    EXPECT_TRUE(b.button.toggleOn);
    b.button.repaint();
    EXPECT_EQ(b.button.Backdrop(), b.button.pressedIcon); // stays on
    // Cleared so the second cycle's events are checked alone. That cycle turns toggleOn off and
    // raises no Action.
    b.events.clear();
    b.press();
    b.release(); // the press declined: no release reaches the button
    EXPECT_EQ(b.events, QList<QString>({"MouseDown", "MouseUp"}));
    EXPECT_FALSE(b.button.toggleOn);
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
}

TEST(AutoButton, DisabledFaceAndEnable)
{
    AutoButton button;
    button.setBackdrop(solid(qRgb(0, 100, 0)));
    button.resize(20, 20);
    // Disabled before it is shown, so opening picks the disabled face; the click then raises no
    // MouseDown.
    button.setEnabled(false);
    button.show();
    EXPECT_EQ(button.Backdrop(), button.disabledIcon);
    QSignalSpy down(&button, &AutoButton::MouseDown);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(down.count(), 0);

    // Enable(true) both enables the button and swaps the face; calling setEnabled directly, as
    // below, does not swap it.
    button.Enable(true);
    EXPECT_EQ(button.Backdrop(), button.enabledIcon);
    // Enabled set directly leaves the face until the state is drawn afresh.
    button.setEnabled(false);
    button.repaint();
    EXPECT_EQ(button.Backdrop(), button.enabledIcon);
    // Enable(false) is what puts the disabled face back.
    button.Enable(false);
    EXPECT_EQ(button.Backdrop(), button.disabledIcon);
}

TEST(AutoButton, DrawPressedShowsThePressedFaceOverTheBackdrop)
{
    IconButton b;
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(200, 0, 0));
    // DrawPressed paints the pressed face over the backdrop without changing Backdrop(). The grab
    // therefore shows 167 while the member still names the enabled face.
    b.button.DrawPressed();
    EXPECT_EQ(shown(b.button, {5, 5}), qRgb(167, 0, 0));
    EXPECT_EQ(b.button.Backdrop(), b.button.enabledIcon);
}
