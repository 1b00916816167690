// The Fonts palette with real styled text fields: placement, attaching, and each control.
#include "windows/ui/wTextEdit.h"

#include "WindowsTestSupport.h"

#include "ScriptedChoosers.h"
#include "app/MenuItems.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/FontPalette.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// One top-level window holds two styled fields at fixed positions, so where the palette opens can
// be checked in exact pixels.
class wTextEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The item's text is reset each time because tests expect it to read "Show Fonts" before a
        // palette opens and "Hide Fonts" while one is open.
        MenuItems::EditShowFonts()->SetText("Show Fonts");
        // TearDown clears the palette factory with installFactory(nullptr), so each test installs
        // the palette again here before any field asks for it.
        wTextEdit::install();
        // The window sits at (100,80) on the screen. The fields use coordinates inside it: the
        // first starts at x 107 and is 418 wide, so its right edge is at screen x 625.
        window.setGeometry(100, 80, 600, 450);
        first.setGeometry(107, 263, 418, 100);
        second.setGeometry(107, 30, 300, 100);
        first.setPlainText("Harborvale pools");
        second.setPlainText("Second field");
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        // Closes any palette a test left open so the next test starts without one. current()
        // returns null when none is open.
        if (wTextEdit* palette = wTextEdit::current())
            palette->close();
        FontPalette::installFactory(nullptr);
    }

    void focus(QWidget& widget)
    {
        // Processing events lets the focus change take effect, including any reattaching of the
        // palette, before the test looks.
        widget.setFocus();
        QCoreApplication::processEvents();
    }
    // The whole text of the field selected and the palette open beside it. The offscreen
    // platform activates every window it shows, the palette too, which a desktop does not do for
    // a window that takes no focus; the field's window is made active again.
    wTextEdit* openBeside(FontEditField& field)
    {
        focus(field);
        field.selectAll();
        field.ShowTheFontPanel();
        reactivate();
        return wTextEdit::current();
    }
    void reactivate()
    {
        // The short pause lets the palette finish showing before the field's window is brought
        // back to the front.
        Pause(10);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
    }
    static QTextCharFormat formatAt(FontEditField& field, int position)
    {
        // A QTextCursor's charFormat is the format of the character just before its position.
        // Position 5 therefore falls inside the selected "Harborvale pools".
        QTextCursor cursor(field.document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    // Members are destroyed in reverse order, so the fields go before their parent window. Each
    // field leaves the window's child list as it is destroyed, and the window never deletes them a
    // second time.
    QWidget window;
    FontEditField first{&window};
    FontEditField second{&window};
    // Records every colour dialog asked for and answers each one from colorAnswers in turn.
    ScriptedChoosers choosers;
};

} // namespace

TEST_F(wTextEditTest, OpensBesideTheFieldAttachedAndRetitlesTheEditItem)
{
    wTextEdit* palette = openBeside(first);
    ASSERT_TRUE(palette);
    // The x is 20 pixels right of the first field's right edge at 625, as worked out from the
    // geometry set in SetUp.
    EXPECT_EQ(palette->geometry().topLeft(), QPoint(645, 293));
    EXPECT_EQ(palette->windowTitle(), "Fonts");
    EXPECT_EQ(palette->size(), QSize(219, 111));
    EXPECT_TRUE(palette->windowFlags() & Qt::Tool);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->TextField(), &first);
    EXPECT_EQ(MenuItems::EditShowFonts()->Text(), "Hide Fonts");
    // The size menu has ten entries, and the seventh (index 6) is "21".
    EXPECT_EQ(palette->SizeMenu()->menu()->actions().size(), 10);
    EXPECT_EQ(palette->SizeMenu()->menu()->actions().at(6)->text(), "21");
    EXPECT_FALSE(palette->FontMenu()->menu()->actions().isEmpty());

    // Both windows where they stand on the screen, in one picture.
    const QRect both = window.geometry().united(palette->geometry()).adjusted(-10, -10, 10, 10);
    QImage shot(both.size(), QImage::Format_ARGB32);
    shot.fill(Qt::darkGray);
    QPainter g(&shot);
    g.drawPixmap(window.geometry().topLeft() - both.topLeft(), window.grab());
    g.drawPixmap(palette->geometry().topLeft() - both.topLeft(), palette->grab());
    g.end();
    QDir().mkpath("artifacts/windows");
    EXPECT_TRUE(shot.save("artifacts/windows/palette.png"));
}

