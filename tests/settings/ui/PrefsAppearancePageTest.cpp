// The Appearance page: what it shows for a pool, the themes, the previews, the colours set as soon
// as they are chosen (a pick colour reaching every open pool's bracket), the slot pictures every
// pool takes on OK, and the colour swatch.
#include "PrefsFixture.h"

#include "bracket/ui/CanvasClass.h"
#include "settings/AppearanceSettings.h"
#include "settings/ui/SimpleCanvasButton.h"

#include <QTest>

namespace {

using namespace AppearanceSettings;

class AppearancePageTest : public PrefsTest
{
protected:
    static QImage shown(QWidget* widget)
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Samples pixel (2, 2), just inside the background preview canvas, so a single colour stands
    // for the whole preview.
    static QColor backgroundPreview(const ccPrefs& editor) { return shown(editor.cBack()).pixelColor(2, 2); }
    // Maps a 0-based index to the 1-based object names: 0 finds "cBkt_pic1", the empty-slot
    // preview, and 1 finds "cBkt_pic2", the with-team preview. It returns null when no such child
    // exists.
    static QWidget* preview(const ccPrefs& editor, int index)
    {
        return editor.findChild<QWidget*>(QStringLiteral("cBkt_pic%1").arg(index + 1));
    }
    // The background colour button is found by object name. It is enabled only while the
    // background kind is "Color".
    static QPushButton* colorButton(const ccPrefs& editor)
    {
        return editor.findChild<QPushButton*>(QStringLiteral("bWin_back_color"));
    }
};

TEST_F(AppearancePageTest, APoolWithoutSettingsShowsTheDefaults)
{
    HarborvaleGlobals::Prefs().SetInteger(kTeamSlotKey, 12);
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    EXPECT_EQ(editor->pmThemes()->currentText(), QStringLiteral("Select ..."));
    EXPECT_EQ(editor->Popup(0)->currentText(), QStringLiteral("Silver Red"));
    EXPECT_EQ(editor->Popup(1)->currentText(), QStringLiteral("Platinum"))
        << "a stored row 12 reads as the default";
    EXPECT_EQ(editor->Popup(0)->count(), 10);
    EXPECT_EQ(editor->puBackground_State()->currentText(), QStringLiteral("Transparent"));
    EXPECT_FALSE(colorButton(*editor)->isEnabled());
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbHelpTags"))->isChecked());
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbVerifyBrackets"))->isChecked());
    EXPECT_FALSE(box(*prefs, QStringLiteral("cbGUIvisuals"))->isChecked());
    EXPECT_EQ(editor->cCorPick()->backcolor, QColor(0x00, 0x00, 0x66));
    EXPECT_EQ(editor->cDontCntPick()->backcolor, QColor(0x55, 0x55, 0x55));
    // Selecting the stored rows while the page opens goes through the change handlers, so the flag
    // is already set before the user touches anything.
    EXPECT_TRUE(editor->AppearanceChanged) << "opening selects the stored rows";
    // The previews show the pictures of the selected rows.
    const BracketLook& look = window->pool().look();
    // With the defaults, the empty-slot preview shows button_image[8] and the with-team preview
    // shows button_image[2]. Each is sampled at a point inside its picture.
    EXPECT_EQ(shown(preview(*editor, 0)).pixelColor(40, 8), look.button_image[8].pixelColor(40, 8));
    EXPECT_EQ(shown(preview(*editor, 1)).pixelColor(2, 2), look.button_image[2].pixelColor(2, 2));
}

TEST_F(AppearancePageTest, ThemesSelectSlotPicturesAndABackgroundKindAndNoColour)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Each row gives a theme name and what it must select: the empty-slot row, the with-team row
    // and the background kind.
    const struct
    {
        const char* theme;
        const char* empty;
        const char* withTeam;
        const char* background;
    } themes[] = {
        {"MacOS X", "Ice Blue", "Ice Dark Blue", "Transparent"},
        {"Classic MacOS", "Platinum", "Platinum Dark", "Color"},
        {"Court", "Silver Red", "Platinum", "Picture"},
        {"Default", "Silver Red", "Platinum", "Transparent"},
    };
    for (const auto& theme : themes) {
        editor->pmThemes()->setCurrentText(QLatin1String(theme.theme));
        EXPECT_EQ(editor->Popup(0)->currentText(), QLatin1String(theme.empty)) << theme.theme;
        EXPECT_EQ(editor->Popup(1)->currentText(), QLatin1String(theme.withTeam)) << theme.theme;
        EXPECT_EQ(editor->puBackground_State()->currentText(), QLatin1String(theme.background))
            << theme.theme;
        // The colour button is enabled only for "Classic MacOS", the one theme whose background
        // kind is "Color".
        EXPECT_EQ(colorButton(*editor)->isEnabled(), theme.background == QLatin1String("Color"))
            << theme.theme;
    }
    // "Select ..." selects nothing but still counts as a change.
    editor->AppearanceChanged = false;
    // The flag was cleared on the line above, so this proves that choosing index 0 alone marks a
    // change.
    editor->pmThemes()->setCurrentIndex(0);
    EXPECT_TRUE(editor->AppearanceChanged);
    EXPECT_EQ(editor->Popup(0)->currentText(), QStringLiteral("Silver Red"));
    EXPECT_EQ(editor->puBackground_State()->currentText(), QStringLiteral("Transparent"));
    // Themes write no colour keys and open no colour dialog. The correct-pick colour keeps its
    // default of 0x000066.
    for (const char* key : {"Background Appearance Color", "kCorrectPickColor", "kDontCountPickColor"})
        EXPECT_FALSE(store(window).HasKey(QLatin1String(key))) << key;
    EXPECT_TRUE(choosers.colorDialogs.isEmpty());
    EXPECT_EQ(window->pool().look().kCorrectPickColor, QColor(0x00, 0x00, 0x66));
}

