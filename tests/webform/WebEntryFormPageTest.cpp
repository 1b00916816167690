// The form page's texts: the input rows, the field checks, the hidden inputs, the database
// values, the First Four variables, the template choice and the shared pages' server blocks.
#include "WebFormFixture.h"

#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/PoolKeys.h"

namespace {

// The exact markup of one single-line input row. %1 is the row class, %2 the caption, %3 the
// required mark and %4 the field name, which fills both the name and the id because arg() replaces
// every %4.
const QString kRow = QStringLiteral(
    R"(<tr class="%1"><td nowrap>%2<span class="required">%3</span> </td><td nowrap ><input name="%4" type="text" id="%4" value="" size=25></td></tr>)");

// Builds the row the builder is expected to give for one single-line field. A required field puts
// " **" in the span and any other field leaves it empty, so oneLine("fld_bk_clr", "Name",
// "field0", true) is the Name row with a marked span and name and id field0.
QString oneLine(const QString& style, const QString& caption, const QString& name, bool required)
{
    return kRow.arg(style, caption, required ? QStringLiteral(" **") : QString(), name);
}

} // namespace

// With the fixture's default choices, fields 0 and 1 come out as required rows. The confirmation
// row copies the class of the row above it and does not advance the alternation. So the rows run
// clr, wht, wht (confirm), clr: Info Field #1 gets clr as if it followed the Email row directly.
TEST_F(WebFormTest, InputRowsAlternateTheirClassAndTheConfirmationRowKeepsTheLastOne)
{
    choices.confirmEmail = true;
    choices.include[2] = true;
    EXPECT_EQ(builder().Get_Input_Fields(),
              oneLine("fld_bk_clr", "Name", "field0", true) + oneLine("fld_bk_wht", "Email", "field1", true) +
                  oneLine("fld_bk_wht", "Confirm Email", "confirmEmail", true) +
                  oneLine("fld_bk_clr", "Info Field #1", "field2", false));

    // Without the two fixed rows the confirmation row has no class.
    choices.include = {false, false, false, false, false, false, false};
    // With no field included the confirmation row still appears. Because no row precedes it, its
    // class attribute is empty.
    EXPECT_EQ(builder().Get_Input_Fields(), oneLine("", "Confirm Email", "confirmEmail", true));
}

// Pins the whole textarea row. It has 40 columns and 5 rows, and the caption has <, >, & and the
// double quote turned into entities, so the markup in the caption shows as text.
TEST_F(WebFormTest, AMultiLineFieldIsATextAreaAndCaptionsAreHtmlText)
{
    // This pool setting turns field 3 from a text input into a textarea.
    pool.fc.SetBoolean(QStringLiteral("Entry Field Mult Lines 3"), true);
    pool.fc.SetString(QStringLiteral("Entry Field Name 3"), QStringLiteral("Team <b>&</b> \"motto\""));
    // Only field 3 is included, so the output is that one row; its span is empty because field 3
    // is not required by default.
    choices.include = {false, false, false, true, false, false, false};
    EXPECT_EQ(builder().Get_Input_Fields(),
              QStringLiteral(R"(<tr class="fld_bk_clr"><td>Team &lt;b&gt;&amp;&lt;/b&gt; &quot;motto&quot;<span class="required"></span> <td nowrap><textarea name="field3" id="field3" cols="40" rows="5"></textarea></td></tr>)"));
}