TEST_F(wTextEditTest, ASizeOrFontChosenFromItsMenuReachesTheSelection)
{
    wTextEdit* palette = openBeside(first);
    QSignalSpy changed(&first, &FontEditField::StyleChanged);
    // Through the real pop-up, which takes the focus from the field while it shows; opened as the
    // button opens it, without waiting in a loop of its own.
    QMenu* menu = palette->SizeMenu()->menu();
    ASSERT_TRUE(menu);
    // popup() rather than exec() keeps control in the test's own loop. The menu opens just below
    // the size button.
    menu->popup(palette->SizeMenu()->mapToGlobal(QPoint(0, palette->SizeMenu()->height())));
    // The click must wait until the menu is the active popup, or it would land on whatever window
    // is under the point.
    ASSERT_TRUE(WaitUntil([menu] { return QApplication::activePopupWidget() == menu; }));
    for (QAction* row : menu->actions()) {
        if (row->text() == "21")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(row).center());
    }
    WaitUntil([&] { return changed.count() == 1; });
    // The pop-up took focus from the field's window, so that window is made active again before
    // the checks.
    reactivate();
    EXPECT_EQ(palette->SizeMenu()->text(), "21");
    EXPECT_EQ(formatAt(first, 5).fontPointSize(), 21);
    EXPECT_EQ(changed.count(), 1);

    // Calls the handler directly instead of going through the pop-up, and expects a second change
    // signal.
    palette->FontMenu_Action("Liberation Serif");
    EXPECT_EQ(palette->FontMenu()->text(), "Liberation Serif");
    EXPECT_EQ(formatAt(first, 5).fontFamilies().toStringList(), QStringList({"Liberation Serif"}));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(wTextEditTest, WithoutAFieldTheControlsChangeNothingAndTogglesEndOff)
{
    wTextEdit* palette = openBeside(first);
    // The size text is set before detaching, so that after the call it can show that the chosen
    // "21" was ignored.
    palette->SizeMenu()->setText("12");
    palette->setTextField(nullptr);
    palette->SizeMenu_Action("21");
    EXPECT_EQ(palette->SizeMenu()->text(), "12");
    for (QPushButton* toggle : {palette->BoldButton(), palette->italicButton(), palette->UnderlineButton()}) {
        // Each toggle is clicked from both starting states. With no field attached, it ends
        // unchecked either way.
        toggle->setChecked(false);
        toggle->click();
        EXPECT_FALSE(toggle->isChecked()) << qPrintable(toggle->objectName());
        toggle->setChecked(true);
        toggle->click();
        EXPECT_FALSE(toggle->isChecked()) << qPrintable(toggle->objectName());
    }
    QTest::mouseClick(palette->ColorButton(), Qt::LeftButton);
    EXPECT_TRUE(choosers.colorDialogs.isEmpty());
    // A point size of 0 means the format carries no size at all, so nothing was applied to the
    // field.
    EXPECT_EQ(formatAt(first, 5).fontPointSize(), 0);
}

