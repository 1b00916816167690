// The wizard's settings: binding loads every control from the pool with its default and writes
// nothing; each change the manager makes is stored at once and marks the pool unsaved; the
// couplings between controls; the template, help and database settings buttons.
#include "WebEntryFormFixture.h"

#include "controls/ui/cButton.h"
#include "webform/WebEntryFormBuilder.h"
#include "reports/web/ui/wTemplateEdit.h"
#include "windows/ui/wTips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

namespace {

// The whole store is written out as text, so a test can tell whether binding wrote anything at
// all.
QString storeText(const PoolDocument& pool)
{
    return pool.fc().WriteDataString(nullptr);
}

} // namespace

TEST_F(WebEntryFormTest, APoolWithNoneOfTheKeysBindsToTheDefaultsAndStoresNothing)
{
    PoolDocument& before = open(builder);
    const QString stored = storeText(before);
    services = std::make_unique<WebFormServices>(before);
    // The pane is made without bind, with its default hooks, and is set to page 6 before binding;
    // Initialize must bring it back to page 0.
    pane = std::make_unique<ccWebEntryForm>();
    pane->PagePanel1()->setCurrentIndex(6);
    pane->Initialize(*services);
    ccWebEntryForm& form = *pane;

    const QString root = WebEntryFormBuilder::DataServerRoot();
    // With no keys stored, the method falls to Moderate, the database option to 2 and the script
    // radio to index 1.
    EXPECT_EQ(form.SelectedMethod(), ccWebEntryForm::kModerate);
    EXPECT_EQ(form.SelectedDatabaseOption(), 2);
    EXPECT_TRUE(form.rbScriptType(1)->isChecked());
    EXPECT_FALSE(form.rbScriptType(0)->isChecked());
    // Both address fields start empty, both titles show the same title and both redirects show the
    // data server root. The two script fields show their default file names.
    const QList<std::pair<QLineEdit*, QString>> fields = {
        {form.simple_email(), QString()},
        {form.efEmail(), QString()},
        {form.simple_title(), QStringLiteral("Harborvale 2016")},
        {form.efTitle(), QStringLiteral("Harborvale 2016")},
        {form.efRedirect(), root},
        {form.efSimpleRedirectURL(), root},
        {form.efSriptURL(), QStringLiteral("SendMail_WebEntry.asp")},
        {form.efActionPath(), QStringLiteral("SendMail_WebEntry.php")},
        {form.efMailServer(), QString()},
        {form.efTiebreaker(), QStringLiteral("(Total Points, final game)")},
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
    // Only the default rules' length, 422 characters, and their opening are checked.
    EXPECT_EQ(form.efRules()->toPlainText().size(), 422);
    EXPECT_TRUE(form.efRules()->toPlainText().startsWith(QStringLiteral("<p><b>Important Rules to follow")));

    const QList<std::pair<QCheckBox*, bool>> boxes = {
        {form.cbShowSubmit1(), true}, {form.cbShowSubmit2(), true},  {form.cbShowFavButton(), true},
        {form.cbHorizontalLayout(), false}, {form.cbFillForm(), false}, {form.cbValidateEmail(), true},
        {form.cbConfirmEmail(), false},
    };
    for (const auto& [box, ticked] : boxes)
        EXPECT_EQ(box->isChecked(), ticked) << box->objectName().toStdString();
    // Fields 2 to 6 start left off and not required, with required disabled until include is
    // ticked.
    for (int n = 2; n <= 6; ++n) {
        EXPECT_FALSE(form.cbInclude(n)->isChecked()) << n;
        EXPECT_FALSE(form.cbRequired(n)->isChecked()) << n;
        EXPECT_FALSE(form.cbRequired(n)->isEnabled()) << n;
    }
    EXPECT_EQ(form.comboLimitGames()->currentText(), QStringLiteral("63"));
    EXPECT_EQ(page(), 0);

    // The stored text is unchanged and the pool still saved, which shows binding only reads
    // defaults and never writes them.
    EXPECT_EQ(storeText(before), stored);
    EXPECT_TRUE(before.Saved());
    // Binding again, as the Create Web Entry Form command does, stores nothing either.
    pane->Initialize(*services);
    EXPECT_EQ(storeText(before), stored);
    EXPECT_TRUE(before.Saved());
}

TEST_F(WebEntryFormTest, BothAddressFieldsShowTheSMTPSenderWhileThePoolHasNoFormAddress)
{
    // The SMTP sender fills both address fields for display only, and the pool stays saved. Field
    // name 4 labels efInfo(4), while efInfo(5) keeps its numbered default, so index 5 reads #4.
    ccWebEntryForm& form = bind({{PoolKeys::SmtpEmailAddress.name, QStringLiteral("pool@example.com")},
                                 {PoolKeys::EntryFieldName(4).name, QStringLiteral("Office")}});
    EXPECT_EQ(form.simple_email()->text(), QStringLiteral("pool@example.com"));
    EXPECT_EQ(form.efEmail()->text(), QStringLiteral("pool@example.com"));
    EXPECT_EQ(form.efInfo(4)->text(), QStringLiteral("Office"));
    EXPECT_EQ(form.efInfo(5)->text(), QStringLiteral("Info Field #4"));
    EXPECT_TRUE(pool().Saved());
}

TEST_F(WebEntryFormTest, TheTeamsWarningShowsUnlessTheTeamsAreThisSeasons)
{
    // The warning hides only for exactly "2016". The padded " 2016 " is not trimmed and still
    // shows it, as does a missing year.
    const QList<std::pair<QVariant, bool>> cases = {
        {QVariant(), true}, {QStringLiteral(" 2016 "), true}, {QStringLiteral("2015"), true},
        {QStringLiteral("2016"), false},
    };
    for (const auto& [year, shown] : cases) {
        // The year is deleted first so that one case's year does not carry into the next builder.
        builder.store.DeletePref(PoolKeys::PoolTeamsFileYear.name);
        ccWebEntryForm& form = year.isNull() ? bind() : bind({{PoolKeys::PoolTeamsFileYear.name, year}});
        EXPECT_EQ(!form.stWarning()->isHidden(), shown) << year.toString().toStdString();
        EXPECT_TRUE(form.stWarning()->text().startsWith(QStringLiteral("WARNING: 2016 POOL TEAMS")));
    }
}

TEST_F(WebEntryFormTest, AnAddressListIsStoredWithoutItsSpacesWhileTheFieldKeepsThem)
{
    ccWebEntryForm& form = bind();
    type(form.efEmail(), QStringLiteral("a@x.com, b@y.com"));
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryEmail).toString(), QStringLiteral("a@x.com,b@y.com"));
    EXPECT_EQ(form.efEmail()->text(), QStringLiteral("a@x.com, b@y.com"));
    EXPECT_FALSE(pool().Saved());

    type(form.simple_title(), QStringLiteral("  Office Pool "));
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryTitle).toString(), QStringLiteral("  Office Pool "));
}

