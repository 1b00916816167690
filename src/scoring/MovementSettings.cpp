/*
 * Converts baseline teams-left counts between the comma-wrapped stored form, which lets each count
 * match whole, and the field's shown text, and filters the keys that field accepts.
 */
#include "scoring/MovementSettings.h"

namespace MovementSettings {

bool IsBaselinePoint(const QString& storedPoints, int teamsLeft)
{
    // With ",16,8," the count 8 matches ",8,", but 1 does not, since ",1," is absent.
    return storedPoints.contains(QLatin1Char(',') + QString::number(teamsLeft) + QLatin1Char(','));
}

QString PointsShown(const QString& storedPoints)
{
    QString shown = storedPoints;
    if (shown.startsWith(QLatin1Char(',')))
        shown.remove(0, 1);
    if (shown.endsWith(QLatin1Char(',')))
        shown.chop(1);
    return shown;
}

QString PointsStored(const QString& shownPoints)
{
    return QLatin1Char(',') + shownPoints + QLatin1Char(',');
}

bool AcceptsPointsKey(const QString& keyText)
{
    if (keyText.isEmpty())
        return true;
    const char16_t key = keyText.front().unicode();
    // Only the first character decides: below 32 are control keys, 127 is delete.
    return (key >= u'0' && key <= u'9') || key < 32 || key == 127 || key == u',';
}

} // namespace MovementSettings
