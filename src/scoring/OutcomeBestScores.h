#pragma once
// OutcomeBestScores: the best score a group of copies reaches at the end of any game over the
// outcomes walked, added up in game order exactly as the outcome's own scoring does.

#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"

namespace OutcomeBestScores {

// Over the outcomes 0 to end - 1, and never below 0. When every outcome is walked and the
// ranking's sums are exact, the best of each game's subtree is found game by game (no sum then
// depends on its order); otherwise the outcomes are searched, the group's own picks first,
// skipping branches that cannot better what was found.
double Best(const OutcomePlan& plan, const OutcomeRanking& ranking, int group, qint64 end);

} // namespace OutcomeBestScores
