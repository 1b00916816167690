// Sorting the working list by score: the order the quicksort leaves (equal scores included), its
// failures, and its depth on inputs that defeat the middle pivot.
#include "scoring/HarborvaleGlobalsRanking.h"

#include "StandingsFixtures.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace HG = HarborvaleGlobals;

namespace {

using Entries = QList<std::shared_ptr<EntryClass>>;

// The sort as the system describes it, recursing into both sides, each call catching its own
// failure. The oracle for the order of equal scores and for the messages shown.
int describedSort(Entries& a, int first, int last)
{
    int failures = 0;
    try {
        auto score = [&a](int k) {
            if (k < 0 || k >= a.size() || !a[k])
                throw std::out_of_range("no entry");
            return a[k]->score;
        };
        const double p = score((first + last) / 2);
        int i = first;
        int j = last;
        while (i <= j) {
            while (score(i) > p)
                ++i;
            while (score(j) < p)
                --j;
            if (i <= j) {
                if (i != j)
                    a.swapItemsAt(i, j);
                ++i;
                --j;
            }
        }
        if (first < j)
            failures += describedSort(a, first, j);
        if (i < last)
            failures += describedSort(a, i, last);
    } catch (const std::out_of_range&) {
        ++failures;
    }
    return failures;
}

Entries entriesWithScores(const QList<double>& scores)
{
    Entries list;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        list.append(makeEntry({QString::number(i), scores[i]}));
        list.last()->ID = int(i);
    }
    return list;
}

QList<int> idsOf(const Entries& list)
{
    QList<int> ids;
    for (const auto& entry : list)
        ids.append(entry ? entry->ID : -1);
    return ids;
}

bool descending(const Entries& list)
{
    return std::is_sorted(list.begin(), list.end(),
                          [](const auto& a, const auto& b) { return a->score > b->score; });
}

// Scores that make the middle entry the lowest score of every stretch the sort splits, so that
// each split peels off one entry: a sort that recursed into both sides would nest once per entry.
QList<double> middlePivotKiller(int n)
{
    QList<int> label(n);
    std::iota(label.begin(), label.end(), 0);
    QList<double> score(n);
    int next = 0;
    for (int last = n - 1; last >= 1; --last) {
        const int middle = last / 2;
        score[label[middle]] = next++;
        std::swap(label[middle], label[last]);
    }
    score[label[0]] = next;
    return score;
}

} // namespace

TEST(SortEntriesByScore, LeavesTheDescribedOrder)
{
    struct Case
    {
        QList<EntrySketch> before;
        double first;
        double last;
        QString after;
    };
    const QList<Case> cases = {
        {{{"A", 10}, {"B", 30}, {"C", 20}, {"D", 30}}, 0, 3, "D 30, B 30, C 20, A 10"},
        {{{"A", 50}, {"B", 50}, {"C", 50}}, 0, 2, "C 50, B 50, A 50"},
        {{{"A", 40}, {"B", 50}, {"C", 40}, {"D", 50}, {"E", 40}}, 0, 4, "D 50, B 50, E 40, A 40, C 40"},
        // Already in order, yet equal scores are exchanged.
        {{{"D", 30}, {"B", 30}, {"C", 20}, {"A", 10}}, 0, 3, "B 30, D 30, C 20, A 10"},
        // Position 0 is outside the stretch, whatever its score.
        {{{"K", 5}, {"A", 10}, {"B", 30}, {"C", 20}}, 1, 3, "K 5, B 30, C 20, A 10"},
        {{{"A", 10}, {"B", 30}}, 1, 1, "A 10, B 30"},
        {{{"A", 10}, {"B", 30}, {"C", 20}}, 2, 1, "A 10, B 30, C 20"},
        {{{"A", 12}, {"B", 13}, {"C", 12.5}}, 0, 2, "B 13, C 12.5, A 12"},
    };
    ScriptedMessages messages;
    for (const auto& c : cases) {
        Entries tempEntries = makeList(c.before);
        HG::SortEntriesByScore(tempEntries, c.first, c.last);
        EXPECT_EQ(scoresOf(tempEntries), c.after) << scoresOf(makeList(c.before)).toStdString();
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Recursing into the shorter side only changes the order of work on disjoint stretches, never the
// result: the same permutation, and the same messages, as the described sort.
TEST(SortEntriesByScore, MatchesTheDescribedSortOnAnyInput)
{
    auto* random = QRandomGenerator::global();
    const QList<double> palette = {0, 10, 12.5, 20, 30, -4};
    ScriptedMessages messages;
    for (int trial = 0; trial < 3000; ++trial) {
        const int size = random->bounded(0, 40);
        QList<double> scores;
        for (int i = 0; i < size; ++i)
            scores.append(trial % 2 ? palette[random->bounded(int(palette.size()))]
                                    : random->bounded(1000) / 4.0);
        Entries list = entriesWithScores(scores);
        // A few lists hold a missing entry, and a few stretches reach outside the list.
        if (size > 0 && trial % 7 == 0)
            list[random->bounded(size)] = nullptr;
        const int first = random->bounded(-1, size + 1);
        const int last = random->bounded(first + 1, size + 3);

        Entries expected = list;
        const int expectedFailures = describedSort(expected, first, last);

        messages.clear();
        HG::SortEntriesByScore(list, first, last);
        ASSERT_EQ(idsOf(list), idsOf(expected)) << "trial " << trial;
        ASSERT_EQ(messages.messages().size(), expectedFailures) << "trial " << trial;
    }
}

TEST(SortEntriesByScore, LargeListsOfEqualOrSortedScores)
{
    for (const bool equal : {true, false}) {
        QList<double> scores;
        for (int i = 0; i < 10000; ++i)
            scores.append(equal ? 42.0 : 10000.0 - i);
        Entries expected = entriesWithScores(scores);
        ASSERT_EQ(describedSort(expected, 0, 9999), 0);

        Entries tempEntries = entriesWithScores(scores);
        HG::SortEntriesByScore(tempEntries, 0, 9999);
        EXPECT_TRUE(descending(tempEntries));
        EXPECT_EQ(idsOf(tempEntries), idsOf(expected));
    }
}

// On a thread with a 128 KB stack, the described recursion (10,000 calls deep here) would
// overflow; the sort must finish.
TEST(SortEntriesByScore, StaysShallowWhenEverySplitPeelsOffOneEntry)
{
    Entries tempEntries = entriesWithScores(middlePivotKiller(10000));
    std::unique_ptr<QThread> thread(
        QThread::create([&tempEntries] { HG::SortEntriesByScore(tempEntries, 0, 9999); }));
    thread->setStackSize(128 * 1024);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(120000)));
    EXPECT_TRUE(descending(tempEntries));
    QList<int> ids = idsOf(tempEntries);
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i);
}

TEST(SortEntriesByScore, AStretchBeyondTheListShowsTheMessageAndMovesNothing)
{
    ScriptedMessages messages;
    Entries tempEntries = makeList({{"A", 10}, {"B", 30}, {"C", 20}});
    HG::SortEntriesByScore(tempEntries, 0, 5);
    EXPECT_EQ(messages.messages(), QStringList{"ERROR: Sort Entries by score"});
    EXPECT_EQ(scoresOf(tempEntries), "A 10, B 30, C 20");
}
