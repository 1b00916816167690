#pragma once
// ReportCatalogue: the built-in report definitions as the shipped catalogue text ("ReportsList.txt")
// writes them, and the default title and footer of a report. Reading is pure: the report manager
// hands it the catalogue text and the list to fill.

#include "model/FieldClass.h"
#include "model/ReportClass.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace ReportCatalogue {

// Styled-text XML of a report's default title and footer, and of the pool's print header and
// footer settings while they are unset.
inline const QString kDefaultTitleText = QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="18" )"
    R"(Color="000080" Bold="true" Italic="false" Underline="false"><![CDATA[Report Title]]>)"
    R"(</SectionText></StyledQuestion>)");
inline const QString kDefaultFooterText = QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="10" )"
    R"(Color="000000" Bold="false" Italic="false" Underline="false"><![CDATA[Report Footer]]>)"
    R"(</SectionText></StyledQuestion>)");

// Empties the list and fills it with the catalogue's reports, every record new. Position k keeps
// the header and footer of the report that stood there; positions the list did not have get the
// default texts. Line ends may be CR LF, LF or CR. Lines 1 and 2 are free text, field 2 of line 3
// is the number of reports; each report is its line, its field lines and one separator line.
// Counts are bounded by the text's lines, beyond which every line reads empty.
void Read(const QString& text, QList<std::shared_ptr<ReportClass>>& reports);

// One field from the eight texts of a field line: name, shown, heading, order, alignment, width,
// source cell, column type. Missing texts read as empty, false or 0.
FieldClass FieldFromLine(const QStringList& parts);

} // namespace ReportCatalogue
