// PoolDocument: the picks and results of the bracket's entries, the eliminated teams, the scores
// of one entry, the pool's bracket wiring and the export of chosen entries.
#include "pool/PoolDocument.h"

#include "model/FileCipher.h"
#include "model/PoolKeys.h"
#include "scoring/ScoringSystemClass.h"

void PoolDocument::SetPick(int index, int game, int teamID)
{
    const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index);
    if (!entry || game < 1 || game > entry->UBoundPicks())
        return;
    entry->setPicks(game, teamID);
    // Entry 0 holds the pool's results, so a change to it counts as a results edit, while any
    // other index counts as a change of picks.
    Edited(index == 0 ? PoolEdit::Results : PoolEdit::Picks, index);
}

void PoolDocument::ClearPicks(int index)
{
    const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index);
    if (!entry)
        return;
    entry->ZeroPicksArray();
    Edited(index == 0 ? PoolEdit::Results : PoolEdit::Picks, index);
}

void PoolDocument::SetTeamEliminated(int teamID, bool eliminated)
{
    // A team ID of 0 stands for no pick, so no lookup is made and the call does nothing.
    const std::shared_ptr<TeamClass> team = teamID != 0 ? TeamForPick(m_poolTeams, teamID) : nullptr;
    // Nothing is marked edited when the flag already has the requested value.
    if (!team || team->eliminated == eliminated)
        return;
    team->eliminated = eliminated;
    Edited(PoolEdit::Results);
}

void PoolDocument::CorrectFirstFourPicks(const QHash<int, QList<int>>& picks)
{
    bool corrected = false;
    // Keys below 1 are skipped, so entry 0 (the results) cannot be overwritten here; a key past
    // the end of the list also gives a null entry and is skipped.
    for (auto it = picks.cbegin(); it != picks.cend(); ++it) {
        const std::shared_ptr<EntryClass> entry = it.key() >= 1 ? m_poolEntries.value(it.key()) : nullptr;
        if (!entry)
            continue;
        // The whole picks list is replaced by the given list.
        entry->picksArray = it.value();
        corrected = true;
    }
    // Edited is called even when no entry matched, reporting NoChange.
    Edited(corrected ? PoolEdit::FirstFourCorrected : PoolEdit::NoChange);
}

void PoolDocument::RescoreEntry(int index)
{
    const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index);
    if (!entry || !m_scoringSystem)
        return;
    ScoringSystemClass& scoring = *m_scoringSystem;
    // These rules take their points from the results, so the tables follow every result.
    if (index == 0 && (scoring.prefUseSeedXround || scoring.prefUseUpsetSeeds || scoring.prefUseUpsetPoints))
        scoring.UpdateScoringParameters(1);
    entry->UpdateScores(scoring);
}

void PoolDocument::RebuildBracket()
{
    const QString stored = BracketTopology::FirstFourIndexes(*m_fc);
    // The setting is written back only when the repair changed the stored text, and the bracket is
    // rebuilt from the repaired indexes either way.
    const QString indexes = BracketTopology::RepairedFirstFourIndexes(stored);
    if (indexes != stored)
        SetSetting(PoolKeys::FirstFourIndexes, indexes);
    m_bTeam.Rebuild(indexes, m_poolTeams);
}

void PoolDocument::CommandDeclined()
{
    Edited(PoolEdit::NoChange);
}

void PoolDocument::RequestResultsEntry()
{
    emit resultsEntryRequested();
}

void PoolDocument::RequestNoEntry()
{
    emit noEntryRequested();
}

bool PoolDocument::ExportEntries(const QList<int>& indexes, const FolderItem& file) const
{
    // The results entry always goes first; index 0 in the list is skipped, so it is not written
    // twice.
    QList<std::shared_ptr<EntryClass>> entries{m_poolEntries.value(0)};
    for (int index : indexes) {
        if (const std::shared_ptr<EntryClass> entry = index >= 1 ? m_poolEntries.value(index) : nullptr)
            entries.append(entry);
    }
    FileClass store;
    store.Set_HV_Array_Entry(PoolKeys::PoolEntries.name, entries);
    // Returns the result of writing the encrypted data to the file.
    return FileCipher::EncryptFile(store.WriteDataString(parentWindow()), file);
}
