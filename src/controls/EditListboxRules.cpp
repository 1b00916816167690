/*
 * Key filtering and cell navigation for the editable grid, as pure functions of their arguments.
 */
#include "controls/EditListboxRules.h"

namespace EditListboxRules {

namespace {

bool between(const QString& key, QChar low, QChar high)
{
    // The comparison is case-insensitive and on text, so "B" lies between a and z, and a key of
    // several characters compares as a string.
    return QString::compare(key, QString(low), Qt::CaseInsensitive) >= 0 &&
           QString::compare(key, QString(high), Qt::CaseInsensitive) <= 0;
}

} // namespace

bool RefuseKey(const QString& key, int code, int colType, bool isNumber, bool isDecimal,
               const QString& heldText)
{
    // Control characters, such as the arrows, Tab and Backspace from KeyText, are never refused.
    if (code < 32 || code == 127)
        return false;
    // Checked before the number rule: after a held trailing point, only 0, 1 and 2 pass in this
    // column, whatever isNumber says.
    if (colType == kPayoutDecimals && heldText.endsWith(QLatin1Char('.')))
        return !(key == QLatin1String("0") || key == QLatin1String("1") || key == QLatin1String("2"));
    if (colType == kLettersOnly)
        return !between(key, QLatin1Char('a'), QLatin1Char('z'));
    if (isNumber) {
        if (between(key, QLatin1Char('0'), QLatin1Char('9')))
            return false;
        return !(isDecimal && key == QLatin1String("."));
    }
    return false;
}

int NextEditableColumn(int start, int step, int columnCount, const std::function<bool(int column)>& usable)
{
    if (columnCount <= 0)
        return -1;
    int column = start;
    // columnCount + 1 tries still reach every column when start lies outside the row and is
    // wrapped first; e.g. start 5 of 5 columns wraps to 0.
    for (int visited = 0; visited <= columnCount; ++visited) {
        if (column >= columnCount)
            column = 0;
        else if (column < 0)
            column = columnCount - 1;
        if (usable(column))
            return column;
        column += step;
    }
    return -1;
}

} // namespace EditListboxRules
