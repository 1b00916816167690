// ReportData: the what-if standings, one table for each way the games left can end, while four
// or two teams are left.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/ProgressSeam.h"
#include "model/ReportClass.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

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

    const QList<Scenario> outcomes = scenarios(*w.poolEntries().at(0), teamsLeft);
    QList<QList<std::pair<int, int>>> winners;
    for (const Scenario& scenario : outcomes)
        winners.append(scenario.Winners());
    w.ScoreScenarios(winners, [&](int i) {
        const Scenario& scenario = outcomes[i];
        const QString title = abbreviation(w, scenario.champion) + QStringLiteral(" over ") +
                              abbreviation(w, scenario.runnerUp);
        CreateDSstandings(n, viriRiv, false, progress);
        rc.SetLastDSColumn(title);
        if (progress)
            progress->updateNow();
    });
}
