#pragma once
// FirstFourCorrection: turns every First Four pick that differs from The Results into the
// winner The Results holds, as a "don't count" pick so the First Four game itself gives no
// points, and makes the entry's later picks of the losing team picks of the winner.

#include <QList>
#include <QString>

class EntryClass;
class PoolDocument;

namespace FirstFourCorrection {

// The question before the correction and the report after it.
inline const QString kQuestion =
    QStringLiteral("Make First Four games correct (only if not already correct) based on The Results?");
inline const QString kWarning = QStringLiteral(
    "WARNING: This will change incorrect First Four picks to correct picks (based on The Results bracket). "
    "The First Four game itself will score no points for a corrected bracket, but later picks of the "
    "losing team become picks of the winner, so scores will change.");
inline const QString kAllBrackets = QStringLiteral("All Brackets");
inline const QString kSelectedBrackets = QStringLiteral("Selected Brackets");
inline const QString kUpdatedCount = QStringLiteral("Number of Brackets updated: ");

// Corrects the entry against the results for the First Four games the indexes put in use; adds 1
// to count when any of its First Four picks changed.
void MakeFirstFourCorrectForBracket(EntryClass& entry, const EntryClass& results,
                                    const QString& firstFourIndexes, int& count);

// Corrects the participants' entries of the indexes (The Results and unknown indexes passed
// over) and answers how many changed. When any did, the scores and reports are stale and the
// counted outcomes out of date. The pool is marked unsaved in every case.
int Correct(PoolDocument& pool, const QList<int>& indexes);

} // namespace FirstFourCorrection
