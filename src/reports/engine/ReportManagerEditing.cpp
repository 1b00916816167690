// ReportManager: the user's edits of the list of reports and of a report's columns, and the small
// questions the reports pane asks about a report.
#include "reports/engine/ReportManager.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportTableView.h"
#include "reports/engine/ReportsPaneControls.h"

#include <QSet>

#include <stdexcept>

namespace {

// Columns of the two lists of the pane.
constexpr int kReportIndexColumn = 2;
constexpr int kFieldIndexColumn = 2;
constexpr int kFieldWidthColumn = 4;

const QString kCustomReportName = QStringLiteral("Custom Report");

// Where the placeholder sends the reader: an online HTML editor and the product's own web site.
const QString kHtmlEditorAddress = QStringLiteral("https://html-editor.example");
const QString kProductSiteAddress = QStringLiteral("http://www.harborvale.example");

} // namespace

PoolKey ReportManager::CustomReportKey(int reportIndex)
{
    return PoolKeys::CustomReportText(reportIndex);
}

QString ReportManager::CustomReportPlaceholder()
{
    const QString cr(Globals::kCR);
    const QStringList paragraphs = {
        QStringLiteral("{ Type or paste the custom report contents here. HTML is recommended. A free online "
                       "HTML editor can be found from this link: ") +
            kHtmlEditorAddress,
        QStringLiteral("To change a report name, double-click on the report from the \"Available Reports\" "
                       "list to the left. "),
        QStringLiteral("To make a custom report a link that refers to an external web page, enter an "
                       "appropriate URL which begins with \"http://\" or \"https://\" in the 'Name or Link' "
                       "field. "),
        QStringLiteral("For example, if \"") + kProductSiteAddress +
            QStringLiteral("\" was entered into this field and you selected this report from the popup menu "
                           "from an Harborvale created web page (after you build a Website), it would take "
                           "you to the official Harborvale website regardless of what is entered into this "
                           "area. "),
        QStringLiteral("Report fields for other reports, such as \"Standings\", can also be modified by "
                       "double-clicking an item under the \"Fields\" list. "),
        QStringLiteral("For more information on reports, see the online documentation under the \"Help\" "
                       "menu}"),
    };
    return paragraphs.join(cr + cr) + cr;
}

void ReportManager::AddCustomReport(const QString& text)
{
    const int n = int(Reports.size());
    auto custom = std::make_shared<ReportClass>();
    custom->index = n;
    custom->lbOrder = n;
    custom->name = kCustomReportName;
    custom->webName = kCustomReportName;
    custom->show = true;
    custom->sourceIndex = -1;
    custom->subreport = kCustomText;
    custom->sortdirection = 1;
    auto content = std::make_shared<FieldClass>();
    content->name = QStringLiteral("Content");
    content->webName = content->name;
    content->show = true;
    content->align = 1;
    content->width = QStringLiteral("1*");
    custom->fields.append(content);
    Reports.append(custom);

    w.SetSetting(CustomReportKey(n), text.isEmpty() ? CustomReportPlaceholder() : text);
    LoadReportList();
}

void ReportManager::DuplicateReport(const ReportClass& source)
{
    auto copy = CopyReport(source);
    if (!copy)
        return;
    Reports.append(copy);
    const int n = int(Reports.size()) - 1;
    copy->lbOrder = n;
    copy->index = n;
    copy->copiedSourceIndex = source.sourceIndex;
    copy->sourceIndex = GetNextDataSourceIndex();
    copy->name = source.name + QStringLiteral(" Copy");

    // A report without a table gives its copy an empty one, which keeps it unlisted until the
    // next rebuild fills it.
    AddTable(RowsOfTable(source.sourceIndex), source.index);
    LoadReportList();
}

void ReportManager::DeleteReport(int index)
{
    const int k = index == -1 ? ReportIndex : index;
    // The built-in reports are never removed.
    if (k < kFirstUserReport)
        return;
    const ReportClass& doomed = report(k);
    const int row = doomed.lbOrder;
    const bool doomedIsText = doomed.subreport == kCustomText;
    const int last = int(Reports.size()) - 1;

    // Every text is read before any is moved, and the moves are one change of the pool.
    const PoolDocument::EditBatch batch(w);
    QStringList texts;
    for (int i = kFirstUserReport; i <= last; ++i)
        texts.append(poolStore().GetString(CustomReportKey(i)));
    if (doomedIsText)
        w.RemoveSetting(CustomReportKey(k));

    for (int i = 0; i <= last; ++i) {
        ReportClass& r = report(i);
        // An unlisted report leaves no row to close.
        if (row != -1 && r.lbOrder > row)
            --r.lbOrder;
        if (i > k) {
            --r.index;
            if (r.subreport == kCustomText) {
                // The text follows its report's number; no text stays behind under the old one.
                w.SetSetting(CustomReportKey(i - 1), texts[i - kFirstUserReport]);
                w.RemoveSetting(CustomReportKey(i));
            }
        }
    }

    if (!doomedIsText) {
        if (ReportTableView* list = lbReports.value(k))
            list->setVisible(false);
    }
    Reports.removeAt(k);
    if (k < lbReports.size())
        lbReports.removeAt(k);
    current_report = -1;
}

