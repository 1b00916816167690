#pragma once
// ccReportsLink: the reports pane as the report manager sees it: the lists it fills, the
// sub-report pop-up, the free-text area and the making of table list boxes. The pane keeps one
// and hands it to its pool's report manager while it is bound.

#include "reports/engine/ReportsPaneControls.h"

class ccReports;

class ccReportsLink : public ReportsPaneControls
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
    // The free-text area when it prints itself (the printing's editor); none otherwise.
    ReportTextPrinter* EditorPrinter() override;
    void CreateListboxes() override;

private:
    ccReports& m_pane;
};
