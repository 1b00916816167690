#include "bracket/ShownBracket.h"

#include "model/EntryClass.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"

#include <QScopedValueRollback>

#include <cstdlib>

namespace {

// Every game from 1 to this one must be picked for an entry to be complete; the First Four games
// are checked apart, and only where wired.
constexpr int kLastRegularGame = 63;

// The entry's pick for the game; 0 for a game beyond its picks.
int pickOf(const EntryClass& entry, int game)
{
    return game >= 1 && game <= entry.UBoundPicks() ? entry.picks(game) : 0;
}

} // namespace

QString ShownBracket::Text(int s) const
{
    const int id = GetTeamID(s);
    // A "don't count" pick is stored negative, so the team is found by the absolute ID; an empty
    // slot or an unbound pool gives an empty name.
    const std::shared_ptr<TeamClass> team =
        id != 0 && m_pool ? TeamForPick(m_pool->poolTeams(), std::abs(id)) : nullptr;
    return team ? team->name : QString();
}

std::shared_ptr<EntryClass> ShownBracket::ShownEntry() const
{
    // QList::value answers a null pointer for an index out of range, so a stale currentIndex gives
    // no entry.
    return currentIndex >= 0 && m_pool ? m_pool->poolEntries().value(currentIndex) : nullptr;
}

int ShownBracket::IndexOfShown() const
{
    const std::shared_ptr<EntryClass> shown = m_shown.lock();
    // An expired weak pointer, or an entry no longer in the list (indexOf answers -1), both give
    // -1.
    return shown && m_pool ? int(m_pool->poolEntries().indexOf(shown)) : -1;
}

void ShownBracket::Rewire()
{
    // The pool's own bracket holds the results' winners; the picks shown are the shown entry's.
    m_slots = m_pool->bTeam();
    for (int s = 0; s <= BracketTopology::kLastSlot; ++s) {
        if (!m_slots.slot(s).locked)
            m_slots.SetTeamID(s, 0);
        m_pickState[size_t(s)] = 0;
    }
    {
        // The flag is raised only while drawing, so SetTeamID writes nothing into the entry, and
        // it is lowered again before the slots are announced.
        QScopedValueRollback<bool> loading(entryIsLoading, true);
        if (ShownEntry())
            DrawPicks();
    }
    // Every slot is announced, locked ones included, since the copy may have changed any of them.
    for (int s = 0; s <= BracketTopology::kLastSlot; ++s)
        changed(s);
}

// ---- Showing -------------------------------------------------------------------------------------

void ShownBracket::Show(int index)
{
    // The flag stays raised for the whole call, so the scoring and drawing below make no edits.
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    // Leaving the results brings every score up to date.
    if (currentIndex == 0 && m_pool->scoresNeedUpdating())
        m_pool->CalculateAllScores();
    // An index that names no entry shows nothing: Reset empties the slots and sets currentIndex to
    // -1.
    if (!m_pool->poolEntries().value(index)) {
        Reset();
        return;
    }
    currentIndex = index;
    // The entry itself is kept so that IndexOfShown can find it after the list is reordered.
    m_shown = ShownEntry();
    // Scored first: the marks of the picks read the entry's correct picks.
    UpdateScore();
    DrawPicks();
}

void ShownBracket::ShowAgain()
{
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    if (!ShownEntry())
        return;
    UpdateScore();
    DrawPicks();
}

void ShownBracket::Reset()
{
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    // Locked slots keep their fixed teams; only slots that take picks are emptied and announced.
    for (int s = 1; s <= BracketTopology::kLastSlot; ++s) {
        if (slot(s).locked)
            continue;
        m_slots.SetTeamID(s, 0);
        m_pickState[size_t(s)] = 0;
        changed(s);
    }
    currentIndex = -1;
    m_shown.reset();
}