// The submit check starts with the email validity test and then has one emptiness test per field
// that is both included and required, in field order. Each test stops the submit with an alert.
TEST_F(WebFormTest, FieldChecksFollowValidationAndRequiredFields)
{
    const QString email = QStringLiteral("if (!validEmail()) {error=true;}\r"
                                         "if (error) {alert(\"Please enter a valid email address.\"); return false;};\r\r");
    // Each check reads document.Web_Entry.fieldN, so the page's form must carry the name
    // Web_Entry, which the shipped-templates test asserts.
    auto check = [](int n, const QString& caption) {
        return QStringLiteral("if (document.Web_Entry.field%1.value==''){error=true;}\r"
                              "if (error) {alert(\"%2 is a required field\"); return false;};")
            .arg(n)
            .arg(caption);
    };
    // The defaults validate the email and require Name (field 0) and Email (field 1).
    EXPECT_EQ(builder().Get_Error_Message(), email + check(0, "Name") + check(1, "Email"));

    choices.validateEmail = false;
    choices.required = {false, false, false, false, false, false, false};
    // With validation off and nothing required, the script is the empty string, not an empty
    // block.
    EXPECT_EQ(builder().Get_Error_Message(), QString());

    // A required field that is not included is not checked; a caption is a script string.
    choices.required[4] = true;
    // Field 4 is required but not included, so it gets no test.
    EXPECT_EQ(builder().Get_Error_Message(), QString());
    choices.include[4] = true;
    pool.fc.SetString(QStringLiteral("Entry Field Name 4"), QStringLiteral("Say \"hi\"</script>"));
    // The caption goes inside a script string. The double quote becomes \" and "</" becomes "<\/",
    // so the caption can neither end the string nor close the script element.
    EXPECT_EQ(builder().Get_Error_Message(), check(4, R"(Say \"hi\"<\/script>)"));
}

// Mode 0 is the pool's own page, and the template holds only #form_input_values#, so the page is
// the seven hidden inputs joined by "\r    ". Each value is escaped for an attribute: the
// apostrophe becomes &#39;, quotes and angle brackets become entities, and the redirect's &
// becomes &amp;.
TEST_F(WebFormTest, TheOwnPageCarriesSevenHiddenInputsWithAttributeSafeValues)
{
    // A template in pool.templates replaces the shipped one of that name, so nothing else of the
    // page appears.
    pool.templates[PoolKeys::WebEntryFormVertical.name] = QStringLiteral("#form_input_values#");
    pool.fc.SetString(PoolKeys::WebEntryTitle.name, QStringLiteral("Joe's \"Big\" <Pool>"));
    pool.fc.SetString(PoolKeys::WebEntryRedirectURL.name, QStringLiteral("https://example.com/done?a=1&b=2"));
    pool.fc.SetString(PoolKeys::DatabaseManagerKey.name, QStringLiteral("boss@example.com"));
    pool.fc.SetString(PoolKeys::DatabaseManagerID.name, QStringLiteral("17"));
    choices.email = QStringLiteral(" boss@example.com,\r\n co@example.com ");
    choices.method = WebEntryFormChoices::Advanced;
    choices.scriptType = WebEntryFormChoices::PHP;
    choices.actionPath = QStringLiteral("mail.php");
    EXPECT_EQ(builder().WebEntryFormContents(0),
              QStringList({R"(<input type="hidden" name="recipient" value="boss@example.com,co@example.com">)",
                           R"(<input type="hidden" name="pool_title" value="Joe&#39;s &quot;Big&quot; &lt;Pool&gt;">)",
                           R"(<input type="hidden" name="redirect" value="https://example.com/done?a=1&amp;b=2">)",
                           R"(<input type="hidden" name="poolMgrKey" value="boss@example.com">)",
                           R"(<input type="hidden" name="poolMgrID" value="17">)",
                           R"(<input type="hidden" name="poolFileID" value="1">)",
                           R"(<input type="hidden" name="scriptURL" value="mail.php">)"})
                  .join("\r    "));
}

// Without a database the manager key is the account email from the app preferences and both IDs
// are empty, whatever the pool stores. With DatabaseOnly, all three come from the pool. The year
// fills as 2016 in both cases.
TEST_F(WebFormTest, WithoutTheDatabaseTheIDsAreEmptyAndTheKeyIsTheAccountEmail)
{
    pool.templates[PoolKeys::WebEntryFormVertical.name] = QStringLiteral("#poolMgrKey#|#poolMgrID#|#poolFileID#|#poolYear#");
    pool.fc.SetString(PoolKeys::DatabaseManagerKey.name, QStringLiteral("pool@example.com"));
    pool.fc.SetString(PoolKeys::DatabaseManagerID.name, QStringLiteral("17"));
    pool.fc.SetString(PoolKeys::DatabaseFileID.name, QStringLiteral("3"));
    HarborvaleGlobals::Prefs().SetString(AppPrefKeys::AccountEmail, QStringLiteral("me@example.com"));

    choices.databaseOption = WebEntryFormChoices::NoDatabase;
    EXPECT_EQ(builder().WebEntryFormContents(0), QStringLiteral("me@example.com|||2016"));
    choices.databaseOption = WebEntryFormChoices::DatabaseOnly;
    EXPECT_EQ(builder().WebEntryFormContents(0), QStringLiteral("pool@example.com|17|3|2016"));
}