TEST_F(AppearancePageTest, TheColourPreviewIsWhiteUntilAColourIsChosenWhichIsStoredAtOnce)
{
    PoolFileBuilder pool;
    pool.store.SetColor(QStringLiteral("Background Appearance Color"), QColor(200, 0, 0));
    // Installs the shipped backdrop tile for this test's scope, so the "Picture" kind has a tile
    // for Draw_Picture to draw.
    const BackdropTile tile;
    FakePoolWindow* window = openPool(pool);
    const QString kind = store(window).GetString(PoolKeys::BackgroundState.name, QStringLiteral("absent"));
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    editor->puBackground_State()->setCurrentText(QStringLiteral("Picture"));
    EXPECT_FALSE(colorButton(*editor)->isEnabled());
    // The "Picture" preview must match the tiles drawn at the canvas size. The ASSERT stops the
    // test from comparing against a null image when no tile is available.
    const QImage tiles = HarborvaleGlobals::Draw_Picture(editor->cBack()->width(), editor->cBack()->height());
    ASSERT_FALSE(tiles.isNull());
    EXPECT_EQ(backgroundPreview(*editor), tiles.pixelColor(2, 2));

    editor->puBackground_State()->setCurrentText(QStringLiteral("Color"));
    EXPECT_TRUE(colorButton(*editor)->isEnabled());
    EXPECT_EQ(backgroundPreview(*editor), QColor(Qt::white)) << "the stored colour is not shown";

    // A cancelled picker changes nothing.
    colorButton(*editor)->click();
    EXPECT_EQ(backgroundPreview(*editor), QColor(Qt::white));
    choosers.colorAnswers.append(QColor(10, 120, 30));
    colorButton(*editor)->click();
    ASSERT_EQ(choosers.colorDialogs.size(), 2);
    EXPECT_EQ(choosers.colorDialogs[1].prompt, QStringLiteral("Select a Color"));
    // The dialog opens on black, not on the stored red and not on the white of the preview.
    EXPECT_EQ(choosers.colorDialogs[1].initial, QColor(Qt::black));
    EXPECT_EQ(choosers.colorDialogs[1].parent, prefs.get());
    EXPECT_EQ(backgroundPreview(*editor), QColor(10, 120, 30));
    // The chosen colour is written to the pool at once, as "r,g,b" text: (10, 120, 30) becomes
    // "10,120,30".
    EXPECT_EQ(store(window).GetString(QStringLiteral("Background Appearance Color"), {}),
              QStringLiteral("10,120,30"));

    // Leaving "Color" and coming back resets the preview to white, even though the chosen colour
    // is still stored.
    editor->puBackground_State()->setCurrentText(QStringLiteral("Transparent"));
    editor->puBackground_State()->setCurrentText(QStringLiteral("Color"));
    EXPECT_EQ(backgroundPreview(*editor), QColor(Qt::white));
    prefs->bCancel()->click();
    EXPECT_EQ(store(window).GetString(QStringLiteral("Background Appearance Color"), {}),
              QStringLiteral("10,120,30"));
    EXPECT_EQ(store(window).GetString(PoolKeys::BackgroundState.name, QStringLiteral("absent")), kind);
}

