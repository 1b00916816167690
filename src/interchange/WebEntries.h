#pragma once
// WebEntries: the returned web entry, the tagged text block ("JavaName:", "JavaEmail:",
// "JavaInfo1:" to "JavaInfo5:", "JavaTiebreaker:", "JavaData:", each value ended by ":END") that a
// web entry form's mail script or the online entry database sends back, and the blocks of a text
// read as new entries. The pool document gives them their IDs when it takes them in.

#include "model/EntryClass.h"
#include "model/FileClass.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace WebEntries {

// True when the text holds a returned web entry: "JavaName:" with its letter case, "JavaEmail:"
// and "JavaData:" in any letter case, each anywhere.
bool Valid_Pool_File(const QString& text);

// The entries of the text's blocks, in text order, without IDs. A block starts at "JavaName:";
// what stands before the first is passed over. A tag counts only where a field can begin: after
// the ":END" of the field before (a value runs to its ":END"), and, where the text writes its
// fields one a line, at the start of a line; a tag anywhere else is part of a value. A block that
// repeats the block just before it (compared without letter case) is read once. Picks are the
// first 67 team IDs of "JavaData:", each a whole number (blanks aside) or empty for no pick. A
// block whose first 67 IDs hold any other text gives no entry: a pick read from such text (a
// mail's line broken for sending and never joined again) would be wrong without a word. The names
// of such blocks go to refused, when given, in text order. step, when given, is called once per
// block.
QList<std::shared_ptr<EntryClass>> ReadBlocks(const QString& text, const std::function<void()>& step = {},
                                              QStringList* refused = nullptr);

// The message naming the blocks ReadBlocks refused, one sentence; empty when there are none.
QString RefusedPicksMessage(const QStringList& refused);

// The text of the file "mbox" inside the folder (a mail application's mailbox), empty when there
// is none or it cannot be read. Throws Globals::FileRefused, before reading it, for one that is no
// regular file or larger than an import reads.
QString Get_OSX_Mailbox(const FolderItem& folder);

} // namespace WebEntries