ReportClass& ReportManager::ReportAtRow(int row) const
{
    const ReportTableView& list = pane().lbReportList();
    if (row < 0 || row >= list.ListCount())
        throw std::out_of_range("no such row in the report list");
    return report(GetReportIndex(row, list));
}

void ReportManager::SetReportOrder(int newRow, int oldRow)
{
    ReportClass& dragged = ReportAtRow(oldRow);
    if (newRow < oldRow) {
        for (int row = newRow; row < oldRow; ++row)
            ++ReportAtRow(row).lbOrder;
    } else {
        for (int row = oldRow + 1; row <= newRow; ++row)
            --ReportAtRow(row).lbOrder;
    }
    dragged.lbOrder = newRow;
}

void ReportManager::ChangeReportProperties(int row, int column)
{
    ReportAtRow(row).show = pane().lbReportList().CellCheck(row, column);
}

void ReportManager::SetlbOrdersForReports()
{
    const int last = int(Reports.size()) - 1;
    QSet<int> held;
    for (const auto& r : Reports) {
        // A row beyond the list or held by an earlier report (a damaged pool) counts as none, so
        // the report is listed again rather than lost from the list.
        if (r->lbOrder < -1 || r->lbOrder > last || held.contains(r->lbOrder))
            r->lbOrder = -1;

        if (r->sourceIndex == -1) {
            if (r->lbOrder == -1)
                r->lbOrder = GetVacantLbOrder();
        } else if (r->sourceIndex < 0 || r->sourceIndex >= DataSource.size()) {
            r->lbOrder = -1;
        } else if (table(r->sourceIndex).ListCount() == 0) {
            r->lbOrder = -1;
        } else if (r->lbOrder == -1) {
            r->lbOrder = GetVacantLbOrder();
        }
        if (r->lbOrder != -1)
            held.insert(r->lbOrder);
    }
}

int ReportManager::GetVacantLbOrder() const
{
    QSet<int> used;
    for (const auto& r : Reports)
        used.insert(r->lbOrder);
    int candidate = 0;
    while (used.contains(candidate))
        ++candidate;
    return candidate;
}

void ReportManager::ReorderReportFields(const ReportTableView& fieldList)
{
    ReportClass& selected = report(ReportIndex);
    for (int row = 0; row < fieldList.ListCount(); ++row) {
        const int f = Globals::ValInt(fieldList.Cell(row, kFieldIndexColumn));
        if (f < 0 || f >= selected.fields.size())
            throw std::out_of_range("the field list names a field the report does not have");
        selected.fields[f]->order = row;
    }
    Refresh();
}

void ReportManager::ChangeReportColumnWidth(int fieldRow, int column, const ReportTableView& fieldList)
{
    ReportClass& selected = report(ReportIndex);
    ReportTableView& list = listbox(ReportIndex);
    const int f = Globals::ValInt(fieldList.Cell(fieldRow, kFieldIndexColumn));
    const QStringList current = list.ColumnWidths().split(QLatin1Char(','));

    QStringList widths;
    for (int c = 0; c < list.ColumnCount(); ++c) {
        if (c != fieldRow) {
            widths.append(current.value(c).trimmed());
            continue;
        }
        const bool shown = fieldList.CellCheck(c, column);
        widths.append(shown ? fieldList.Cell(c, kFieldWidthColumn) : QStringLiteral("0"));
        if (f < 0 || f >= selected.fields.size())
            throw std::out_of_range("the field list names a field the report does not have");
        selected.fields[f]->show = shown;
    }
    list.setColumnWidths(widths.join(QStringLiteral(", ")));

    // The tables keep the widths for the next time they fill the list box.
    const QString applied = list.ColumnWidths();
    const int lastSub = selected.subreport >= 0 ? selected.subreportCount : 0;
    for (int s = 0; s <= lastSub; ++s) {
        // A table not made yet keeps them too, without being made for it.
        const int position = selected.sourceIndex + s;
        if (TablePending(position))
            DataSource[position]->ColumnWidths = applied;
        else
            table(position).ColumnWidths = applied;
    }
}

int ReportManager::GetReportIndex(int row, const ReportTableView& list)
{
    return Globals::ValInt(list.Cell(row, kReportIndexColumn));
}

bool ReportManager::ReportHasSubreports(int reportIndex) const
{
    return report(reportIndex == -1 ? ReportIndex : reportIndex).subreport >= 0;
}

bool ReportManager::ReportIsALink(int reportIndex) const
{
    const QString& name = report(reportIndex).name;
    return name.contains(QLatin1String("http://"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool ReportManager::ReportIsType(int kind, int reportIndex) const
{
    return report(reportIndex == -1 ? ReportIndex : reportIndex).subreport == kind;
}