// Puts the shown entry's picks, signs included, into the winner slots, with their marks when the
// pool shows correct and incorrect picks.
void ShownBracket::DrawPicks()
{
    const std::shared_ptr<EntryClass> entry = ShownEntry();
    const std::shared_ptr<EntryClass> results = m_pool->poolEntries().value(0);
    if (!entry || !results)
        return;
    const bool marks = m_pool->Setting(PoolKeys::ShowCorrectPicks).toBool();
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
        // A game the bracket does not wire maps to slot 0 and is skipped.
        const int s = m_slots.kGameIndexMap(game);
        if (s == 0)
            continue;
        // picksArray is read directly, so a "don't count" pick keeps its negative sign in the
        // slot.
        const int pick = game <= entry->UBoundPicks() ? entry->picksArray[game] : 0;
        int state = 0;
        // With marks on, a game that has a result is marked 1 or 2 by the entry's correctPicks. A
        // game without a result is marked 2 only when the picked team is already eliminated;
        // otherwise it stays 0.
        if (marks && pickOf(*results, game) != 0) {
            state = entry->correctPicks.value(game) ? 1 : 2;
        } else if (marks) {
            const std::shared_ptr<TeamClass> team = TeamForPick(m_pool->poolTeams(), std::abs(pick));
            state = team && pick != 0 && team->eliminated ? 2 : 0;
        }
        SetTeamID(s, pick, state);
    }
}

void ShownBracket::UpdateScore()
{
    // Without an entry or a scoring system nothing is rescored, and ScoreChanged is not raised.
    if (!ShownEntry() || !m_pool->ScoringSystem())
        return;
    m_pool->RescoreEntry(currentIndex);
    if (ScoreChanged)
        ScoreChanged();
}

// ---- Pick entry ------------------------------------------------------------------------------------

void ShownBracket::SetTeamID(int s, int teamID, int pickState)
{
    m_slots.SetTeamID(s, teamID);
    // std::array::at throws for a slot outside 0 to kLastSlot.
    m_pickState.at(size_t(s)) = pickState;
    const BracketSlot& set = slot(s);
    const std::shared_ptr<EntryClass> entry = ShownEntry();
    // A fixed team decides no game, and drawing an entry is no edit of it.
    if (entry && !entryIsLoading && !set.locked && set.pickIndex >= 1 &&
        set.pickIndex <= entry->UBoundPicks()) {
        // Only a game within the entry's picks is written; when The Results is shown, the same
        // change also recomputes that game's eliminated flags.
        m_pool->SetPick(currentIndex, set.pickIndex, teamID);
        if (currentIndex == 0)
            SetTeamEliminatedStatus(s);
    }
    changed(s);
}

void ShownBracket::Click(int s, bool clear)
{
    // An Alt-click on a locked slot does nothing; a plain click on a locked slot still moves its
    // fixed team on.
    if (clear && slot(s).locked)
        return;
    // The batch gathers every pick written below into one announcement of the pool.
    PoolDocument::EditBatch batch(*m_pool);
    if (clear)
        setPick(s, 0);
    AdvanceFrom(s);
    AfterPickChange();
}

void ShownBracket::AdvanceFrom(int s)
{
    const int next = slot(s).nextTeamIdx;
    if (next == 0)
        return;
    // The team the next slot held is read before it is overwritten, so the later rounds can be
    // searched for it.
    const int displaced = GetTeamID(next);
    // The team moving on never carries the "don't count" mark.
    setPick(next, std::abs(GetTeamID(s)));
    ChangeNextButtonTeam(next, displaced);
}

void ShownBracket::ChangeNextButtonTeam(int s, int displaced)
{
    // Teams are followed by ID: two teams may share a name.
    for (int next = slot(s).nextTeamIdx; next != 0; s = next, next = slot(s).nextTeamIdx) {
        const int held = GetTeamID(next);
        if (displaced == 0 || held == 0 || std::abs(held) != std::abs(displaced))
            return;
        setPick(next, GetTeamID(s));
    }
}

