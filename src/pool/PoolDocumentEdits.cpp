// PoolDocument: the edits of the pool, what each makes stale and how it is announced.
#include "pool/PoolDocument.h"

#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <algorithm>
#include <vector>

namespace {

// What an edit makes stale besides the saved state, and what it announces: an edit of one entry
// names its index, and without one it is a change of the entries.
struct Rule
{
    PoolEdit edit;
    bool scores;   // the entries must be rescored
    bool reports;  // the report tables must be rebuilt
    bool outcomes; // the counted outcomes no longer hold: what a finish depends on changed
    enum Announce { Nothing, Entry, Entries, Results } announce;
};

// clang-format off
constexpr Rule kRules[] = {
    // edit                          scores reports outcomes announce
    {PoolEdit::View,                 false, false,  false,   Rule::Nothing},
    {PoolEdit::NoChange,             false, false,  false,   Rule::Nothing},
    {PoolEdit::Setting,              false, false,  false,   Rule::Nothing},
    {PoolEdit::Picks,                true,  false,  true,    Rule::Entry},
    {PoolEdit::Results,              true,  false,  true,    Rule::Results},
    {PoolEdit::EntryAdded,           false, true,   true,    Rule::Entries},
    {PoolEdit::EntriesRemoved,       true,  true,   true,    Rule::Entries},
    {PoolEdit::EntryText,            false, true,   false,   Rule::Entry},
    {PoolEdit::Tiebreaker,           true,  false,  true,    Rule::Entry},
    {PoolEdit::QuickPickFlag,        true,  false,  true,    Rule::Entry},
    {PoolEdit::Paid,                 false, true,   false,   Rule::Entry},
    {PoolEdit::Bogus,                true,  false,  true,    Rule::Entry},
    {PoolEdit::FirstFourCorrected,   true,  true,   true,    Rule::Entries},
    {PoolEdit::QuickPicksAdded,      true,  true,   true,    Rule::Entries},
    {PoolEdit::Imported,             true,  true,   true,    Rule::Entries},
    {PoolEdit::TeamsReplaced,        true,  true,   true,    Rule::Entries},
};
// clang-format on

const Rule& ruleFor(PoolEdit edit)
{
    return *std::find_if(std::begin(kRules), std::end(kRules),
                         [edit](const Rule& rule) { return rule.edit == edit; });
}

// The participants' entries of the indexes, each once, The Results never.
QList<std::shared_ptr<EntryClass>> participants(const QList<std::shared_ptr<EntryClass>>& entries,
                                                const QList<int>& indexes)
{
    QList<std::shared_ptr<EntryClass>> chosen;
    for (int index : indexes) {
        const std::shared_ptr<EntryClass> entry = index >= 1 ? entries.value(index) : nullptr;
        if (entry && !chosen.contains(entry))
            chosen.append(entry);
    }
    return chosen;
}

} // namespace

// Flags are only ever raised here: scores and reports become due, and the counted outcomes become
// invalid. Clearing them is left to whatever recomputes them. Every edit, View and NoChange
// included, marks the pool unsaved.
void PoolDocument::Edited(PoolEdit edit, int index)
{
    const Rule& rule = ruleFor(edit);
    // Flag merging example: a Paid edit after a Picks edit leaves both scores and reports due.
    m_scoresNeedUpdating = m_scoresNeedUpdating || rule.scores;
    m_reportsNeedUpdating = m_reportsNeedUpdating || rule.reports;
    m_poss_calculated = m_poss_calculated && !rule.outcomes;
    SetSaved(false);
    switch (rule.announce) {
    case Rule::Nothing:
        break;
    case Rule::Entry:
        // A negative index means no single entry was named, so the edit counts as a change of the
        // entries.
        if (index >= 0)
            m_pending.entry.insert(index);
        else
            m_pending.entries = true;
        break;
    case Rule::Entries:
        m_pending.entries = true;
        break;
    case Rule::Results:
        m_pending.results = true;
        break;
    }
    // Outside any batch the pending changes are announced at once. They are cleared before
    // Announce runs, so an edit made by a receiver starts a fresh set.
    if (m_batches == 0)
        Announce(std::exchange(m_pending, {}));
}

