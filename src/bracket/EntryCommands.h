#pragma once
// EntryCommands: the bracket pane's commands that add, copy, remove and mark the pool's entries,
// on the pool itself: a new blank entry, a copy, deleting entries, removing duplicates (by whole
// content or by e-mail address) and the paid and bogus marks. The Results (entry 0) is never
// removed, marked or counted as a duplicate. The pane keeps its list and shown entry in step.

#include <QList>
#include <QString>

class PoolDocument;

namespace EntryCommands {

// The name a new blank entry starts with.
inline const QString kNewEntryName = QStringLiteral("New Entry");

// Appends a new entry with the pool's next ID, the quick-pick flag as given, the name "New Entry"
// and as many finish counts as The Results; marks the pool unsaved and its counted outcomes out
// of date. Answers the new entry's index.
int AddEntry(PoolDocument& pool, bool viriRiv);

// Appends a copy of the entry of that index (flags, scores, picks, fields and all) under the
// pool's next ID and the given name; marks the pool unsaved and its counted outcomes out of date.
// Answers the copy's index.
int DuplicateEntry(PoolDocument& pool, int source, const QString& name);

// Removes the participants' entries of these indexes (0 and indexes the pool does not have are
// passed over). Anything removed marks the scores and reports stale and the counted outcomes out
// of date. Answers how many were removed.
int DeleteEntries(PoolDocument& pool, const QList<int>& indexes);

// Removes every participant's entry whose key, compared without letter case, equals that of an
// earlier one in key order, where entries of equal keys keep their pool order: the content
// signature, or with byEmail the e-mail address (entries without an address are kept). The rest
// go back behind The Results in ID order. Anything removed marks the scores and reports stale and
// the counted outcomes out of date. Answers how many were removed.
int RemoveDuplicateEntries(PoolDocument& pool, bool byEmail);

// Marks the entries paid (never clears the mark); the reports are stale.
void MarkPaid(PoolDocument& pool, const QList<int>& indexes);
// Marks the entries bogus and paid, or neither when the first of them is bogus; the scores are
// stale. Answers the bogus mark they now carry.
bool MarkBogus(PoolDocument& pool, const QList<int>& indexes);

} // namespace EntryCommands