TEST_F(wTextEditTest, TogglesFlipTheSelectionsStyle)
{
    wTextEdit* palette = openBeside(first);
    QSignalSpy changed(&first, &FontEditField::StyleChanged);
    // Three toggles produce three StyleChanged signals, one per click.
    palette->BoldButton()->click();
    palette->italicButton()->click();
    palette->UnderlineButton()->click();
    EXPECT_EQ(formatAt(first, 5).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(first, 5).fontItalic());
    EXPECT_TRUE(formatAt(first, 5).fontUnderline());
    EXPECT_TRUE(palette->BoldButton()->isChecked());
    EXPECT_EQ(changed.count(), 3);
    // A second click on Bold turns bold off, and the button unchecks with it.
    palette->BoldButton()->click();
    EXPECT_NE(formatAt(first, 5).fontWeight(), QFont::Bold);
    EXPECT_FALSE(palette->BoldButton()->isChecked());
}

TEST_F(wTextEditTest, TheFocusMovingToAnotherStyledFieldAttachesItAndRefreshes)
{
    // The second field is styled before the palette opens on the plain first field. Moving focus
    // must then refresh the controls from the second field: size 18, bold checked.
    second.selectAll();
    second.setFontPointSize(18);
    second.setFontWeight(QFont::Bold);
    wTextEdit* palette = openBeside(first);
    EXPECT_FALSE(palette->BoldButton()->isChecked());
    focus(second);
    EXPECT_EQ(palette->TextField(), &second);
    EXPECT_EQ(palette->SizeMenu()->text(), "18");
    EXPECT_TRUE(palette->BoldButton()->isChecked());
}

TEST_F(wTextEditTest, AColourFromThePickerReachesTheSelectionAndTheSwatch)
{
    wTextEdit* palette = openBeside(first);
    QSignalSpy changed(&first, &FontEditField::StyleChanged);
    // Two answers are queued: a colour for the first dialog and nullopt for the second, which
    // stands for Cancel.
    choosers.colorAnswers = {QColor(0x99, 0x00, 0x00), std::nullopt};
    // Released outside the swatch: the picker opens all the same.
    QTest::mousePress(palette->ColorButton(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(palette->ColorButton(), Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(choosers.colorDialogs.size(), 1);
    // The picker starts from the selection's current colour, black, and is parented to the
    // palette.
    EXPECT_EQ(choosers.colorDialogs.first().initial, QColor(Qt::black));
    EXPECT_EQ(choosers.colorDialogs.first().prompt, "Select a Text Color");
    EXPECT_EQ(choosers.colorDialogs.first().parent, palette);
    EXPECT_EQ(formatAt(first, 5).foreground().color(), QColor(0x99, 0x00, 0x00));
    EXPECT_EQ(changed.count(), 1);
    // The swatch's inner point (5,5) shows the chosen colour, while its corner (0,0) stays black.
    const QImage swatch = palette->ColorButton()->grab().toImage();
    EXPECT_EQ(swatch.pixelColor(5, 5), QColor(0x99, 0x00, 0x00));
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::black));

    // Cancelled.
    QTest::mouseClick(palette->ColorButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(choosers.colorDialogs.size(), 2);
    EXPECT_EQ(formatAt(first, 5).foreground().color(), QColor(0x99, 0x00, 0x00));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(wTextEditTest, TheCloseBoxEndsThePaletteAndTheNextCommandMakesANewOne)
{
    wTextEdit* palette = openBeside(first);
    QPointer<wTextEdit> closing = palette;
    EXPECT_TRUE(palette->close());
    EXPECT_EQ(MenuItems::EditShowFonts()->Text(), "Show Fonts");
    EXPECT_EQ(FontPalette::existing(), nullptr);
    // Moving focus to another field after the close does not bring a palette back.
    focus(second);
    EXPECT_EQ(wTextEdit::current(), nullptr);

    focus(first);
    // Opens a new palette. The old pointer is null after the deferred deletes while current() is
    // not, so the new palette is a distinct object.
    first.ShowTheFontPanel();
    reactivate();
    ASSERT_TRUE(wTextEdit::current());
    EXPECT_EQ(wTextEdit::current()->TextField(), &first);
    EXPECT_EQ(MenuItems::EditShowFonts()->Text(), "Hide Fonts");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_NE(wTextEdit::current(), nullptr);
}
