// ReportManager: the user's edits of the list of reports and of a report's columns, and the small
// questions the reports pane asks about a report.
#include "reports/engine/ReportManager.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QSet>

#include <stdexcept>

namespace {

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
    const int k = index;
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

    Reports.removeAt(k);
}

void ReportManager::SetReportOrder(int newRow, int oldRow)
{
    const int rows = m_reportList.Count();
    if (oldRow < 0 || oldRow >= rows || newRow < 0 || newRow >= rows)
        throw std::out_of_range("no such row in the report list");
    m_reportList.Move(oldRow, newRow);
}

void ReportManager::ChangeReportProperties(int row, bool shown)
{
    if (row < 0 || row >= m_reportList.Count())
        throw std::out_of_range("no such row in the report list");
    m_reportList.SetShown(row, shown);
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

void ReportManager::ReorderReportFields(int reportIndex, const QList<int>& fieldsInRowOrder)
{
    ReportClass& selected = report(reportIndex);
    for (int row = 0; row < fieldsInRowOrder.size(); ++row) {
        const int f = fieldsInRowOrder[row];
        if (f < 0 || f >= selected.fields.size())
            throw std::out_of_range("the field list names a field the report does not have");
        selected.fields[f]->order = row;
    }
}

QString ReportManager::ChangeReportColumnWidth(int reportIndex, int fieldRow, int fieldIndex, bool shown,
                                               const QString& columnWidths)
{
    ReportClass& selected = report(reportIndex);
    if (fieldIndex < 0 || fieldIndex >= selected.fields.size() || !selected.fields[fieldIndex])
        throw std::out_of_range("the field list names a field the report does not have");
    FieldClass& field = *selected.fields[fieldIndex];
    const QStringList current = columnWidths.split(QLatin1Char(','));
    const int columns = int(selected.fields.size());

    QStringList widths;
    for (int c = 0; c < columns; ++c) {
        if (c != fieldRow)
            widths.append(current.value(c).trimmed());
        else
            widths.append(shown ? field.width.trimmed() : QStringLiteral("0"));
    }
    // A row beyond the table's columns changes nothing.
    if (fieldRow >= 0 && fieldRow < columns)
        field.show = shown;
    const QString applied = widths.join(QStringLiteral(", "));

    // The tables keep the widths for the next time they are shown.
    const int lastSub = selected.subreport >= 0 ? selected.subreportCount : 0;
    for (int s = 0; s <= lastSub; ++s) {
        // A table not made yet keeps them too, without being made for it.
        const int position = selected.sourceIndex + s;
        if (TablePending(position))
            DataSource[position]->ColumnWidths = applied;
        else
            table(position).ColumnWidths = applied;
    }
    return applied;
}

bool ReportManager::ReportHasSubreports(int reportIndex) const
{
    return report(reportIndex).subreport >= 0;
}

bool ReportManager::ReportIsALink(int reportIndex) const
{
    const QString& name = report(reportIndex).name;
    return name.contains(QLatin1String("http://"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool ReportManager::ReportIsType(int kind, int reportIndex) const
{
    return report(reportIndex).subreport == kind;
}
