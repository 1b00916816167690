#pragma once
// cssTheme: one quick colour theme of the style editor: its name as the themes pop-up shows it
// and its colours in the order of the theme text.

#include <QList>
#include <QString>
#include <QStringList>

class cssTheme
{
public:
    // One candidate of the theme text: the rest of its "Theme Name:" line, then lines of label,
    // ":" and colour. Lines without a ":" give nothing.
    explicit cssTheme(const QString& text);

    // The themes of the shipped theme text, in text order: every candidate that holds exactly six
    // ":"; line ends may be CR, LF or CR LF.
    static QList<cssTheme> LoadThemes(const QString& themeText);

    QStringList colors; // a usable theme has exactly six
    QString name;       // every "&" doubled, as a menu row shows a single one
};
