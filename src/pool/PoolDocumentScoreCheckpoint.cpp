// PoolDocument: scoring every entry from a checkpoint, for scorings that change only the last
// games (the what-if outcomes).
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "scoring/PoolScoring.h"
#include "scoring/ScoreCheckpoint.h"
#include "scoring/ScoringSystemClass.h"

#include <utility>

void PoolDocument::CalculateAllScores(ScoreCheckpoint& checkpoint)
{
    // Before the window has opened there is no scoring system, and nothing is shown yet.
    if (!m_scoringSystem)
        return;
    JobScope job(*this);
    if (std::exchange(m_scoringRulesChanged, false))
        m_scoringSystem->SetPrefs(*m_fc);
    if (PoolScoring::CalculateAllScores(*m_scoringSystem, m_poolEntries, checkpoint, parentWindow())) {
        m_scoresNeedUpdating = false;
        m_reportsNeedUpdating = true;
    }
}
