#include "settings/ScoringRules.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "scoring/HarborvaleGlobalsRanking.h"

namespace ScoringRules {

const ColumnKeys& KeysOf(int column)
{
    // clang-format off
    static const std::array<ColumnKeys, kColumns> columns = {{
        // switch                  default  points
        {"Using Basic Scoring",    true,    "Scoring: Basic"},
        {"Using Seed X Round",     false,   "Scoring: Seed X Weights"},
        {"Using Upset Points",     false,   "Scoring: Every Upset"},
        {"Using Upset Seeds",      false,   "Scoring: Upset Seed Differential"},
    }};
    // clang-format on
    return columns.at(column);
}

QList<double> DefaultValues(int column)
{
    if (column == kBasic)
        return Globals::SplitToDouble(QStringLiteral("0;5;10;20;30;40;50"), QStringLiteral(";"));
    return QList<double>(kRows, 0.0);
}

Rules Load(const FileClass& poolStore)
{
    Rules rules;
    for (int column = 0; column < kColumns; ++column) {
        const ColumnKeys& keys = KeysOf(column);
        QList<double> values = DefaultValues(column);
        poolStore.GetArrayDouble(keys.arrayKey, values);
        // The panel has seven rows whatever count the pool stored.
        values.resize(kRows, 0.0);
        rules.values[column] = values;
        rules.on[column] = poolStore.GetBoolean(keys.switchKey, keys.switchDefault);
    }
    const int stored = poolStore.GetInteger(kTiebreakerKey, HarborvaleGlobals::kTiebreakerNone);
    rules.tiebreaker = stored >= 0 && stored < kTiebreakers ? stored : HarborvaleGlobals::kTiebreakerNone;
    rules.firstPlace = BreaksTiesItself(rules.tiebreaker) && poolStore.GetBoolean(kFirstPlaceKey, false);
    return rules;
}

void Store(FileClass& poolStore, const Rules& rules)
{
    for (int column = 0; column < kColumns; ++column)
        poolStore.SetArrayDouble(KeysOf(column).arrayKey, rules.values[column]);
    for (int column = 0; column < kColumns; ++column)
        poolStore.SetBoolean(KeysOf(column).switchKey, rules.on[column]);
    poolStore.SetBoolean(kFirstPlaceKey, rules.firstPlace);
    poolStore.SetInteger(kTiebreakerKey, rules.tiebreaker);
}

bool BreaksTiesItself(int tiebreaker)
{
    return tiebreaker == HarborvaleGlobals::kTiebreakerClosestToNumber ||
           tiebreaker == HarborvaleGlobals::kTiebreakerPickPercentage;
}

bool AsksForAnswer(int tiebreaker)
{
    return tiebreaker == HarborvaleGlobals::kTiebreakerManual ||
           tiebreaker == HarborvaleGlobals::kTiebreakerClosestToNumber;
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
