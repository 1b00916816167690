#pragma once
// ccReportsLink: the reports pane as the report manager, the report data build and the web-site
// builder see it: the lists they fill, the sub-report pop-up, the free-text area, the making of
// table list boxes, the pool window and the pane's visibility. The pane keeps one and hands it to
// its pool's report manager while it is bound.

#include "reports/engine/ReportsPaneControls.h"
#include "reports/web/ReportDataPane.h"
#include "reports/web/WebSitePane.h"

class ccReports;

class ccReportsLink : public ReportsPaneControls, public ReportDataPane, public WebSitePane
{
public:
    explicit ccReportsLink(ccReports& pane) : m_pane(pane) {}

    // ReportsPaneControls.
    ReportTableView& lbReportList() override;
    ReportTableView& lbFields() override;
    void DeleteAllSubReports() override;
    void AddSubReport(const QString& name) override;
    int SubReportListIndex() const override;
    void setSubReportListIndex(int row) override;
    void setSubReportVisible(bool visible) override;
    void setEditorVisible(bool visible) override;
    void setEditorEnabled(bool enabled) override;
    QString EditorText() const override;
    void setEditorText(const QString& text) override;
    void setEditorStyledText(const QString& xml) override;
    // The free-text area prints once printing is there.
    ReportTextPrinter* EditorPrinter() override { return nullptr; }
    void CreateListboxes() override;

    // ReportDataPane and WebSitePane.
    QObject* window() override;
    bool IsVisible() const override;
    void Inactivate() override;
    void setVisible(bool visible) override;

private:
    ccReports& m_pane;
};
