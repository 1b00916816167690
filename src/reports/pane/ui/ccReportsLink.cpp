#include "reports/pane/ui/ccReportsLink.h"

#include "controls/ui/FontEditField.h"
#include "reports/engine/ReportTextPrinter.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/styles/StyledText.h"
#include "reports/styles/XMLStyledText.h"

#include <QComboBox>
#include <QSignalBlocker>

ReportTableView& ccReportsLink::lbReportList()
{
    return m_pane.reportListView();
}

ReportTableView& ccReportsLink::lbFields()
{
    return m_pane.fieldListView();
}

// Filling the pop-up is no choice: it raises nothing, and leaves no row chosen.
void ccReportsLink::DeleteAllSubReports()
{
    const QSignalBlocker quiet(m_pane.pmSubReport());
    m_pane.pmSubReport()->clear();
}

void ccReportsLink::AddSubReport(const QString& name)
{
    QComboBox* chooser = m_pane.pmSubReport();
    const QSignalBlocker quiet(chooser);
    chooser->addItem(name);
    // The first row added would otherwise be chosen, and choosing it later would change nothing.
    chooser->setCurrentIndex(-1);
}

int ccReportsLink::SubReportListIndex() const
{
    return m_pane.pmSubReport()->currentIndex();
}

// Choosing a row from code is a change as a click is.
void ccReportsLink::setSubReportListIndex(int row)
{
    m_pane.pmSubReport()->setCurrentIndex(row);
}

void ccReportsLink::setSubReportVisible(bool visible)
{
    m_pane.pmSubReport()->setVisible(visible);
}

void ccReportsLink::setEditorVisible(bool visible)
{
    m_pane.efReport()->setVisible(visible);
}

void ccReportsLink::setEditorEnabled(bool enabled)
{
    m_pane.efReport()->setEnabled(enabled);
}

QString ccReportsLink::EditorText() const
{
    return m_pane.efReport()->toPlainText();
}

void ccReportsLink::setEditorText(const QString& text)
{
    m_pane.SetEditorContent([&] { m_pane.efReport()->setPlainText(text); });
}

void ccReportsLink::setEditorStyledText(const QString& xml)
{
    m_pane.SetEditorContent([&] {
        XMLStyledText::LoadStyleFromString(xml)
            .value_or(StyledText())
            .ToDocument(*m_pane.efReport()->document());
    });
}

void ccReportsLink::CreateListboxes()
{
    m_pane.CreateListboxes();
}

ReportTextPrinter* ccReportsLink::EditorPrinter()
{
    return dynamic_cast<ReportTextPrinter*>(m_pane.efReport());
}
