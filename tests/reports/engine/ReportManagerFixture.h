#pragma once
// The report manager's tests: a manager whose catalogue a test may replace and whose inner steps
// are open, report rows of each built-in kind and the call order of a full rebuild of the report
// tables.

#include "../../pool/PoolDocumentFixture.h"
#include "ReportFixtures.h"

#include "model/PoolKeys.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportManager.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class ManagerProbe : public ReportManager
{
public:
    using ReportManager::ReportManager;

    // The catalogue text; none reads the shipped one.
    std::optional<QString> catalogue;
    QString CatalogueText() const override { return catalogue ? *catalogue : ReportManager::CatalogueText(); }

    using ReportManager::AddFieldToReport;
    using ReportManager::AddUpsetScoreFieldToReports;
    using ReportManager::AppendReportFields;
    using ReportManager::ConvertReports;
    using ReportManager::CopyReport;
    using ReportManager::CopyReportFields;
};

// The report indexes of the report list's rows, top to bottom.
inline QList<int> listedReports(const ReportManager& rc)
{
    QList<int> indexes;
    for (int row = 0; row < rc.reportList().Count(); ++row)
        indexes.append(rc.reportList().ReportAt(row));
    return indexes;
}

// A standings row of 34 cells (or the 28 cells and trailing TAB of a what-if row).
inline QString standingsRow(int rank, const QString& name, int score, bool whatIf = false)
{
    QStringList cells(whatIf ? 29 : 34);
    cells[0] = QString::number(rank);
    cells[2] = name;
    cells[9] = QString::number(score);
    cells[27] = QStringLiteral("Paid");
    return cells.join(QLatin1Char('\t'));
}

// Entries named label 1, label 2 ... in score order.
inline QStringList standingsTable(int entries, bool whatIf = false, const QString& label = "Entry")
{
    QStringList lines;
    for (int i = 0; i < entries; ++i)
        lines.append(standingsRow(i + 1, QStringLiteral("%1 %2").arg(label).arg(i + 1), 100 - i, whatIf));
    return lines;
}

// The summary's twelve cells for each team.
inline QStringList summaryTable(int teams)
{
    QStringList lines;
    for (int t = 1; t <= teams; ++t) {
        QStringList cells = {QStringLiteral("Team %1").arg(t), QStringLiteral("T%1").arg(t), "20-10",
                             QString::number(t), "Still In"};
        for (int round = 0; round <= 6; ++round)
            cells.append(QStringLiteral("%1 (50%)").arg(t));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines;
}

// The report tables rebuilt as the report data build does it: the two standings, the two
// summaries, the comparison, then the what-ifs of both kinds of entries (one table per outcome
// with 4 or 2 teams left, else one empty table), then their sorting and the report list. The
// first standings may be given their rows.
inline void rebuildTables(ReportManager& rc, int teamsLeft, int entries = 3,
                          const QStringList& standings = {})
{
    rc.RemoveDataSources();
    rc.AddDataSource(standings.isEmpty() ? standingsTable(entries) : standings, rc.GetNextDataSourceIndex());
    rc.AddDataSource(standingsTable(entries), rc.GetNextDataSourceIndex());
    rc.AddDataSource(summaryTable(4), rc.GetNextDataSourceIndex());
    rc.AddDataSource(summaryTable(4), rc.GetNextDataSourceIndex());
    rc.AddDataSource({"1\t Rnd of 32 (Eas)", "2\t Rnd of 32 (Eas)"}, 4);
    for (int report : {5, 6}) {
        ReportClass& whatIf = *rc.Reports[report];
        if (whatIf.subreport < 0)
            whatIf.subreport = 0;
        whatIf.sourceIndex = rc.GetNextDataSourceIndex();
        if (teamsLeft == 4 || teamsLeft == 2) {
            whatIf.subreportCount = (1 << (teamsLeft - 1)) - 1;
            for (int outcome = 0; outcome <= whatIf.subreportCount; ++outcome) {
                rc.AddDataSource(
                    standingsTable(entries, true, QStringLiteral("R%1-%2").arg(report).arg(outcome)), report);
                rc.SetLastDSColumn(QStringLiteral("R%1 outcome %2").arg(report).arg(outcome));
            }
        } else {
            whatIf.subreportCount = 0;
            rc.AddDataSource({}, report);
        }
    }
    rc.InitializeReports();
    rc.LoadReportList();
}

// The last report (the results report) turned into a report with one sub-report, the first
// table of report 6, grouped with a successor it does not have.
inline void groupLastReport(ReportManager& rc)
{
    ReportClass& last = *rc.Reports.last();
    last.subreport = 0;
    last.subreportCount = 0;
    last.sourceIndex = rc.Reports[6]->sourceIndex;
    last.GroupWithNext = true;
    last.fields = rc.Reports[6]->fields;
}

// A report list in the store's record form, as a pool file holds it.
inline QString storeText(const QList<std::shared_ptr<ReportClass>>& reports)
{
    FileClass store;
    store.Set_Report_Array(QStringLiteral("Reports"), reports);
    return store.WriteDataString(nullptr);
}

// A report manager on a new pool document, its store empty.
class ReportManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0")); }

    ManagerProbe& rc() { return static_cast<ManagerProbe&>(pool.rc()); }
    // The shipped catalogue as the manager reads it.
    QList<std::shared_ptr<ReportClass>> catalogue()
    {
        QList<std::shared_ptr<ReportClass>> reports;
        rc().LoadDefaultReportsArray(reports);
        return reports;
    }

    ScriptedMessages messages;
    FakePoolView view;
    PoolDocument pool{view, [](PoolDocument& document) { return std::make_unique<ManagerProbe>(document); }};
};
