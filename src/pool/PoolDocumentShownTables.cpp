// PoolDocument: scoring the outcomes of a table made when it is first shown, after the build
// that made the others.
#include "pool/PoolDocument.h"

#include <QScopeGuard>

void PoolDocument::ScoreScenariosForShownTable(const QList<QList<std::pair<int, int>>>& scenarios,
                                               const std::function<void(int scenario)>& step)
{
    // Rescoring marks the reports stale; putting the scores back leaves them as they were.
    const bool stale = m_reportsNeedUpdating;
    const auto keep = qScopeGuard([&] { m_reportsNeedUpdating = stale; });
    ScoreScenarios(scenarios, step);
}
