// Ranking records of the entries instead of copies of them: the same choice of entries, the same
// order and the same ranks as ranking copies, in every tie-breaker mode, with bogus entries, runs
// of equal scores and the results' row; and the entries themselves are left as they were.
#include "scoring/HarborvaleGlobalsRanking.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

namespace HG = HarborvaleGlobals;

namespace {

using Entries = QList<std::shared_ptr<EntryClass>>;

// A pool's entries with few distinct scores (long runs of ties), some bogus, some quick picks,
// tie-breaker answers from a small set and pick percentages from another.
Entries drawPool(std::mt19937& random, int participants)
{
    Entries pool{std::make_shared<EntryClass>()};
    pool[0]->name = QStringLiteral("The Results");
    pool[0]->tie = QStringLiteral("140");
    pool[0]->score = 900;
    const QStringList answers = {"130", "150", "140", " 150", "abc", "", "1e400"};
    const QStringList percentages = {"50.0%", "62.5%", "--", "100.0%"};
    for (int i = 0; i < participants; ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->name = QStringLiteral("Entry %1").arg(i);
        entry->score = double(random() % 6) * 10;
        entry->bogus = random() % 7 == 0;
        entry->viriRiv = random() % 4 == 0;
        entry->tie = answers[qsizetype(random() % answers.size())];
        entry->correctPicksPct = percentages[qsizetype(random() % percentages.size())];
        entry->rank = QStringLiteral("own rank");
        pool.append(entry);
    }
    return pool;
}

} // namespace

TEST(RankedRecords, RankLikeCopiesOfTheEntries)
{
    struct Mode
    {
        int tiebreaker;
        int teamsLeft;
        bool firstPlaceOnly;
    };
    const Mode modes[] = {
        {HG::kTiebreakerNone, 1, false},
        {HG::kTiebreakerClosestToNumber, 4, false},
        {HG::kTiebreakerClosestToNumber, 1, false},
        {HG::kTiebreakerClosestToNumber, 1, true},
        {HG::kTiebreakerPickPercentage, 1, false},
        {HG::kTiebreakerPickPercentage, 1, true},
    };
    int compared = 0;
    // One set of rank texts serves every list, as in a build of several tables: every rank's
    // text is held once.
    HG::RankTexts rankTexts;
    std::map<QString, const QChar*> heldAt;
    for (const Mode& mode : modes) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            for (const bool viriRiv : {false, true}) {
                for (const bool withResults : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode.tiebreaker << ", " << mode.teamsLeft
                                                    << " left, first only " << mode.firstPlaceOnly << ", draw "
                                                    << seed << ", quick picks " << viriRiv << ", results "
                                                    << withResults);
                    std::mt19937 random(seed);
                    const Entries pool = drawPool(random, 5 + int(seed) * 7);
                    FileClass store;
                    store.SetBoolean("Tiebreaker First Place", mode.firstPlaceOnly);

                    Entries copies;
                    HG::CopyBracketTypes(pool, copies, viriRiv, withResults);
                    EntryClass resultsCopy;
                    HG::CopyEntry(*pool[0], resultsCopy);
                    resultsCopy.bogus = true;
                    QList<HG::RankedEntry> records;
                    HG::CopyBracketTypes(pool, records, viriRiv, withResults ? &resultsCopy : nullptr);
                    ASSERT_EQ(records.size(), copies.size());

                    QList<HG::RankedEntry> withTexts;
                    if (!copies.isEmpty()) {
                        HG::SortEntriesByScore(copies, 0, double(copies.size() - 1));
                        HG::SortEntriesByScore(records, 0, double(records.size() - 1));
                        withTexts = records;
                        HG::SetRankings2(copies, mode.tiebreaker, mode.teamsLeft, *pool[0], store);
                        HG::SetRankings2(records, mode.tiebreaker, mode.teamsLeft, *pool[0], store);
                        HG::SetRankings2(withTexts, mode.tiebreaker, mode.teamsLeft, *pool[0], store, &rankTexts);
                    }
                    for (qsizetype i = 0; i < copies.size(); ++i) {
                        EXPECT_EQ(records[i].entry->name, copies[i]->name) << "place " << i;
                        EXPECT_EQ(records[i].rank, copies[i]->rank) << "place " << i;
                        EXPECT_EQ(withTexts[i].rank, copies[i]->rank) << "place " << i;
                        const QString& text = withTexts[i].rank;
                        EXPECT_EQ(heldAt.try_emplace(text, text.constData()).first->second, text.constData())
                            << "rank " << text.toStdString() << " at place " << i;
                        EXPECT_EQ(records[i].bogus, copies[i]->bogus) << "place " << i;
                        ++compared;
                    }
                    for (const auto& entry : pool)
                        EXPECT_EQ(entry->rank, entry == pool[0] ? QString() : QStringLiteral("own rank"));
                    if (!records.isEmpty() && withResults) {
                        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                                [&](const HG::RankedEntry& r) { return r.entry == &resultsCopy; }),
                                  1);
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// A record without an entry stops the ranking as a missing entry in a list of copies does.
TEST(RankedRecords, ARecordWithoutAnEntryIsPassedToTheCaller)
{
    EntryClass a;
    a.score = 10;
    QList<HG::RankedEntry> records = {{&a, 10, false, {}}, {nullptr, 5, false, {}}};
    FileClass store;
    EXPECT_THROW(HG::SetRankings2(records, HG::kTiebreakerNone, 4, a, store), std::invalid_argument);
    EXPECT_EQ(records[0].rank, "1");
}
