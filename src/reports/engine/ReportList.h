#pragma once
// ReportList: the report list of a pool: the reports it lists, top to bottom, and each one's
// "on the web site" mark. The order is the order of the site's report pages and of the report
// choosers on every page. The report manager fills it from the report definitions and keeps
// their lbOrder (a report's row, -1 unlisted) and show (the mark) in step with it, so the pool
// saves both; the Reports page shows it and changes it through the manager, and the site,
// the report choosers and the mail read it. It announces every change.

#include "model/ReportClass.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ReportList : public QObject
{
    Q_OBJECT

public:
    ReportList() = default;

    int Count() const { return int(m_rows.size()); }
    // The index of the row's report; -1 for a row the list does not have.
    int ReportAt(int row) const;
    // The row of the report of that index; -1 when it is not listed.
    int RowOf(int reportIndex) const;
    // The row's report as listed; none for a row the list does not have.
    std::shared_ptr<ReportClass> At(int row) const { return m_rows.value(row); }
    // The row's "on the web site" mark; false for a row the list does not have.
    bool Shown(int row) const;
    // The reports marked for the web site, by index, top to bottom.
    QList<int> ShownReports() const;

    // Lists these reports, top to bottom: each one's lbOrder becomes its row.
    void Fill(const QList<std::shared_ptr<ReportClass>>& rows);
    // Moves the report of oldRow to newRow; the reports between move one row towards oldRow.
    // Rows the list does not have change nothing.
    void Move(int oldRow, int newRow);
    // Sets the row's "on the web site" mark.
    void SetShown(int row, bool shown);

signals:
    // The list was filled anew.
    void filled();
    // The report of oldRow now stands at newRow.
    void moved(int oldRow, int newRow);
    // The row's mark changed.
    void shownChanged(int row, bool shown);

private:
    QList<std::shared_ptr<ReportClass>> m_rows;
};
