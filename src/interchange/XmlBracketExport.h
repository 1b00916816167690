#pragma once
// XmlBracketExport: every participant's bracket as XML, the sibling of the tab-delimited text: a
// root "HarborvaleData" whose first child is an empty "Player", then one "Player" per participant
// holding an empty "Player", "Name", "Email", the information fields under their captions,
// "Paid", "ViriRiv", "Bogus", "Score", "Best Score", "Pick 1" to "Pick 67", "Tiebreaker" and
// "Unique ID". Names XML does not allow are made valid as the report export makes them
// (Globals::XmlElementName); characters XML 1.0 cannot carry are left out of the texts.

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace XmlBracketExport {

// The document's bytes, UTF-8 with its declaration.
QByteArray ExportXML(const FileClass& fc, const QList<std::shared_ptr<EntryClass>>& entries,
                     const QList<std::shared_ptr<TeamClass>>& teams);

} // namespace XmlBracketExport
