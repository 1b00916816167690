#pragma once
// BaselinesHelp: the Baselines window's help text, kept as styled-text XML (a "StyledQuestion"
// root holding one "SectionText" element per style run), and its plain content.

#include <QString>

namespace BaselinesHelp {

// The help document: headings in 12-point navy bold, the body in 11-point black, with the
// names of controls and fields in italics.
QString Xml();
// The text of a styled-text document's sections run together, its line breaks as "\n"; the
// styles are dropped. Empty when the text is no such document.
QString PlainText(const QString& xml);

} // namespace BaselinesHelp
