#pragma once
// ScoringRules: a pool's scoring rules as the scoring options panel edits them: four columns of
// points per round, each switched on or off, and how ties are broken. What the pool stores, what
// a field shows, and what is stored back.

#include <QList>
#include <QString>

#include <array>

class FileClass;

namespace ScoringRules {

// The rounds of the scoring system, one row each: 0 the First Four, 1 the first round of 64, up
// to 6 the final.
inline constexpr int kRows = 7;

enum Column : int { kBasic, kSeedXWeights, kEveryUpset, kSeedDiffXWeights, kColumns };

// Where a column keeps its switch and its points in the pool.
struct ColumnKeys
{
    QString switchKey;
    bool switchDefault; // the switch of a pool that stores none
    QString arrayKey;
};
const ColumnKeys& KeysOf(int column);
// The points of a pool that stores none: Basic 0, 5, 10, 20, 30, 40, 50; the others zeros.
QList<double> DefaultValues(int column);

inline const QString kTiebreakerKey = QStringLiteral("Tiebreaker");
inline const QString kFirstPlaceKey = QStringLiteral("Tiebreaker First Place");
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
// Writes every column's points and switch, then "Tiebreaker First Place" and "Tiebreaker".
void Store(FileClass& poolStore, const Rules& rules);

// Whether "First-place only" applies to the tie-breaker: closest to a number, pick percentage.
bool BreaksTiesItself(int tiebreaker);
// Whether entries give a tie-breaker answer: manual, closest to a number.
bool AsksForAnswer(int tiebreaker);

// Points as a field shows them, without trailing zeros ("5", "2.5"), and a field's text as the
// points stored (the number at its start; 0 for an empty field).
QString FieldText(double points);
double FieldValue(const QString& text);

} // namespace ScoringRules
