// The control arrays' classes: each element knows its index and reaches its array's handler,
// and a default-constructed element carries its array's standard set-up.
#include "WebEntryFormFixture.h"

#include <QGroupBox>
#include <QLabel>

// The form here is built without Initialize, so every check reads the form's own layout. The panel
// holds ten pages and opens on page 0.
TEST_F(WebEntryFormTest, TheLayoutMakesEveryControlOnItsPage)
{
    ccWebEntryForm form;
    EXPECT_EQ(form.PagePanel1()->count(), 10);
    EXPECT_EQ(form.PagePanel1()->currentIndex(), 0);
    // 46 texts: every index to 49 but 26, 32, 33 and 36.
    int texts = 0;
    // Each index from 0 to 49 is either one of the four gaps, where the accessor gives null, or a
    // text whose index() equals its position. That leaves 50 minus 4, the 46 counted below.
    for (int i = 0; i < 50; ++i) {
        const bool gap = i == 26 || i == 32 || i == 33 || i == 36;
        EXPECT_EQ(form.StaticText1(i) == nullptr, gap) << i;
        if (form.StaticText1(i)) {
            EXPECT_EQ(form.StaticText1(i)->index(), i);
            ++texts;
        }
    }
    EXPECT_EQ(texts, 46);
    // Each pair holds a control and the page it must sit on. isAncestorOf walks the whole parent
    // chain, so a control nested inside a group on that page still passes.
    const QList<std::pair<QWidget*, int>> placed = {
        {form.rbWebType(3), 1}, {form.rbDatabase(2), 2}, {form.simple_email(), 3}, {form.simple_URL(), 4},
        {form.rbScriptType(0), 5}, {form.cbInclude(6), 6}, {form.cbFillForm(), 6}, {form.efRules(), 7},
        {form.efMailServer(), 8}, {form.efActionPath(), 9}, {form.StaticText1(41), 0},
    };
    for (const auto& [control, shownOn] : placed)
        EXPECT_TRUE(form.page(shownOn)->isAncestorOf(control)) << control->objectName().toStdString();
    // The game-limit combo is checked against GroupBox1 rather than a page, because its parent
    // chain runs through that group.
    EXPECT_TRUE(form.GroupBox1()->isAncestorOf(form.comboLimitGames()));
    EXPECT_EQ(form.efInfo(1)->text(), QStringLiteral("Email Address"));
    // Before binding, both create buttons are hidden and Back is off on the welcome page. The
    // combo is also disabled with no item chosen, so an unbound form shows no game limit.
    EXPECT_TRUE(form.bCreateFiles()->isHidden());
    EXPECT_TRUE(form.bCreateASPfiles()->isHidden());
    EXPECT_FALSE(form.bBack()->isEnabled());
    EXPECT_EQ(form.bNext()->text(), QStringLiteral("Next"));
    EXPECT_FALSE(form.comboLimitGames()->isEnabled());
    EXPECT_EQ(form.comboLimitGames()->currentIndex(), -1);
    EXPECT_TRUE(form.rbWebType(0)->toolTip().startsWith(QStringLiteral("We host the form and the script")));
}

TEST_F(WebEntryFormTest, AnIncludeBoxKnowsItsIndexAndItsHandlerActsOnThatField)
{
    ccWebEntryForm& form = bind();
    // Built with no parent, an element still keeps the index passed to it.
    WebEntryFormControls::cbInclude made(3, nullptr);
    EXPECT_EQ(made.index(), 3);

    WebEntryFormControls::cbInclude* box = form.cbInclude(3);
    ASSERT_EQ(box->index(), 3);
    // Ticking include enables the required box so it can be ticked. Clearing include again must
    // both untick and disable it.
    box->click(); // included
    form.cbRequired(3)->click();
    box->click(); // left off again
    // Leaving field 3 off stores false rather than removing the key. Field 2 was never touched, so
    // it has no key at all.
    EXPECT_FALSE(pool().Setting(PoolKeys::WebEntryIncludeField(3)).toBool());
    EXPECT_TRUE(pool().HasSetting(PoolKeys::WebEntryIncludeField(3)));
    EXPECT_FALSE(form.cbRequired(3)->isChecked());
    EXPECT_FALSE(form.cbRequired(3)->isEnabled());
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryIncludeField(2)));
}

TEST_F(WebEntryFormTest, TheScriptTypeRadiosStoreOnlyOnceBound)
{
    // An unbound form still toggles its radios, but with no pool there is nowhere to store the
    // choice.
    ccWebEntryForm unbound;
    unbound.rbScriptType(0)->click();
    EXPECT_TRUE(unbound.rbScriptType(0)->isChecked());

    // Binding with type 0 already stored leaves the pool saved, so the unsaved state below comes
    // only from the click.
    ccWebEntryForm& form = bind({{PoolKeys::WebEntryScriptType.name, 0}});
    ASSERT_TRUE(pool().Saved());
    form.rbScriptType(1)->click();
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryScriptType).toInt(), 1);
    EXPECT_FALSE(pool().Saved());
}

TEST_F(WebEntryFormTest, TheMethodAndDatabaseRadiosMarkThePoolUnsavedAndStoreNothing)
{
    ccWebEntryForm& form = bind();
    // kAdvanced is used directly as the index into the method radio array.
    form.rbWebType(ccWebEntryForm::kAdvanced)->click();
    EXPECT_FALSE(pool().Saved());
    // A click stores neither the method nor the database option; the navigation tests show both
    // are stored only when Next leaves a page.
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryMethod));
    // Binding again replaces the pane and reopens the pool, so the second check starts from a
    // saved pool.
    ccWebEntryForm& again = bind();
    again.rbDatabase(1)->click();
    EXPECT_FALSE(pool().Saved());
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryDatabaseOption));
}

TEST_F(WebEntryFormTest, DefaultConstructedElementsCarryTheirArraysSetUp)
{
    ccWebEntryForm form;
    // Given only the form, the element finds its array's page and takes the same text, bold
    // 14-pixel font and geometry as the laid-out title.
    auto* title = new WebEntryFormControls::stPanelTitle(form);
    EXPECT_EQ(title->index(), 0);
    EXPECT_EQ(title->text(), QStringLiteral("Moderate or Advanced Method"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 14);
    EXPECT_EQ(title->geometry(), QRect(23, 16, 356, 20));
    EXPECT_TRUE(form.page(5)->isAncestorOf(title));
    // Index 0 is the laid-out title's: the accessor keeps answering it.
    EXPECT_NE(form.stPanelTitle(0), title);

    // The info element takes the array's first text and no focus, so it cannot be typed into.
    auto* info = new WebEntryFormControls::efInfo(form);
    EXPECT_EQ(info->text(), QStringLiteral("Display Name"));
    EXPECT_EQ(info->focusPolicy(), Qt::NoFocus);

    // An added box answers to the same handler as the laid-out ones.
    bind();
    // *pane is the bound pane from bind(), not the local form. The added box starts ticked and
    // disabled, like the name and e-mail rows.
    auto* added = new WebEntryFormControls::cbRequired(*pane);
    EXPECT_TRUE(added->isChecked());
    EXPECT_FALSE(added->isEnabled());
    // It has to be enabled by hand before a click has any effect. The click then stores under
    // required field 0, the index every default-constructed element takes.
    added->setEnabled(true);
    added->click();
    EXPECT_TRUE(pool().HasSetting(PoolKeys::WebEntryRequiredField(0)));
}
