#pragma once
// XMLStyledText: styled text to and from the one XML document in which the system keeps it
// outside a text area: report headers and footers, notices, tips and help texts.

#include "reports/styles/StyledText.h"

#include <QColor>
#include <QString>

#include <optional>

namespace XMLStyledText {

// The document of the runs: a "StyledQuestion" root holding one "SectionText" per run, its text
// in CDATA. "Font" is left out where it equals defaultFont in any letter case. Empty for no runs
// or one empty run, and for nothing else.
QString ToString(const StyledText& text, const QString& defaultFont);
// The runs of a document; nothing when it is not well-formed or holds no run.
std::optional<StyledText> LoadStyleFromString(const QString& xml);

// The text as XML 1.0 can carry it: control characters (a pasted form feed, say) and unpaired
// surrogates are dropped, the rest is kept.
QString xmlSafe(const QString& text);

// Six upper-case hexadecimal digits: red, green, blue.
QString xmlColorToString(const QColor& color);
// Characters 1-2, 3-4 and 5-6 as red, green and blue; a pair without a leading digit gives 0.
QColor stringToColor(const QString& text);
QString booleanToEnglishString(bool flag);
// True for "true" in any letter case only.
bool englishStringToBoolean(const QString& text);

} // namespace XMLStyledText
