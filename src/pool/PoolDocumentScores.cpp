// PoolDocument: scores, eliminated teams, teams left, counted outcomes and report status, kept
// current for the panes that show or publish them.
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "scoring/MovementSettings.h"
#include "scoring/PoolScoring.h"
#include "scoring/Possibilities.h"
#include "scoring/ScoreCheckpoint.h"
#include "scoring/ScoringSystemClass.h"

#include <stdexcept>
#include <utility>

void PoolDocument::CalculateAllScores()
{
    ScoreCheckpoint everyGame(1);
    CalculateAllScores(everyGame);
}

void PoolDocument::CheckReportStatus()
{
    if (m_scoresNeedUpdating)
        CalculateAllScores();
    if (m_reportsNeedUpdating && m_reportBuild)
        m_reportBuild->CreateDataSources();
}

void PoolDocument::CheckReportStatusToPublish()
{
    if (OutcomesUncounted() && !m_outcomesDeclined)
        m_reportsNeedUpdating = true;
    CheckReportStatus();
}

bool PoolDocument::OutcomesUncounted() const
{
    return Possibilities::Countable(m_teamsLeft) && !m_poss_calculated;
}

void PoolDocument::ReportsUpdated()
{
    m_reportsNeedUpdating = false;
    emit reportsRebuilt();
}

void PoolDocument::SetEliminatedForTeams()
{
    RequestResultsEntry();
    // The walk reads the results over the bracket as the pool's teams and First Four now wire it,
    // whatever entry the bracket pane shows.
    m_bTeam.Rebuild(BracketTopology::FirstFourIndexes(*m_fc), m_poolTeams);
    PoolScoring::SetEliminatedForTeams(m_bTeam, *m_poolEntries.at(0), m_poolTeams);
    RecountTeamsLeft();
}

int PoolDocument::RecountTeamsLeft()
{
    m_teamsLeft = UpdateTeamsLeft();
    return m_teamsLeft;
}

int PoolDocument::UpdateTeamsLeft() const
{
    int left = 0;
    for (qsizetype i = 1; i < m_poolTeams.size(); ++i) {
        const auto& team = m_poolTeams[i];
        // A team in an unused First Four place plays no game and so is not in the tournament.
        if (!team || team->eliminated || team->buttonIndex < 1 ||
            team->buttonIndex > BracketTopology::kLastSlot || !m_bTeam.slot(team->buttonIndex).visible)
            continue;
        ++left;
    }
    return left;
}

void PoolDocument::Check_Baselines()
{
    if (m_poolEntries.size() <= 1)
        return;
    if (!m_theKey || !m_fc->GetBoolean(PoolKeys::PromptForBaselines))
        return;
    m_teamsLeft = UpdateTeamsLeft();
    if (!MovementSettings::IsBaselinePoint(m_fc->GetString(PoolKeys::MovementBaseline), m_teamsLeft))
        return;
    OpenBaselinesWindow();
}

QObject* PoolDocument::OutcomeRun::window()
{
    return m_pool.parentWindow();
}

ScoringSystemClass& PoolDocument::OutcomeRun::ScoringSystem()
{
    // A pool is scored once its window has opened; before that there is nothing to count.
    if (!m_pool.m_scoringSystem)
        throw std::logic_error("the pool has not opened yet");
    return *m_pool.m_scoringSystem;
}

void PoolDocument::OutcomeRun::EntriesAboutToChange()
{
    m_pool.RequestNoEntry();
}

void PoolDocument::OutcomeRun::EntriesReordered()
{
    // Only the order changed: nothing is stale and the pool is no less saved.
    m_pool.m_pending.entries = true;
    if (m_pool.m_batches == 0)
        m_pool.Announce(std::exchange(m_pool.m_pending, {}));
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
    emit transferAbortRequested();
}
