// The possible-outcomes run: working copies, the walk for the teams left, and the counts written
// back into the pool's entries.
#include "scoring/Possibilities.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "scoring/OutcomeNode.h"
#include "scoring/PieceRun.h"
#include "scoring/ScoringSystemClass.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Possibilities {

namespace {

const QString kRunFailed = QStringLiteral("Handled by Get Possibilities");
const QString kCopyFailed = QStringLiteral("Problem occured in CopyFinishes. Please report this error.");

template <typename Entries> EntryClass& entryAt(const Entries& entries, qsizetype position)
{
    if (position < 0 || position >= qsizetype(entries.size()) || !entries[size_t(position)])
        throw std::out_of_range("no entry at the position");
    return *entries[size_t(position)];
}

// Entries per range when the work on them is shared out: enough that a thread's start-up stays
// a small share of its work.
constexpr qint64 kEntriesPerRange = 512;

// The working copies of one range of entries, made side by side in one piece of room instead of
// one allocation each: a copy's pointer shares the block's ownership, so the room goes when the
// last copy of the range goes, and is kept by OutcomeMemory for the next run.
class CopyBlock
{
public:
    explicit CopyBlock(size_t capacity)
        : m_room(static_cast<EntryClass*>(OutcomeMemory::Take(capacity * sizeof(EntryClass)))),
          m_capacity(capacity)
    {
        PrepareMemory(m_room, capacity * sizeof(EntryClass));
    }
    ~CopyBlock()
    {
        while (m_count > 0)
            m_room[--m_count].~EntryClass();
        OutcomeMemory::Give(m_room, m_capacity * sizeof(EntryClass));
    }
    CopyBlock(const CopyBlock&) = delete;
    CopyBlock& operator=(const CopyBlock&) = delete;

    // Constructs the next copy in the room (at most `capacity` of them).
    template <typename... Args> EntryClass& make(Args&&... args)
    {
        if (m_count >= m_capacity)
            throw std::length_error("the copy block is full");
        EntryClass* made = new (m_room + m_count) EntryClass(std::forward<Args>(args)...);
        ++m_count;
        return *made;
    }

private:
    EntryClass* m_room;
    size_t m_capacity;
    size_t m_count = 0;
};

// A copy of an entry, which shares the entry's lists, made what HarborvaleGlobals::CopyEntry
// makes: element 0 of the finish counts and of the rank history is the copy's own.
void clearFirstElements(EntryClass& copy)
{
    if (!copy.finish.isEmpty() && copy.finish.constFirst() != 0)
        copy.finish.first() = 0;
    if (!copy.base.isEmpty() && !copy.base.constFirst().isNull())
        copy.base.first() = QString();
}

int& placeCount(EntryClass& entry, int place)
{
    if (place < 0 || place >= entry.finish.size())
        throw std::out_of_range("the finish counts stop short of the place");
    return entry.finish[place];
}

// The same, read without taking the list apart from a copy that shares it.
int countAt(const EntryClass& entry, int place)
{
    if (place < 0 || place >= entry.finish.size())
        throw std::out_of_range("the finish counts stop short of the place");
    return entry.finish.at(place);
}

} // namespace

int ThreadsToUse()
{
    return WorkerThreads > 0 ? WorkerThreads : CoreCount();
}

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
        if (!Countable(teamsLeft))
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

