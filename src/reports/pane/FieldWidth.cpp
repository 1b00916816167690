/*
 * Splits a stored column width into its number and unit for the editor, and joins an entered
 * number back to the old unit. Problem checks the number through TypedNumbers.
 */
#include "reports/pane/FieldWidth.h"

#include "model/TypedNumber.h"

namespace FieldWidth {

QString Unit(const QString& width)
{
    // An empty width counts as relative.
    if (width.isEmpty() || width.endsWith(QLatin1Char('*')))
        return QStringLiteral("*");
    if (width.endsWith(QLatin1Char('%')))
        return QStringLiteral("%");
    return QString();
}

QString Shown(const QString& width)
{
    QString number = width;
    // Only one trailing unit sign is removed.
    if (number.endsWith(QLatin1Char('*')) || number.endsWith(QLatin1Char('%')))
        number.chop(1);
    return number;
}

QString Stored(const QString& entered, const QString& previous)
{
    // Over "120" the unit is empty, so "3" stays "3".
    return entered + Unit(previous);
}

QString Problem(const QString& entered)
{
    // mayBeEmpty lets the empty text pass, and Stored then keeps the unit alone.
    TypedNumbers::NumberField field{QStringLiteral("Column Width"), 0, 1000000};
    field.mayBeEmpty = true;
    field.digitsOnly = true;
    return TypedNumbers::NumberProblem(field, entered);
}

} // namespace FieldWidth