void ShownBracket::SetTeamEliminatedStatus(int a)
{
    const BracketSlot& winnerSlot = slot(a);
    const int high = std::abs(GetTeamID(winnerSlot.highSeed));
    const int low = std::abs(GetTeamID(winnerSlot.lowSeed));
    // A game without a result in The Results clears the eliminated flags of both its teams.
    if (pickOf(*m_pool->poolEntries().at(0), winnerSlot.pickIndex) == 0) {
        setEliminated(high, false);
        setEliminated(low, false);
        return;
    }
    const int winner = std::abs(GetTeamID(a));
    const int nextTeam = winnerSlot.nextTeamIdx != 0 ? GetTeamID(winnerSlot.nextTeamIdx) : 0;
    // Any winner other than the high seed's team is treated as the low seed, so the other feeder's
    // team becomes the loser.
    const int loser = winner == high ? low : high;
    const int survivor = winner == high ? high : low;
    setEliminated(loser, true);
    setEliminated(survivor, false);
    // The next game decided: its own slot's evaluation gives the survivor back when it won.
    if (nextTeam != 0)
        setEliminated(survivor, true);
}

void ShownBracket::setEliminated(int teamID, bool eliminated)
{
    if (teamID == 0)
        return;
    m_pool->SetTeamEliminated(teamID, eliminated);
}

ShownBracket::SlotMenu ShownBracket::ContextualMenu(int s, bool entriesLocked) const
{
    SlotMenu menu;
    // No menu is offered without an entry, for a fixed slot, or for a participant's entry while
    // entries are locked; The Results can always be edited.
    if (currentIndex < 0 || slot(s).locked || (currentIndex != 0 && entriesLocked))
        return menu;
    const int id = GetTeamID(s);
    menu.offered = true;
    menu.clearEnabled = id != 0;
    // The results know no "don't count" picks.
    menu.dontCountEnabled = id != 0 && currentIndex != 0;
    // A negative ID shows "Don't Count" checked.
    menu.dontCountChecked = id < 0;
    return menu;
}

void ShownBracket::ClearPick(int s)
{
    PoolDocument::EditBatch batch(*m_pool);
    setPick(s, 0);
    AdvanceFrom(s);
    AfterPickChange();
}

void ShownBracket::DontCountPick(int s)
{
    PoolDocument::EditBatch batch(*m_pool);
    // The sign is flipped, so choosing the item twice restores the pick. The slot's look is kept,
    // and no later slot is touched.
    SetTeamID(s, -GetTeamID(s), PickState(s));
    UpdateScore();
}

void ShownBracket::ClearPicks()
{
    const std::shared_ptr<EntryClass> entry = ShownEntry();
    if (!entry)
        return;
    PoolDocument::EditBatch batch(*m_pool);
    // The pool empties the entry first. Each wired slot is then emptied through setPick, which for
    // The Results also resets each game's eliminated flags before they are all recomputed.
    m_pool->ClearPicks(currentIndex);
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game)
        setPick(m_slots.kGameIndexMap(game), 0);
    UpdateScore();
    if (currentIndex == 0) {
        m_pool->SetEliminatedForTeams();
        m_pool->CalculateAllScores();
    }
}

void ShownBracket::AfterPickChange()
{
    m_pool->Check_Baselines();
    UpdateScore();
}

// ---- The completeness check ---------------------------------------------------------------------------

bool ShownBracket::IsComplete(const EntryClass& entry, const QString& firstFourIndexes)
{
    for (int game = 1; game <= kLastRegularGame; ++game) {
        if (pickOf(entry, game) == 0)
            return false;
    }
    // Only the First Four games that the bracket wires can be picked.
    const auto targets = BracketTopology::FirstFourTargets(firstFourIndexes);
    // A First Four game counts only when FirstFourTargets wires it (target nonzero).
    for (int k = 0; k < 4; ++k) {
        if (targets[size_t(k)] != 0 && pickOf(entry, BracketTopology::kFirstFourGame + k) == 0)
            return false;
    }
    return true;
}

bool ShownBracket::MustVerify(int chosenIndex) const
{
    // currentIndex of 1 or more excludes The Results and "none"; the upper bound covers a stale
    // index; choosing the shown entry again needs no check.
    return m_pool->Setting(PoolKeys::VerifyBrackets).toBool() && currentIndex >= 1 &&
           currentIndex < m_pool->poolEntries().size() && chosenIndex != currentIndex;
}

void ShownBracket::changed(int s)
{
    if (SlotChanged)
        SlotChanged(s);
}