PoolDocument::EditBatch::~EditBatch()
{
    // Only the outermost batch announces, and it announces once for every edit made while it was
    // open.
    if (--m_pool.m_batches == 0)
        m_pool.Announce(std::exchange(m_pool.m_pending, {}));
}

// A pending change of the entries takes the place of per-entry signals. Entries 3 and 5 edited in
// one batch give a single entriesChanged, not two entryChanged signals.
void PoolDocument::Announce(const Pending& pending)
{
    // Changes to several entries are one change of the entries.
    if (pending.entries || pending.entry.size() > 1)
        emit entriesChanged();
    else if (pending.entry.size() == 1)
        emit entryChanged(*pending.entry.begin());
    if (pending.results)
        emit resultsChanged();
    for (const QString& key : pending.settings)
        emit settingsChanged(key);
}

void PoolDocument::SetSaved(bool saved)
{
    // savedChanged is emitted only when the saved state actually flips.
    const bool changed = m_saved != saved;
    m_saved = saved;
    if (changed)
        emit savedChanged(saved);
}

// ---- Entries --------------------------------------------------------------------------------------

int PoolDocument::AppendEntry(std::shared_ptr<EntryClass> entry)
{
    m_poolEntries.append(std::move(entry));
    // The new entry's index is its position at the end of the list.
    const int index = int(m_poolEntries.size()) - 1;
    Edited(PoolEdit::EntryAdded, index);
    return index;
}

std::shared_ptr<EntryClass> PoolDocument::NewEntry(bool viriRiv)
{
    // The entry is not added to the pool. Its finish list is sized like the results entry's, so it
    // matches the other entries.
    auto entry = std::make_shared<EntryClass>();
    entry->ID = HarborvaleGlobals::getNextID(*m_fc);
    entry->viriRiv = viriRiv;
    entry->name = QStringLiteral("New Entry");
    if (const std::shared_ptr<EntryClass> results = m_poolEntries.value(0))
        entry->finish.resize(results->finish.size(), 0);
    return entry;
}

int PoolDocument::AddEntry(bool viriRiv)
{
    return AppendEntry(NewEntry(viriRiv));
}

int PoolDocument::DuplicateEntry(int source, const QString& name)
{
    // An index out of range gives no entry and -1. The copy gets a fresh ID and the given name.
    const std::shared_ptr<EntryClass> original = m_poolEntries.value(source);
    if (!original)
        return -1;
    auto copy = std::make_shared<EntryClass>();
    HarborvaleGlobals::CopyEntry(*original, *copy);
    copy->ID = HarborvaleGlobals::getNextID(*m_fc);
    copy->name = name;
    return AppendEntry(std::move(copy));
}

// Index 0, The Results, is never removed, and out-of-range or repeated indexes are ignored. With
// five entries, {0, 2, 2, 7} removes only entry 2 and returns 1. The entries kept keep their
// order.
int PoolDocument::DeleteEntries(const QList<int>& indexes)
{
    // Marked first and taken out in one pass: many deletes cost what one pass over the entries does.
    std::vector<char> removing(size_t(m_poolEntries.size()), 0);
    int removed = 0;
    for (int index : indexes) {
        if (index >= 1 && index < m_poolEntries.size() && !removing[size_t(index)]) {
            removing[size_t(index)] = 1;
            ++removed;
        }
    }
    if (removed > 0) {
        qsizetype kept = 0;
        for (qsizetype index = 0; index < m_poolEntries.size(); ++index) {
            if (removing[size_t(index)])
                continue;
            if (kept != index)
                m_poolEntries[kept] = std::move(m_poolEntries[index]);
            ++kept;
        }
        m_poolEntries.resize(kept);
    }
    Edited(removed == 0 ? PoolEdit::NoChange : PoolEdit::EntriesRemoved);
    return removed;
}

