/*
 * Keeps the listed reports as shared records and writes each one's row into its lbOrder. Fill,
 * Move and SetShown change the list and then emit a signal; the getters answer -1, null or false
 * for a row the list does not have.
 */
#include "reports/engine/ReportList.h"

#include <algorithm>

int ReportList::ReportAt(int row) const
{
    // value() gives a null pointer for a row out of range.
    const std::shared_ptr<ReportClass> report = m_rows.value(row);
    return report ? report->index : -1;
}

int ReportList::RowOf(int reportIndex) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // Reads each entry without a null check; this relies on Fill never storing a null.
        if (m_rows[row]->index == reportIndex)
            return row;
    }
    return -1;
}

bool ReportList::Shown(int row) const
{
    const std::shared_ptr<ReportClass> report = m_rows.value(row);
    return report && report->show;
}

QList<int> ReportList::ShownReports() const
{
    QList<int> shown;
    for (const auto& report : m_rows) {
        if (report->show)
            shown.append(report->index);
    }
    return shown;
}

void ReportList::Fill(const QList<std::shared_ptr<ReportClass>>& rows)
{
    m_rows.clear();
    for (const auto& report : rows) {
        if (!report)
            continue;
        // The row among the reports kept, so a skipped null leaves no gap.
        report->lbOrder = int(m_rows.size());
        m_rows.append(report);
    }
    emit filled();
}

void ReportList::Move(int oldRow, int newRow)
{
    if (oldRow < 0 || oldRow >= m_rows.size() || newRow < 0 || newRow >= m_rows.size() || oldRow == newRow)
        return;
    m_rows.move(oldRow, newRow);
    // Only the rows between the two ends change. For example, Move(1, 3) renumbers rows 1 to 3.
    for (int row = std::min(oldRow, newRow); row <= std::max(oldRow, newRow); ++row)
        m_rows[row]->lbOrder = row;
    emit moved(oldRow, newRow);
}

void ReportList::SetShown(int row, bool shown)
{
    const std::shared_ptr<ReportClass> report = m_rows.value(row);
    // No signal when the mark already has that value.
    if (!report || report->show == shown)
        return;
    report->show = shown;
    emit shownChanged(row, shown);
}
