// PoolDocument: a new pool, the shipped default reports and style sheets, and the team list.
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "app/ShippedResources.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString kReportsKey = QStringLiteral("Reports");
const QString kMasterStylesKey = QStringLiteral("MasterStyles.css");
const QString kBracketStylesKey = QStringLiteral("BracketStyles.css");

QString withoutTabs(QString text)
{
    return text.remove(Globals::kTab);
}

} // namespace

void PoolDocument::OpenNewFile()
{
    try {
        auto results = std::make_shared<EntryClass>();
        results->ID = HarborvaleGlobals::getNextID(*fc);
        results->name = QStringLiteral("The Results");
        poolEntries.append(results);
        fc->Set_HV_Array_Entry(QStringLiteral("Pool Entries"), poolEntries);
        SetMyWindowTitle(fc->theFile);
        GetDefaultPreferences();
        InitializeAndLoadControls();
        rc->SetReports(*fc);
        InitializeSplitters();
        SetSaved(false);
        const ScreenGeometry screens = m_view.Screens();
        if (!screens.available.isEmpty())
            m_view.SetBounds(KeepNewOnMainScreen(m_view.Bounds(), screens.available.first()));
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem in OpenNewFile function."), parentWindow());
    }
}

void PoolDocument::GetDefaultPreferences()
{
    ApplyDefaultPreferences(ShippedResources::DefaultPreferences());
}

void PoolDocument::ApplyDefaultPreferences(const QString& defaultsText)
{
    const FileClass defaults(QString(defaultsText).remove(Globals::kLF), nullptr, false);
    QList<std::shared_ptr<ReportClass>> reports;
    defaults.Get_Report_Array(kReportsKey, reports);
    rc->Reports = reports;
    fc->Set_Report_Array(kReportsKey, rc->Reports);
    fc->SetString(kMasterStylesKey, defaults.GetString(kMasterStylesKey, ShippedResources::MasterStyles1()));
    fc->SetString(kBracketStylesKey,
                  defaults.GetString(kBracketStylesKey, ShippedResources::BracketStyles1()));
}

QString PoolDocument::DefaultPreferencesText() const
{
    FileClass defaults;
    defaults.Set_Report_Array(kReportsKey, rc->Reports);
    defaults.SetString(kMasterStylesKey, fc->GetString(kMasterStylesKey, ShippedResources::MasterStyles1()));
    defaults.SetString(kBracketStylesKey,
                       fc->GetString(kBracketStylesKey, ShippedResources::BracketStyles1()));
    return defaults.WriteDataString(parentWindow());
}

void PoolDocument::CopyDefaultPreferences() const
{
    QGuiApplication::clipboard()->setText(DefaultPreferencesText());
}

bool PoolDocument::importPoolTeams(const QString& text)
{
    const QString normalised = HarborvaleGlobals::FormatPoolTeams(text);
    // The shape decides the lines read: every line the reader takes is there.
    const int teamCount = HarborvaleGlobals::PoolTeamsCount(normalised);
    if (teamCount == 0) {
        MessageSeam::inform(QStringLiteral("Sorry, This is not a valid pool teams file"), parentWindow());
        return false;
    }
    try {
        const QStringList lines = normalised.split(HarborvaleGlobals::kTeamListLineEnd);
        const bool playsFirstFour = teamCount == BracketTopology::kNumberOfTeams;
        const QString firstFour = playsFirstFour ? withoutTabs(lines.at(4)) : QStringLiteral(",,,,");
        fc->SetString(BracketTopology::kFirstFourKey, firstFour);
        for (int region = 0; region < 4; ++region)
            regionName[region] = withoutTabs(lines.at(region));

        poolTeams.resize(1);
        constexpr int kFirstTeamLine = 6;
        for (int i = 1; i <= teamCount; ++i) {
            const QStringList fields = lines.at(kFirstTeamLine + i - 1).split(Globals::kTab);
            auto team = std::make_shared<TeamClass>();
            team->name = fields.value(0);
            team->record = fields.value(1);
            team->seed = Globals::ValInt(fields.value(2));
            team->ID = Globals::ValInt(fields.value(3));
            team->abbr = fields.value(4);
            poolTeams.append(team);
        }
        while (poolTeams.size() <= BracketTopology::kNumberOfTeams)
            poolTeams.append(std::make_shared<TeamClass>());

        const int after = kFirstTeamLine + teamCount;
        fc->SetString(QStringLiteral("Pool Teams File Year"), withoutTabs(lines.at(after)));
        fc->SetString(QStringLiteral("Web Entry Form Shared URL"), withoutTabs(lines.at(after + 1)));
        QString resultsName = withoutTabs(lines.at(after + 3));
        const qsizetype txt = resultsName.indexOf(QLatin1String(".txt"));
        if (txt >= 0)
            resultsName.truncate(txt);
        fc->SetString(QStringLiteral("Results DB Name"), resultsName);
        fc->SetString(QStringLiteral("The Results URL"),
                      DataServer::Address() + QStringLiteral("/TournamentResults/") + resultsName);

        fc->Set_HV_Array_Team(QStringLiteral("Pool Teams"), poolTeams);
        regionName[4] = QStringLiteral("FINAL FOUR");
        fc->SetArrayString(QStringLiteral("Region Names"), regionName);
        return true;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured while trying to import Pool Teams File"),
                            parentWindow());
        return false;
    }
}
