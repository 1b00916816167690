// ReportData: the what-if standings, one table for each way the games left can end, while four
// or two teams are left.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "model/ReportClass.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "scoring/Possibilities.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <array>
#include <stdexcept>

namespace {

QString abbreviation(const PoolDocument& pool, int teamId)
{
    const auto team = TeamForPick(pool.poolTeams(), teamId);
    if (!team)
        throw std::out_of_range("a finalist beyond the team array");
    return Globals::PlainCellText(team->abbr);
}

// One scenario: the winners it gives the semi-finals (61 and 62; with two teams left they keep
// their results) and the final, and its title, the champion over the other finalist.
struct Scenario
{
    bool semiFinals = false;
    int semiFinalLeft = 0;
    int semiFinalRight = 0;
    int champion = 0;
    int runnerUp = 0;

    QList<std::pair<int, int>> Winners() const
    {
        QList<std::pair<int, int>> winners;
        if (semiFinals)
            winners = {{61, semiFinalLeft}, {62, semiFinalRight}};
        winners.append({63, champion});
        return winners;
    }
};

// With four teams left, the winners of games 57 to 60 meet in games 61 and 62; with two, those of
// games 61 and 62 in the final. In the order of the what-if report's sub-reports.
QList<Scenario> scenarios(const EntryClass& results, int teamsLeft)
{
    QList<Scenario> list;
    if (teamsLeft == 4) {
        std::array<int, 5> finalist{};
        for (int i = 1; i <= 4; ++i)
            finalist[size_t(i)] = results.picks(56 + i);
        for (int a = 1; a <= 2; ++a) {
            for (int b = 3; b <= 4; ++b) {
                for (const int c : {a, b}) {
                    const int other = finalist[size_t(c)] == finalist[size_t(b)] ? a : b;
                    list.append({true, finalist[size_t(a)], finalist[size_t(b)], finalist[size_t(c)],
                                 finalist[size_t(other)]});
                }
            }
        }
    } else {
        const int first = results.picks(61);
        const int second = results.picks(62);
        list.append({false, 0, 0, first, second});
        list.append({false, 0, 0, second, first});
    }
    return list;
}

} // namespace

void ReportData::CreateDSwhatIfs(bool viriRiv, ProgressWindow* progress)
{
    const int n = viriRiv ? kViriRivWhatIfReport : kWhatIfReport;
    ReportClass* report = rc.Reports.value(n).get();
    if (!report)
        throw std::out_of_range("no what-if report");
    if (report->subreport < 0)
        report->subreport = 0;
    report->sourceIndex = rc.GetNextDataSourceIndex();

    const int teamsLeft = w.Teams_Left();
    if (teamsLeft != 4 && teamsLeft != 2) {
        report->subreportCount = 0;
        rc.AddDataSource({}, n);
        return;
    }
    report->subreportCount = (1 << (teamsLeft - 1)) - 1;

    const EntryClass& results = *w.poolEntries().at(0);
    const QList<Scenario> outcomes = scenarios(results, teamsLeft);
    QList<QList<std::pair<int, int>>> winners;
    QStringList titles;
    for (const Scenario& scenario : outcomes) {
        winners.append(scenario.Winners());
        titles.append(abbreviation(w, scenario.champion) + QStringLiteral(" over ") +
                      abbreviation(w, scenario.runnerUp));
    }
    if (rc.BuildEveryTable) {
        // Every outcome in this pass: one rescoring each, then the truth once. Each table's cells
        // are loaded aside while the next outcome is scored and its rows made.
        QList<ReportRows> made;
        m_whatIfRows = &made;
        auto finish = qScopeGuard([&] {
            m_whatIfRows = nullptr;
            try {
                rc.FinishTablesLoadedAside();
            } catch (...) {
                // Already on the way out with the failure that stopped the pass.
            }
        });
        w.ScoreScenarios(winners, [&](int scenario) {
            CreateDSstandings(n, viriRiv, false, progress);
            if (made.size() != 1)
                throw std::logic_error("the what-if table was not made");
            rc.AddTableLoadedAside(made.takeFirst(), n, titles[scenario]);
            if (progress)
                progress->updateNow();
        });
        m_whatIfRows = nullptr;
        finish.dismiss();
        // The last table loads while the next kind of entries is scored; the build waits for it
        // before any table is read.
        rc.StartAsideTexts();
        return;
    }
    // Tables planned outside a build are made later from nothing an earlier build kept.
    if (!m_memory)
        m_keptMemory.reset();
    // The first outcome's table is made now; the others when they are first read (the pane shows
    // one at a time).
    const int first = rc.GetNextDataSourceIndex();
    w.ScoreScenarios({winners.first()}, [&](int) {
        CreateDSstandings(n, viriRiv, false, progress);
        rc.SetLastDSColumn(titles.first());
        if (progress)
            progress->updateNow();
    });
    QList<int> decided;
    for (int game = 1; game <= 67; ++game)
        decided.append(results.picks(game));
    auto maker = std::make_shared<const ReportManager::TableMaker>(
        [this, alive = std::weak_ptr<const bool>(m_alive), n, viriRiv, first, winners,
         decided](const QList<int>& positions) -> std::optional<QList<ReportRows>> {
            if (alive.expired())
                return std::nullopt;
            return WhatIfRows(n, viriRiv, first, winners, decided, positions);
        });
    for (qsizetype i = 1; i < outcomes.size(); ++i)
        rc.AddPendingTable(n, titles[i], maker);
}

