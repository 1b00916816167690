#pragma once
// ShownBracket: the bracket as the bracket pane shows it, without its widgets: which entry is
// shown, its picks laid over the pool's slot graph, and the pick entry on them. A click moves a
// team on into the slot it feeds, and the later rounds that held the team it displaced follow;
// every team set in a winner slot is written into the shown entry at once through the pool, and
// while The Results is shown it also sets the eliminated flags of that game's teams. Each click
// or command is one announcement of the pool. The pane's slot widgets show what it holds, told
// through SlotChanged.

#include "model/BracketTopology.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class EntryClass;
class PoolDocument;

class ShownBracket
{
public:
    // Unbound until the pane binds to its pool window.
    ShownBracket() = default;
    explicit ShownBracket(PoolDocument& pool) : m_pool(&pool) {}
    void Bind(PoolDocument& pool) { m_pool = &pool; }

    // The entry shown: its index in the pool's entries; 0 The Results, -1 none.
    int currentIndex = -1;
    // True while the pane fills the slots and fields itself: nothing set meanwhile is an edit.
    bool entryIsLoading = false;

    // Raised after a slot's team or look has changed.
    std::function<void(int slot)> SlotChanged;
    // Raised after the shown entry has been rescored.
    std::function<void()> ScoreChanged;

    // ---- The slots -----------------------------------------------------------------------------
    const BracketTopology& topology() const { return m_slots; }
    const BracketSlot& slot(int s) const { return m_slots.slot(s); }
    int GetTeamID(int s) const { return m_slots.GetTeamID(s); }
    // The name of the slot's team; empty for an empty slot.
    QString Text(int s) const;
    // How the pick shown in the slot has fared: 0 plain, 1 correct, 2 incorrect.
    int PickState(int s) const { return m_pickState.at(size_t(s)); }
    // The shown entry; none while currentIndex names no entry.
    std::shared_ptr<EntryClass> ShownEntry() const;
    // After the pool's entries changed: where the entry last shown now stands, found by the entry
    // itself; -1 when it is no longer in the pool or nothing was shown.
    int IndexOfShown() const;

    // Takes the wiring, locks and fixed teams of the pool's bracket after its rebuild, and
    // draws the shown entry's picks over it again.
    void Rewire();

    // ---- Showing -------------------------------------------------------------------------------
    // Makes the entry of that index the shown entry: leaving The Results with stale scores
    // rescores the pool first; then the entry is scored and its picks drawn, none of it an edit.
    void Show(int index);
    // Draws the shown entry again as the pool now holds it: rescored, its picks and marks redrawn,
    // none of it an edit.
    void ShowAgain();
    // Shows no entry: the slots that take picks are emptied, no entry touched.
    void Reset();
    // Rescores the shown entry through the pool (with the point tables rebuilt first when The
    // Results is shown and they depend on the results).
    void UpdateScore();

    // ---- Pick entry ------------------------------------------------------------------------------
    // Sets the slot's team, with its look: the team is the shown entry's pick for the slot's game
    // (not for a slot with a fixed team, nor while loading) and, for The Results, decides that
    // game's eliminated flags.
    void SetTeamID(int s, int teamID, int pickState = 0);
    // A click released inside the slot; with clear (the Alt key) the slot is emptied first. The
    // team moves on into the slot this one feeds, and the rounds after follow. Runs the pool's
    // baseline check and rescores the shown entry.
    void Click(int s, bool clear);

    // The slot's contextual menu: whether it is offered, and its two items.
    struct SlotMenu
    {
        bool offered = false;
        bool clearEnabled = false;
        bool dontCountEnabled = false;
        bool dontCountChecked = false;
    };
    SlotMenu ContextualMenu(int s, bool entriesLocked) const;
    // "Clear Pick": empties the slot and the slot it feeds, and the rounds after that held the
    // same team.
    void ClearPick(int s);
    // "Don't Count Pick": turns the pick's sign; later rounds keep theirs.
    void DontCountPick(int s);
    // Empties every pick of the shown entry; for The Results the eliminated flags and every
    // score are then recomputed.
    void ClearPicks();

    // ---- The completeness check ------------------------------------------------------------------
    // True when the entry has a pick for every game 1 to 63 and for every First Four game the
    // indexes put in use; a "don't count" pick counts as made.
    static bool IsComplete(const EntryClass& entry, const QString& firstFourIndexes);
    // True when leaving the shown entry for the chosen one (-1 none) must check it: checking is
    // on, and a participant's entry is shown and another is chosen.
    bool MustVerify(int chosenIndex) const;

private:
    // The team set anew by a click, with the plain look.
    void setPick(int s, int teamID) { SetTeamID(s, teamID, 0); }
    // Copies the slot's team (without its "don't count" sign) into the slot it feeds, then follows
    // the team that slot held before into the rounds after.
    void AdvanceFrom(int s);
    // Every later slot on the path that still shows the displaced team takes the slot's team.
    void ChangeNextButtonTeam(int s, int displaced);
    void SetTeamEliminatedStatus(int a);
    void setEliminated(int teamID, bool eliminated);
    void DrawPicks();
    // After a pick changed by hand: the baseline check and the new score.
    void AfterPickChange();
    void changed(int s);

    PoolDocument* m_pool = nullptr;
    // The entry last shown, followed when the pool's entries move.
    std::weak_ptr<EntryClass> m_shown;
    BracketTopology m_slots;
    std::array<int, BracketTopology::kLastSlot + 1> m_pickState{};
};