TEST_F(AppearancePageTest, APickColourIsStoredAtOnceAndEveryOpenBracketDrawsWithIt)
{
    PoolFileBuilder first;
    PoolFileBuilder second;
    FakePoolWindow* window = openPool(first);
    FakePoolWindow* other = openPool(second);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    editor->AppearanceChanged = false;

    // The answer list is still empty, so this click is a cancelled picker and the pool keeps its
    // default colour.
    QTest::mouseClick(editor->cCorPick(), Qt::LeftButton);
    EXPECT_EQ(window->pool().look().kCorrectPickColor, QColor(0x00, 0x00, 0x66)) << "the picker was cancelled";
    choosers.colorAnswers = {QColor(200, 0, 0), QColor(0, 90, 0)};
    QTest::mouseClick(editor->cCorPick(), Qt::LeftButton);
    QTest::mouseClick(editor->cDontCntPick(), Qt::LeftButton);
    ASSERT_EQ(choosers.colorDialogs.size(), 3);
    // Each picker opens on the current colour of its swatch: 0x000066 for a correct pick and
    // 0x555555 for a don't-count pick.
    EXPECT_EQ(choosers.colorDialogs[1].initial, QColor(0x00, 0x00, 0x66));
    EXPECT_EQ(choosers.colorDialogs[2].initial, QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(choosers.colorDialogs[2].prompt, QStringLiteral("Select a Color"));

    // Both open pools take the new colours and announce the two keys in the order they were
    // picked, not only the pool being edited.
    for (FakePoolWindow* pool : {window, other}) {
        EXPECT_EQ(pool->pool().look().kCorrectPickColor, QColor(200, 0, 0));
        EXPECT_EQ(pool->pool().look().kDontCountPickColor, QColor(0, 90, 0));
        // The bracket of each pool follows the announcements.
        EXPECT_EQ(pool->announced,
                  QStringList({PoolKeys::CorrectPickColor.name, PoolKeys::DontCountPickColor.name}));
    }
    EXPECT_EQ(editor->cCorPick()->backcolor, QColor(200, 0, 0));
    EXPECT_FALSE(editor->AppearanceChanged) << "a colour is set at once, not on OK";
    prefs->bCancel()->click();
    // After Cancel the colours remain stored in the edited pool, which is now unsaved. The other
    // pool has no key written and stays saved.
    EXPECT_EQ(store(window).GetString(QStringLiteral("kCorrectPickColor"), {}), QStringLiteral("200,0,0"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("kDontCountPickColor"), {}), QStringLiteral("0,90,0"));
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_FALSE(store(other).HasKey(QStringLiteral("kCorrectPickColor")))
        << "only the edited pool stores it";
    EXPECT_TRUE(other->pool().Saved());
}

TEST_F(AppearancePageTest, ConfirmedSlotPicturesReachEveryPoolNowAndLater)
{
    PoolFileBuilder first;
    PoolFileBuilder second;
    FakePoolWindow* window = openPool(first);
    FakePoolWindow* other = openPool(second);
    {
        auto prefs = openPrefs(window);
        prefs->cclPrefs()->Popup(0)->setCurrentText(QStringLiteral("Blue Lite (sq)"));
        prefs->cclPrefs()->Popup(1)->setCurrentText(QStringLiteral("Silver Dark Red"));
        prefs->cclPrefs()->puBackground_State()->setCurrentText(QStringLiteral("Color"));
        // The preview follows the new row before OK: it shows button_image[4].
        EXPECT_EQ(shown(preview(*prefs->cclPrefs(), 0)).pixelColor(40, 8),
                  window->pool().look().button_image[4].pixelColor(40, 8));
        // OK is pressed inside a block, so the settings window is destroyed before the pools are
        // checked.
        prefs->bOK()->click();
    }
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetInteger(kEmptySlotKey, -1), 4);
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetInteger(kTeamSlotKey, -1), 9);
    EXPECT_EQ(store(window).GetInteger(PoolKeys::BackgroundState), kColor);
    // Picture 4 leaves its white out, picture 9 keeps it.
    BracketLook expected = window->pool().look();
    // Builds the expected pictures from the same look with rows 4 and 9.
    expected.SetBracketPictures(4, 9);
    ASSERT_FALSE(expected.bkt_pic1.isNull());
    // A pool opened after, as after a restart of the application.
    PoolFileBuilder third;
    // A pool opened after OK reads the rows from the application prefs, so it gets the same
    // pictures as the pools that were already open.
    FakePoolWindow* later = openPool(third);
    for (FakePoolWindow* pool : {window, other, later}) {
        EXPECT_EQ(pool->pool().look().bkt_pic1, expected.bkt_pic1);
        EXPECT_EQ(pool->pool().look().bkt_pic2, expected.bkt_pic2);
    }
    EXPECT_FALSE(store(other).HasKey(PoolKeys::BackgroundState));

    // Cancel writes no slot picture.
    auto prefs = openPrefs(other);
    // Row 6 is chosen and then cancelled, so the stored empty-slot row must still be 4.
    prefs->cclPrefs()->Popup(0)->setCurrentIndex(6);
    prefs->bCancel()->click();
    EXPECT_EQ(HarborvaleGlobals::Prefs().GetInteger(kEmptySlotKey, -1), 4);
}

