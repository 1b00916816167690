// The wizard's Next and Back: each method's path through the pages, the checks made on leaving
// a page with their messages as sheets on the pool window, and the state of the two buttons.
#include "WebEntryFormFixture.h"

#include "webform/WebEntryFormBuilder.h"
#include "webform/WebEntryFormFiles.h"

#include <QFile>
#include <QLabel>

namespace {

// The pane's messages are compared exactly, so any change in their wording breaks these tests.
const QString kEmailAndTitle = QStringLiteral("Email and Title must be filled in before continuing");
const QString kSubmitButton = QStringLiteral("At least one submit button must be checked for the form to work");
const QString kScriptSetup = QStringLiteral("Mail Server must be filled in or the URL must be valid before continuing");

} // namespace

class WebEntryFormNavigationTest : public WebEntryFormTest
{
protected:
    // Next pressed until the page stays, with the pages shown on the way.
    QList<int> walk(int method, int script = 1)
    {
        // The radios are set without clicking, so no click handler runs before the walk.
        pane->rbWebType(method)->setChecked(true);
        pane->rbScriptType(script)->setChecked(true);
        // The starting page is included, so the list reads as the whole path.
        QList<int> pages{page()};
        // The walk ends when a press leaves the page unchanged, which is how a failed check, a
        // Create page or page 4 shows. The cap of twelve ends a walk that never settles.
        for (int presses = 0; presses < 12; ++presses) {
            next();
            if (page() == pages.last())
                break;
            pages.append(page());
        }
        return pages;
    }
};

TEST_F(WebEntryFormNavigationTest, EachMethodTakesItsOwnPathAndStoresTheMethod)
{
    struct Case
    {
        int method;
        int script;
        QList<int> pages;
        int database; // stored on the way
    };
    // For example, Simple stops on 4 because Next does nothing there. Advanced ends on page 8 with
    // script 0 and on page 9 with script 1, so the script type picks the last page.
    const QList<Case> cases = {
        {ccWebEntryForm::kSimple, 1, {0, 1, 3, 4}, 0},
        {ccWebEntryForm::kModerate, 1, {0, 1, 2, 5, 6, 7}, 2},
        {ccWebEntryForm::kAdvanced, 0, {0, 1, 5, 6, 7, 8}, 0},
        {ccWebEntryForm::kAdvanced, 1, {0, 1, 5, 6, 7, 9}, 0},
        {ccWebEntryForm::kJustTheForm, 1, {0, 1, 5, 6, 7}, 0},
    };
    for (const Case& c : cases) {
        // Both database credentials are stored, so page 2's Next never needs the settings; the
        // zero run count checks this. The addresses and mail server are filled so that no page
        // check stops a walk.
        bind({{PoolKeys::DatabaseManagerKey.name, QStringLiteral("key")},
              {PoolKeys::DatabaseManagerID.name, QStringLiteral("7")}});
        fillAddresses();
        type(pane->efMailServer(), QStringLiteral("mail.example.com"));
        EXPECT_EQ(walk(c.method, c.script), c.pages) << c.method;
        EXPECT_EQ(pool().Setting(PoolKeys::WebEntryMethod).toInt(), c.method);
        // Only Moderate passes page 2, where the bound default option 2 is stored. The other
        // methods skip that page and store 0.
        EXPECT_EQ(pool().Setting(PoolKeys::WebEntryDatabaseOption).toInt(), c.database);
        EXPECT_EQ(databaseSettingsRuns, 0);
    }
}

TEST_F(WebEntryFormNavigationTest, TheMethodRetitlesThePagesAndShowsTheScriptTypeOnlyWhereItIsChosen)
{
    struct Case
    {
        int method;
        QString title;
        bool scriptType;
    };
    const QList<Case> cases = {
        {ccWebEntryForm::kModerate, QStringLiteral("Moderate Method"), true},
        {ccWebEntryForm::kAdvanced, QStringLiteral("Advanced Method"), true},
        {ccWebEntryForm::kJustTheForm, QStringLiteral("No Script Method"), false},
    };
    for (const Case& c : cases) {
        ccWebEntryForm& form = bind({{PoolKeys::DatabaseManagerKey.name, QStringLiteral("key")},
                                     {PoolKeys::DatabaseManagerID.name, QStringLiteral("7")}});
        // Leaving page 1 retitles all three panel titles for the chosen method. For Just the Form
        // it also hides the script-type label and both radios.
        walk(c.method);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.stPanelTitle(i)->text(), c.title);
        EXPECT_EQ(!form.stScriptType()->isHidden(), c.scriptType) << c.method;
        EXPECT_EQ(!form.rbScriptType(0)->isHidden(), c.scriptType);
        EXPECT_EQ(!form.rbScriptType(1)->isHidden(), c.scriptType);
    }
}