TEST_F(WebEntryFormTest, EachTextFieldStoresUnderItsKey)
{
    ccWebEntryForm& form = bind();
    // Both redirect fields write the same key. Each field is checked straight after its own
    // typing, so the later one's write does not hide the earlier one's.
    const QList<std::pair<QLineEdit*, const PoolKey*>> fields = {
        {form.efSimpleRedirectURL(), &PoolKeys::WebEntryRedirectURL},
        {form.efRedirect(), &PoolKeys::WebEntryRedirectURL},
        {form.efTiebreaker(), &PoolKeys::WebEntryTieText},
        {form.efMailServer(), &PoolKeys::WebEntryMailServer},
        {form.efSriptURL(), &PoolKeys::WebEntryASPScriptURL},
        {form.efActionPath(), &PoolKeys::WebEntryPHPActionURL},
        {form.efTitle(), &PoolKeys::WebEntryTitle},
    };
    for (const auto& [field, key] : fields) {
        const QString text = QStringLiteral("typed into ") + field->objectName();
        type(field, text);
        EXPECT_EQ(pool().Setting(*key).toString(), text) << key->name.toStdString();
    }
}

TEST_F(WebEntryFormTest, TheGameLimitStoresOnlyAPositiveLeadingNumberAndAlwaysMarksThePoolUnsaved)
{
    // "0", empty and "abc" store nothing yet still mark the pool unsaved. "100" stores 100.
    const QList<std::pair<QString, QVariant>> cases = {
        {QStringLiteral("0"), QVariant()},
        {QString(), QVariant()},
        {QStringLiteral("abc"), QVariant()},
        {QStringLiteral("100"), 100},
    };
    for (const auto& [text, stored] : cases) {
        ccWebEntryForm& form = bind();
        type(form.comboLimitGames()->lineEdit(), text);
        EXPECT_EQ(pool().HasSetting(PoolKeys::WebEntryLimitGames), stored.isValid()) << text.toStdString();
        if (stored.isValid()) {
            EXPECT_EQ(pool().Setting(PoolKeys::WebEntryLimitGames).toInt(), stored.toInt());
        }
        EXPECT_FALSE(pool().Saved()) << text.toStdString();
    }

    // Choosing a list item takes the number it begins with.
    ccWebEntryForm& form = bind();
    QComboBox* combo = form.comboLimitGames();
    EXPECT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("56 (up to Elight Eight)"));
    combo->setCurrentIndex(1);
    // textActivated is emitted by hand because setCurrentIndex alone does not emit it. The handler
    // takes the item's leading number, so item 1 gives 48.
    emit combo->textActivated(combo->itemText(1));
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryLimitGames).toInt(), 48);
}

