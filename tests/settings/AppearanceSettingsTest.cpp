// The Appearance page's rules: the stored slot pictures and background kind as the page reads
// them, the themes, and the pressed look of a colour swatch.
#include "settings/AppearanceSettings.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace AppearanceSettings;

// Each case stores one text under both slot keys, or stores nothing, then reads both rows back. A
// row the list has is used as it stands (0, 3 and 9 here). No key, 12 and -1 fall back to 8 for
// the empty slot and 2 for a slot with a team. "x" gives row 0, not the default.
TEST(AppearanceSettings, AStoredRowTheListDoesNotHaveReadsAsTheDefault)
{
    const struct
    {
        const char* stored; // nullptr: none
        int empty;          // the empty slot's row
        int withTeam;       // the row of a slot with a team
    } cases[] = {
        {nullptr, 8, 2}, {"3", 3, 3}, {"0", 0, 0}, {"9", 9, 9}, {"12", 8, 2}, {"-1", 8, 2}, {"x", 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh store for each case, so a key set by one case can't be read by the next.
        FileClass prefs;
        if (c.stored) {
            prefs.SetString(kEmptySlotKey, QLatin1String(c.stored));
            prefs.SetString(kTeamSlotKey, QLatin1String(c.stored));
        }
        EXPECT_EQ(SlotRow(prefs, kEmptySlotKey), c.empty) << (c.stored ? c.stored : "none");
        EXPECT_EQ(SlotRow(prefs, kTeamSlotKey), c.withTeam) << (c.stored ? c.stored : "none");
    }

    // An empty pool reads as kTransparent, each of the three kinds reads back as stored, and 3 or
    // -1 fall back to kTransparent.
    FileClass pool;
    EXPECT_EQ(BackgroundRow(pool), kTransparent);
    for (int row : {kPicture, kColor, kTransparent}) {
        pool.SetInteger(PoolKeys::BackgroundState.name, row);
        EXPECT_EQ(BackgroundRow(pool), row);
    }
    for (int outside : {3, -1}) {
        pool.SetInteger(PoolKeys::BackgroundState.name, outside);
        EXPECT_EQ(BackgroundRow(pool), kTransparent) << outside;
    }
}

// Themes() has five rows. The first is a placeholder caption with no pictures and background -1.
// The other four each pick a row for both slot pop-ups and a background kind.
TEST(AppearanceSettings, EachThemeSelectsTwoSlotPicturesAndABackgroundKind)
{
    const auto& themes = Themes();
    ASSERT_EQ(themes.size(), 5);
    EXPECT_EQ(themes[0].caption, QStringLiteral("Select ..."));
    EXPECT_TRUE(themes[0].pictures.isEmpty());
    EXPECT_EQ(themes[0].background, -1);
    const struct
    {
        const char* caption;
        int empty;
        int withTeam;
        int background;
    } expected[] = {
        {"MacOS X", 0, 1, kTransparent},
        {"Classic MacOS", 2, 3, kColor},
        {"Court", 8, 2, kPicture},
        {"Default", 8, 2, kTransparent},
    };
    for (int i = 0; i < 4; ++i) {
        const Theme& theme = themes[i + 1];
        EXPECT_EQ(theme.caption, QLatin1String(expected[i].caption));
        // Both rows start at -1, so a theme without a selection for either pop-up fails. Popup 0
        // is the empty slot and popup 1 the slot with a team.
        int rows[2] = {-1, -1};
        for (const Selection& selection : theme.pictures)
            rows[selection.popup] = selection.row;
        EXPECT_EQ(rows[0], expected[i].empty) << expected[i].caption;
        EXPECT_EQ(rows[1], expected[i].withTeam) << expected[i].caption;
        EXPECT_EQ(theme.background, expected[i].background) << expected[i].caption;
    }
}

// Blue 200 keeps hue 240 and full saturation while its value drops by 0.13, from about 0.784 to
// 0.654. White drops to 0.87 and stays unsaturated.
TEST(AppearanceSettings, APressedSwatchKeepsItsHueAndLosesBrightness)
{
    const QColor pressed = PressedColor(QColor(0, 0, 200));
    EXPECT_NEAR(pressed.valueF(), 200 / 255.0 - 0.13, 0.005);
    EXPECT_EQ(pressed.hsvHue(), 240);
    EXPECT_EQ(pressed.hsvSaturation(), 255);
    // A colour darker than the step goes down to black, never below.
    EXPECT_EQ(PressedColor(QColor(20, 0, 0)), QColor(0, 0, 0));
    EXPECT_NEAR(PressedColor(Qt::white).valueF(), 0.87, 0.005);
    EXPECT_EQ(PressedColor(Qt::white).hsvSaturation(), 0);
}

} // namespace