TEST_F(WebEntryFormNavigationTest, BackGoesToAFixedPageForEachPage)
{
    ccWebEntryForm& form = bind();
    // expected[shown] is the page Back leads to; index 0 is never read because the loop starts at
    // 1. For example, page 5 always goes back to 1 and skips page 2, even when Moderate came
    // through it.
    const int expected[] = {-1, 0, 1, 1, 3, 1, 5, 6, 7, 7};
    for (int shown = 1; shown <= 9; ++shown) {
        form.PagePanel1()->setCurrentIndex(shown);
        back();
        EXPECT_EQ(page(), expected[shown]) << shown;
    }
    EXPECT_TRUE(messages.messages().isEmpty());

    // Back is disabled on the welcome page; its handler reached there all the same stays.
    form.PagePanel1()->setCurrentIndex(0);
    EXPECT_FALSE(form.bBack()->isEnabled());
    // Calling the handler directly gets past the disabled button. It shows an error and leaves the
    // page where it is.
    form.bBack_Action();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Error: Button should not be available")});
}

TEST_F(WebEntryFormNavigationTest, TheButtonsFollowThePageAndOnPage7TheMethod)
{
    ccWebEntryForm& form = bind();
    for (int method : {ccWebEntryForm::kSimple, ccWebEntryForm::kModerate, ccWebEntryForm::kAdvanced,
                       ccWebEntryForm::kJustTheForm}) {
        form.rbWebType(method)->setChecked(true);
        for (int shown = 0; shown <= 9; ++shown) {
            form.PagePanel1()->setCurrentIndex(shown);
            // Create shows on the link page and on both script pages. Page 7 depends on the
            // method: Moderate and Just the Form write files there, while Advanced still has a
            // script page after it.
            bool create = shown == 4 || shown == 8 || shown == 9;
            if (shown == 7)
                create = method == ccWebEntryForm::kModerate || method == ccWebEntryForm::kJustTheForm;
            EXPECT_EQ(form.bNext()->text(), create ? QStringLiteral("Create") : QStringLiteral("Next"))
                << "page " << shown << " method " << method;
            // Next stays enabled on every page, including page 4 where pressing it does nothing.
            EXPECT_TRUE(form.bNext()->isEnabled());
            EXPECT_EQ(form.bBack()->isEnabled(), shown != 0);
        }
    }
    // Next on the Simple link page does nothing.
    form.PagePanel1()->setCurrentIndex(4);
    next();
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WebEntryFormNavigationTest, ADatabaseOptionWithoutCredentialsOpensTheSettingsAndFallsBackWhenTheyAreNotSaved)
{
    // Only the key is stored and the ID is missing, so leaving page 2 with a database option runs
    // the settings hook.
    ccWebEntryForm& form = bind({{PoolKeys::DatabaseManagerKey.name, QStringLiteral("key")}});
    form.PagePanel1()->setCurrentIndex(2);
    // The hook answers not saved. The radios fall back to option 0, the page stays and no option
    // is stored.
    next();
    EXPECT_EQ(databaseSettingsRuns, 1);
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(form.rbDatabase(0)->isChecked());
    EXPECT_FALSE(pool().HasSetting(PoolKeys::WebEntryDatabaseOption));

    // Option 0 needs no credentials, so this Next passes and stores 0 without running the hook
    // again.
    next();
    EXPECT_EQ(databaseSettingsRuns, 1);
    EXPECT_EQ(page(), 5);
    EXPECT_TRUE(pool().HasSetting(PoolKeys::WebEntryDatabaseOption));
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryDatabaseOption).toInt(), 0);

    // Saved settings go on with the option chosen; the database alone leaves out the script type.
    back();
    back();
    form.PagePanel1()->setCurrentIndex(2);
    form.rbDatabase(1)->click();
    // The hook now answers saved, so the chosen option 1 survives and is stored on the way to page
    // 5.
    databaseSettingsSaved = true;
    next();
    EXPECT_EQ(databaseSettingsRuns, 2);
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(pool().Setting(PoolKeys::WebEntryDatabaseOption).toInt(), 1);
    // With database option 1, page 5 hides the script-type label and radios, as Just the Form
    // does.
    EXPECT_TRUE(form.stScriptType()->isHidden());
    EXPECT_TRUE(form.rbScriptType(0)->isHidden() && form.rbScriptType(1)->isHidden());
}

