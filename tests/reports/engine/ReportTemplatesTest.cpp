// The pool's templates: the built-in default of each name, the lookup that prefers the pool's
// text, the previous version's files, "Restore Default Templates..." and the shipped page frame
// and style sheets.
#include "ReportManagerFixture.h"

#include "app/FileTypes.h"
#include "app/ShippedResources.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/styles/CSSengine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The shipped files of the templates that are not shipped yet get a text naming the file, so that
// every default is a text of its own.
const QStringList kTemplateFiles = {
    "MasterStyles1.css",
    "BracketStyles1.css",
    "ReportTemplate.htm",
    "BracketTemplate_horz.htm",
    "BracketTemplate_vert.htm",
    "BracketJavaTemplate_horz.htm",
    "BracketJavaTemplate_vert.htm",
    "HV_WebEntryForm_Template_Horz.html",
    "HV_WebEntryForm_Template_Vert.html",
    "HV_WebEntryForm_Template_Vert_no_submit.html",
};

// Checks the report templates against a private copy of the shipped resources. SetUpTestSuite
// copies the shipped folder into a temporary folder, gives any template missing there a text of
// its own and points HARBORVALE_RESOURCES at the copy, and each test's SetUp then confirms that
// the two bracket layouts read differently. The tests call ReportGlobals::GetTemplate with and
// without a store, GetTemplateContents over the pool's settings, and RestoreDefaultTemplates under
// a scripted answer. They also call ConvertTemplate over a previous version's folder that
// PreviousVersionTest places under XDG_DATA_HOME. Dialogs go to a recorder, so each test also
// checks what was shown.
class ReportTemplatesTest : public ReportManagerTest
{
protected:
    // The shipped folder copied, with the missing templates added; shipped texts are read once
    // per run, so the whole suite reads them from here.
    static void SetUpTestSuite()
    {
        // Allocated here and deleted in TearDownTestSuite, so the copied folder lives for the
        // whole suite and is removed together with the QTemporaryDir.
        s_resources = new QTemporaryDir;
        const QDir shipped(ShippedResources::ResourcesFolder());
        // Only plain files are copied, not subfolders; the target folder is new, so QFile::copy,
        // which does not overwrite, never meets an existing file.
        for (const QFileInfo& file : shipped.entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), s_resources->filePath(file.fileName()));
        for (const QString& name : kTemplateFiles) {
            QFile file(s_resources->filePath(name));
            // A file that was copied keeps its shipped text, and only an absent one gets the
            // comment naming it.
            if (!file.exists() && file.open(QIODevice::WriteOnly))
                file.write(("<!-- " + name + " -->").toUtf8());
        }
        // The old value is kept for TearDownTestSuite; the variable has to point here before any
        // shipped text is read, because those texts are read only once per run.
        s_previous = qgetenv("HARBORVALE_RESOURCES");
        qputenv("HARBORVALE_RESOURCES", s_resources->path().toUtf8());
    }
    static void TearDownTestSuite()
    {
        // Puts the saved value back before the folder it pointed at is deleted.
        qputenv("HARBORVALE_RESOURCES", s_previous);
        delete s_resources;
        s_resources = nullptr;
    }

    void SetUp() override
    {
        ReportManagerTest::SetUp();
        // If the shipped texts were cached from another folder before this suite changed the
        // variable, the two layouts could come back alike; this stops every test rather than
        // letting later comparisons pass or fail by chance.
        ASSERT_NE(ShippedResources::BracketTemplate_vert(), ShippedResources::BracketTemplate_horz())
            << "the bracket templates were read before this suite pointed the Resources folder";
    }

    // The suite's copy of the Resources folder; null outside the suite.
    static inline QTemporaryDir* s_resources = nullptr;
    // The HARBORVALE_RESOURCES value found at suite start, written back at suite end.
    static inline QByteArray s_previous;
};

// The previous version's data folder in a private home.
class PreviousVersionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // ConvertTemplate looks for the previous version's files under this data home, so each
        // test starts from an empty home of its own.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
    }
    // Unset rather than restored, so later tests see no data home left by this fixture.
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    // Not created here; each test decides whether it is missing, a plain file or a folder.
    QString folder() const { return home.filePath("Harborvale 2013"); }

    QTemporaryDir home;
    // Records every dialog these tests cause, so that its absence or its text can be checked.
    ScriptedMessages messages;
};

} // namespace