TEST_F(WebEntryFormTest, LimitPicksShowsTheStoredLimitOr48AndClearedShows63Disabled)
{
    ccWebEntryForm& form = bind();
    // 63 binds ticked: every limit below all 67 games does.
    ASSERT_TRUE(form.cbLimitPicks()->isChecked());
    // Clearing the box shows 63 and disables both the combo and its label.
    form.cbLimitPicks()->click();
    EXPECT_EQ(form.comboLimitGames()->currentText(), QStringLiteral("63"));
    EXPECT_FALSE(form.comboLimitGames()->isEnabled());
    EXPECT_FALSE(form.stLimitGames()->isEnabled());
    // Ticking it again with no stored limit shows 48 and stores nothing, though the pool turns
    // unsaved.
    form.cbLimitPicks()->click();
    EXPECT_EQ(form.comboLimitGames()->currentText(), QStringLiteral("48"));
    EXPECT_TRUE(form.comboLimitGames()->isEnabled());
    EXPECT_TRUE(form.stLimitGames()->isEnabled());
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryLimitGames));
    EXPECT_FALSE(pool().Saved());

    // With 32 stored, clearing and re-ticking brings back 32 instead of 48.
    ccWebEntryForm& stored = bind({{PoolKeys::WebEntryLimitGames.name, 32}});
    stored.cbLimitPicks()->click();
    stored.cbLimitPicks()->click();
    EXPECT_EQ(stored.comboLimitGames()->currentText(), QStringLiteral("32"));
}

