#pragma once
// ScoringRules: a pool's scoring rules as the scoring options panel edits them: four columns of
// points per round, each switched on or off, and how ties are broken. What the pool stores, what
// a field shows, and what is stored back.

#include "model/PoolKey.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <utility>

class FileClass;
class PoolDocument;

namespace ScoringRules {

// The rounds of the scoring system, one row each: 0 the First Four, 1 the first round of 64, up
// to 6 the final.
inline constexpr int kRows = 7;

enum Column : int { kBasic, kSeedXWeights, kEveryUpset, kSeedDiffXWeights, kColumns };

// Where a column keeps its switch and its points in the pool.
struct ColumnKeys
{
    const PoolKey& switchKey;
    const PoolKey& pointsKey;
};
const ColumnKeys& KeysOf(int column);

inline constexpr int kTiebreakers = 4;

struct Rules
{
    std::array<QList<double>, kColumns> values; // kRows points per column
    std::array<bool, kColumns> on{};
    int tiebreaker = 0; // HarborvaleGlobals::TiebreakerMode
    bool firstPlace = false;
};

// The pool's rules. A column stored with another count than seven keeps its first seven values
// and gives 0 to the rows it lacks; a tie-breaker outside 0 to 3 reads as none; "First-place
// only" counts only where the stored tie-breaker can break ties by itself.
Rules Load(const FileClass& poolStore);
// The settings the rules are stored as, in the order they are written: every column's points,
// every column's switch, then whether ties are broken for first place only, then the tie-breaker.
QList<std::pair<PoolKey, QVariant>> Settings(const Rules& rules);
// Sets them in the pool as one change; its next scoring scores by them.
void Store(PoolDocument& pool, const Rules& rules);

// Whether "First-place only" applies to the tie-breaker: closest to a number, pick percentage.
bool BreaksTiesItself(int tiebreaker);

// Points as a field shows them, without trailing zeros ("5", "2.5"), and a field's text as the
// points stored (the number at its start; 0 for an empty field).
QString FieldText(double points);
double FieldValue(const QString& text);

} // namespace ScoringRules
