// A new pool from a team list and the default preferences, directly and through the three
// endings of the new-pool wizard; the team-list reader and the default preferences text in both
// directions.
#include "PoolDocumentFixture.h"

#include <QFile>
#include <QFileInfo>

#include "model/OpenPoolWindows.h"
#include "model/PoolKeys.h"
#include "scoring/ScoringSystemClass.h"

#include <stdexcept>

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Tests new pools through the fixture's view and messages, with helpers for the shipped team lists
// and a pair of sample reports.
class NewPoolTest : public PoolDocumentTest
{
protected:
    std::unique_ptr<PoolDocument> emptyPool()
    {
        return newDocument();
    }

    static QString teamList(const QString& caption)
    {
        // Finds a shipped team list by its caption and returns its text; an unknown caption fails
        // the test and gives an empty string.
        for (const auto& choice : ShippedResources::TeamLists()) {
            if (choice.caption == caption)
                return choice.accessor();
        }
        ADD_FAILURE() << "no team list " << caption.toStdString();
        return QString();
    }

    // Two reports, the second with a column, as a defaults text would hold them.
    static QList<std::shared_ptr<ReportClass>> sampleReports()
    {
        auto standings = std::make_shared<ReportClass>();
        standings->name = QStringLiteral("Standings");
        standings->webName = QStringLiteral("Pool Standings");
        standings->show = true;
        auto summary = std::make_shared<ReportClass>();
        summary->name = QStringLiteral("Summary");
        // Summary takes index 1 and a single column, so a copied report list can be checked both
        // for order and for its fields.
        summary->index = 1;
        auto column = std::make_shared<FieldClass>();
        column->name = QStringLiteral("Score");
        column->width = QStringLiteral("1*");
        summary->fields.append(column);
        return {standings, summary};
    }
};

TEST_F(NewPoolTest, ANewPoolHoldsTheResultsAloneAndOpensUntitledAndUnsaved)
{
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenNewPool(ShippedResources::TeamLists().first().accessor()));

    ASSERT_EQ(doc->poolEntries().size(), 1);
    EXPECT_EQ(doc->poolEntries()[0]->name, QStringLiteral("The Results"));
    EXPECT_EQ(doc->poolEntries()[0]->ID, 0);
    // Next ID stays 0, since only the results entry, with ID 0, exists; the default of -7 would
    // show the key was never written.
    EXPECT_EQ(doc->fc().GetInteger(QStringLiteral("Next ID"), -7), 0);
    EXPECT_EQ(view.title, QStringLiteral("Untitled"));
    EXPECT_FALSE(doc->Saved());
    // savedStates records every saved state the view was told of; true must never appear, not
    // merely be absent at the end.
    EXPECT_FALSE(view.savedStates.contains(true)); // a new pool is never announced saved
    EXPECT_EQ(view.shown, 1);
    EXPECT_FALSE(doc->fc().Created());
    EXPECT_TRUE(doc->fc().HasKey(QStringLiteral("Reports NElements")));
    // 69 places: index 0 and teams 1 to 68.
    EXPECT_EQ(doc->poolTeams().size(), 69);
    EXPECT_EQ(doc->Teams_Left(), 64) << "the first list plays no First Four";
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(NewPoolTest, ANewWindowFitsASmallScreen)
{
    // On a 700-pixel-high screen the window is 650 high, 50 less than the screen. Its top sits 78
    // below the screen's top, the same offsets the wizard test checks on a screen starting at y
    // 20.
    view.screens = ScreenGeometry{{QRect(0, 0, 1280, 700)}, true};
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenNewPool(ShippedResources::TeamLists().first().accessor()));
    EXPECT_EQ(view.bounds.top(), 78);
    EXPECT_EQ(view.bounds.height(), 650);
}