// Each name maps to one shipped file, whatever the case of its letters, e.g. reporttemplate.HTM.
// The two bracket bodies take the horizontal or vertical file from the store's "Use Horizontal
// Brackets" flag, and take the vertical one when the flag is unset.
TEST_F(ReportTemplatesTest, EveryTemplateNameGivesItsShippedFile)
{
    using namespace ShippedResources;
    const struct
    {
        QString name;
        bool horizontal;
        QString expected;
    } cases[] = {
        {"MasterStyles.css", false, MasterStyles1()},
        {"BracketStyles.css", false, BracketStyles1()},
        {"reporttemplate.HTM", false, ReportTemplate()},
        {"BracketTemplate.htm", false, BracketTemplate_vert()},
        {"bracketjavatemplate.htm", false, BracketJavaTemplate_vert()},
        {"BracketTemplate.htm", true, BracketTemplate_horz()},
        {"BracketJavaTemplate.htm", true, BracketJavaTemplate_horz()},
        {"HV_WebEntryForm_Template_Horz.html", true, HV_WebEntryForm_Template_Horz()},
        {"HV_WebEntryForm_Template_Vert.html", true, HV_WebEntryForm_Template_Vert()},
        {"HV_WebEntryForm_Template_No_Submit.html", false, HV_WebEntryForm_Template_Vert_no_submit()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Guards against two empty texts comparing equal, since an unknown name also gives the
        // empty text.
        ASSERT_FALSE(c.expected.isEmpty());
        // A fresh store per case, so the horizontal flag of one case cannot carry into the next.
        FileClass store;
        if (c.horizontal)
            store.SetBoolean("Use Horizontal Brackets", true);
        EXPECT_EQ(ReportGlobals::GetTemplate(c.name, &store), c.expected);
    }
    FileClass store;
    // Names close to real ones are not matched loosely: they give the empty text, and unlike a
    // bracket body without a store they show no dialog.
    EXPECT_EQ(ReportGlobals::GetTemplate("Bracket.htm", &store), "");
    EXPECT_EQ(ReportGlobals::GetTemplate("BracketJavaScript.htm", &store), "");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportTemplatesTest, OnlyTheBracketBodiesNeedThePool)
{
    EXPECT_EQ(ReportGlobals::GetTemplate("ReportTemplate.htm", nullptr), ShippedResources::ReportTemplate());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(ReportGlobals::GetTemplate("BracketTemplate.htm", nullptr), "");
    EXPECT_EQ(messages.messages(), QStringList{"ERROR: Problem occured in GetTemplate method."});
}

// GetTemplateContents returns the pool's stored setting whenever there is one, even the empty
// text, and falls back to the shipped default only when nothing is stored.
TEST_F(ReportTemplatesTest, ThePoolsTextWinsEvenWhenEmpty)
{
    EXPECT_EQ(rc().GetTemplateContents("ReportTemplate.htm"), ShippedResources::ReportTemplate());
    pool.SetSetting(PoolKeys::ReportTemplate, "");
    EXPECT_EQ(rc().GetTemplateContents("ReportTemplate.htm"), "");

    // A stored bracket body keeps its layout when the switch changes.
    pool.SetSetting(PoolKeys::BracketTemplate, ShippedResources::BracketTemplate_vert());
    // The vertical body is stored and then the switch is set to horizontal: the stored body comes
    // back unchanged, while the unstored Java body follows the switch to its horizontal default.
    pool.SetSetting(PoolKeys::HorizontalBrackets, true);
    EXPECT_EQ(rc().GetTemplateContents("BracketTemplate.htm"), ShippedResources::BracketTemplate_vert());
    EXPECT_EQ(rc().GetTemplateContents("BracketJavaTemplate.htm"),
              ShippedResources::BracketJavaTemplate_horz());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportTemplatesTest, RestoreAskedAndCancelledChangesNothing)
{
    // A fresh empty preferences store and the file types are set up before the pool is saved
    // below.
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    FileTypes::Initialize();
    QTemporaryDir dir;
    pool.SetSetting(PoolKeys::ReportTemplate, "mine");
    ASSERT_TRUE(pool.SaveFile(FolderItem(dir.filePath("Pool.hvl"))));
    // The pool starts out saved, so a Saved() that turned false after the cancel would show that
    // the restore touched it.
    ASSERT_TRUE(pool.Saved());
    // The whole store text, compared again after the cancelled restore.
    const QString before = pool.fc().WriteDataString(nullptr);
    // The next question is answered with Cancel.
    messages.answer(MessageDialog::Button::Cancel);

    EXPECT_FALSE(ReportGlobals::RestoreDefaultTemplates(pool, &view.window));

    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& question = messages.shown()[0];
    EXPECT_EQ(question.message, "Are you sure you want to reset the templates to the Harborvale defaults?");
    EXPECT_EQ(question.explanation, "This can not be un-done once you save your file.");
    EXPECT_EQ(question.actionCaption, "Reset");
    EXPECT_EQ(question.cancelCaption, "Cancel");
    // The question is parented to the window that was passed in.
    EXPECT_EQ(question.parent, &view.window);
    EXPECT_EQ(pool.fc().WriteDataString(nullptr), before);
    EXPECT_TRUE(pool.Saved());
}

// Every name from TemplateNames first gets an edited text and the pool is saved. After the action
// answer, seven names hold their defaults, while HV_WebEntryForm_Template_No_Submit.html keeps its
// edit.
TEST_F(ReportTemplatesTest, RestoreWritesSevenDefaultsAndMarksThePoolUnsaved)
{
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    FileTypes::Initialize();
    QTemporaryDir dir;
    // A reference to the pool's store, so the checks below see what the restore wrote into it.
    const FileClass& store = pool.fc();
    // With the switch on, both bracket bodies are reset to their horizontal files.
    pool.SetSetting(PoolKeys::HorizontalBrackets, true);
    for (const QString& name : ReportGlobals::TemplateNames())
        pool.SetSetting(name, "edited " + name);
    ASSERT_TRUE(pool.SaveFile(FolderItem(dir.filePath("Pool.hvl"))));
    // The action button lets the restore go ahead.
    messages.answer(MessageDialog::Button::Action);

    // A null parent is accepted, and the call returns true when the templates were reset.
    EXPECT_TRUE(ReportGlobals::RestoreDefaultTemplates(pool, nullptr));

    using namespace ShippedResources;
    EXPECT_EQ(store.GetString("MasterStyles.css", ""), MasterStyles1());
    EXPECT_EQ(store.GetString("BracketStyles.css", ""), BracketStyles1());
    EXPECT_EQ(store.GetString("ReportTemplate.htm", ""), ReportTemplate());
    EXPECT_EQ(store.GetString("BracketTemplate.htm", ""), BracketTemplate_horz());
    EXPECT_EQ(store.GetString("BracketJavaTemplate.htm", ""), BracketJavaTemplate_horz());
    EXPECT_EQ(store.GetString("HV_WebEntryForm_Template_Horz.html", ""), HV_WebEntryForm_Template_Horz());
    EXPECT_EQ(store.GetString("HV_WebEntryForm_Template_Vert.html", ""), HV_WebEntryForm_Template_Vert());
    EXPECT_EQ(store.GetString("HV_WebEntryForm_Template_No_Submit.html", ""),
              "edited HV_WebEntryForm_Template_No_Submit.html");
    // The restore leaves the pool unsaved even though it had just been saved.
    EXPECT_FALSE(pool.Saved());
}

// Three ways for the previous version's file to be absent (no folder, a plain file where the
// folder should be, no file in the folder) each give the empty text and no dialog.
TEST_F(PreviousVersionTest, MissingFilesGiveTheEmptyTextSilently)
{
    EXPECT_EQ(ReportGlobals::ConvertTemplate("MasterStyles.css"), "") << "no folder";

    QFile plain(folder());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(ReportGlobals::ConvertTemplate("MasterStyles.css"), "") << "a plain file in its place";

    // Replaces the plain file with a real, empty folder.
    ASSERT_TRUE(QFile::remove(folder()));
    ASSERT_TRUE(QDir().mkpath(folder()));
    EXPECT_EQ(ReportGlobals::ConvertTemplate("MasterStyles.css"), "") << "no such file";
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PreviousVersionTest, AFileIsReadExactlyAndOneThatCannotBeReadIsTold)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // CR LF line ends and a tab, so any conversion of line ends or whitespace would show in the
    // comparison.
    const QByteArray sheet = "/* Title */\r\n.title {\r\n\tcolor: #FF0000;\r\n}\r\n";
    QFile file(QDir(folder()).filePath("MasterStyles.css"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(sheet) == sheet.size());
    file.close();
    EXPECT_EQ(ReportGlobals::ConvertTemplate("MasterStyles.css"), QString::fromUtf8(sheet));
    EXPECT_TRUE(messages.shown().isEmpty());

    // A folder where the file should be exists but cannot be read as a file; unlike a missing
    // file, it gives the empty text with an error dialog.
    ASSERT_TRUE(QDir().mkpath(QDir(folder()).filePath("BracketStyles.css")));
    EXPECT_EQ(ReportGlobals::ConvertTemplate("BracketStyles.css"), "");
    EXPECT_EQ(messages.messages(), QStringList{"ERROR: Occurred in ConvertTemplate."});
}

TEST(ShippedTemplates, TheReportTemplateCarriesEveryMarkerAndItsStyleImport)
{
    // The text goes through UTF-8 bytes, and the page is then checked as text.
    const QByteArray bytes = ShippedResources::ReportTemplate().toUtf8();
    ASSERT_FALSE(bytes.isEmpty());
    const QString page = QString::fromUtf8(bytes);
    EXPECT_TRUE(page.contains(R"(<meta charset="utf-8">)"));
    for (const QString& marker :
         QStringList{"#report_title#", "#date#", "#web_title#", "#SortTableScript#", "#report_links#",
                     "#subreport_title#", "#report#", "#subreport_links#"})
        EXPECT_TRUE(page.contains(marker)) << marker.toStdString();
    // Matches the first style element whose content holds no '<'; that content must import
    // MasterStyles.css exactly once.
    const auto style = QRegularExpression(R"(<style[^>]*>([^<]*)</style>)").match(page);
    ASSERT_TRUE(style.hasMatch());
    EXPECT_EQ(style.captured(1).count(R"(@import url("MasterStyles.css");)"), 1);
    // The page frame must not end with a newline.
    EXPECT_FALSE(page.endsWith('\n'));
}

// Each shipped sheet must load into CSSengine and save back byte for byte, contain the listed
// classes, and let every colour a theme writes be replaced.
TEST(ShippedTemplates, TheStyleSheetsAreInTheWritersFormWithTheRulesThemesPatch)
{
    const struct
    {
        QString sheet;
        QStringList rules; // selector and property of every colour a theme writes
        QStringList classes;
    } sheets[] = {
        {ShippedResources::MasterStyles1(),
         {".title", "color", ".title", "background-color", ".date", "color", ".tableheadings", "color",
          ".tableheadings", "background-color", "table.sortable a.tableheadings", "color",
          "table.sortable a.tableheadings", "background-color", ".sortcolumn", "color", ".sortcolumn",
          "background-color"},
         {".tableheadings", ".tablerow", ".alternaterow", ".cor", ".inc", ".sortable"}},
        {ShippedResources::BracketStyles1(), {"TH", "color", "TH", "background-color"}, {".cor", ".inc"}},
    };
    for (const auto& s : sheets) {
        CSSengine css;
        css.LoadStylesFromText(s.sheet);
        ASSERT_FALSE(css.styles.isEmpty());
        // A sheet not already in the form SaveStylesToString writes would change in more than its
        // colours whenever a theme rewrites it.
        EXPECT_EQ(css.SaveStylesToString(), s.sheet) << "reads back exactly as written";
        QStringList selectors;
        for (const auto& rule : css.styles)
            selectors.append(rule->name);
        for (const QString& name : s.classes)
            EXPECT_TRUE(selectors.contains(name)) << name.toStdString();
        // rules holds pairs, selector then property, so i steps by two; e.g. i = 2 gives .title
        // and background-color.
        for (int i = 0; i < s.rules.size(); i += 2) {
            SCOPED_TRACE((s.rules[i] + " " + s.rules[i + 1]).toStdString());
            // A fresh engine for each pair, so each replacement is checked alone against the
            // shipped text.
            CSSengine themed;
            themed.LoadStylesFromText(s.sheet);
            themed.ReplaceStyleValue(s.rules[i], s.rules[i + 1], "#ABCDEF");
            // The replacement must alter the saved text, so each pair has to name a selector and
            // property that the sheet contains.
            EXPECT_NE(themed.SaveStylesToString(), s.sheet);
        }
    }
}
