#pragma once
// ReportsPaneControls: the controls of the reports pane that the report manager reads and sets:
// the report list, the field list, the sub-report pop-up, the custom text editor and its printing,
// and the making of the table list boxes. The reports pane implements it and hands itself to its
// pool's report manager (ReportManager::ccl) when it binds to the window; it takes itself back,
// with the table list boxes, before it goes.

#include <QString>

class ReportTableView;
class ReportTextPrinter;

class ReportsPaneControls
{
public:
    virtual ~ReportsPaneControls() = default;

    // The report list (lbReportList): four columns, only the first shown: the report's name with
    // its include-in-web-site check box, its title, its index and its table index.
    virtual ReportTableView& lbReportList() = 0;
    // The selected report's fields (lbFields): six columns, only the first shown: the field's
    // name with its shown check box, heading, field index, alignment, width and source cell.
    virtual ReportTableView& lbFields() = 0;

    // The sub-report pop-up (pmSubReport) above the table area. Selecting a row from code raises
    // the pop-up's change as a click does (the pane then calls lbReportListChangeEvent); removing
    // and adding rows raises nothing.
    virtual void DeleteAllSubReports() = 0;
    virtual void AddSubReport(const QString& name) = 0;
    virtual int SubReportListIndex() const = 0;
    virtual void setSubReportListIndex(int row) = 0;
    virtual void setSubReportVisible(bool visible) = 0;

    // The custom text editor (efReport) over the table area. Text the manager puts there is not
    // an edit of the user's: the pane stores nothing for it.
    virtual void setEditorVisible(bool visible) = 0;
    virtual void setEditorEnabled(bool enabled) = 0;
    virtual QString EditorText() const = 0;
    virtual void setEditorText(const QString& text) = 0;
    // Styled text in its XML form ("StyledQuestion" with "SectionText" runs).
    virtual void setEditorStyledText(const QString& xml) = 0;
    // The same editor as the printer of custom text reports; none while it cannot print.
    virtual ReportTextPrinter* EditorPrinter() = 0;

    // Makes a table list box for every report from the manager's number of list boxes up to its
    // last report, appends each to the manager's lbReports and gives it the place and size of
    // the first one. List boxes are only ever added.
    virtual void CreateListboxes() = 0;
};
