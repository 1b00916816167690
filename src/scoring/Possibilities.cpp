// The possible-outcomes run: working copies, the walk for the teams left, and the counts written
// back into the pool's entries.
#include "scoring/Possibilities.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "scoring/ScoringSystemClass.h"

#include <algorithm>
#include <stdexcept>

namespace Possibilities {

namespace {

const QString kRunFailed = QStringLiteral("Handled by Get Possibilities");
const QString kCopyFailed = QStringLiteral("Problem occured in CopyFinishes. Please report this error.");

EntryClass& entryAt(const QList<std::shared_ptr<EntryClass>>& entries, qsizetype position)
{
    if (position < 0 || position >= entries.size() || !entries[position])
        throw std::out_of_range("no entry at the position");
    return *entries[position];
}

int& placeCount(EntryClass& entry, int place)
{
    if (place < 0 || place >= entry.finish.size())
        throw std::out_of_range("the finish counts stop short of the place");
    return entry.finish[place];
}

} // namespace

int PayoutPlaces(const FileClass& poolStore)
{
    return poolStore.GetInteger(PoolKeys::PayoutPlaces);
}

void Get_Possibilities(PossibilitiesWindow& window)
{
    if (window.RunInProgress())
        return;
    window.SetRunInProgress(true);
    Run(window).Calculate();
}

Run::Run(PossibilitiesWindow& window)
    : wb(window), Score_Calculated(BracketTopology::kNumberOfGames + 1, false)
{}

void Run::Calculate()
{
    QString failure;
    try {
        const int teamsLeft = wb.Teams_Left();
        if (teamsLeft < 2 || teamsLeft > 16)
            throw RunRefused("The possible outcomes can be calculated only with 2 to 16 teams left.");
        auto& poolEntries = wb.poolEntries();
        const int last = int(poolEntries.size()) - 1;
        wb.EntriesAboutToChange();
        makeWorkingCopies();
        Reset_Temp_Finishes();
        walkForTeamsLeft(teamsLeft);
        Sort_Entries_by_ID(poolEntries, 1, last);
        Sort_Entries_by_ID(tempEntries, 1, last);
        Copy_Finishes();
        wb.OutcomesCounted();
        wb.EntriesReordered();
    } catch (const RunRefused& refused) {
        failure = QString::fromStdString(refused.what());
    } catch (const std::exception&) {
        failure = kRunFailed;
    }
    // Shown while the run still holds the pool, so nothing can start behind the message.
    if (!failure.isEmpty())
        MessageSeam::inform(failure, wb.window());
    endRun();
}

// Ordinary entries' copies go straight into the working list, the quick picks' copies after them.
void Run::makeWorkingCopies()
{
    const auto& poolEntries = wb.poolEntries();
    tempEntries.clear();
    qp_entries.clear();
    tempEntries.append(std::make_shared<EntryClass>());
    qp_entries.append(std::make_shared<EntryClass>());
    for (qsizetype k = 1; k < poolEntries.size(); ++k) {
        const EntryClass& source = entryAt(poolEntries, k);
        auto copy = std::make_shared<EntryClass>();
        (source.viriRiv ? qp_entries : tempEntries).append(copy);
        if (source.bogus)
            Copy_Blank_Entry(source, *copy);
        else
            HarborvaleGlobals::CopyEntry(source, *copy);
        // The actual score, to which every outcome's running total returns.
        copy->bestScore = copy->score;
    }
    Seperator = int(tempEntries.size());
    for (qsizetype q = 1; q < qp_entries.size(); ++q) {
        auto copy = std::make_shared<EntryClass>();
        HarborvaleGlobals::CopyEntry(*qp_entries[q], *copy);
        tempEntries.append(copy);
    }
    Two_Pools = qp_entries.size() > 1;
    qp_entries.clear();
}

void Run::walkForTeamsLeft(int teamsLeft)
{
    if (teamsLeft == 2)
        Possibilities_2_Teams();
    else if (teamsLeft <= 4)
        Possibilities_4_Teams();
    else if (teamsLeft <= 8)
        Possibilities_8_Teams();
    else
        Possibilities_16_Teams();
}

void Run::endRun()
{
    tempEntries.clear();
    qp_entries.clear();
    try {
        ScoringSystemClass& system = wb.ScoringSystem();
        const auto& poolEntries = wb.poolEntries();
        system.SetKey(poolEntries.isEmpty() ? nullptr : poolEntries.first());
        system.UpdateScoringParameters(1);
    } catch (const std::exception&) {
        MessageSeam::inform(kRunFailed, wb.window());
    }
    Score_Calculated.clear();
    wb.SetRunInProgress(false);
}

void Run::Reset_Temp_Finishes()
{
    const int places = PayoutPlaces(wb.fc());
    for (qsizetype k = 1; k < tempEntries.size(); ++k) {
        EntryClass& copy = entryAt(tempEntries, k);
        for (int place = 1; place <= places; ++place)
            placeCount(copy, place) = 0;
        copy.bestPossScore = 0;
    }
}

void Copy_Blank_Entry(const EntryClass& source, EntryClass& target)
{
    target.email = source.email;
    target.name = source.name;
    target.ID = source.ID;
    target.viriRiv = source.viriRiv;
    target.tie = source.tie;
    target.paid = source.paid;
    target.bogus = source.bogus;
    target.base = source.base;
    target.scores.fill(0.0);
    target.score = 0;
    target.upsetsScore = 0;
    target.bestScore = 0;
    target.bestPossScore = 0;
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
        if (game < target.picksArray.size())
            target.picksArray[game] = 0;
        if (game < target.correctPicks.size())
            target.correctPicks[game] = false;
    }
    target.finish.resize(source.finish.size());
    std::fill(target.finish.begin() + std::min<qsizetype>(1, target.finish.size()), target.finish.end(), 0);
}

void Sort_Entries_by_ID(QList<std::shared_ptr<EntryClass>>& entries, int first, int last)
{
    if (first > last)
        return;
    for (int k = first; k <= last; ++k)
        entryAt(entries, k);
    // Stable, so that entries of a damaged pool sharing an ID stay paired with their copies.
    std::stable_sort(entries.begin() + first, entries.begin() + last + 1,
                     [](const auto& a, const auto& b) { return a->ID < b->ID; });
}

void Run::Copy_Finishes()
{
    try {
        const int places = PayoutPlaces(wb.fc());
        const auto& poolEntries = wb.poolEntries();
        for (qsizetype k = 1; k < poolEntries.size(); ++k) {
            EntryClass& entry = entryAt(poolEntries, k);
            EntryClass& copy = entryAt(tempEntries, k);
            for (int place = 1; place <= places; ++place)
                placeCount(entry, place) = placeCount(copy, place);
            entry.bestPossScore = copy.bestPossScore;
        }
    } catch (const std::exception&) {
        MessageSeam::inform(kCopyFailed, wb.window());
    }
}

} // namespace Possibilities
