#pragma once
// ColumnWidths: the list box's column-widths text. One entry per column in column order, joined
// by commas: a plain number is pixels, "n%" a share of the list's width, "n*" (a bare "*" or an
// empty entry weighs 1) a share of the width the other entries leave, "0" a hidden column.
// Columns without an entry take a share of 1.

#include <QList>
#include <QString>
#include <QStringList>

namespace ColumnWidths {

// The entries of the text, each trimmed; an empty text has no entries.
QStringList Split(const QString& text);
// The entries joined as the list box reports them.
QString Join(const QStringList& entries);

// Pixel widths of columnCount columns across the available width. Fixed and per-cent columns are
// never shrunk; the shared columns divide what is left (nothing when nothing is), the last of
// them taking the pixels that whole-number division leaves over.
QList<int> Layout(const QStringList& entries, int columnCount, int available);

} // namespace ColumnWidths
