// Runs one after another, or one inside another: the walk keeps its working memory for the next
// run, so a run must count alike whatever ran before it (more or fewer entries, other teams
// left, negative points, a cancel) and whatever runs beside it.
#include "PossibilitiesFixture.h"
#include "TestSupport.h"

#include "scoring/OutcomeNode.h"
#include "scoring/OutcomeWalk.h"

namespace {

struct Counts
{
    QList<int> ids;
    QList<QList<int>> finishes;
    QList<double> best;

    bool operator==(const Counts&) const = default;
};

Counts countsOf(const OutcomePool& pool)
{
    Counts counts;
    for (int k = 1; k < pool.entries.size(); ++k) {
        counts.ids.append(pool.entries[k]->ID);
        counts.finishes.append(pool.entries[k]->finish);
        counts.best.append(pool.entries[k]->bestPossScore);
    }
    return counts;
}

Counts realRun(OutcomePool& pool, int threads)
{
    const int previous = Possibilities::WorkerThreads;
    Possibilities::WorkerThreads = threads;
    Possibilities::Get_Possibilities(pool);
    Possibilities::WorkerThreads = previous;
    return countsOf(pool);
}

Counts referenceRun(OutcomePool& pool)
{
    ReferencePossibilities::Get_Possibilities(pool);
    return countsOf(pool);
}

// The walk's shape with a share of quick picks, so that each run ranks two groups of copies.
PoolShape shapeOf(quint32 seed, int teamsLeft, int entries, double regionalFinalUpset = 20)
{
    PoolShape shape = PoolShapeOf(seed, teamsLeft, entries, regionalFinalUpset);
    shape.viriRivShare = 0.1;
    return shape;
}

class PossibilitiesReuse : public testing::Test
{
protected:
    ScriptedMessages messages;
};

} // namespace

TEST_F(PossibilitiesReuse, EachRunCountsAsIfItWereTheFirstWhateverRanBefore)
{
    // Large, then small, then with negative points, then without again: the memory kept from a
    // larger run holds values that a smaller run must never read.
    struct Case
    {
        const char* what;
        PoolShape shape;
        int threads;
    };
    const Case cases[] = {
        {"many entries, 16 teams", shapeOf(11, 16, 160), 8},
        {"few entries, 9 teams", shapeOf(12, 9, 25), 3},
        {"a penalty, 16 teams", shapeOf(13, 16, 90, -200), 8},
        {"5 teams, one thread", shapeOf(14, 5, 40), 1},
        {"many entries again, 12 teams", shapeOf(15, 12, 120), 8},
    };
    OutcomeWalk::FreeKeptWorkspaces();
    for (const Case& c : cases) {
        auto pool = GeneratePool(c.shape);
        const Counts real = realRun(*pool, c.threads);
        EXPECT_EQ(real, referenceRun(*pool)) << c.what;
    }
    // One walk ran at a time, so one set of working memory was made and kept.
    EXPECT_EQ(OutcomeWalk::KeptWorkspaces(), 1);
    EXPECT_GT(OutcomeMemory::HeldBytes(), 0u);
    // Freed, the kept memory goes back to the system whole.
    OutcomeWalk::FreeKeptWorkspaces();
    EXPECT_EQ(OutcomeMemory::TakenBytes(), 0u);
    EXPECT_EQ(OutcomeMemory::HeldBytes(), 0u);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PossibilitiesReuse, APoolEditedBetweenRunsCountsAsAFreshPool)
{
    auto pool = GeneratePool(shapeOf(21, 16, 120));
    realRun(*pool, 8);

    // Entries taken out and added.
    pool->entries.remove(3, 40);
    for (int i = 0; i < 10; ++i) {
        EntryClass& added = pool->addEntry(QStringLiteral("Late %1").arg(i), 1000 + i);
        added.picksArray = pool->entries[1 + i]->picksArray;
        added.setPicks(63, pool->entries[20 + i]->picks(63));
    }
    finishPool(*pool, 6);
    const Counts afterEntries = realRun(*pool, 8);
    EXPECT_EQ(afterEntries, referenceRun(*pool)) << "entries taken out and added";

    // A game decided: one team fewer, one level fewer in the walk.
    pool->decide(49, 1);
    pool->rescore();
    ASSERT_EQ(pool->teamsLeft, 15);
    const Counts afterGame = realRun(*pool, 8);
    EXPECT_EQ(afterGame, referenceRun(*pool)) << "a game decided";

    // Fresh memory gives the same.
    OutcomeWalk::FreeKeptWorkspaces();
    EXPECT_EQ(realRun(*pool, 8), afterGame) << "fresh memory";
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PossibilitiesReuse, AFullRunAfterACancelledOneCountsEveryOutcome)
{
    auto pool = GeneratePool(shapeOf(31, 16, 150));
    auto other = GeneratePool(shapeOf(32, 16, 60));
    const Counts full = referenceRun(*pool);
    const Counts otherFull = referenceRun(*other);
    {
        RecordingProgress progress;
        progress.setCancelAfterUpdates(9);
        const Counts cancelled = realRun(*pool, 8);
        ASSERT_NE(cancelled, full) << "the cancel kept every outcome";
    }
    EXPECT_EQ(realRun(*pool, 8), full) << "the same pool";
    {
        RecordingProgress progress;
        progress.setCancelAfterUpdates(4);
        realRun(*pool, 8);
    }
    EXPECT_EQ(realRun(*other, 8), otherFull) << "another pool";
    EXPECT_TRUE(messages.shown().isEmpty());
}

namespace {

// Starts a run on the target each time the outer run's progress window is redrawn.
class NestingWindow : public SilentProgressWindow
{
public:
    NestingWindow(OutcomePool& target, QList<Counts>& nested, bool& inside)
        : m_target(target), m_nested(nested), m_inside(inside)
    {}
    void updateNow() override
    {
        if (m_inside || m_nested.size() >= 5)
            return;
        m_inside = true;
        m_nested.append(realRun(m_target, 4));
        m_inside = false;
    }

private:
    OutcomePool& m_target;
    QList<Counts>& m_nested;
    bool& m_inside;
};

} // namespace

TEST_F(PossibilitiesReuse, ARunInsideAnotherUsesMemoryOfItsOwn)
{
    auto outer = GeneratePool(shapeOf(41, 16, 140));
    auto inner = GeneratePool(shapeOf(42, 16, 70, -20));
    const Counts outerFull = referenceRun(*outer);
    const Counts innerFull = referenceRun(*inner);

    QList<Counts> nested;
    bool inside = false;
    const auto previous = ProgressWindow::installFactory(
        [&](QObject*) { return std::make_unique<NestingWindow>(*inner, nested, inside); });
    const Counts outerCounts = realRun(*outer, 8);
    ProgressWindow::installFactory(previous);

    EXPECT_EQ(outerCounts, outerFull);
    ASSERT_EQ(nested.size(), 5);
    for (const Counts& counts : nested)
        EXPECT_EQ(counts, innerFull);
    EXPECT_TRUE(messages.shown().isEmpty());
}
