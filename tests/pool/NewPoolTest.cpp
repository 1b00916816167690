// A new pool from a team list and the default preferences, the team-list reader and the default
// preferences text in both directions.
#include "PoolDocumentFixture.h"

#include <QFile>
#include <QFileInfo>

#include <QClipboard>
#include <QGuiApplication>

namespace {

class NewPoolTest : public PoolDocumentTest
{
protected:
    std::unique_ptr<PoolDocument> emptyPool()
    {
        auto doc = newDocument();
        doc->fc = std::make_shared<FileClass>();
        return doc;
    }

    static QString teamList(const QString& caption)
    {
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

    ASSERT_EQ(doc->poolEntries.size(), 1);
    EXPECT_EQ(doc->poolEntries[0]->name, QStringLiteral("The Results"));
    EXPECT_EQ(doc->poolEntries[0]->ID, 0);
    EXPECT_EQ(doc->fc->GetInteger(QStringLiteral("Next ID"), -7), 0);
    EXPECT_EQ(view.title, QStringLiteral("Untitled"));
    EXPECT_FALSE(doc->Saved());
    EXPECT_FALSE(view.savedStates.contains(true)); // a new pool is never announced saved
    EXPECT_EQ(view.shown, 1);
    EXPECT_FALSE(doc->fc->Created());
    EXPECT_TRUE(doc->fc->HasKey(QStringLiteral("Reports NElements")));
    EXPECT_EQ(doc->poolTeams.size(), 69);
    EXPECT_EQ(doc->Teams_Left, 64) << "the first list plays no First Four";
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(NewPoolTest, ANewWindowFitsASmallScreen)
{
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

    const FileClass& store = *doc->fc;
    EXPECT_EQ(store.GetString(BracketTopology::kFirstFourKey, QString()), QStringLiteral("2,22,42,50"));
    ASSERT_EQ(doc->poolTeams.size(), 69);
    for (int id = 1; id <= 68; ++id) {
        EXPECT_EQ(doc->poolTeams[id]->ID, id);
        EXPECT_FALSE(doc->poolTeams[id]->name.isEmpty());
    }
    EXPECT_EQ(doc->regionName[4], QStringLiteral("FINAL FOUR"));
    EXPECT_FALSE(doc->regionName[0].isEmpty());
    EXPECT_EQ(store.GetString(QStringLiteral("Pool Teams File Year"), QString()), QStringLiteral("2014"));
    const QString resultsName = store.GetString(QStringLiteral("Results DB Name"), QString());
    EXPECT_FALSE(resultsName.isEmpty());
    EXPECT_FALSE(resultsName.contains(QLatin1String(".txt")));
    EXPECT_EQ(store.GetString(QStringLiteral("The Results URL"), QString()),
              HarborvaleGlobals::kDataServer + QStringLiteral("/TournamentResults/") + resultsName);
    QList<std::shared_ptr<TeamClass>> stored;
    store.Get_HV_Array_Team(QStringLiteral("Pool Teams"), stored);
    EXPECT_EQ(stored.size(), 69);
}

TEST_F(NewPoolTest, ATeamListWithoutTheFirstFourEndsWithBlankTeams)
{
    auto doc = emptyPool();
    ASSERT_TRUE(doc->importPoolTeams(teamList(QStringLiteral("2014 Teams - Men"))));
    EXPECT_EQ(doc->fc->GetString(BracketTopology::kFirstFourKey, QString()), QStringLiteral(",,,,"));
    ASSERT_EQ(doc->poolTeams.size(), 69);
    EXPECT_FALSE(doc->poolTeams[65]->name.isEmpty());
    for (int id = 66; id <= 68; ++id) {
        EXPECT_EQ(doc->poolTeams[id]->ID, 0);
        EXPECT_TRUE(doc->poolTeams[id]->name.isEmpty());
    }
}

TEST_F(NewPoolTest, ATextThatIsNoTeamListChangesNothing)
{
    auto doc = emptyPool();
    EXPECT_FALSE(doc->importPoolTeams(QStringLiteral("EAST\nWEST\n")));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Sorry, This is not a valid pool teams file")});
    EXPECT_EQ(doc->poolTeams.size(), 1);
    EXPECT_EQ(doc->fc->Count(), 0);
}

TEST_F(NewPoolTest, AListWhoseLinesDoNotFitItsShapeIsRefusedWhole)
{
    // 75 lines with the First Four indexes on line 5: a reader taking 68 teams would run past
    // the end of the list.
    const QString corpus = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../fuzz/corpus/team_list/";
    for (const char* name : {"teams-min-75lines-comma.tms", "teams-75lines-with-firstfour.tms"}) {
        QFile file(corpus + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        messages.clear();
        auto doc = emptyPool();
        EXPECT_FALSE(doc->importPoolTeams(QString::fromUtf8(file.readAll()))) << name;
        EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Sorry, This is not a valid pool teams file")});
        EXPECT_EQ(doc->poolTeams.size(), 1) << name;
        EXPECT_EQ(doc->fc->Count(), 0) << name;
    }
}

TEST_F(NewPoolTest, DefaultsWithEitherLineEndGiveTheSamePool)
{
    FileClass defaults;
    defaults.Set_Report_Array(QStringLiteral("Reports"), sampleReports());
    defaults.SetString(QStringLiteral("MasterStyles.css"), QStringLiteral("body {\n  margin: 0;\n}"));
    defaults.SetString(QStringLiteral("BracketStyles.css"), QStringLiteral("td { color: red; }"));
    const QString crText = defaults.WriteDataString(nullptr);
    QString crLfText = crText;
    crLfText.replace(QChar(13), QStringLiteral("\r\n"));

    auto cr = emptyPool();
    cr->ApplyDefaultPreferences(crText);
    auto crLf = emptyPool();
    crLf->ApplyDefaultPreferences(crLfText);

    EXPECT_EQ(cr->fc->WriteDataString(nullptr), crLf->fc->WriteDataString(nullptr));
    ASSERT_EQ(cr->rc->Reports.size(), 2);
    EXPECT_EQ(cr->rc->Reports[0]->name, QStringLiteral("Standings"));
    EXPECT_EQ(cr->rc->Reports[1]->fields.size(), 1);
    EXPECT_EQ(cr->fc->GetString(QStringLiteral("MasterStyles.css"), QString()),
              QStringLiteral("body {\n  margin: 0;\n}"));
    EXPECT_EQ(cr->fc->StoredUpperBound(QStringLiteral("Reports"), -1), 1);
}

TEST_F(NewPoolTest, DefaultsWithoutStyleSheetsTakeTheShippedOnes)
{
    auto doc = emptyPool();
    doc->rc->Reports = sampleReports();
    doc->ApplyDefaultPreferences(QStringLiteral("Reports NElements\t-1\r"));
    EXPECT_TRUE(doc->rc->Reports.isEmpty());
    EXPECT_EQ(doc->fc->GetString(QStringLiteral("MasterStyles.css"), QStringLiteral("none")),
              ShippedResources::MasterStyles1());
    EXPECT_EQ(doc->fc->GetString(QStringLiteral("BracketStyles.css"), QStringLiteral("none")),
              ShippedResources::BracketStyles1());
}

TEST_F(NewPoolTest, CopiedDefaultsGiveAnotherPoolTheSameReportsAndStyles)
{
    auto source = emptyPool();
    source->rc->Reports = sampleReports();
    source->fc->SetString(QStringLiteral("MasterStyles.css"), QStringLiteral("h1 { font-size: 2em; }"));
    source->CopyDefaultPreferences();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, source->DefaultPreferencesText());

    auto target = emptyPool();
    target->ApplyDefaultPreferences(copied);
    FileClass expected;
    expected.Set_Report_Array(QStringLiteral("Reports"), source->rc->Reports);
    FileClass actual;
    actual.Set_Report_Array(QStringLiteral("Reports"), target->rc->Reports);
    EXPECT_EQ(actual.WriteDataString(nullptr), expected.WriteDataString(nullptr));
    EXPECT_EQ(target->fc->GetString(QStringLiteral("MasterStyles.css"), QString()),
              QStringLiteral("h1 { font-size: 2em; }"));
    EXPECT_EQ(target->fc->GetString(QStringLiteral("BracketStyles.css"), QStringLiteral("none")),
              ShippedResources::BracketStyles1());
}

} // namespace
