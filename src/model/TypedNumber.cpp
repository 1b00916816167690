#include "model/TypedNumber.h"

#include "model/Globals.h"

#include <QRegularExpression>

#include <cmath>

namespace TypedNumbers {

std::optional<double> TypedNumber(const NumberField& field, const QString& text)
{
    // Blanks and tabs around the number are what the store's reading skips; anything else after
    // it would be dropped there while the field still shows it.
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)"));
    static const QRegularExpression whole(QStringLiteral(R"(^[ \t]*[+-]?[0-9]+[ \t]*$)"));
    static const QRegularExpression digits(QStringLiteral(R"(^[ \t]*([0-9]+(\.[0-9]*)?|\.[0-9]+)[ \t]*$)"));
    if (!(field.digitsOnly ? digits : number).match(text).hasMatch())
        return std::nullopt;
    if (field.whole && !whole.match(text).hasMatch())
        return std::nullopt;
    const double value = Globals::Val(text);
    if (!std::isfinite(value) || value < field.low || value > field.high)
        return std::nullopt;
    return value;
}

QString NumberProblem(const NumberField& field, const QString& text)
{
    if (TypedNumber(field, text) || (field.mayBeEmpty && text.trimmed().isEmpty()))
        return QString();
    return QStringLiteral("%1 must be %2 from %3 to %4.")
        .arg(field.name, field.whole ? QStringLiteral("a whole number") : QStringLiteral("a number"),
             QString::number(field.low, 'g', 12), QString::number(field.high, 'g', 12));
}

} // namespace TypedNumbers
