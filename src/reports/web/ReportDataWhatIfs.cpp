// ReportData: the what-if standings, one table for each way the games left can end, while four
// or two teams are left.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "model/ReportClass.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <array>
#include <stdexcept>

namespace {

// Holds a copy of the true results while the scenarios write theirs into the pool's results
// entry, and puts it back and rescores the pool however the scenarios end.
class TrueResults
{
public:
    explicit TrueResults(PoolDocument& pool) : m_pool(pool)
    {
        HarborvaleGlobals::CopyEntry(results(), backup);
    }
    ~TrueResults()
    {
        HarborvaleGlobals::CopyEntry(backup, results());
        try {
            m_pool.CalculateAllScores();
        } catch (...) {
            MessageSeam::inform(QStringLiteral("ERROR: Problem occured when calculating all scores"));
        }
    }
    TrueResults(const TrueResults&) = delete;
    TrueResults& operator=(const TrueResults&) = delete;

    EntryClass& results() { return *m_pool.poolEntries().at(0); }

    EntryClass backup;

private:
    PoolDocument& m_pool;
};

QString abbreviation(const PoolDocument& pool, int teamId)
{
    const auto team = TeamForPick(pool.poolTeams(), teamId);
    if (!team)
        throw std::out_of_range("a finalist beyond the team array");
    return team->abbr;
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
    // Nothing of the bracket pane may stand for an entry while the results change under it.
    w.RequestNoEntry();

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

    TrueResults truth(w);
    for (const Scenario& scenario : scenarios(truth.backup, teamsLeft)) {
        EntryClass& results = truth.results();
        if (scenario.semiFinals) {
            results.setPicks(61, scenario.semiFinalLeft);
            results.setPicks(62, scenario.semiFinalRight);
        }
        results.setPicks(63, scenario.champion);
        w.CalculateAllScores();
        const QString title = abbreviation(w, scenario.champion) + QStringLiteral(" over ") +
                              abbreviation(w, scenario.runnerUp);
        CreateDSstandings(n, viriRiv, false, progress);
        rc.SetLastDSColumn(title);
        if (progress)
            progress->updateNow();
    }
}