TEST_F(WebEntryFormTest, AFieldLeftOffTheFormIsNeverRequired)
{
    ccWebEntryForm& form = bind();
    form.cbInclude(4)->click();
    EXPECT_TRUE(pool().Setting(PoolKeys::WebEntryIncludeField(4)).toBool());
    EXPECT_TRUE(form.cbRequired(4)->isEnabled());
    EXPECT_FALSE(form.cbRequired(4)->isChecked());
    form.cbRequired(4)->click();
    EXPECT_TRUE(pool().Setting(PoolKeys::WebEntryRequiredField(4)).toBool());

    // Clearing include unticks and disables required. Ticking include again enables required but
    // leaves it unticked.
    form.cbInclude(4)->click();
    EXPECT_FALSE(pool().Setting(PoolKeys::WebEntryIncludeField(4)).toBool());
    EXPECT_FALSE(form.cbRequired(4)->isChecked());
    EXPECT_FALSE(form.cbRequired(4)->isEnabled());
    form.cbInclude(4)->click();
    EXPECT_TRUE(form.cbRequired(4)->isEnabled());
    EXPECT_FALSE(form.cbRequired(4)->isChecked());
    // The name and e-mail rows stay ticked and out of reach.
    for (int n : {0, 1}) {
        EXPECT_TRUE(form.cbInclude(n)->isChecked() && form.cbRequired(n)->isChecked());
        EXPECT_FALSE(form.cbInclude(n)->isEnabled() || form.cbRequired(n)->isEnabled());
    }
}

TEST_F(WebEntryFormTest, EachBoxStoresUnderItsKey)
{
    ccWebEntryForm& form = bind();
    const QList<std::pair<QCheckBox*, const PoolKey*>> boxes = {
        {form.cbHorizontalLayout(), &PoolKeys::WebEntryHorizontalLayout},
        {form.cbShowSubmit1(), &PoolKeys::WebEntryShowSubmit1},
        {form.cbShowSubmit2(), &PoolKeys::WebEntryShowSubmit2},
        {form.cbShowFavButton(), &PoolKeys::WebEntryShowFavorites},
        {form.cbFillForm(), &PoolKeys::WebEntryFillToResults},
        {form.cbConfirmEmail(), &PoolKeys::WebEntryConfirmEmail},
        {form.cbValidateEmail(), &PoolKeys::WebEntryValidateEmail},
    };
    for (const auto& [box, key] : boxes) {
        // Each box is compared with its own stored value before the click, so the test holds
        // whatever default each key has.
        const bool before = pool().Setting(*key).toBool();
        box->click();
        EXPECT_EQ(pool().Setting(*key).toBool(), !before) << key->name.toStdString();
    }
    // First Four on Top is read when the page is made, never stored.
    form.cbFirstFourTop()->click();
    EXPECT_FALSE(pool().HasSetting(PoolKeys::FirstFourOnTop));
}

TEST_F(WebEntryFormTest, TheScriptTypeIndexSelectsPHPOnlyFor1)
{
    // Any stored index other than 1, including 2, selects radio 0.
    for (int index : {0, 1, 2}) {
        ccWebEntryForm& form = bind({{PoolKeys::WebEntryScriptType.name, index}});
        EXPECT_EQ(form.rbScriptType(1)->isChecked(), index == 1) << index;
        EXPECT_EQ(form.rbScriptType(0)->isChecked(), index != 1) << index;
    }
}

TEST_F(WebEntryFormTest, JustTheFormsRulesAreKeptApartFromTheOtherMethods)
{
    ccWebEntryForm& form = bind();
    // The rules for the other methods are read before the switch, to compare with later.
    const QString rulesA = pool().Setting(PoolKeys::WebEntryRules).toString();
    // From page 1 with Just the Form chosen, Next reaches page 5, where the no-submit rules are
    // loaded.
    next();
    form.rbWebType(ccWebEntryForm::kJustTheForm)->click();
    next();
    ASSERT_EQ(page(), 5);
    const QString rulesB = form.RulesText();
    // The no-submit default is 591 characters with five carriage returns and ends with the closing
    // list tag.
    EXPECT_EQ(rulesB.size(), 591);
    EXPECT_EQ(rulesB.count(QLatin1Char('\r')), 5);
    EXPECT_TRUE(rulesB.endsWith(QStringLiteral("</ol>\r")));

    // Ctrl+End puts the cursor at the end, so the typed text is appended. Every keystroke stores
    // under the no-submit key, and the other rules key is never written.
    QTest::keyClick(form.efRules(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form.efRules(), QStringLiteral("<p>Mine</p>"));
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryRulesNoSubmit).toString(), rulesB + QStringLiteral("<p>Mine</p>"));
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryRules));

    back();
    form.rbWebType(ccWebEntryForm::kModerate)->click();
    next();
    // After switching back to Moderate, the first rules show again, unchanged by the typing.
    EXPECT_EQ(form.RulesText(), rulesA);
}