TEST_F(NewPoolTest, ReadsATeamListWithTheFirstFour)
{
    auto doc = emptyPool();
    ASSERT_TRUE(doc->importPoolTeams(teamList(QStringLiteral("2014 Teams - Men (with First Four)"))));

    const FileClass& store = doc->fc();
    // The four slots the First Four winners play into, one comma-separated field per game.
    EXPECT_EQ(store.GetString(PoolKeys::FirstFourIndexes.name, QString()), QStringLiteral("2,22,42,50"));
    ASSERT_EQ(doc->poolTeams().size(), 69);
    for (int id = 1; id <= 68; ++id) {
        EXPECT_EQ(doc->poolTeams()[id]->ID, id);
        EXPECT_FALSE(doc->poolTeams()[id]->name.isEmpty());
    }
    // Region 4 is named FINAL FOUR, and region 0 is read from the list.
    EXPECT_EQ(doc->regionName()[4], QStringLiteral("FINAL FOUR"));
    EXPECT_FALSE(doc->regionName()[0].isEmpty());
    EXPECT_EQ(store.GetString(QStringLiteral("Pool Teams File Year"), QString()), QStringLiteral("2014"));
    const QString resultsName = store.GetString(QStringLiteral("Results DB Name"), QString());
    EXPECT_FALSE(resultsName.isEmpty());
    // The results name is stored without its .txt ending and is appended to the data server's
    // TournamentResults path to form the results address.
    EXPECT_FALSE(resultsName.contains(QLatin1String(".txt")));
    EXPECT_EQ(store.GetString(QStringLiteral("The Results URL"), QString()),
              HarborvaleGlobals::kDataServer + QStringLiteral("/TournamentResults/") + resultsName);
    QList<std::shared_ptr<TeamClass>> stored;
    // The teams are also written to the store under Pool Teams, all 69 places.
    store.Get_HV_Array_Team(QStringLiteral("Pool Teams"), stored);
    EXPECT_EQ(stored.size(), 69);
}

TEST_F(NewPoolTest, ATeamListWithoutTheFirstFourEndsWithBlankTeams)
{
    auto doc = emptyPool();
    ASSERT_TRUE(doc->importPoolTeams(teamList(QStringLiteral("2014 Teams - Men"))));
    // Without a First Four the field is still written, but empty.
    EXPECT_EQ(doc->fc().GetString(PoolKeys::FirstFourIndexes.name, QString()), QStringLiteral(",,,,"));
    ASSERT_EQ(doc->poolTeams().size(), 69);
    EXPECT_FALSE(doc->poolTeams()[65]->name.isEmpty());
    for (int id = 66; id <= 68; ++id) {
        // Places 66 to 68 are blank teams with ID 0, while team 65 is read from the list.
        EXPECT_EQ(doc->poolTeams()[id]->ID, 0);
        EXPECT_TRUE(doc->poolTeams()[id]->name.isEmpty());
    }
}

TEST_F(NewPoolTest, ASeedOutsideOneToSixteenReadsAsNoSeed)
{
    QStringList lines = teamList(QStringLiteral("2014 Teams - Men")).split(QLatin1Char('\n'));
    const struct
    {
        int line;
        QString seed;
        int read;
    } cases[] = {{6, "99999999999", 0}, {7, "-99999999999", 0}, {8, "17", 0},
                 {9, "0", 0},           {10, "16", 16},         {11, "1", 1}};
    for (const auto& c : cases) {
        QStringList fields = lines[c.line].split(QLatin1Char('\t'));
        fields[2] = c.seed;
        lines[c.line] = fields.join(QLatin1Char('\t'));
    }
    auto doc = emptyPool();
    ASSERT_TRUE(doc->importPoolTeams(lines.join(QLatin1Char('\n'))));
    for (const auto& c : cases)
        EXPECT_EQ(doc->poolTeams()[c.line - 5]->seed, c.read) << c.seed.toStdString();
}

TEST_F(NewPoolTest, ATextThatIsNoTeamListChangesNothing)
{
    auto doc = emptyPool();
    // Lines holding only region names are refused with one message, and nothing is written: only
    // index 0 of the teams exists, and the store holds no keys.
    EXPECT_FALSE(doc->importPoolTeams(QStringLiteral("EAST\nWEST\n")));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Sorry, This is not a valid pool teams file")});
    EXPECT_EQ(doc->poolTeams().size(), 1);
    EXPECT_EQ(doc->fc().Count(), 0);
}

