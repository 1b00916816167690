// The walks of the remaining games by teams left, with their progress window and cancel.
#include "scoring/Possibilities.h"

#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/ProgressSeam.h"
#include "scoring/OutcomeTree.h"
#include "scoring/OutcomeWalk.h"
#include "scoring/PieceRun.h"

#include <algorithm>
#include <stdexcept>

namespace Possibilities {

struct Run::WalkSettings
{
    int feederBase = 0;      // the first open round is fed by games feederBase + 1 on
    int firstRoundGames = 0; // games in the first open round
    int progressSteps = 0;   // 0: no progress window
    bool cancellable = false;
};

namespace {

// The bar moves after outcome 1 + step, 1 + 2 step ... (after outcome 1 only, with a step of 0).
bool barMovesAfter(qint64 outcome, qint64 step)
{
    return step == 0 ? outcome == 1 : outcome > 1 && (outcome - 1) % step == 0;
}

// Closes the progress window however the walk ends.
struct ClosingProgress
{
    std::unique_ptr<ProgressWindow> window;
    ~ClosingProgress() { window->close(); }
};

// The outcomes after which the bar moves: 1 + step, 1 + 2 step ... (only the first with a
// step of 0), and the first outcome, after which the cancel is first asked.
QList<qint64> checkpoints(qint64 outcomes, qint64 step)
{
    QList<qint64> ends{1};
    if (step > 0)
        for (qint64 end = 1 + step; end < outcomes; end += step)
            ends.append(end);
    if (ends.last() < outcomes)
        ends.append(outcomes);
    return ends;
}

} // namespace

// The copies ranked together: the ordinary ones, and the quick picks apart when there are any.
std::vector<std::span<EntryClass* const>> Run::rankings(OutcomeVector<EntryClass*>& pointers) const
{
    const size_t copies = tempEntries.empty() ? 0 : tempEntries.size() - 1;
    AssignPrepared(pointers, copies, nullptr, ThreadsToUse());
    for (size_t k = 1; k <= copies; ++k) {
        if (!tempEntries[k])
            throw std::out_of_range("no working copy at the position");
        pointers[k - 1] = tempEntries[k].get();
    }
    const std::span<EntryClass* const> all(pointers);
    if (Two_Pools) {
        const size_t ordinary = size_t(std::clamp(Seperator - 1, 0, int(copies)));
        return {all.first(ordinary), all.subspan(ordinary)};
    }
    return {all};
}

// The bar moves, and the cancel is asked, as the outcomes counted pass each checkpoint (however
// the walk cuts its work), so a cancel keeps exactly the outcomes before it.
void Run::walkWithProgress(OutcomeWalk& walk, qint64 outcomes, const WalkSettings& settings)
{
    ClosingProgress progress{ProgressWindow::open(wb.window())};
    ProgressWindow& window = *progress.window;
    window.setMaximum(settings.progressSteps);
    window.setLabel(QStringLiteral("Calculating %1 Possible Outcomes for %2 Brackets...")
                        .arg(outcomes)
                        .arg(wb.poolEntries().size() - 1));
    window.setLabelTextSize(11);
    window.setCancellable(settings.cancellable);
    window.show();
    window.updateNow();

    const qint64 step = outcomes / settings.progressSteps;
    int value = 0;
    walk.Walk(checkpoints(outcomes, step), [&](qint64 tried) {
        if (barMovesAfter(tried, step)) {
            value = std::min(value + 1, settings.progressSteps);
            window.setValue(value);
            window.updateNow();
        }
        return !(settings.cancellable && window.wasCancelled());
    });
}

void Run::walkOutcomes(const WalkSettings& settings)
{
    const auto& poolEntries = wb.poolEntries();
    if (poolEntries.isEmpty() || !poolEntries.first())
        throw std::out_of_range("the pool has no results");
    tempKey = std::make_shared<EntryClass>();
    HarborvaleGlobals::CopyEntry(*poolEntries.first(), *tempKey);

    const OutcomeTree tree(settings.feederBase, settings.firstRoundGames, *tempKey, wb.ScoringSystem(),
                           ThreadsToUse());
    for (const auto& level : tree.levels())
        if (level.decided)
            Score_Calculated[level.game] = true;

    OutcomeVector<EntryClass*> pointers;
    OutcomeWalk walk(tree, rankings(pointers), PayoutPlaces(wb.fc()), WorkerThreads);
    const qint64 outcomes = tree.Count();
    if (settings.progressSteps > 0)
        walkWithProgress(walk, outcomes, settings);
    else
        walk.Walk({outcomes}, [](qint64) { return true; });
    walk.WriteResults();

    const QList<int> lastTried = tree.Winners(walk.Walked() - 1);
    for (int depth = 0; depth < lastTried.size(); ++depth)
        tempKey->setPicks(tree.levels()[depth].game, lastTried[depth]);
}

void Run::Possibilities_2_Teams()
{
    walkOutcomes({.feederBase = 60, .firstRoundGames = 1});
}

void Run::Possibilities_4_Teams()
{
    walkOutcomes({.feederBase = 56, .firstRoundGames = 2});
}

void Run::Possibilities_8_Teams()
{
    walkOutcomes({.feederBase = 48, .firstRoundGames = 4, .progressSteps = 25});
}

void Run::Possibilities_16_Teams()
{
    walkOutcomes({.feederBase = 32, .firstRoundGames = 8, .progressSteps = 50, .cancellable = true});
}

} // namespace Possibilities
