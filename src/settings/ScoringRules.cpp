/*
 * Maps the scoring options panel's rules to the pool's keys. Each column's switch and points keys
 * come from one fixed table; Load reads them, with the tie-breaker, into a Rules value, and Store
 * hands the same keys back to the pool as one list of settings. Values are normalised on load, so
 * the panel always sees seven rows and a known tie-breaker.
 */
#include "settings/ScoringRules.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "scoring/HarborvaleGlobalsRanking.h"

namespace ScoringRules {

const ColumnKeys& KeysOf(int column)
{
    static const std::array<ColumnKeys, kColumns> columns = {{
        {PoolKeys::UsingBasicScoring, PoolKeys::ScoringBasic},
        {PoolKeys::UsingSeedXRound, PoolKeys::ScoringSeedXWeights},
        {PoolKeys::UsingUpsetPoints, PoolKeys::ScoringEveryUpset},
        {PoolKeys::UsingUpsetSeeds, PoolKeys::ScoringUpsetSeedDifferential},
    }};
    // at() throws std::out_of_range for a column outside 0 to 3 rather than reading past the
    // table.
    return columns.at(column);
}

Rules Load(const FileClass& poolStore)
{
    Rules rules;
    for (int column = 0; column < kColumns; ++column) {
        const ColumnKeys& keys = KeysOf(column);
        QList<double> values = poolStore.GetArrayDouble(keys.pointsKey);
        // The panel has seven rows whatever count the pool stored.
        values.resize(kRows, 0.0);
        rules.values[column] = values;
        rules.on[column] = poolStore.GetBoolean(keys.switchKey);
    }
    const int stored = poolStore.GetInteger(PoolKeys::Tiebreaker);
    rules.tiebreaker = stored >= 0 && stored < kTiebreakers ? stored : HarborvaleGlobals::kTiebreakerNone;
    rules.firstPlace =
        BreaksTiesItself(rules.tiebreaker) && poolStore.GetBoolean(PoolKeys::TiebreakerFirstPlace);
    return rules;
}

QList<std::pair<PoolKey, QVariant>> Settings(const Rules& rules)
{
    QList<std::pair<PoolKey, QVariant>> settings;
    for (int column = 0; column < kColumns; ++column)
        settings.append({KeysOf(column).pointsKey, QVariant::fromValue(rules.values[column])});
    for (int column = 0; column < kColumns; ++column)
        settings.append({KeysOf(column).switchKey, rules.on[column]});
    settings.append({PoolKeys::TiebreakerFirstPlace, rules.firstPlace});
    settings.append({PoolKeys::Tiebreaker, rules.tiebreaker});
    return settings;
}

void Store(PoolDocument& pool, const Rules& rules)
{
    pool.SetScoringRules(Settings(rules));
}

bool BreaksTiesItself(int tiebreaker)
{
    return tiebreaker == HarborvaleGlobals::kTiebreakerClosestToNumber ||
           tiebreaker == HarborvaleGlobals::kTiebreakerPickPercentage;
}

QString FieldText(double points)
{
    return Globals::Str(points);
}

double FieldValue(const QString& text)
{
    return Globals::Val(text);
}

} // namespace ScoringRules