TEST_F(WebEntryFormTest, TheTemplateButtonOpensTheEditorOnTheFormsTemplate)
{
    struct Case
    {
        int method;
        bool horizontal;
        QString shown;
    };
    // Just the Form takes the no-submit template whatever the layout box says. The other methods
    // choose by that box.
    const QList<Case> cases = {
        {ccWebEntryForm::kJustTheForm, true, QStringLiteral("HV_WebEntryForm_Template_No_Submit.html")},
        {ccWebEntryForm::kModerate, true, QStringLiteral("HV_WebEntryForm_Template_Horz.html")},
        {ccWebEntryForm::kAdvanced, false, QStringLiteral("HV_WebEntryForm_Template_Vert.html")},
    };
    for (const Case& c : cases) {
        ccWebEntryForm& form = bind({{PoolKeys::WebEntryHorizontalLayout.name, c.horizontal}});
        form.rbWebType(c.method)->setChecked(true);
        form.bShowTemplate()->click();
        wTemplateEdit* editor = nullptr;
        // The editor is looked for among the visible top-level windows, because the click opens it
        // without blocking.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<wTemplateEdit*>(top); found && found->isVisible())
                editor = found;
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->reportName.value(editor->pmTemplate()->currentIndex()), c.shown);
        EXPECT_FALSE(editor->isModal());
        editor->close();
        // Deferred deletes are flushed so the closed editor is gone before the next case. Opening
        // it must leave the pool saved.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pool().Saved());
    }
}

TEST_F(WebEntryFormTest, LeavingTheDatabaseSettingsUnsavedSelectsNoDatabase)
{
    ccWebEntryForm& form = bind();
    // The hook answers not saved, so the radios fall back to option 0 and nothing is stored.
    form.bbSettings()->click();
    EXPECT_EQ(databaseSettingsRuns, 1);
    EXPECT_TRUE(form.rbDatabase(0)->isChecked());
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryDatabaseOption));

    form.rbDatabase(1)->click();
    databaseSettingsSaved = true;
    // Once the hook answers saved, option 1 stays selected.
    form.bbSettings()->click();
    EXPECT_TRUE(form.rbDatabase(1)->isChecked());

    // Without database settings installed nothing can be saved there.
    ccWebEntryForm bare;
    // bare has no hook to run, so its settings button can never save, and it falls back from the
    // bound default 2 to option 0.
    bare.Initialize(*services);
    bare.bbSettings()->click();
    EXPECT_TRUE(bare.rbDatabase(0)->isChecked());
}

TEST_F(WebEntryFormTest, TheHelpButtonShowsTheFormsHelpWithoutItsStartUpBox)
{
    ccWebEntryForm& form = bind();
    QString title;
    bool boxShown = true;
    // The help window is handled when it opens modally: its title and check box state are
    // recorded, then it is closed.
    modals.then<wTips>([&](wTips& tips) {
        title = tips.windowTitle();
        boxShown = !tips.CheckBox1()->isHidden();
        tips.bClose()->click();
    });
    emit form.cHelp()->Action();
    EXPECT_EQ(modals.shown, QStringList{QStringLiteral("wTips")});
    EXPECT_EQ(title, QStringLiteral("Entry Form Help"));
    EXPECT_FALSE(boxShown);
    // The help control's position is pinned at x 528.
    EXPECT_EQ(form.cHelp()->geometry().x(), 528);
}