TEST_F(NewPoolTest, AListWhoseLinesDoNotFitItsShapeIsRefusedWhole)
{
    // 75 lines with the First Four indexes on line 5: a reader taking 68 teams would run past
    // the end of the list.
    const QString corpus =
        QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../fuzz/corpus/team_list/";
    for (const char* name : {"teams-min-75lines-comma.tms", "teams-75lines-with-firstfour.tms"}) {
        QFile file(corpus + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Messages are cleared each round so that each file's single message is checked alone.
        messages.clear();
        auto doc = emptyPool();
        EXPECT_FALSE(doc->importPoolTeams(QString::fromUtf8(file.readAll()))) << name;
        EXPECT_EQ(messages.messages(),
                  QStringList{QStringLiteral("Sorry, This is not a valid pool teams file")});
        EXPECT_EQ(doc->poolTeams().size(), 1) << name;
        EXPECT_EQ(doc->fc().Count(), 0) << name;
    }
}

TEST_F(NewPoolTest, DefaultsWithEitherLineEndGiveTheSamePool)
{
    FileClass defaults;
    defaults.Set_Report_Array(QStringLiteral("Reports"), sampleReports());
    defaults.SetString(QStringLiteral("MasterStyles.css"), QStringLiteral("body {\n  margin: 0;\n}"));
    defaults.SetString(QStringLiteral("BracketStyles.css"), QStringLiteral("td { color: red; }"));
    // Each carriage return in the written text becomes CR LF, giving the same defaults with the
    // other line ending.
    const QString crText = defaults.WriteDataString(nullptr);
    QString crLfText = crText;
    crLfText.replace(QChar(13), QStringLiteral("\r\n"));

    auto cr = emptyPool();
    cr->ApplyDefaultPreferences(crText);
    auto crLf = emptyPool();
    crLf->ApplyDefaultPreferences(crLfText);

    // Both stores serialise alike, and the style sheet's own newlines come back intact.
    EXPECT_EQ(cr->fc().WriteDataString(nullptr), crLf->fc().WriteDataString(nullptr));
    ASSERT_EQ(cr->rc().Reports.size(), 2);
    EXPECT_EQ(cr->rc().Reports[0]->name, QStringLiteral("Standings"));
    EXPECT_EQ(cr->rc().Reports[1]->fields.size(), 1);
    EXPECT_EQ(cr->fc().GetString(QStringLiteral("MasterStyles.css"), QString()),
              QStringLiteral("body {\n  margin: 0;\n}"));
    // Two reports give a stored upper bound of 1.
    EXPECT_EQ(cr->fc().StoredUpperBound(QStringLiteral("Reports"), -1), 1);
}

TEST_F(NewPoolTest, DefaultsWithoutStyleSheetsTakeTheShippedOnes)
{
    auto doc = emptyPool();
    doc->rc().Reports = sampleReports();
    // A defaults text of one line (key, tab, value and carriage return) saying there are no
    // reports.
    doc->ApplyDefaultPreferences(QStringLiteral("Reports NElements\t-1\r"));
    // The reports set beforehand are replaced by the empty list, and both missing style sheets
    // fall back to the shipped ones rather than to the default "none".
    EXPECT_TRUE(doc->rc().Reports.isEmpty());
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("MasterStyles.css"), QStringLiteral("none")),
              ShippedResources::MasterStyles1());
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("BracketStyles.css"), QStringLiteral("none")),
              ShippedResources::BracketStyles1());
}

TEST_F(NewPoolTest, CopiedDefaultsGiveAnotherPoolTheSameReportsAndStyles)
{
    auto source = emptyPool();
    source->rc().Reports = sampleReports();
    source->SetSetting(PoolKeys::MasterStyles, QStringLiteral("h1 { font-size: 2em; }"));
    source->CopyDefaultPreferences();
    // CopyDefaultPreferences puts the same text as DefaultPreferencesText on the system clipboard.
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, source->DefaultPreferencesText());

    auto target = emptyPool();
    target->ApplyDefaultPreferences(copied);
    // The report lists hold separate objects, so they are compared by writing each into its own
    // store and comparing the texts.
    FileClass expected;
    expected.Set_Report_Array(QStringLiteral("Reports"), source->rc().Reports);
    FileClass actual;
    actual.Set_Report_Array(QStringLiteral("Reports"), target->rc().Reports);
    EXPECT_EQ(actual.WriteDataString(nullptr), expected.WriteDataString(nullptr));
    EXPECT_EQ(target->fc().GetString(QStringLiteral("MasterStyles.css"), QString()),
              QStringLiteral("h1 { font-size: 2em; }"));
    // The source never set a bracket style sheet, so the target gets the shipped one.
    EXPECT_EQ(target->fc().GetString(QStringLiteral("BracketStyles.css"), QStringLiteral("none")),
              ShippedResources::BracketStyles1());
}