// Ordinary entries' copies first, the quick picks' copies after them, each kind in the pool's
// order; the copies are made on all threads.
void Run::makeWorkingCopies()
{
    const auto& poolEntries = wb.poolEntries();
    tempEntries.clear();
    qp_entries.clear();
    const qsizetype count = poolEntries.size();
    const size_t positions = size_t(std::max<qsizetype>(count, 1));
    // The arrays' pages are brought in on all threads: on a virtual machine memory met for the
    // first time can cost milliseconds a huge page.
    const int threads = ThreadsToUse();
    // Each entry is read once for its kind, on all threads: the entries lie apart in memory.
    OutcomeVector<std::uint8_t> quickPick;
    AssignPrepared(quickPick, positions, std::uint8_t(0), threads);
    ParallelRanges(count - 1, threads, kEntriesPerRange, [&](qint64 begin, qint64 end) {
        for (qsizetype k = begin + 1; k < end + 1; ++k)
            quickPick[size_t(k)] = entryAt(poolEntries, k).viriRiv ? 1 : 0;
    });
    const qsizetype quickPicks = std::count(quickPick.begin() + 1, quickPick.end(), std::uint8_t(1));
    Seperator = int(qsizetype(positions) - quickPicks);
    OutcomeVector<qsizetype> position;
    AssignPrepared(position, positions, qsizetype(0), threads);
    qsizetype nextOrdinary = 1;
    qsizetype nextQuickPick = Seperator;
    for (qsizetype k = 1; k < count; ++k)
        position[size_t(k)] = quickPick[size_t(k)] ? nextQuickPick++ : nextOrdinary++;

    if (tempEntries.capacity() < positions) {
        tempEntries.reserve(positions);
        PrepareMemory(tempEntries.data(), positions * sizeof(std::shared_ptr<EntryClass>), threads);
    }
    tempEntries.resize(positions);
    std::shared_ptr<EntryClass>* copySlots = tempEntries.data();
    copySlots[0] = std::make_shared<EntryClass>();
    ParallelRanges(count - 1, threads, kEntriesPerRange, [&](qint64 begin, qint64 end) {
        const auto block = std::make_shared<CopyBlock>(size_t(end - begin));
        for (qsizetype k = begin + 1; k < end + 1; ++k) {
            const EntryClass& source = *poolEntries[k];
            EntryClass* copy = nullptr;
            if (source.bogus) {
                copy = &block->make();
                Copy_Blank_Entry(source, *copy);
            } else {
                copy = &block->make(source);
                clearFirstElements(*copy);
            }
            // The actual score, to which every outcome's running total returns.
            copy->bestScore = copy->score;
            copySlots[position[size_t(k)]] = std::shared_ptr<EntryClass>(block, copy);
        }
    });
    Two_Pools = quickPicks > 0;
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
    // The copies are freed on all threads too; should the threads fail, clear() frees the rest.
    try {
        std::shared_ptr<EntryClass>* copySlots = tempEntries.data();
        ParallelRanges(qint64(tempEntries.size()), ThreadsToUse(), kEntriesPerRange, [&](qint64 begin, qint64 end) {
            for (qint64 k = begin; k < end; ++k)
                copySlots[k].reset();
        });
    } catch (const std::exception&) {
    }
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
    const auto& copies = std::as_const(tempEntries);
    ParallelRanges(qint64(copies.size()) - 1, ThreadsToUse(), kEntriesPerRange, [&](qint64 begin, qint64 end) {
        for (qsizetype k = begin + 1; k < end + 1; ++k) {
            EntryClass& copy = entryAt(copies, k);
            // Written only where a count stands: a copy whose counts are all 0 keeps sharing them
            // with its entry.
            for (int place = 1; place <= places; ++place)
                if (countAt(copy, place) != 0)
                    placeCount(copy, place) = 0;
            copy.bestPossScore = 0;
        }
    });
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

namespace {

template <typename Entries> void sortById(Entries& entries, int first, int last)
{
    if (first > last)
        return;
    for (int k = first; k <= last; ++k)
        entryAt(entries, k);
    const auto byId = [](const auto& a, const auto& b) { return a->ID < b->ID; };
    // Entries left in order by the last run stay as they are.
    if (std::is_sorted(entries.cbegin() + first, entries.cbegin() + last + 1, byId))
        return;
    // Stable, so that entries of a damaged pool sharing an ID stay paired with their copies.
    std::stable_sort(entries.begin() + first, entries.begin() + last + 1, byId);
}

} // namespace

void Sort_Entries_by_ID(QList<std::shared_ptr<EntryClass>>& entries, int first, int last)
{
    sortById(entries, first, last);
}

void Sort_Entries_by_ID(OutcomeVector<std::shared_ptr<EntryClass>>& entries, int first, int last)
{
    sortById(entries, first, last);
}

void Run::Copy_Finishes()
{
    try {
        const int places = PayoutPlaces(wb.fc());
        const auto& poolEntries = std::as_const(wb.poolEntries());
        const auto& copies = std::as_const(tempEntries);
        ParallelRanges(poolEntries.size() - 1, ThreadsToUse(), kEntriesPerRange,
                       [&](qint64 begin, qint64 end) {
                           for (qsizetype k = begin + 1; k < end + 1; ++k) {
                               EntryClass& entry = entryAt(poolEntries, k);
                               const EntryClass& copy = entryAt(copies, k);
                               // Equal counts are not written: the two may share them.
                               for (int place = 1; place <= places; ++place)
                                   if (countAt(entry, place) != countAt(copy, place))
                                       placeCount(entry, place) = countAt(copy, place);
                               entry.bestPossScore = copy.bestPossScore;
                           }
                       });
    } catch (const std::exception&) {
        MessageSeam::inform(kCopyFailed, wb.window());
    }
}

} // namespace Possibilities