std::optional<QList<ReportRows>> ReportData::WhatIfRows(int reportIndex, bool viriRiv, int first,
                                                        const QList<QList<std::pair<int, int>>>& winners,
                                                        const QList<int>& decided, const QList<int>& positions)
{
    // Not while the pool is being counted or built, nor once its results moved on from the
    // outcomes these tables were made for: the next build makes them again.
    if (m_building || w.possibilities().RunInProgress() || w.poolEntries().isEmpty())
        return std::nullopt;
    const EntryClass& results = *w.poolEntries().at(0);
    for (int game = 1; game <= 67; ++game) {
        if (results.picks(game) != decided.value(game - 1))
            return std::nullopt;
    }
    QList<QList<std::pair<int, int>>> chosen;
    for (const int position : positions) {
        const int k = position - first;
        if (k < 0 || k >= winners.size())
            return std::nullopt;
        chosen.append(winners[k]);
    }

    const QScopedValueRollback building(m_building, true);
    const PoolDocument::JobScope job(w);
    QList<ReportRows> tables;
    // Each outcome's standings rows come here rather than into a table of their own. The links
    // and rows the build kept serve while the pool is as the build left it.
    if (m_keptMemory && !w.reportsNeedUpdating())
        m_memory = std::move(m_keptMemory);
    else
        m_memory = std::make_unique<BuildMemory>(CurrentLinkSettings());
    m_keptMemory.reset();
    m_whatIfRows = &tables;
    const auto restore = qScopeGuard([&] {
        m_keptMemory = std::move(m_memory);
        m_whatIfRows = nullptr;
    });
    try {
        w.ScoreScenariosForShownTable(chosen, [&](int scenario) {
            CreateDSstandings(reportIndex, viriRiv, false, nullptr);
            if (tables.size() != scenario + 1)
                throw std::logic_error("the what-if table was not made");
        });
    } catch (const std::exception& failure) {
        // As a failure of the build: said once, and the tables stay empty until the next build.
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured in CreateDSwhatIfs while building the "
                                           "reports. Please report this error."),
                            w.dialogParent(), QString::fromLocal8Bit(failure.what()));
        tables = QList<ReportRows>(positions.size());
    }
    return tables;
}

void ReportData::AddStandingsRows(ReportRows rows, int reportIndex)
{
    if (m_whatIfRows)
        m_whatIfRows->append(std::move(rows));
    else
        rc.AddDataSourceCells(std::move(rows), reportIndex);
}