TEST_F(WebEntryFormNavigationTest, AnEmptyAddressOrTitleStopsTheSettingsPagesButBlanksCount)
{
    ccWebEntryForm& form = bind({{PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("WebEntryForm.php")}});
    struct Case
    {
        int page;
        QLineEdit* email;
        QLineEdit* title;
    };
    // On pages 3 and 5, each of the two fields is emptied in turn while the other holds two
    // spaces. Either empty field stops Next with the single message, shown as a sheet on the pool
    // window.
    for (const Case& c : {Case{3, form.simple_email(), form.simple_title()}, Case{5, form.efEmail(), form.efTitle()}}) {
        for (QLineEdit* emptied : {c.email, c.title}) {
            type(c.email, QStringLiteral("  "));
            type(c.title, QStringLiteral("  "));
            type(emptied, QString());
            messages.clear();
            form.PagePanel1()->setCurrentIndex(c.page);
            next();
            EXPECT_EQ(page(), c.page);
            ASSERT_EQ(messages.messages(), QStringList{kEmailAndTitle});
            EXPECT_EQ(messages.shown().first().parent, &services->window);
        }
        // Fields holding only spaces pass, because the check looks for emptiness rather than
        // visible text. Next then moves on to c.page + 1.
        type(c.email, QStringLiteral("  "));
        type(c.title, QStringLiteral("  "));
        messages.clear();
        next();
        EXPECT_EQ(page(), c.page + 1);
        EXPECT_TRUE(messages.messages().isEmpty());
    }
}

TEST_F(WebEntryFormNavigationTest, EveryMethodNeedsASubmitButtonAndTheTiebreakerFollowsThePoolsMode)
{
    for (int method : {ccWebEntryForm::kModerate, ccWebEntryForm::kAdvanced, ccWebEntryForm::kJustTheForm}) {
        ccWebEntryForm& form = bind();
        form.rbWebType(method)->setChecked(true);
        // Both submit boxes bind ticked, so one click each clears them and page 6's check fails
        // for every method.
        form.cbShowSubmit1()->click();
        form.cbShowSubmit2()->click();
        form.PagePanel1()->setCurrentIndex(6);
        messages.clear();
        next();
        EXPECT_EQ(page(), 6);
        EXPECT_EQ(messages.messages(), QStringList{kSubmitButton}) << method;
    }

    // Tiebreaker modes 1 and 2 show the tie text field and its two labels; modes 0 and 3 hide
    // them.
    for (int mode : {0, 1, 2, 3}) {
        ccWebEntryForm& form = bind({{PoolKeys::Tiebreaker.name, mode}});
        form.cbShowSubmit1()->click();
        form.cbShowSubmit2()->click();
        form.PagePanel1()->setCurrentIndex(6);
        next(); // the check fails, the tie-breaker controls follow all the same
        const bool shown = mode == 1 || mode == 2;
        EXPECT_EQ(!form.efTiebreaker()->isHidden(), shown) << mode;
        EXPECT_EQ(!form.stTie(0)->isHidden(), shown);
        EXPECT_EQ(!form.stTie(1)->isHidden(), shown);
    }
}

