// Styled text fields and the Fonts palette: attaching as the focus moves, the menu entry, and the
// palette's place beside the field.
#include "controls/ui/FontEditField.h"
#include "controls/ui/FontPalette.h"

#include "app/MenuCommands.h"
#include "app/MenuItems.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands for the palette window: keeps its state and writes the menu entry's text as it opens
// and closes, as the real one does.
class FakePalette : public FontPalette
{
public:
    FontEditField* TextField() const override { return field; }
    void setTextField(FontEditField* f) override { field = f; }
    // Records which field each menu reset was for, and in what order.
    void ResetMenus() override { resetsFor.append(field); }
    bool isVisible() const override { return visible; }
    void moveTo(int left, int top) override { place = QPoint(left, top); }
    void show() override
    {
        visible = true;
        MenuItems::EditShowFonts()->SetText("Hide Fonts");
    }
    // Deleting itself mirrors a closing window; the tests then expect palette() to be null.
    void close() override
    {
        MenuItems::EditShowFonts()->SetText("Show Fonts");
        delete this;
    }

    FontEditField* field = nullptr;
    QList<FontEditField*> resetsFor;
    bool visible = false;
    QPoint place;
};

class FontEditFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The entry's text is global, so it is reset before each test in case an earlier one left
        // 'Hide Fonts'.
        MenuItems::EditShowFonts()->SetText("Show Fonts");
        // installFactory returns the factory it replaces; TearDown puts that one back.
        previous = FontPalette::installFactory([] { return new FakePalette; });
        window.setGeometry(100, 200, 500, 400);
        first.setGeometry(20, 30, 300, 100);
        second.setGeometry(20, 150, 300, 100);
        plain.setGeometry(20, 270, 300, 100);
        // plain is the unstyled field, used to show that the palette detaches when focus reaches
        // it.
        plain.setStyled(false);
        window.show();
        window.activateWindow();
        // Focus changes reach the fields only in an active window, so SetUp waits for the window
        // to become active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        // Closes any palette left open so that the next test starts with none.
        if (FontPalette* palette = FontPalette::existing())
            palette->close();
        FontPalette::installFactory(previous);
    }
    FakePalette* palette() const { return static_cast<FakePalette*>(FontPalette::existing()); }
    void focus(QWidget& widget)
    {
        // processEvents lets the focus events reach the fields, and the palette follow them,
        // before the assertions.
        widget.setFocus();
        QCoreApplication::processEvents();
    }

    FontPalette::Factory previous;
    QWidget window;
    FontEditField first{&window};
    FontEditField second{&window};
    FontEditField plain{&window};
};

} // namespace

TEST_F(FontEditFieldTest, OpensBesideTheFieldAndClosesAgain)
{
    focus(first);
    EXPECT_TRUE(first.IsActive);
    EXPECT_FALSE(FontEditField::PaletteIsOpen());
    first._EditShowFonts_Action();
    ASSERT_TRUE(palette());
    EXPECT_TRUE(FontEditField::PaletteIsOpen());
    EXPECT_EQ(palette()->field, &first);
    EXPECT_EQ(palette()->resetsFor, QList<FontEditField*>({&first}));
    const QRect area = window.geometry();
    // The palette sits 20 pixels right of the field's right edge (20 + 300) and 50 pixels above
    // its top. With the window at (100,200) that point is (440,180).
    EXPECT_EQ(palette()->place, QPoint(area.left() + 20 + 300 + 20, area.top() + 30 - 50));

    first.ShowTheFontPanel(); // the entry reads "Hide Fonts": close
    EXPECT_FALSE(palette());
    EXPECT_EQ(MenuItems::EditShowFonts()->Text(), "Show Fonts");
}

TEST_F(FontEditFieldTest, PaletteFollowsTheFocusBetweenStyledFields)
{
    focus(first);
    first.ShowTheFontPanel();
    // Moving focus to another styled field retargets the palette and resets its menus for that
    // field.
    focus(second);
    EXPECT_FALSE(first.IsActive);
    EXPECT_TRUE(second.IsActive);
    EXPECT_EQ(palette()->field, &second);
    EXPECT_EQ(palette()->resetsFor.last(), &second);

    // An unstyled field leaves the palette open with no target.
    focus(plain);
    EXPECT_TRUE(palette()->visible);
    EXPECT_EQ(palette()->field, nullptr);
    EXPECT_TRUE(plain.IsActive);
}

TEST_F(FontEditFieldTest, MenuEntryIsEnabledForStyledFieldsAndReachesTheFocusedField)
{
    MenuItem* entry = MenuItems::EditShowFonts();
    // Refresh takes the focused controls. The entry is disabled for the unstyled field and enabled
    // for a styled one.
    MenuCommands::Refresh({}, {&plain});
    EXPECT_FALSE(entry->isEnabled());
    MenuCommands::Refresh({}, {&first});
    EXPECT_TRUE(entry->isEnabled());
    focus(second);
    // Run returns true, and the entry's action reaches the focused field, which opens the palette
    // on it.
    EXPECT_TRUE(MenuCommands::Run(*entry, {&second}));
    EXPECT_EQ(palette()->field, &second);
}

TEST_F(FontEditFieldTest, ClosingTheWindowClosesAnOpenPalette)
{
    focus(first);
    first.ShowTheFontPanel();
    // Closing the window closes the palette and restores the menu text.
    window.close();
    EXPECT_FALSE(palette());
    EXPECT_EQ(MenuItems::EditShowFonts()->Text(), "Show Fonts");
    window.show();
    window.close(); // with the palette closed it stays closed
    EXPECT_FALSE(palette());
}

TEST_F(FontEditFieldTest, StyleChangesRaiseTheFieldsEvent)
{
    QSignalSpy changed(&first, &FontEditField::StyleChanged);
    first.TriggerStyleChangeEvent();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FontEditFieldTest, WithoutAPaletteWindowNothingOpens)
{
    // A null factory leaves nothing to build, so the call neither opens a palette nor reports one
    // open.
    FontPalette::installFactory(nullptr);
    first.ShowTheFontPanel();
    EXPECT_FALSE(palette());
    EXPECT_FALSE(FontEditField::PaletteIsOpen());
}
