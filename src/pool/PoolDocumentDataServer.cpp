// PoolDocument: what comes from the data server: downloaded results and team lists.
#include "pool/PoolDocument.h"

#include "model/PoolKeys.h"

void PoolDocument::ResultsDownloadStarted()
{
    Edited(PoolEdit::Results);
}

void PoolDocument::StoreDownloadedResults(const QList<int>& winners)
{
    const std::shared_ptr<EntryClass> results = m_poolEntries.value(0);
    if (!results)
        return;
    // No pane may show an entry while the results change under it.
    RequestNoEntry();
    {
        EditBatch batch(*this);
        for (int game = 1; game <= winners.size() && game <= results->UBoundPicks(); ++game)
            results->setPicks(game, winners.at(game - 1));
        Edited(PoolEdit::Results, 0);
    }
    RequestResultsEntry();
}

bool PoolDocument::ReplaceTeams(const QString& text)
{
    if (!importPoolTeams(text))
        return false;
    RequestNoEntry();
    {
        EditBatch batch(*this);
        if (const std::shared_ptr<EntryClass> results = m_poolEntries.value(0))
            results->ZeroPicksArray();
        for (const std::shared_ptr<TeamClass>& team : m_poolTeams) {
            if (team)
                team->eliminated = false;
        }
        Edited(PoolEdit::TeamsReplaced);
        Edited(PoolEdit::Results, 0);
        // The bracket pane redraws its teams and regions on these; the team list's year, shared
        // form and results address are new too.
        for (const PoolKey* key : TeamListSettings())
            SettingEdited(*key);
    }
    SetEliminatedForTeams();
    return true;
}