int PoolDocument::RemoveDuplicateEntries(bool byEmail)
{
    // Below three entries there is at most one participant, so there is nothing to compare.
    if (m_poolEntries.size() < 3) {
        Edited(PoolEdit::NoChange);
        return 0;
    }
    struct Keyed
    {
        QString key;
        std::shared_ptr<EntryClass> entry;
    };
    // Null entries are put in neither list, so they leave the pool.
    QList<Keyed> keyed;
    QList<std::shared_ptr<EntryClass>> kept;
    for (qsizetype i = 1; i < m_poolEntries.size(); ++i) {
        const std::shared_ptr<EntryClass>& entry = m_poolEntries[i];
        if (!entry)
            continue;
        // Entries without an address share none: they are never duplicates by e-mail.
        if (byEmail && entry->email.trimmed().isEmpty())
            kept.append(entry);
        else
            keyed.append({byEmail ? entry->email : entry->ToString(), entry});
    }
    // The stable sort keeps equal keys in pool order, so the first of each run of duplicates
    // stays. Keys are compared without case, so "A@x" and "a@X" are duplicates.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
    int removed = 0;
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].key.compare(keyed[i - 1].key, Qt::CaseInsensitive) == 0)
            ++removed;
        else
            kept.append(keyed[i].entry);
    }
    // The two lists are merged out of order, so the result is put back in ID order and The Results
    // put back at index 0.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    kept.prepend(m_poolEntries.first());
    m_poolEntries = kept;
    Edited(removed > 0 ? PoolEdit::EntriesRemoved : PoolEdit::NoChange);
    return removed;
}

// ---- Fields and marks ----------------------------------------------------------------------------------

void PoolDocument::SetEntryName(int index, const QString& name)
{
    if (const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index)) {
        entry->name = name;
        Edited(PoolEdit::EntryText, index);
    }
}

void PoolDocument::SetEntryEmail(int index, const QString& email)
{
    if (const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index)) {
        entry->email = email;
        Edited(PoolEdit::EntryText, index);
    }
}

void PoolDocument::SetEntryInfo(int index, int field, const QString& text)
{
    const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index);
    if (!entry || field < 0)
        return;
    // The info list grows to reach the field, and the new fields in between are empty. A negative
    // field is ignored.
    if (entry->info.size() <= field)
        entry->info.resize(field + 1);
    entry->info[field] = text;
    Edited(PoolEdit::EntryText, index);
}

void PoolDocument::SetEntryTiebreaker(int index, const QString& answer)
{
    if (const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index)) {
        entry->tie = answer;
        Edited(PoolEdit::Tiebreaker, index);
    }
}

void PoolDocument::SetEntryBogus(int index, bool bogus)
{
    if (const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index)) {
        entry->bogus = bogus;
        Edited(PoolEdit::Bogus, index);
    }
}

void PoolDocument::SetQuickPick(const QList<int>& indexes, bool viriRiv)
{
    // Unlike participants, this accepts index 0. Indexes out of range are skipped.
    for (int index : indexes) {
        if (const std::shared_ptr<EntryClass> entry = m_poolEntries.value(index))
            entry->viriRiv = viriRiv;
    }
    Edited(PoolEdit::QuickPickFlag);
}

void PoolDocument::MarkPaid(const QList<int>& indexes)
{
    for (const auto& entry : participants(m_poolEntries, indexes))
        entry->paid = true;
    Edited(PoolEdit::Paid);
}

bool PoolDocument::MarkBogus(const QList<int>& indexes)
{
    const QList<std::shared_ptr<EntryClass>> entries = participants(m_poolEntries, indexes);
    // The new mark is the opposite of the first chosen entry's mark, and every chosen entry gets
    // that one mark. An empty choice returns true and changes nothing but the saved state.
    const bool bogus = entries.isEmpty() || !entries.first()->bogus;
    for (const auto& entry : entries) {
        entry->bogus = bogus;
        // Paid follows the bogus mark, so entries marked bogus are also marked paid.
        entry->paid = bogus;
    }
    Edited(PoolEdit::Bogus);
    return bogus;
}

void PoolDocument::AddQuickPicks(const QList<std::shared_ptr<EntryClass>>& entries)
{
    if (entries.isEmpty())
        return;
    m_poolEntries.append(entries);
    Edited(PoolEdit::QuickPicksAdded);
    // The added entries are scored right away, not left for a later update.
    CalculateAllScores();
}

void PoolDocument::ReAssignIDs()
{
    // Only marked as a change when the helper reports that IDs were reassigned.
    if (HarborvaleGlobals::ReAssignIDs(*m_fc, m_poolEntries))
        Edited(PoolEdit::View);
}

bool PoolDocument::Locked() const
{
    return m_fc->GetBoolean(PoolKeys::LockEntries);
}

void PoolDocument::SetLocked(bool locked)
{
    SetSetting(PoolKeys::LockEntries, locked);
}
