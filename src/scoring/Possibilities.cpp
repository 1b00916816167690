// The possible-outcomes run: working copies, the walk for the teams left, and the counts written
// back into the pool's entries.
#include "scoring/Possibilities.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "scoring/ScoringSystemClass.h"

#include <algorithm>
#include <stdexcept>

namespace Possibilities {

namespace {

constexpr int kLastGame = 67;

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

// Ordinary entries' copies go straight into the working list, the quick picks' copies after them.
void makeWorkingCopies(const QList<std::shared_ptr<EntryClass>>& poolEntries)
{
    auto& working = HarborvaleGlobals::tempEntries;
    working.clear();
    qp_entries.clear();
    working.append(std::make_shared<EntryClass>());
    qp_entries.append(std::make_shared<EntryClass>());
    for (qsizetype k = 1; k < poolEntries.size(); ++k) {
        const EntryClass& source = entryAt(poolEntries, k);
        auto copy = std::make_shared<EntryClass>();
        (source.viriRiv ? qp_entries : working).append(copy);
        if (source.bogus)
            Copy_Blank_Entry(source, *copy);
        else
            HarborvaleGlobals::CopyEntry(source, *copy);
        // The actual score, to which every outcome's running total returns.
        copy->bestScore = copy->score;
    }
    Seperator = int(working.size());
    for (qsizetype q = 1; q < qp_entries.size(); ++q) {
        auto copy = std::make_shared<EntryClass>();
        HarborvaleGlobals::CopyEntry(*qp_entries[q], *copy);
        working.append(copy);
    }
    Two_Pools = qp_entries.size() > 1;
    qp_entries.clear();
}

void walkForTeamsLeft(int teamsLeft)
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

// What a run leaves behind in every case: the scoring system on the pool's results again, with
// its tables and the bracket's winner slots rebuilt, and the module state as between runs.
void endRun(PossibilitiesWindow& window)
{
    HarborvaleGlobals::tempEntries.clear();
    qp_entries.clear();
    try {
        ScoringSystemClass& system = window.ScoringSystem();
        const auto& poolEntries = window.poolEntries();
        system.SetKey(poolEntries.isEmpty() ? nullptr : poolEntries.first());
        system.UpdateScoringParameters(1);
    } catch (const std::exception&) {
        MessageSeam::inform(kRunFailed, window.window());
    }
    Score_Calculated.clear();
    wb = nullptr;
}

} // namespace

bool IsRunning()
{
    return wb != nullptr;
}

int PayoutPlaces(const FileClass& poolStore)
{
    return poolStore.GetInteger(QStringLiteral("Payout Places"), 5);
}

void Get_Possibilities(PossibilitiesWindow& window)
{
    if (IsRunning())
        return;
    wb = &window;
    Score_Calculated = QList<bool>(kLastGame + 1, false);
    QString failure;
    try {
        const int teamsLeft = window.Teams_Left();
        if (teamsLeft < 2 || teamsLeft > 16)
            throw RunRefused("The possible outcomes can be calculated only with 2 to 16 teams left.");
        auto& poolEntries = window.poolEntries();
        const int last = int(poolEntries.size()) - 1;
        window.ClearEntrySelection();
        makeWorkingCopies(poolEntries);
        Reset_Temp_Finishes();
        walkForTeamsLeft(teamsLeft);
        Sort_Entries_by_ID(poolEntries, 1, last);
        Sort_Entries_by_ID(HarborvaleGlobals::tempEntries, 1, last);
        Copy_Finishes();
        poss_calculated = true;
        window.PopulateListbox();
    } catch (const RunRefused& refused) {
        failure = QString::fromStdString(refused.what());
    } catch (const std::exception&) {
        failure = kRunFailed;
    }
    // Shown while the run still holds the pool, so nothing can start behind the message.
    if (!failure.isEmpty())
        MessageSeam::inform(failure, window.window());
    endRun(window);
}

void Reset_Temp_Finishes()
{
    const int places = PayoutPlaces(wb->fc());
    const auto& working = HarborvaleGlobals::tempEntries;
    for (qsizetype k = 1; k < working.size(); ++k) {
        EntryClass& copy = entryAt(working, k);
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
    for (int game = 1; game <= kLastGame; ++game) {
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

void Copy_Finishes()
{
    try {
        const int places = PayoutPlaces(wb->fc());
        const auto& poolEntries = wb->poolEntries();
        for (qsizetype k = 1; k < poolEntries.size(); ++k) {
            EntryClass& entry = entryAt(poolEntries, k);
            EntryClass& copy = entryAt(HarborvaleGlobals::tempEntries, k);
            for (int place = 1; place <= places; ++place)
                placeCount(entry, place) = placeCount(copy, place);
            entry.bestPossScore = copy.bestPossScore;
        }
    } catch (const std::exception&) {
        MessageSeam::inform(kCopyFailed, wb->window());
    }
}

} // namespace Possibilities
