#include "model/ServerText.h"

namespace ServerText {

QString Shown(const QString& text)
{
    if (text.size() <= kMostShown)
        return text;
    qsizetype cut = kMostShown;
    // A character outside the basic plane is two code units: both stay, or neither.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("...");
}

QString WithReason(const QString& sentence, const QString& reason)
{
    if (reason.isEmpty())
        return sentence;
    // A sentence written without its full stop is continued by its reason.
    const bool ended = sentence.endsWith(QLatin1Char('.')) || sentence.endsWith(QLatin1Char('!')) ||
                       sentence.endsWith(QLatin1Char('?'));
    return sentence + (ended ? QStringLiteral(" ") : QStringLiteral(": ")) + Shown(reason);
}

} // namespace ServerText