TEST_F(WebEntryFormNavigationTest, TheScriptPagesNeedTheirSetting)
{
    struct Case
    {
        int page;
        QString mailServer;
        QString redirect;
        QString action;
        bool passes;
    };
    // Page 8 passes with a mail server and a redirect containing http in any case, anywhere in the
    // text. It fails on a redirect without a scheme or an empty mail server. Page 9 needs only the
    // action path.
    const QList<Case> cases = {
        {8, QStringLiteral("mail.example.com"), QStringLiteral("https://example.com/done.html"), {}, true},
        {8, QStringLiteral("mail.example.com"), QStringLiteral("see HTTP://example.com"), {}, true},
        {8, QStringLiteral("mail.example.com"), QStringLiteral("example.com/done.html"), {}, false},
        {8, QString(), QStringLiteral("http://example.com/"), {}, false},
        {9, {}, {}, QStringLiteral("SendMail_WebEntry.php"), true},
        {9, {}, {}, QString(), false},
    };
    for (const Case& c : cases) {
        ccWebEntryForm& form = bind();
        // Empty text is typed as a Backspace over the selection, so each field ends holding
        // exactly the case's text.
        type(form.efMailServer(), c.mailServer);
        type(form.efRedirect(), c.redirect);
        type(form.efActionPath(), c.action);
        form.rbWebType(ccWebEntryForm::kAdvanced)->setChecked(true);
        form.PagePanel1()->setCurrentIndex(c.page);
        messages.clear();
        next();
        // Even a passing check leaves the page unchanged, because Next on a script page writes
        // files instead of moving on.
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(messages.messages().contains(kScriptSetup), !c.passes) << c.page << " " << c.redirect.toStdString();
        // Passing writes: the script's save dialog comes first (cancelled here), then the page's.
        EXPECT_EQ(choosers.saveDialogs.size(), c.passes ? 2 : 0);
        choosers.saveDialogs.clear();
    }
}

TEST_F(WebEntryFormNavigationTest, AModerateWalkWritesThePageTheGeneratorsGiveAndNextAgainWritesAgain)
{
    ccWebEntryForm& form = bind({{PoolKeys::DatabaseManagerKey.name, QStringLiteral("key")},
                                 {PoolKeys::DatabaseManagerID.name, QStringLiteral("7")}});
    fillAddresses();
    // Field 2 is included and fill-form is ticked so the choices show that both were carried into
    // the written page.
    form.cbInclude(2)->click();
    form.cbFillForm()->click();
    // Create opens two save dialogs, and each takes the next answer in turn. Both files must then
    // hold the same bytes.
    choosers.saveAnswers = {path(QStringLiteral("first.htm")), path(QStringLiteral("second.htm"))};
    EXPECT_EQ(walk(ccWebEntryForm::kModerate), (QList<int>{0, 1, 2, 5, 6, 7}));
    EXPECT_EQ(form.bNext()->text(), QStringLiteral("Create"));
    next();
    EXPECT_EQ(page(), 7);
    ASSERT_EQ(choosers.saveDialogs.size(), 2);
    // The first dialog suggests WebEntry_Form.htm and is parented on the pool window.
    EXPECT_EQ(choosers.saveDialogs.first().suggestedName, QStringLiteral("WebEntry_Form.htm"));
    EXPECT_EQ(choosers.saveDialogs.first().parent, &services->window);

    // The expected bytes are rebuilt from the same pool and choices through the generator and
    // ForWebHost, so the test follows the generator rather than a fixed text.
    const WebEntryFormBuilder builder(WebEntryFormPool::Of(pool()), form.Choices());
    const QByteArray expected = WebEntryFormFiles::ForWebHost(builder.WebEntryFormContents(WebEntryFormBuilder::kOwnPage));
    ASSERT_FALSE(expected.isEmpty());
    for (const QString& name : {QStringLiteral("first.htm"), QStringLiteral("second.htm")}) {
        QFile written(path(name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(written.readAll(), expected);
    }
    EXPECT_TRUE(form.Choices().include[2]);
    EXPECT_TRUE(form.Choices().fillForm);
    EXPECT_EQ(form.Choices().email, QStringLiteral("manager@example.com"));
}

TEST_F(WebEntryFormNavigationTest, TheSimpleLinkPageShowsTheGeneratorsLink)
{
    ccWebEntryForm& form = bind({{PoolKeys::WebEntryFormSharedURL.name, QStringLiteral("WebEntryForm.php")}});
    fillAddresses();
    EXPECT_EQ(walk(ccWebEntryForm::kSimple), (QList<int>{0, 1, 3, 4}));
    // The link is built by the same generator from the pool and the pane's choices. The open
    // button hands exactly that link to the URL opener.
    const QString link = WebEntryFormBuilder(WebEntryFormPool::Of(pool()), form.Choices()).Get_Simple_URL();
    EXPECT_FALSE(link.isEmpty());
    EXPECT_EQ(form.simple_URL()->text(), link);
    form.bOpenLink()->click();
    EXPECT_EQ(urls.opened(), QStringList{link});
}