// ---- Through the new-pool wizard -------------------------------------------------------------

class WizardPoolTest : public NewPoolTest
{
protected:
    using Choice = PoolDocument::WizardChoice;
    using Outcome = PoolDocument::WizardOutcome;

    // A wizard that writes a setting into the store it is run over, then ends as told.
    std::function<Choice()> wizard(PoolDocument& doc, Choice choice)
    {
        // Records the store it ran over, so the test can check that the document keeps that same
        // store.
        return [this, &doc, choice] {
            wizardStore = &doc.fc();
            EXPECT_EQ(doc.fc().Count(), 0) << "the wizard runs over a new, empty store";
            doc.SetSetting(PoolKeys::EntryFieldName(3), QStringLiteral("Surname"));
            doc.SetSetting(PoolKeys::UsingSeedXRound, true);
            return choice;
        };
    }

    // A pool file that, opened by itself, would show its tips and ask to repair a "don't count"
    // pick that does not match the results.
    FolderItem poolWithTipsAndMismatch(const QString& name)
    {
        // Team 1 wins game 1 while Ann counts out team 2, the mismatch the repair question looks
        // for.
        PoolFileBuilder pool;
        pool.store.SetBoolean(QStringLiteral("Show Tips At Startup"), true);
        pool.results().setPicks(1, 1);
        pool.addEntry(QStringLiteral("Ann")).setPicks(1, -2);
        return pool.write(path(name));
    }

    const FileClass* wizardStore = nullptr;
};

