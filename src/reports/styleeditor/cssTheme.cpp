/*
 * Splits a theme text at each "Theme Name:", keeps each piece with exactly six colons, and turns
 * every kept piece into a theme: a name from its first line and a colour list from the lines after
 * it.
 */
#include "reports/styleeditor/cssTheme.h"

#include "model/Globals.h"

using Globals::kCR;

cssTheme::cssTheme(const QString& text)
{
    const QStringList lines = text.split(kCR);
    name = lines.value(0).trimmed().replace(QLatin1Char('&'), QLatin1String("&&"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).contains(QLatin1Char(':')))
            colors.append(lines.at(i).section(QLatin1Char(':'), 1, 1).trimmed());
    }
}

QList<cssTheme> cssTheme::LoadThemes(const QString& themeText)
{
    QString text = themeText;
    text.replace(QLatin1String("\r\n"), QString(kCR));
    text.replace(Globals::kLF, kCR);
    QList<cssTheme> themes;
    const QStringList pieces =
        text.split(QLatin1String("Theme Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    // Piece 0 is the text before the first marker and is skipped, so a text without any marker
    // gives no theme.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces.at(i).count(QLatin1Char(':')) == 6)
            themes.append(cssTheme(pieces.at(i)));
    }
    return themes;
}