TEST_F(AppearancePageTest, TheWithTeamPreviewDrawsItsSampleAsTheBracketsSlotsDrawNames)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    BracketLook look = window->pool().look();
    // Gives the reference look the default with-team picture, button_image[2], so that the
    // reference slot draws the same background as the preview.
    look.bkt_pic2 = look.button_image[2];
    CanvasClass slot(nullptr, 1, &look);
    slot.resize(preview(*editor, 1)->size());
    // Draws the sample name into the reference slot, the way a bracket slot draws a team.
    slot.SetText(QStringLiteral("Stonebridge State"), 0);
    const QImage drawn = shown(preview(*editor, 1));
    const QImage expected = shown(&slot);
    // The slot ends a name too wide for it in "…": the start of the name is compared.
    EXPECT_EQ(drawn.copy(0, 0, 50, drawn.height()), expected.copy(0, 0, 50, expected.height()));
    const QImage picture = look.button_image[2].convertToFormat(QImage::Format_RGB32);
    // The preview must differ from the bare picture, which proves that text was painted over it.
    EXPECT_NE(drawn.copy(0, 0, 50, drawn.height()), picture.copy(0, 0, 50, drawn.height()))
        << "the name is drawn";
    // The empty-slot preview draws its picture alone.
    EXPECT_EQ(shown(preview(*editor, 0)), look.button_image[8]
                                              .convertToFormat(QImage::Format_RGB32)
                                              .copy(QRect(QPoint(), preview(*editor, 0)->size())));
}

