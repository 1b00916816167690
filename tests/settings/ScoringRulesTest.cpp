// The scoring rules as the scoring options panel reads and stores them: defaults, arrays of other
// lengths, the tie-breaker and its "First-place only", and the text of a field.
#include "../pool/PoolDocumentFixture.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "settings/ScoringRules.h"

#include <gtest/gtest.h>

namespace {

using namespace ScoringRules;

// Reads back the double array stored under key, so whole lists can be compared in one expectation.
QList<double> stored(const FileClass& store, const QString& key)
{
    QList<double> values;
    store.GetArrayDouble(key, values);
    return values;
}

TEST(ScoringRules, APoolWithoutRulesHasBasicPointsOnlyAndNoTieBreaker)
{
    // A default FileClass has no scoring keys. Basic gets its default points for rows 0 to 6, the
    // other three columns get seven zeros each, only Basic is switched on, the tiebreaker is 0 and
    // first place only is off.
    const Rules rules = Load(FileClass());
    EXPECT_EQ(rules.values[kBasic], QList<double>({0, 5, 10, 20, 30, 40, 50}));
    for (int column : {kSeedXWeights, kEveryUpset, kSeedDiffXWeights})
        EXPECT_EQ(rules.values[column], QList<double>(7, 0.0)) << column;
    // on holds one switch per column, in the order Basic, Seed X Weights, Every Upset and Seed
    // Differential X Weights.
    EXPECT_EQ(rules.on, (std::array<bool, kColumns>{true, false, false, false}));
    EXPECT_EQ(rules.tiebreaker, 0);
    EXPECT_FALSE(rules.firstPlace);
}

TEST(ScoringRules, ARulesArrayOfAnotherLengthGivesSevenRows)
{
    // An array shorter than seven is padded with zeros, and a longer one is cut to its first
    // seven, so every column has seven rows whatever was stored.
    const struct
    {
        QList<double> stored;
        QList<double> rows;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7}},
        {{9}, {9, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FileClass store;
        // Two columns are stored with the same array to show that padding and cutting apply to any
        // column, not only to Basic.
        store.SetArrayDouble(QStringLiteral("Scoring: Basic"), c.stored);
        store.SetArrayDouble(QStringLiteral("Scoring: Every Upset"), c.stored);
        const Rules rules = Load(store);
        EXPECT_EQ(rules.values[kBasic], c.rows) << c.stored.size();
        EXPECT_EQ(rules.values[kEveryUpset], c.rows) << c.stored.size();
    }
}

TEST(ScoringRules, FirstPlaceOnlyCountsOnlyForATieBreakerThatBreaksTiesItself)
{
    // Stored tiebreakers 0 to 3 are kept, and any other value gives 0. First place only is stored
    // as true in every case but survives only for tiebreakers 2 and 3.
    const struct
    {
        int stored;
        int tiebreaker;
        bool firstPlace;
    } cases[] = {
        {-1, 0, false}, {0, 0, false}, {1, 1, false}, {2, 2, true},
        {3, 3, true},   {4, 0, false}, {9, 0, false},
    };
    for (const auto& c : cases) {
        FileClass store;
        store.SetInteger(QStringLiteral("Tiebreaker"), c.stored);
        store.SetBoolean(QStringLiteral("Tiebreaker First Place"), true);
        const Rules rules = Load(store);
        EXPECT_EQ(rules.tiebreaker, c.tiebreaker) << c.stored;
        EXPECT_EQ(rules.firstPlace, c.firstPlace) << c.stored;
    }
    // BreaksTiesItself is false for 0 and 1 and true for 2 and 3, the same split as firstPlace in
    // the cases above.
    EXPECT_EQ(
        QList<bool>({BreaksTiesItself(0), BreaksTiesItself(1), BreaksTiesItself(2), BreaksTiesItself(3)}),
        QList<bool>({false, false, true, true}));
}

TEST(ScoringRules, StoringWritesEveryColumnSwitchAndTheTieBreaker)
{
    // Starting from the loaded defaults, one column, the four switches, the tiebreaker and first
    // place are changed before storing.
    Rules rules = Load(FileClass());
    rules.values[kSeedXWeights] = {0, 2, 4, 6, 8, 10, 12};
    rules.on = {false, true, false, true};
    rules.tiebreaker = 1;
    rules.firstPlace = true;
    FakePoolView view;
    PoolDocument pool(view);
    // A ten-element Every Upset array is stored first, so the test can show that Store replaces it
    // with seven elements instead of overwriting only the first seven.
    pool.SetSetting(PoolKeys::ScoringEveryUpset, QVariant::fromValue(QList<double>(10, 1.0)));
    Store(pool, rules);
    const FileClass& store = pool.fc();

    // An array is stored as an "NElements" key holding its last index (6 for seven values) plus
    // one "(i)" key per element. Basic(6) holds 50, the last default value.
    EXPECT_EQ(store.GetString(QStringLiteral("Scoring: Basic NElements"), {}), QStringLiteral("6"));
    EXPECT_EQ(store.GetString(QStringLiteral("Scoring: Basic(6)"), {}), QStringLiteral("50"));
    EXPECT_EQ(stored(store, QStringLiteral("Scoring: Seed X Weights")),
              QList<double>({0, 2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(stored(store, QStringLiteral("Scoring: Every Upset")), QList<double>(7, 0.0));
    // No "(7)" key is left from the ten-element array, so the stored array really is seven long.
    EXPECT_FALSE(store.HasKey(QStringLiteral("Scoring: Every Upset(7)")));
    EXPECT_EQ(stored(store, QStringLiteral("Scoring: Upset Seed Differential")), QList<double>(7, 0.0));
    const struct
    {
        const char* key;
        const char* text;
    } keys[] = {
        {"Using Basic Scoring", "False"}, {"Using Seed X Round", "True"},     {"Using Upset Points", "False"},
        {"Using Upset Seeds", "True"},    {"Tiebreaker First Place", "True"}, {"Tiebreaker", "1"},
    };
    // The four switches and first place are stored as the text "True" or "False", and the
    // tiebreaker as its number.
    for (const auto& key : keys)
        EXPECT_EQ(store.GetString(QLatin1String(key.key), {}), QLatin1String(key.text)) << key.key;
    // What is stored is read back as it was.
    const Rules again = Load(store);
    // Loading what Store wrote gives back the same points and switches.
    EXPECT_EQ(again.values, rules.values);
    EXPECT_EQ(again.on, rules.on);
    // The rules are written in this order, the points of every column first.
    QStringList order;
    // Settings(rules) yields the key and value pairs that Store writes, and this pins their order:
    // the four point arrays, then the four switches, then first place, then the tiebreaker.
    for (const auto& [key, value] : ScoringRules::Settings(rules))
        order.append(key.name);
    EXPECT_EQ(order, QStringList({"Scoring: Basic", "Scoring: Seed X Weights", "Scoring: Every Upset",
                                  "Scoring: Upset Seed Differential", "Using Basic Scoring",
                                  "Using Seed X Round", "Using Upset Points", "Using Upset Seeds",
                                  "Tiebreaker First Place", "Tiebreaker"}));
}

TEST(ScoringRules, AFieldShowsPointsWithoutTrailingZerosAndAnEmptyFieldCountsZero)
{
    // FieldText drops trailing zeros, so 5 shows as "5" and 2.5 as "2.5". FieldValue reads empty
    // text and a lone "." as 0, and "12." as 12.
    EXPECT_EQ(FieldText(5), QStringLiteral("5"));
    EXPECT_EQ(FieldText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(FieldText(0), QStringLiteral("0"));
    EXPECT_EQ(FieldValue(QString()), 0.0);
    EXPECT_EQ(FieldValue(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(FieldValue(QStringLiteral("12.")), 12.0);
    EXPECT_EQ(FieldValue(QStringLiteral(".")), 0.0);
}

} // namespace
