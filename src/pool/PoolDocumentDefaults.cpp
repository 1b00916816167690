// PoolDocument: a new pool, the shipped default reports and style sheets, and the team list.
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "app/ShippedResources.h"
#include "model/DataServer.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {


// Header lines of a team list are each read whole as one value, so any TAB left on them is dropped
// rather than kept inside the value.
QString withoutTabs(QString text)
{
    return text.remove(Globals::kTab);
}

} // namespace

// The results entry goes first into the store because InitializeAndLoadControls reads the entries
// back from it; EnsureResultsEntry would otherwise make a results entry without this ID.
// GetDefaultPreferences must run before SetReports, which reads the report list that it writes
// into the store.
void PoolDocument::OpenNewFile()
{
    try {
        auto results = std::make_shared<EntryClass>();
        results->ID = HarborvaleGlobals::getNextID(*m_fc);
        results->name = QStringLiteral("The Results");
        m_poolEntries.append(results);
        m_fc->Set_HV_Array_Entry(PoolKeys::PoolEntries.name, m_poolEntries);
        SetMyWindowTitle(m_fc->theFile);
        GetDefaultPreferences();
        InitializeAndLoadControls();
        m_rc->SetReports(*m_fc);
        InitializeSplitters();
        SetSaved(false);
        // The window is only moved when at least one available screen is known.
        const ScreenGeometry screens = m_view.Screens();
        if (!screens.available.isEmpty())
            m_view.SetBounds(KeepNewOnMainScreen(m_view.Bounds(), screens.available.first()));
    } catch (...) {
        // Any exception ends the setup where it was thrown and is only reported; what was done
        // before it stays.
        MessageSeam::inform(QStringLiteral("ERROR: Problem in OpenNewFile function."), parentWindow());
    }
}

void PoolDocument::GetDefaultPreferences()
{
    ApplyDefaultPreferences(ShippedResources::DefaultPreferences());
}

void PoolDocument::ApplyDefaultPreferences(const QString& defaultsText)
{
    // The defaults text is parsed with its line feeds removed into a store of its own, and only
    // three values are taken from it. A missing style sheet falls back to the shipped first set.
    const FileClass defaults(QString(defaultsText).remove(Globals::kLF), nullptr, false);
    QList<std::shared_ptr<ReportClass>> reports;
    defaults.Get_Report_Array(PoolKeys::ReportList.name, reports);
    m_rc->Reports = reports;
    m_fc->Set_Report_Array(PoolKeys::ReportList.name, m_rc->Reports);
    m_fc->SetString(PoolKeys::MasterStyles.name, defaults.GetString(PoolKeys::MasterStyles.name, ShippedResources::MasterStyles1()));
    m_fc->SetString(PoolKeys::BracketStyles.name,
                  defaults.GetString(PoolKeys::BracketStyles.name, ShippedResources::BracketStyles1()));
}

QString PoolDocument::DefaultPreferencesText() const
{
    // This is the reverse of ApplyDefaultPreferences: the same three values are written into a
    // fresh store, so the text can be taken back in as defaults.
    FileClass defaults;
    defaults.Set_Report_Array(PoolKeys::ReportList.name, m_rc->Reports);
    defaults.SetString(PoolKeys::MasterStyles.name, m_fc->GetString(PoolKeys::MasterStyles.name, ShippedResources::MasterStyles1()));
    defaults.SetString(PoolKeys::BracketStyles.name,
                       m_fc->GetString(PoolKeys::BracketStyles.name, ShippedResources::BracketStyles1()));
    return defaults.WriteDataString(parentWindow());
}

void PoolDocument::CopyDefaultPreferences() const
{
    QGuiApplication::clipboard()->setText(DefaultPreferencesText());
}

const std::array<const PoolKey*, 7>& PoolDocument::TeamListSettings()
{
    // These are the settings that importPoolTeams rewrites; ReplaceTeams announces each of them.
    // The array is built on the first call and shared afterwards.
    static const std::array<const PoolKey*, 7> keys{
        &PoolKeys::PoolTeams,         &PoolKeys::RegionNames,           &PoolKeys::FirstFourIndexes,
        &PoolKeys::PoolTeamsFileYear, &PoolKeys::WebEntryFormSharedURL, &PoolKeys::ResultsDBName,
        &PoolKeys::TheResultsURL};
    return keys;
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
        // Read whole before the pool changes: a list refused halfway leaves the pool as it was.
        const QStringList lines = normalised.split(HarborvaleGlobals::kTeamListLineEnd);
        // Only a full list of kNumberOfTeams teams plays the First Four; a shorter one gets a
        // blank index setting.
        const bool playsFirstFour = teamCount == BracketTopology::kNumberOfTeams;
        const QString firstFour = playsFirstFour ? withoutTabs(lines.at(4)) : QStringLiteral(",,,,");
        // Copied so that names past the fifth are kept. regions[4] relies on m_regionName holding
        // at least five names, which InitializeAndLoadControls pads it to.
        QList<QString> regions = m_regionName;
        for (int region = 0; region < 4; ++region)
            regions[region] = withoutTabs(lines.at(region));
        regions[4] = QStringLiteral("FINAL FOUR");

        // Teams are numbered from 1, so slot 0 keeps the pool's current team or a blank one, and
        // team i lands at index i.
        QList<std::shared_ptr<TeamClass>> teams{m_poolTeams.value(0) ? m_poolTeams.at(0) : std::make_shared<TeamClass>()};
        constexpr int kFirstTeamLine = 6;
        for (int i = 1; i <= teamCount; ++i) {
            const QStringList fields = lines.at(kFirstTeamLine + i - 1).split(Globals::kTab);
            auto team = std::make_shared<TeamClass>();
            team->name = fields.value(0);
            team->record = fields.value(1);
            team->seed = TeamClass::ReadSeed(Globals::ValInt(fields.value(2)));
            team->ID = Globals::ValInt(fields.value(3));
            team->abbr = fields.value(4);
            teams.append(team);
        }
        // Shorter lists are padded with blank teams up to index kNumberOfTeams, so every slot the
        // bracket can name exists.
        while (teams.size() <= BracketTopology::kNumberOfTeams)
            teams.append(std::make_shared<TeamClass>());

        const int after = kFirstTeamLine + teamCount;
        const QString year = withoutTabs(lines.at(after));
        const QString sharedForm = withoutTabs(lines.at(after + 1));
        QString resultsName = withoutTabs(lines.at(after + 3));
        // The match is case-sensitive and cuts at the first ".txt": "Results.txt" gives "Results".
        const qsizetype txt = resultsName.indexOf(QLatin1String(".txt"));
        if (txt >= 0)
            resultsName.truncate(txt);

        m_fc->SetString(PoolKeys::FirstFourIndexes.name, firstFour);
        m_regionName = regions;
        m_poolTeams = teams;
        m_fc->SetString(PoolKeys::PoolTeamsFileYear.name, year);
        m_fc->SetString(PoolKeys::WebEntryFormSharedURL.name, sharedForm);
        m_fc->SetString(PoolKeys::ResultsDBName.name, resultsName);
        // The results address is built from the data server's address and the name without ".txt".
        m_fc->SetString(PoolKeys::TheResultsURL.name,
                        DataServer::Address() + QStringLiteral("/TournamentResults/") + resultsName);
        m_fc->Set_HV_Array_Team(PoolKeys::PoolTeams.name, m_poolTeams);
        m_fc->SetArrayString(PoolKeys::RegionNames.name, m_regionName);
        return true;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured while trying to import Pool Teams File"),
                            parentWindow());
        return false;
    }
}
