/*
 * Parses and applies the column-widths text. Layout works in two passes. The first pass gives
 * pixel and per-cent columns their widths, and marks shared columns with -1 while it adds up their
 * weights. The second pass divides among the marked columns, by weight, what the fixed columns
 * leave.
 */
#include "controls/ColumnWidths.h"

#include "model/Globals.h"

#include <algorithm>
#include <cmath>

namespace ColumnWidths {

QStringList Split(const QString& text)
{
    QStringList entries;
    // A blank text gives no entries rather than one empty entry, which would count as a shared
    // column.
    if (text.trimmed().isEmpty())
        return entries;
    for (const QString& entry : text.split(QLatin1Char(',')))
        entries.append(entry.trimmed());
    return entries;
}

QString Join(const QStringList& entries)
{
    return entries.join(QStringLiteral(", "));
}

QList<int> Layout(const QStringList& entries, int columnCount, int available)
{
    QList<int> widths(columnCount, 0);
    QList<double> shares(columnCount, 0);
    double shareTotal = 0;
    int fixed = 0;
    for (int c = 0; c < columnCount; ++c) {
        const QString entry = c < entries.size() ? entries[c] : QString();
        if (entry.isEmpty() || entry.contains(QLatin1Char('*'))) {
            const QString weight = QString(entry).remove(QLatin1Char('*')).trimmed();
            // A negative weight counts as 0, so that column gets no width.
            shares[c] = weight.isEmpty() ? 1.0 : std::max(0.0, Globals::Val(weight));
            shareTotal += shares[c];
            widths[c] = -1;
        } else if (entry.contains(QLatin1Char('%'))) {
            const double percent = Globals::Val(QString(entry).remove(QLatin1Char('%')).trimmed());
            // The per cent is of the full available width, truncated: 33% of 200 gives 66.
            widths[c] = std::max(0, int(std::trunc(percent / 100.0 * available)));
            fixed += widths[c];
        } else {
            widths[c] = std::max(0, Globals::ValInt(entry));
            fixed += widths[c];
        }
    }
    // Fixed columns that together exceed the available width leave 0, never a negative amount.
    const int free = std::max(0, available - fixed);
    int lastShared = -1;
    int given = 0;
    for (int c = 0; c < columnCount; ++c) {
        if (widths[c] != -1)
            continue;
        // For example, free 100 with weights 1 and 2 gives 33 and 66, and the leftover 1 goes to
        // the last column with a positive weight, making it 67.
        widths[c] = shareTotal > 0 ? int(std::floor(free * shares[c] / shareTotal)) : 0;
        given += widths[c];
        if (shares[c] > 0)
            lastShared = c;
    }
    if (lastShared >= 0)
        widths[lastShared] += free - given;
    return widths;
}

} // namespace ColumnWidths