TEST_F(AppearancePageTest, VerifyBracketsCountsAsAChange)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->AppearanceChanged = false;
    box(*prefs, QStringLiteral("cbVerifyBrackets"))->setChecked(false);
    EXPECT_TRUE(prefs->cclPrefs()->AppearanceChanged);
    prefs->bOK()->click();
    // On OK the cleared box is stored as the text "False".
    EXPECT_EQ(store(window).GetString(QStringLiteral("Verify Brackets"), {}), QStringLiteral("False"));
}

TEST_F(AppearancePageTest, TheSwatchActsOnlyOnAReleaseInsideItAndAlwaysComesBack)
{
    SimpleCanvasButton swatch;
    swatch.resize(20, 20);
    swatch.backcolor = QColor(0, 0, 200);
    swatch.show();
    int actions = 0;
    // Counts each Action the swatch emits.
    QObject::connect(&swatch, &SimpleCanvasButton::Action, [&actions] { ++actions; });
    // Every press lands at (10, 10). On this 20×20 swatch a release acts only when both
    // coordinates lie in 1..19: (19, 19) acts, but (0, 10), (10, 0), (20, 10) and (10, 20) do not.
    const struct
    {
        QPoint release;
        bool acts;
    } releases[] = {
        {{10, 10}, true}, {{1, 1}, true},    {{19, 19}, true},  {{0, 10}, false},
        {{10, 0}, false}, {{20, 10}, false}, {{10, 20}, false}, {{35, -4}, false},
    };
    for (const auto& release : releases) {
        actions = 0;
        QTest::mousePress(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(swatch.buttonPressed);
        QTest::mouseRelease(&swatch, Qt::LeftButton, {}, release.release);
        EXPECT_EQ(actions, release.acts ? 1 : 0) << release.release.x() << "," << release.release.y();
        // The pressed state is cleared on every release, whether or not the release acts.
        EXPECT_FALSE(swatch.buttonPressed);
    }

    // When released, the fill shows the back colour, the top edge is white at (10, 1) and the
    // right edge is grey 140 at (19, 10).
    const QImage released = swatch.grab().toImage();
    EXPECT_EQ(released.pixelColor(10, 10), QColor(0, 0, 200));
    EXPECT_EQ(released.pixelColor(10, 1), QColor(255, 255, 255));
    EXPECT_EQ(released.pixelColor(19, 10), QColor(140, 140, 140));
    QTest::mousePress(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage pressed = swatch.grab().toImage();
    // Brightness 200/255 lowered by 0.13: 200 - 0.13 x 255, about 167.
    const QColor fill = pressed.pixelColor(10, 10);
    // Red and green stay 0, because only the brightness of the blue fill drops.
    EXPECT_EQ(fill.red(), 0);
    EXPECT_EQ(fill.green(), 0);
    EXPECT_NEAR(fill.blue(), 167, 1);
    // While pressed the edges swap to darker shades: the top edge turns black and the right edge
    // turns grey 75.
    EXPECT_EQ(pressed.pixelColor(10, 1), QColor(0, 0, 0));
    EXPECT_EQ(pressed.pixelColor(19, 10), QColor(75, 75, 75));
    QTest::mouseRelease(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
    // After the release the swatch paints exactly as it did before the press.
    EXPECT_EQ(swatch.grab().toImage(), released);
}

TEST_F(AppearancePageTest, ScreenshotOfTheAppearancePage)
{
    // The "Court" theme selects the "Picture" background, so the backdrop tile must be installed
    // before the screenshot.
    const BackdropTile tile;
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbAppearance"));
    // Runs the panel switch animation to its end before the theme is chosen and the window is
    // grabbed.
    clock.finish();
    prefs->cclPrefs()->pmThemes()->setCurrentText(QStringLiteral("Court"));
    keepArtifact(prefs->grab().toImage(), QStringLiteral("prefs-appearance-court.png"));
}

} // namespace