// Only the first #FirstFourVariables# is replaced and the second stays. The index list is wrapped
// in commas, so "6,22,34,50" becomes ",6,22,34,50,". The defaults put the First Four on top.
TEST_F(WebFormTest, FirstFourVariablesFillTheFirstMarkerOnly)
{
    pool.fc.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral("6,22,34,50"));
    const QString page = QStringLiteral("#FirstFourVariables#|#FirstFourVariables#");
    choices.firstFourGameFlag = true;
    EXPECT_EQ(builder().GetFirstFourAttributes(page),
              QStringLiteral(R"(usingFirstFour = true; var firstFourStr=",6,22,34,50,";var firstFourDisplayedOnTop=true;|#FirstFourVariables#)"));
    choices.firstFourTop = false;
    EXPECT_EQ(builder().GetFirstFourAttributes(page),
              QStringLiteral(R"(usingFirstFour = true; var firstFourStr=",6,22,34,50,";var firstFourDisplayedOnTop=false;|#FirstFourVariables#)"));
    // With the game flag off, firstFourDisplayedOnTop is false even though firstFourTop is true.
    // The index text is still escaped as a script string: the quote becomes \" and "</" becomes
    // "<\/".
    choices.firstFourGameFlag = false;
    choices.firstFourTop = true;
    pool.fc.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral("\"</script>"));
    EXPECT_EQ(builder().GetFirstFourAttributes(page),
              QStringLiteral(R"(usingFirstFour = false; var firstFourStr=",\"<\/script>,";var firstFourDisplayedOnTop=false;|#FirstFourVariables#)"));
}

TEST_F(WebFormTest, TheTemplateFollowsTheMethodAndTheLayout)
{
    // One expectation: a method, a layout and a page mode, and the template file name they should
    // select.
    struct Case
    {
        int method;
        bool horizontal;
        int mode;
        QString name;
    };
    const QList<Case> cases{
        {WebEntryFormChoices::Moderate, false, 0, "HV_WebEntryForm_Template_Vert.html"},
        {WebEntryFormChoices::Advanced, true, 0, "HV_WebEntryForm_Template_Horz.html"},
        {WebEntryFormChoices::JustTheForm, true, 0, "HV_WebEntryForm_Template_No_Submit.html"},
        // Shared pages are vertical whatever the layout.
        {WebEntryFormChoices::Moderate, true, 2, "HV_WebEntryForm_Template_Vert.html"},
        {WebEntryFormChoices::Moderate, true, 1, "HV_WebEntryForm_Template_Vert.html"},
    };
    for (const Case& c : cases) {
        choices.method = c.method;
        choices.horizontal = c.horizontal;
        // Streaming the case's values into the failure message shows which row failed.
        EXPECT_EQ(builder().TemplateName(c.mode), c.name) << c.method << c.horizontal << c.mode;
    }
    // The pool's own copy of a template is the one built from.
    pool.templates[PoolKeys::WebEntryFormNoSubmit.name] = QStringLiteral("own #poolYear#");
    choices.method = WebEntryFormChoices::JustTheForm;
    EXPECT_EQ(builder().WebEntryFormContents(0), QStringLiteral("own 2016"));
}

// The rules are inserted as markup, and their own #poolYear# is then filled. The tiebreaker
// question is escaped and its #poolYear# stays literal. A nonzero tiebreakerValue adds the input
// and the question paragraphs.
TEST_F(WebFormTest, ButtonsTiebreakerAndRulesFollowTheChoices)
{
    pool.templates[PoolKeys::WebEntryFormVertical.name] =
        QStringLiteral("#rules#|#favtype#|#submit1type#|#submit1text#|#submit2type#|#tiebreaker#");
    choices.rules = QStringLiteral("<b>Rules</b> of #poolYear#");
    choices.tiebreakerValue = 3;
    // The question is text, as every other text of the page.
    choices.tiebreakerText = QStringLiteral("(points) <img src=x onerror=alert(1)> #poolYear#");
    EXPECT_EQ(builder().WebEntryFormContents(0),
              QStringLiteral("<b>Rules</b> of 2016|button|submit|Hit this button only once as it may take up to a "
                             "minute to process.|submit|<p><input name=\"tiebreaker\" type=\"text\" value=\"\" "
                             "size=4></p><p>(points) &lt;img src=x onerror=alert(1)&gt; #poolYear#</p>"));
    choices.showFavButton = choices.showSubmit1 = choices.showSubmit2 = false;
    choices.tiebreakerValue = 0;
    // With every button off, each type becomes hidden and the first button's note is empty. A
    // tiebreakerValue of 0 leaves the tiebreaker marker empty.
    EXPECT_EQ(builder().WebEntryFormContents(0), QStringLiteral("<b>Rules</b> of 2016|hidden|hidden||hidden|"));
}

// The line counts, split on '\r', pin the shared script blocks. The ASP title block is seven lines
// between two banners of 87 asterisks.
TEST_F(WebFormTest, SharedBlocksKeepTheirLineCounts)
{
    EXPECT_EQ(WebEntryFormBuilder::FORM_INPUT_TYPES_PHP().count('\r'), 36);
    EXPECT_EQ(WebEntryFormBuilder::FORM_TIEBREAKER_PHP().count('\r'), 15);
    EXPECT_EQ(WebEntryFormBuilder::FORM_TITLE_PHPSCRIPT().count('\r'), 15);
    const QStringList asp = WebEntryFormBuilder::FORM_TITLE_ASPSCRIPT().split('\r');
    ASSERT_EQ(asp.size(), 7);
    EXPECT_EQ(asp.first(), QStringLiteral("<% ' ") + QString(87, '*'));
    EXPECT_EQ(asp.last(), QStringLiteral("\t\t' ") + QString(87, '*') + QStringLiteral(" %>"));

    pool.templates[PoolKeys::WebEntryFormVertical.name] = QStringLiteral("#pool_title#|#form_input_values#|#tiebreaker#");
    // On the shared pages, mode 2 fills the title, inputs and tiebreaker markers with the PHP
    // blocks and mode 1 with the ASP blocks, not with the pool's values.
    EXPECT_EQ(builder().WebEntryFormContents(2), WebEntryFormBuilder::FORM_TITLE_PHPSCRIPT() + "|" +
                                                     WebEntryFormBuilder::FORM_INPUT_TYPES_PHP() + "|" +
                                                     WebEntryFormBuilder::FORM_TIEBREAKER_PHP());
    EXPECT_EQ(builder().WebEntryFormContents(1), WebEntryFormBuilder::FORM_TITLE_ASPSCRIPT() + "|" +
                                                     WebEntryFormBuilder::FORM_INPUT_TYPES_ASP() + "|" +
                                                     WebEntryFormBuilder::FORM_TIEBREAKER_ASP());
    // The ASP pages ask for the tiebreaker for every mode but none.
    EXPECT_TRUE(WebEntryFormBuilder::FORM_TIEBREAKER_ASP().contains(R"(Request.QueryString("tie") <> "0")"));
}

// The fixture's pool holds 69 team slots. Cutting it to 10 makes the build return an empty page,
// and the fixture's messages record the single error text.
TEST_F(WebFormTest, APoolWithoutItsTeamsBuildsNoPageAndSaysSo)
{
    pool.teams.resize(10);
    EXPECT_EQ(builder().WebEntryFormContents(0), QString());
    EXPECT_EQ(messages.messages(), QStringList{"ERROR in Creating Web Form. Please report this problem."});
}

// The shipped templates are read with no pool. Each must hold every marker, except that the
// no-submit template may lack #script_url#, and each must hold the Web_Entry form and the
// validEmail function.
TEST_F(WebFormTest, ShippedTemplatesHoldWhatTheBuildFills)
{
    const QStringList markers{"#rules#", "#form_input_values#", "#tiebreaker#", "#favtype#", "#teams_and_records#",
                              "#input_fields#", "#error_message#", "#pool_title#", "#script_url#",
                              "#FirstFourVariables#"};
    for (const QString& name : {PoolKeys::WebEntryFormVertical.name, PoolKeys::WebEntryFormHorizontal.name,
                                PoolKeys::WebEntryFormNoSubmit.name}) {
        const QString text = ReportGlobals::GetTemplate(name, nullptr);
        for (const QString& marker : markers)
            EXPECT_TRUE(text.contains(marker) || (marker == "#script_url#" && name == PoolKeys::WebEntryFormNoSubmit.name))
                << name.toStdString() << " lacks " << marker.toStdString();
        EXPECT_TRUE(text.contains(R"(name="Web_Entry")")) << name.toStdString();
        EXPECT_TRUE(text.contains("function validEmail()")) << name.toStdString();
    }
    // A built page has every marker filled.
    for (int method : {WebEntryFormChoices::Moderate, WebEntryFormChoices::JustTheForm}) {
        choices.method = method;
        const QString page = builder().WebEntryFormContents(0);
        for (const QString& marker : markers)
            EXPECT_FALSE(page.contains(marker)) << marker.toStdString();
    }
}

TEST_F(WebFormTest, TextsThatReadLikeMarkersStayAsWritten)
{
    // A team list, a title, a field name and a question may hold the page's markers. Each value
    // goes in once, so the page equals the one built from the same texts without the markers,
    // but for those texts themselves.
    const QStringList markers{"#FirstFourVariables#", "#input_fields#", "#error_message#", "#pool_title#",
                              "#teams_and_records#", "#script_url#", "#redirect_url#"};
    // For i from 0 to 6, team 3 + 4 * i gets a marker as its name, so team 3 is "Team
    // #FirstFourVariables#" or "Team @FirstFourVariables@". Mapping every '#' of the built page to
    // '@' makes the two builds equal only if each text is carried as written and no marker inside
    // it is filled.
    auto build = [&](const QString& hash, int mode) {
        for (int i = 0; i < markers.size(); ++i)
            pool.teams[3 + 4 * i]->name = "Team " + QString(markers[i]).replace('#', hash);
        pool.regions[1] = QStringLiteral("#tiebreaker#").replace('#', hash);
        pool.fc.SetString(PoolKeys::WebEntryTitle.name, QStringLiteral("Pool #teams_and_records#").replace('#', hash));
        pool.fc.SetString(QStringLiteral("Entry Field Name 0"), QStringLiteral("Name #error_message#").replace('#', hash));
        choices.tiebreakerText = QStringLiteral("#FirstFourVariables# #input_fields#").replace('#', hash);
        return builder().WebEntryFormContents(mode).replace('#', '@');
    };
    // A nonzero tiebreaker and the First Four flag put the question and the First Four variables
    // into every page.
    choices.tiebreakerValue = 1;
    choices.firstFourGameFlag = true;
    for (int mode : {WebEntryFormBuilder::kOwnPage, WebEntryFormBuilder::kSharedASP, WebEntryFormBuilder::kSharedPHP}) {
        SCOPED_TRACE(mode);
        const QString page = build("#", mode);
        // A non-empty page keeps two failed builds, both empty, from comparing equal.
        EXPECT_FALSE(page.isEmpty());
        EXPECT_EQ(page, build("@", mode));
    }
    // The horizontal template and the no-submit template are checked on the own page too.
    choices.horizontal = true;
    EXPECT_EQ(build("#", 0), build("@", 0));
    choices.method = WebEntryFormChoices::JustTheForm;
    EXPECT_EQ(build("#", 0), build("@", 0));
}
