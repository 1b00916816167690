#include "reports/engine/ReportCatalogue.h"

#include "model/Globals.h"

#include <algorithm>

namespace {

// The catalogue's lines, each cut into its TAB-separated fields; line 1 is element 0.
class CatalogueLines
{
public:
    explicit CatalogueLines(QString text)
    {
        // CR LF must become CR before LF does; the other order would turn each CR LF into two CRs
        // and add an empty line that shifts every line number after it.
        text.replace(QLatin1String("\r\n"), QString(Globals::kCR));
        text.replace(Globals::kLF, Globals::kCR);
        // Empty parts are kept, so blank lines still count and line numbers match the text's own.
        for (const QString& line : text.split(Globals::kCR))
            m_lines.append(line.split(Globals::kTab));
    }

    int count() const { return int(m_lines.size()); }

    // A line past the end of the text has no fields.
    QStringList line(int number) const { return m_lines.value(number - 1); }

    // A count read from the text, never more than the text has lines.
    int bounded(const QString& field) const { return std::clamp(Globals::ValInt(field), 0, count()); }

private:
    QList<QStringList> m_lines;
};

} // namespace

void ReportCatalogue::Read(const QString& text, QList<std::shared_ptr<ReportClass>>& reports)
{
    // Saved before clear() drops the old records; a null entry keeps its position with empty
    // texts.
    QStringList headers;
    QStringList footers;
    for (const auto& report : reports) {
        headers.append(report ? report->header : QString());
        footers.append(report ? report->footer : QString());
    }
    reports.clear();

    const CatalogueLines lines(text);
    const int reportCount = lines.bounded(lines.line(3).value(1));
    int current = 4;
    for (int k = 0; k < reportCount; ++k) {
        const QStringList reportLine = lines.line(current++);
        // Appended before it is filled, so that a failure part-way leaves what was read.
        auto report = std::make_shared<ReportClass>();
        reports.append(report);
        report->index = k;
        report->lbOrder = k;
        report->name = reportLine.value(0);
        report->show = Globals::stringBool(reportLine.value(1));
        report->webName = reportLine.value(2);
        const int fieldCount = lines.bounded(reportLine.value(3));
        report->sourceIndex = Globals::ValInt(reportLine.value(4));
        report->subreport = Globals::ValInt(reportLine.value(5));
        report->GroupWithNext = Globals::stringBool(reportLine.value(6));
        // The sort is not in the catalogue; every report starts on column 0 with direction 1.
        report->sortcolumn = 0;
        report->sortdirection = 1;
        report->header = k < headers.size() ? headers[k] : kDefaultTitleText;
        report->footer = k < footers.size() ? footers[k] : kDefaultFooterText;

        for (int j = 0; j < fieldCount; ++j) {
            auto field = std::make_shared<FieldClass>(FieldFromLine(lines.line(current++)));
            field->index = j;
            report->fields.append(field);
        }
        ++current; // the separator line
    }
}

FieldClass ReportCatalogue::FieldFromLine(const QStringList& parts)
{
    FieldClass field;
    field.name = parts.value(0);
    field.show = Globals::stringBool(parts.value(1));
    field.webName = parts.value(2);
    field.order = Globals::ValInt(parts.value(3));
    field.align = Globals::ValInt(parts.value(4));
    field.width = parts.value(5);
    field.sourceCol = Globals::ValInt(parts.value(6));
    field.columnType = Globals::ValInt(parts.value(7));
    return field;
}
