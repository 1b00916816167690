/*
 * Makes randomized quick-pick entries, optionally keeping existing entries' picks. Generate shows
 * a cancellable progress window over bases times number entries, names each entry through Suffix,
 * and fills its picks with FillPicks. All new entries go to the pool in one AddQuickPicks call.
 * FillPicks decides games in visitingOrder and writes each winner into its own bracket copy, so
 * later games read the chosen teams from their feeder slots.
 */
#include "bracket/QuickPicks.h"

#include "model/Globals.h"
#include "model/ProgressSeam.h"
#include "pool/PoolDocument.h"

#include <algorithm>
#include <cstdlib>

namespace QuickPicks {

namespace {

constexpr int kProgressSteps = 20;

// The team in the slot, without a "don't count" sign.
int teamIn(const BracketTopology& bracket, int s)
{
    return std::abs(bracket.GetTeamID(s));
}

// The games in the order they are decided: the First Four games in use, then games 1 to 63.
QList<int> visitingOrder(const BracketTopology& bracket)
{
    QList<int> games;
    // Only First Four games with a winner slot are listed; all games 1 to 63 follow.
    for (int game = BracketTopology::kFirstFourGame; game <= BracketTopology::kNumberOfGames; ++game) {
        if (bracket.kGameIndexMap(game) != 0)
            games.append(game);
    }
    for (int game = 1; game < BracketTopology::kFirstFourGame; ++game)
        games.append(game);
    return games;
}

} // namespace

QList<int> BaseEntries(const QList<int>& selectedEntries)
{
    QList<int> bases;
    for (int index : selectedEntries) {
        // The Results (0) is a base only when selected or when nothing else is: {0, 5} gives {5,
        // 0}, and {} gives {0}.
        if (index != 0)
            bases.append(index);
    }
    if (selectedEntries.contains(0) || bases.isEmpty())
        bases.append(0);
    return bases;
}

QString Suffix(const QString& format, int k, int n)
{
    // Pads k to the digit count of n: k = 7 and n = 120 give "007". Only the first "nn", in any
    // case, is replaced, and a format without one comes back unchanged.
    const int width = int(QString::number(n).size());
    const QString number = QStringLiteral("%1").arg(k, width, 10, QLatin1Char('0'));
    QString suffix = format;
    const qsizetype at = suffix.indexOf(QLatin1String("nn"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        suffix.replace(at, 2, number);
    return suffix;
}

// The bracket is taken by value, so the winners written during one fill stay with that fill and
// each entry starts from the caller's unfilled bracket.
void FillPicks(EntryClass& entry, const EntryClass* base, bool randomizeAll, BracketTopology bracket)
{
    for (int game : visitingOrder(bracket)) {
        const int winnerSlot = bracket.kGameIndexMap(game);
        const BracketSlot& slot = bracket.slot(winnerSlot);
        const int high = teamIn(bracket, slot.highSeed);
        const int low = teamIn(bracket, slot.lowSeed);
        // A base pick is kept only when it is one of the two teams meeting now in this fill;
        // otherwise a coin flip decides.
        const int kept = !randomizeAll && base && game <= base->UBoundPicks() ? base->picks(game) : 0;
        int winner = 0;
        if (kept != 0 && (kept == high || kept == low))
            winner = kept;
        else
            winner = Globals::RandomInt(0, 1) == 1 ? high : low;
        bracket.SetTeamID(winnerSlot, winner);
        // The winner goes into the bracket copy even when the entry stores fewer games, so later
        // games still find both of their teams.
        if (game <= entry.UBoundPicks())
            entry.setPicks(game, winner);
    }
    entry.tie = Globals::Str(Globals::RandomInt(kLowestTiebreaker, kHighestTiebreaker));
}

QList<int> Generate(PoolDocument& pool, const Request& request, QObject* parent)
{
    // The name format is stored even when no entry is made.
    pool.SetSetting(PoolKeys::QuickPickNameFormat, request.format);
    QList<int> made;
    if (request.number <= 0 || request.bases.isEmpty())
        return made;

    const qint64 total = qint64(request.bases.size()) * request.number;
    const std::unique_ptr<ProgressWindow> progress = ProgressWindow::open(parent);
    // The bar takes at most 20 steps. A total of 7 gives 7 steps of one entry each. A total of 39
    // also steps every entry, but the 39 increments are capped at 20 below.
    const qint64 stepSize = total < kProgressSteps ? 1 : total / kProgressSteps;
    progress->setMaximum(total < kProgressSteps ? int(total) : kProgressSteps);
    progress->setValue(0);
    progress->setCancellable(true);
    progress->setLabel(QStringLiteral("Creating ") + QString::number(total) + QStringLiteral(" ViriRivs..."));
    progress->show();
    progress->updateNow();

    // With one base, every copy takes the request's name and e-mail; with several, each copy takes
    // its base's.
    const bool oneBase = request.bases.size() == 1;
    // Every quick pick's possible games come from the pool's bracket, whose winner slots each
    // fill replaces in game order.
    const BracketTopology bracket = pool.bTeam();
    // The pool takes them in one batch at the end.
    QList<std::shared_ptr<EntryClass>> entries;
    qint64 sinceStep = 0;
    for (int baseIndex : request.bases) {
        const std::shared_ptr<EntryClass> base = pool.poolEntries().value(baseIndex);
        if (!base)
            continue;
        // Cancelling ends this base's loop and every later one at once, but the entries already
        // made are still added.
        for (int k = 1; k <= request.number && !progress->wasCancelled(); ++k) {
            const std::shared_ptr<EntryClass> entry = pool.NewEntry(true);
            const QString suffix = Suffix(request.format, k, request.number);
            entry->name = (oneBase ? request.name : base->name) + suffix;
            entry->email = oneBase ? request.email : base->email;
            entry->info = base->info;
            FillPicks(*entry, base.get(), request.randomizeAll, bracket);
            entries.append(entry);
            if (++sinceStep >= stepSize) {
                sinceStep = 0;
                // Steps of total div 20 can run past the last one: the bar stays full.
                progress->setValue(std::min(progress->value() + 1, progress->maximum()));
                progress->updateNow();
            }
        }
    }
    progress->close();
    // The indexes answered are those from the old entry count up to the new one.
    const int first = int(pool.poolEntries().size());
    pool.AddQuickPicks(entries);
    for (int index = first; index < pool.poolEntries().size(); ++index)
        made.append(index);
    return made;
}

} // namespace QuickPicks
