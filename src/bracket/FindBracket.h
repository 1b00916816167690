#pragma once
// FindBracket: finding entries by a text in their name, e-mail address or information fields.
// The fields searched are chosen in the find dialog and remembered in the pool; The Results is
// never searched.

#include <QList>
#include <QString>

#include <array>
#include <memory>

class EntryClass;
class FileClass;
class PoolDocument;

namespace FindBracket {

// The searchable fields: 0 the name, 1 the e-mail address, 2 to 6 the information fields.
inline constexpr int kFieldCount = 7;
using Choices = std::array<bool, kFieldCount>;

// The pool's name for field n; empty when it has none.
QString FieldCaption(const FileClass& poolStore, int field);
// The fields chosen at the last "Find"; a pool that never stored a choice searches the name and
// the e-mail address.
Choices StoredChoices(const FileClass& poolStore);
void StoreChoices(PoolDocument& pool, const Choices& choices);

// The indexes of the participants' entries whose chosen fields contain the text, letter case
// ignored, in index order. An empty text matches no entry.
QList<int> Matches(const QList<std::shared_ptr<EntryClass>>& entries, const QString& text,
                   const Choices& choices);

} // namespace FindBracket
