// PoolDocument: scores, eliminated teams, teams left, counted outcomes and report status, kept
// current for the panes that show or publish them.
#include "pool/BracketPaneLink.h"
#include "pool/FtpPaneLink.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"
#include "pool/ReportsPaneLink.h"

#include "model/MessageSeam.h"
#include "scoring/MovementSettings.h"
#include "scoring/PoolScoring.h"
#include "scoring/ScoringSystemClass.h"

#include <stdexcept>

void PoolDocument::CalculateAllScores()
{
    // Before the window has opened there is no scoring system, and nothing is shown yet.
    if (!ScoringSystem)
        return;
    JobScope job(*this);
    if (PoolScoring::CalculateAllScores(*ScoringSystem, poolEntries, parentWindow())) {
        m_scoresNeedUpdating = false;
        m_reportsNeedUpdating = true;
    }
}

void PoolDocument::CheckReportStatus()
{
    if (m_scoresNeedUpdating)
        CalculateAllScores();
    if (m_reportsNeedUpdating && cclReports)
        cclReports->CreateDataSources();
}

void PoolDocument::ReportsUpdated()
{
    m_reportsNeedUpdating = false;
}

void PoolDocument::SetEliminatedForTeams()
{
    if (ccBracket)
        ccBracket->ShowResultsEntry();
    // The walk reads the results over the bracket as the pool's teams and First Four now wire it,
    // whatever entry the bracket pane shows.
    bTeam.Rebuild(BracketTopology::FirstFourIndexes(*fc), poolTeams);
    PoolScoring::SetEliminatedForTeams(bTeam, *poolEntries.at(0), poolTeams);
    Teams_Left = UpdateTeamsLeft();
}

int PoolDocument::UpdateTeamsLeft() const
{
    int left = 0;
    for (qsizetype i = 1; i < poolTeams.size(); ++i) {
        const auto& team = poolTeams[i];
        // A team in an unused First Four place plays no game and so is not in the tournament.
        if (!team || team->eliminated || team->buttonIndex < 1 ||
            team->buttonIndex > BracketTopology::kLastSlot || !bTeam.slot(team->buttonIndex).visible)
            continue;
        ++left;
    }
    return left;
}

void PoolDocument::Check_Baselines()
{
    if (poolEntries.size() <= 1)
        return;
    if (!theKey || !fc->GetBoolean(MovementSettings::kPromptKey, false))
        return;
    Teams_Left = UpdateTeamsLeft();
    if (!MovementSettings::IsBaselinePoint(
            fc->GetString(MovementSettings::kPointsKey, MovementSettings::kPointsDefault), Teams_Left))
        return;
    CalculateAllScores();
    if (showBaselinesWindow)
        showBaselinesWindow();
    Edited(PoolEdit::Setting);
}

QObject* PoolDocument::OutcomeRun::window()
{
    return m_pool.parentWindow();
}

ScoringSystemClass& PoolDocument::OutcomeRun::ScoringSystem()
{
    // A pool is scored once its window has opened; before that there is nothing to count.
    if (!m_pool.ScoringSystem)
        throw std::logic_error("the pool has not opened yet");
    return *m_pool.ScoringSystem;
}

void PoolDocument::OutcomeRun::ClearEntrySelection()
{
    if (m_pool.ccBracket)
        m_pool.ccBracket->ClearEntrySelection();
}

void PoolDocument::OutcomeRun::PopulateListbox()
{
    if (m_pool.ccBracket)
        m_pool.ccBracket->PopulateListbox();
}

bool PoolDocument::ConfirmDelete(const QString& what)
{
    MessageDialog question;
    question.parent = parentWindow();
    question.message =
        QStringLiteral("Are you sure you want to delete the selected ") + what + QLatin1Char('?');
    question.explanation = QStringLiteral("This action cannot be undone.");
    question.actionCaption = QStringLiteral("Delete");
    question.cancelCaption = QStringLiteral("Cancel");
    return MessageSeam::present(question) == MessageDialog::Button::Action;
}

void PoolDocument::AbortTransfer()
{
    if (cclFTP)
        cclFTP->AbortTransfer();
}
