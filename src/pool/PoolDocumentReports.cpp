// PoolDocument: the report definitions, the report build it owns and what that build asks of the
// pool: the window, whether the Reports page shows, the scoring of what-if scenarios, and the
// records of the windows the reports open.
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "scoring/ScoreCheckpoint.h"

#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace {

// The window's page 1.
constexpr int kReportsPage = 1;

} // namespace

void PoolDocument::SetReportBuild(const PoolReportBuild::Factory& newBuild)
{
    m_reportBuild = newBuild ? newBuild(*this) : nullptr;
}

QObject* PoolDocument::dialogParent() const
{
    return parentWindow();
}

bool PoolDocument::ReportsPageShown() const
{
    return m_view.CurrentPage() == kReportsPage;
}

void PoolDocument::ReportDefinitionsEdited()
{
    m_fc->Set_Report_Array(PoolKeys::ReportList.name, m_rc->Reports);
    SettingEdited(PoolKeys::ReportList);
}

void PoolDocument::ScoreScenarios(const QList<QList<std::pair<int, int>>>& scenarios,
                                  const std::function<void(int scenario)>& step)
{
    const std::shared_ptr<EntryClass> results = m_poolEntries.value(0);
    if (!results)
        throw std::logic_error("the pool has no results entry");
    RequestNoEntry();
    EntryClass truth;
    HarborvaleGlobals::CopyEntry(*results, truth);
    // The scenarios change their games and no earlier one: what the earlier games give each
    // entry is added up once and kept for every scenario and for the putting back.
    int firstChanged = BracketTopology::kNumberOfGames + 1;
    for (const auto& scenario : scenarios)
        for (const auto& winner : scenario)
            firstChanged = std::min(firstChanged, winner.first);
    ScoreCheckpoint checkpoint(firstChanged);
    const auto putBack = qScopeGuard([&] {
        HarborvaleGlobals::CopyEntry(truth, *results);
        try {
            CalculateAllScores(checkpoint);
        } catch (...) {
            MessageSeam::inform(QStringLiteral("ERROR: Problem occured when calculating all scores"));
        }
    });
    for (int scenario = 0; scenario < scenarios.size(); ++scenario) {
        for (const auto& [game, team] : scenarios[scenario])
            results->setPicks(game, team);
        CalculateAllScores(checkpoint);
        step(scenario);
    }
}

