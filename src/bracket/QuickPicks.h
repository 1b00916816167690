#pragma once
// QuickPicks: quick picks ("ViriRivs"), entries whose picks are drawn at random. A run makes a
// number of them for each base entry, named after it (or after the name typed, with one base
// entry) with a numbered suffix, with its e-mail address and information fields; every game is
// drawn from the two teams the new entry has meeting in it, or, for blank picks only, the base
// entry's pick is kept where that team can still reach the game. Every bracket made is possible.
// The draws come from the process's one random generator.

#include "model/BracketTopology.h"
#include "model/PoolKeys.h"

#include <QList>
#include <QString>

#include <memory>

class EntryClass;
class PoolDocument;
class QObject;

namespace QuickPicks {

// The tie-breaker answers drawn, both included.
inline constexpr int kLowestTiebreaker = 50;
inline constexpr int kHighestTiebreaker = 250;

// The base entries of a run from the entry list's selection: the participants' entries of the
// selected rows in row order, then The Results when its row is selected; The Results alone when
// nothing is selected.
QList<int> BaseEntries(const QList<int>& selectedEntries);

// The name suffix of the k-th quick pick of n: the format with its first "nn" (any letter case)
// replaced by k, zero-padded to as many digits as n has.
QString Suffix(const QString& format, int k, int n);

// Fills the entry's picks, game by game through the bracket (the First Four games first), and
// draws its tie-breaker answer. A game is drawn between the teams in its two feeder slots,
// unless randomizeAll is off and the base entry picked a team that is one of those two.
void FillPicks(EntryClass& entry, const EntryClass* base, bool randomizeAll, BracketTopology bracket);

struct Request
{
    QList<int> bases; // entry indexes, as BaseEntries gives them
    QString name;     // with one base entry: the names' stem
    QString email;    // with one base entry: every quick pick's address
    int number = 0;   // quick picks per base entry
    QString format = PoolKeys::QuickPickNameFormat.fallback.toString();
    bool randomizeAll = true; // false: keep the base entries' possible picks
};

// Runs the batch: stores the format in the pool as the last one used, then appends number quick
// picks per base entry, with a progress window over parent that offers Cancel (the entries made
// so far stay). When any were made every entry is rescored. Answers the indexes of the new
// entries in order.
QList<int> Generate(PoolDocument& pool, const Request& request, QObject* parent);

} // namespace QuickPicks
