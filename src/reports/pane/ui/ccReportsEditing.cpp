// The Reports page's editing of a report's name and title and of a report column's name, title,
// width and alignment, through the "Edit Report Attributes" sheet.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/SortingListbox.h"
#include "controls/ui/numberTextField.h"
#include "model/ReportClass.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/FieldWidth.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/wEditReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Column 2 of the field list holds the field's index into the report's fields, matching the
// "index" heading SetUpControls gives it, so a row still finds its field after the rows are
// dragged into another order.
constexpr int kFieldIndexColumn = 2;
// Column 4 is the field list's "width" column; EditField writes the stored width there after the
// sheet closes.
constexpr int kFieldWidthColumn = 4;

} // namespace

// Opens the sheet only while the pane is bound and a report is selected; a negative result from
// SelectedReport means none is.
void ccReports::EditSelectedReport()
{
    const int r = SelectedReport();
    if (bound() && r >= 0)
        EditReport(r);
}

void ccReports::EditSelectedField()
{
    const int r = SelectedReport();
    // Both a selected report and a selected field row are needed; the field is then reached
    // through the index stored in the row, not through the row's position.
    const int row = lbFields()->ListIndex();
    if (bound() && r >= 0 && row >= 0)
        EditField(r, lbFields()->Cell(row, kFieldIndexColumn).toInt());
}

void ccReports::EditReport(int reportIndex)
{
    // An unbound pane or an index outside Reports gives a null pointer through QList::value, and
    // the sheet never opens.
    const std::shared_ptr<ReportClass> report = bound() ? rc->Reports.value(reportIndex) : nullptr;
    if (!report)
        return;
    wEditReport dialog(dialogParent());
    const QString linkTag = QStringLiteral(
        "Entering 'http://' or 'https://' will make this report a link. No Web Report will be created");
    dialog.stLabel(0)->setText(QStringLiteral("Name or Link:"));
    dialog.stLabel(0)->setToolTip(linkTag);
    dialog.efName()->setToolTip(linkTag);
    dialog.stLabel(1)->setText(QStringLiteral("Web/Print Title:"));
    dialog.efName()->setText(report->name);
    dialog.efWebName()->setText(report->webName);
    dialog.efName()->selectAll();
    // Only action 1 writes the sheet's values back; any other action leaves the report and the
    // list as they were.
    dialog.Show(dialogParent(), ShowEditSheet);
    if (dialog.action != 1)
        return;

    report->name = dialog.efName()->text();
    report->webName = dialog.efWebName()->text();
    // The selected row's columns 0 and 1 mirror the report's name and web title.
    const int row = lbReportList()->ListIndex();
    lbReportList()->setCell(row, 0, report->name);
    lbReportList()->setCell(row, 1, report->webName);
    DefinitionEdited();
}

void ccReports::EditField(int reportIndex, int fieldIndex)
{
    const std::shared_ptr<ReportClass> report = bound() ? rc->Reports.value(reportIndex) : nullptr;
    const std::shared_ptr<FieldClass> field = report ? report->fields.value(fieldIndex) : nullptr;
    if (!field)
        return;
    wEditReport dialog(dialogParent());
    dialog.stLabel(1)->setText(QStringLiteral("Column Title:"));
    // These rows belong to column editing only, so they are made visible here and not in
    // EditReport.
    for (QWidget* row :
         {static_cast<QWidget*>(dialog.stLabel(2)), static_cast<QWidget*>(dialog.efColumnWidth()),
          static_cast<QWidget*>(dialog.pmAlign()), static_cast<QWidget*>(dialog.stLabel(3))})
        row->setVisible(true);
    dialog.efName()->setText(field->name);
    dialog.efWebName()->setText(field->webName);
    // The width shows without its unit, which it keeps.
    dialog.efColumnWidth()->setText(FieldWidth::Shown(field->width));
    dialog.pmAlign()->setCurrentIndex(field->align);
    dialog.Show(dialogParent(), ShowEditSheet);
    if (dialog.action != 1)
        return;

    // Worked out before the field is overwritten, so the unit of the old width is still there to
    // keep.
    const QString width = FieldWidth::Stored(dialog.efColumnWidth()->text(), field->width);
    field->name = dialog.efName()->text();
    field->webName = dialog.efWebName()->text();
    field->width = width;
    field->align = dialog.pmAlign()->currentIndex();

    const int row = lbFields()->ListIndex();
    lbFields()->setCell(row, 0, field->name);
    lbFields()->setCell(row, 1, field->webName);
    lbFields()->setCell(row, kFieldWidthColumn, width);

    // The table on screen takes the title and, while the column shows, the width at once.
    if (ReportTableView* table = lbReports.value(reportIndex)) {
        table->setHeading(field->order, field->webName);
        if (field->show && field->order >= 0) {
            // Pads the list before indexing: widths "40,,80" with order 4 splits into three
            // entries, grows to five, and becomes "40,,80,,w".
            QStringList widths = table->ColumnWidths().split(QLatin1Char(','));
            while (widths.size() <= field->order)
                widths.append(QString());
            widths[field->order] = width;
            table->setColumnWidths(widths.join(QLatin1Char(',')));
        }
    }
    // Refresh is wrapped in Guarded because the table lookup behind it throws when the report has
    // no table.
    if (dialog.alignmentChanged)
        Guarded("EditField", [this] { Refresh(); });
    DefinitionEdited();
}
