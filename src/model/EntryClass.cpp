/*
 * Reads and writes an entry's picks with a range check against picksArray on every access, and
 * reads them without the "don't count" sign. When picks are appended, the correct-pick flags are
 * grown to match. The finish-count readers never look at place 0.
 */
#include "model/EntryClass.h"

#include "model/Globals.h"

#include <limits>
#include <stdexcept>

namespace {

void checkGame(const QList<int>& picks, int game)
{
    if (game < 0 || game >= picks.size())
        throw std::out_of_range("no such game in the entry's picks");
}

} // namespace

// Both lists hold games + 1 elements because element 0 belongs to no game: 67 games give 68
// elements. A negative count still leaves that one element.
EntryClass::EntryClass(int games)
    : correctPicks(qMax(0, games + 1), false), picksArray(qMax(0, games + 1), 0), scores(7, 0.0)
{}

int EntryClass::picks(int game) const
{
    checkGame(picksArray, game);
    const int stored = picksArray[game];
    // The magnitude of the most negative Int32 does not fit: it saturates, far beyond any team.
    if (stored == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    // A "don't count" pick stored as -12 reads as team 12.
    return stored < 0 ? -stored : stored;
}

void EntryClass::setPicks(int game, int value)
{
    checkGame(picksArray, game);
    picksArray[game] = value;
}

void EntryClass::picksAppend()
{
    picksArray.append(0);
    // The correct-pick flags must cover every game that can be scored.
    if (correctPicks.size() < picksArray.size())
        correctPicks.resize(picksArray.size(), false);
}

void EntryClass::ZeroPicksArray()
{
    picksArray.fill(0);
}

int EntryClass::GetBestFinish() const
{
    // With finish {0, 0, 3, 1, 0, 0} the loop returns place 2.
    for (int place = 1; place < finish.size(); ++place)
        if (finish[place] != 0)
            return place;
    return 0;
}

int EntryClass::GetFirstPoss() const
{
    return finish.size() > 1 ? finish[1] : 0;
}

int EntryClass::GetMoneyPoss() const
{
    int sum = 0;
    for (int place = 1; place < finish.size(); ++place)
        sum += finish[place];
    return sum;
}

QString EntryClass::ToString() const
{
    QStringList fields{name, email, tie, Globals::boolString(bogus), Globals::boolString(viriRiv)};
    fields += info;
    for (int game = 0; game < picksArray.size(); ++game)
        fields += QString::number(picks(game));
    return fields.join(Globals::kUnitSeparator);
}
