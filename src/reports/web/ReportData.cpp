// ReportData: the build of every built-in report's table, one long job on the pool.
#include "reports/web/ReportData.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "scoring/Possibilities.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <functional>

namespace {

const QString kOutcomesQuestion =
    QStringLiteral("Possible Outcomes have not been computed. Would you like to run these now?");
const QString kDontAskCaption = QStringLiteral("Always Yes. Don't ask again.");

} // namespace

ReportData::ReportData(PoolDocument& window, ReportManager& manager) : w(window), rc(manager)
{}

std::array<int, 4> ReportData::FirstFourPositions(const FileClass& poolStore)
{
    const QList<int> fields =
        Globals::SplitToIntArray(BracketTopology::FirstFourIndexes(poolStore), QStringLiteral(","));
    std::array<int, 4> positions{};
    for (int k = 0; k < 4; ++k) {
        const int position = fields.value(k, 0);
        positions[size_t(k)] = position >= 1 && position <= 64 ? position : 0;
    }
    return positions;
}

MovementImages ReportData::MovementPictures() const
{
    return {w.fc().GetString(PoolKeys::UpImage), w.fc().GetString(PoolKeys::DownImage)};
}

int ReportData::CountedTeamsLeft() const
{
    return Possibilities::Countable(w.Teams_Left()) && w.poss_calculated() ? w.Teams_Left() : 0;
}

void ReportData::CountOutcomes()
{
    // Counted since the results, the entries and the scoring rules last changed: nothing to ask.
    if (!w.OutcomesUncounted())
        return;
    if (w.ReportsPageShown() && !w.Unattended() && !w.fc().GetBoolean(PoolKeys::DontAskOutcomes)) {
        MessageDialog prompt = MessageDialog::YesNoSheet(w.dialogParent(), kOutcomesQuestion);
        prompt.dontShowAgainCaption = kDontAskCaption;
        const MessageAnswer answer = MessageSeam::ask(prompt);
        // The box counts whichever button closed the sheet; left clear it changes nothing the
        // pool keeps.
        if (answer.dontShowAgain)
            w.SetSetting(PoolKeys::DontAskOutcomes, true);
        if (answer.button != MessageDialog::Button::Action) {
            w.OutcomeCountDeclined();
            return;
        }
    }
    Possibilities::Get_Possibilities(w.possibilities());
}

QStringList ReportData::CompareTableRows()
{
    const QString rows = CreateDScompare();
    return rows.isEmpty() ? QStringList() : rows.split(Globals::kCR);
}

void ReportData::CreateDataSources()
{
    // The outcome count and the build both change what the other reads.
    if (m_building || w.possibilities().RunInProgress())
        return;
    const QScopedValueRollback building(m_building, true);
    const PoolDocument::JobScope job(w);
    QObject* parent = w.dialogParent();
    // A list without a built-in report (a damaged pool file, or a reset while the shipped
    // defaults could not be read) leaves a table with no report to take it.
    for (int report = 0; report <= kViriRivWhatIfReport; ++report) {
        if (!rc.Reports.value(report)) {
            MessageSeam::inform(QStringLiteral("The reports could not be built."), parent,
                                QStringLiteral("The pool's built-in reports are missing. Choose \"Reset "
                                               "Reports...\" to restore them."));
            return;
        }
    }

    std::unique_ptr<ProgressWindow> progress;
    QString step;
    // A failure that escapes a step ends the build; the reports stay out of date.
    const auto reportFailure = [&](const QString& why) {
        if (progress)
            progress->close();
        MessageSeam::inform(
            QStringLiteral(
                "ERROR: Problem occured in %1 while building the reports. Please report this error.")
                .arg(step),
            parent, why);
    };
    try {
        // The old tables go first: none stands under the outcome question.
        step = QStringLiteral("RemoveDataSources");
        rc.RemoveDataSources();
        step = QStringLiteral("Get_Possibilities");
        CountOutcomes();

        progress = ProgressWindow::open(parent);
        ProgressWindow* bar = progress.get();
        // The tables in the order that gives each its position; each step moves the bar by one.
        const std::pair<QString, std::function<void()>> tableSteps[] = {
            {QStringLiteral("CreateDSstandings"),
             [&] { CreateDSstandings(rc.GetNextDataSourceIndex(), false, true, bar); }},
            {QStringLiteral("CreateDSstandings"),
             [&] { CreateDSstandings(rc.GetNextDataSourceIndex(), true, true, bar); }},
            {QStringLiteral("CreateDSsummary"), [&] { CreateDSsummary(false, bar); }},
            {QStringLiteral("CreateDSsummary"), [&] { CreateDSsummary(true, bar); }},
            {QStringLiteral("CreateDScompare"),
             [&] { rc.AddDataSource(CompareTableRows(), kCompareReport); }},
            {QStringLiteral("CreateDSwhatIfs"), [&] { CreateDSwhatIfs(false, bar); }},
            {QStringLiteral("CreateDSwhatIfs"), [&] { CreateDSwhatIfs(true, bar); }},
        };
        const int steps = int(std::size(tableSteps)) + 1;
        progress->setMaximum(steps);
        progress->setLabel(QStringLiteral("Gathering Data..."));
        progress->show();
        progress->updateNow();

        // Each entry's link and the cells of its row that no outcome changes are made once.
        m_memory = std::make_unique<BuildMemory>(CurrentLinkSettings());
        m_keptMemory.reset();
        // The what-if tables made later go on from what this build kept, while it is current.
        const auto forget = qScopeGuard([this] { m_keptMemory = std::move(m_memory); });
        // Tables still loading aside when a step fails are waited for, not left running.
        auto unfinished = qScopeGuard([this] {
            try {
                rc.FinishTablesLoadedAside();
            } catch (...) {
                // The step's own failure is the one reported.
            }
        });
        int done = 0;
        for (const auto& [name, run] : tableSteps) {
            step = name;
            run();
            progress->setValue(++done);
            progress->updateNow();
        }
        // The tables loaded aside are whole before any is read; this wait takes them all, even
        // when one failed.
        unfinished.dismiss();
        rc.FinishTablesLoadedAside();
        // A build of every table plans none for later: what it kept serves no other table, and
        // goes before the tables are sorted.
        if (rc.BuildEveryTable)
            m_memory.reset();

        step = QStringLiteral("InitializeReports");
        progress->setLabel(QStringLiteral("Generating Reports..."));
        // No end is known while the report manager loads the tables.
        progress->setMaximum(0);
        progress->updateNow();
        rc.InitializeReports();
        progress->setMaximum(steps);
        progress->setValue(steps);
        progress->updateNow();
        progress->close();
        progress.reset();

        step = QStringLiteral("LoadReportList");
        rc.LoadReportList();
        w.ReportsUpdated();
    } catch (const std::exception& failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(QString());
    }
}