TEST_F(WizardPoolTest, ANewPoolKeepsTheWizardsSettingsAndTakesItsTeams)
{
    view.screens = ScreenGeometry{{QRect(0, 20, 1280, 700)}, true};
    auto doc = newDocument();
    // A setting written before the wizard must be gone afterwards, which shows that the wizard's
    // store replaced the old one.
    doc->SetSetting(PoolKeys::PrinterSettings, QStringLiteral("from before"));
    const QString teams = teamList(QStringLiteral("2014 Teams - Men (with First Four)"));
    ASSERT_EQ(doc->OpenNewStartupWizard(wizard(*doc, {Choice::Ending::NewPool, {}, teams})), Outcome::Opened);

    EXPECT_EQ(&doc->fc(), wizardStore);
    EXPECT_FALSE(doc->fc().HasKey(PoolKeys::PrinterSettings.name));
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Entry Field Name 3"), {}), QStringLiteral("Surname"));
    // The wizard's settings survive the team import, and its seed-by-round setting reaches the
    // scoring system.
    EXPECT_TRUE(doc->ScoringSystem()->prefUseSeedXround);
    ASSERT_EQ(doc->poolEntries().size(), 1);
    EXPECT_EQ(doc->poolEntries()[0]->name, QStringLiteral("The Results"));
    EXPECT_EQ(doc->poolEntries()[0]->ID, 0);
    EXPECT_EQ(doc->fc().GetInteger(QStringLiteral("Next ID"), -7), 0);
    EXPECT_EQ(doc->fc().GetString(PoolKeys::FirstFourIndexes.name, {}), QStringLiteral("2,22,42,50"));
    // With the First Four list, all 68 teams are left.
    EXPECT_EQ(doc->Teams_Left(), 68);
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("MasterStyles.css"), {}), ShippedResources::MasterStyles1());
    // The shipped reports, at least nine, are kept in the store with an upper bound one below
    // their count.
    EXPECT_EQ(doc->fc().StoredUpperBound(QStringLiteral("Reports"), -1), doc->rc().Reports.size() - 1);
    EXPECT_GE(doc->rc().Reports.size(), 9);
    EXPECT_EQ(view.title, QStringLiteral("Untitled"));
    EXPECT_EQ(view.page, 0);
    EXPECT_EQ(view.shown, 1);
    EXPECT_FALSE(doc->Saved());
    EXPECT_FALSE(doc->fc().Created());
    // The new pool's margins, then the opening's.
    EXPECT_EQ(view.bounds.height(), 700 - 50);
    // The screen starts at y 20, so the 78-pixel offset from its top lands at 98.
    EXPECT_EQ(view.bounds.top(), 20 + 78);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(WizardPoolTest, ACancelledWizardOpensNothing)
{
    auto doc = newDocument();
    // A default-built choice counts as cancelled: nothing is opened or shown, and no message
    // appears.
    EXPECT_EQ(doc->OpenNewStartupWizard(wizard(*doc, {})), Outcome::Cancelled);
    EXPECT_EQ(view.opened, 0);
    EXPECT_EQ(view.shown, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WizardPoolTest, AFileChosenInTheWizardOpensSavedWithoutTheStepsOfAFileOpenedByItself)
{
    const FolderItem file = poolWithTipsAndMismatch(QStringLiteral("Chosen.hvl"));
    auto doc = newDocument();
    ASSERT_EQ(doc->OpenNewStartupWizard(wizard(*doc, {Choice::Ending::OpenExistingFile, file, {}})),
              Outcome::Opened);

    // The file's own store, without what the wizard wrote.
    EXPECT_FALSE(doc->fc().HasKey(QStringLiteral("Entry Field Name 3")));
    EXPECT_FALSE(doc->fc().HasKey(QStringLiteral("Using Seed X Round")));
    // The document is over the chosen file and is titled by its name without the extension.
    EXPECT_TRUE(HarborvaleGlobals::SameFile(doc->fc().theFile, file));
    EXPECT_EQ(view.title, QStringLiteral("Chosen"));
    EXPECT_TRUE(doc->Saved());
    EXPECT_EQ(view.shown, 1);
    // Opening through the wizard adds nothing to the recent files, shows no tips and leaves Ann's
    // -2 pick unrepaired.
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    EXPECT_EQ(tipsShown, 0);
    EXPECT_TRUE(messages.shown().isEmpty()) << "no Fill To Results question";
    EXPECT_EQ(doc->poolEntries()[1]->picksArray[1], -2);
}

TEST_F(WizardPoolTest, AChosenFileThatIsNoPoolIsReportedAsFromTheFileMenu)
{
    QFile text(path(QStringLiteral("notes.hvl")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Some notes\tand no pool\r");
    text.close();
    const FolderItem file(text.fileName());

    // The same file is first opened from the menu path to capture its one message; the wizard must
    // then report exactly that.
    auto byMenu = newDocument();
    EXPECT_FALSE(byMenu->OpenPoolFile(file));
    const QStringList fromMenu = messages.messages();
    ASSERT_EQ(fromMenu.size(), 1);
    EXPECT_TRUE(fromMenu[0].startsWith(QStringLiteral("notes.hvl is not a compatible Harborvale File.")));

    messages.clear();
    // A view of its own for the wizard's document, so its shown count starts at zero.
    FakePoolView window;
    auto doc = newDocument(window);
    EXPECT_EQ(doc->OpenNewStartupWizard(wizard(*doc, {Choice::Ending::OpenExistingFile, file, {}})),
              Outcome::NotOpened);
    EXPECT_EQ(messages.messages(), fromMenu);
    EXPECT_EQ(window.shown, 0);
}

TEST_F(WizardPoolTest, AFileOpenInAnotherWindowComesToTheFrontInstead)
{
    const FolderItem file = poolWithTipsAndMismatch(QStringLiteral("Open.hvl"));
    QObject other;
    FileClass otherStore;
    otherStore.theFile = file;
    int broughtToFront = 0;
    // Another window holding the same file, with a callback counting how often it is brought to
    // the front.
    OpenPoolWindows::add(&other, &otherStore, [&broughtToFront] { ++broughtToFront; });

    auto doc = newDocument();
    EXPECT_EQ(doc->OpenNewStartupWizard(wizard(*doc, {Choice::Ending::OpenExistingFile, file, {}})),
              Outcome::NotOpened);
    EXPECT_EQ(broughtToFront, 1);
    EXPECT_EQ(view.opened, 0);
    // Removes the registration so the shared list of open windows is empty for later tests.
    OpenPoolWindows::remove(&other);
}

TEST_F(WizardPoolTest, AWizardThatFailsIsReported)
{
    auto doc = newDocument();
    // A wizard that throws is caught: the outcome is NotOpened, one error message is shown, and no
    // window appears.
    EXPECT_EQ(
        doc->OpenNewStartupWizard([]() -> PoolDocument::WizardChoice { throw std::runtime_error("x"); }),
        Outcome::NotOpened);
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("ERROR: Problem occured in Wizard")});
    EXPECT_EQ(view.shown, 0);
}

} // namespace
