#pragma once
// PrintingTextArea: the styled text area of free-text reports, which prints its own text page by
// page with header, title, date, page numbers and footer. It is a FontEditField, so the Fonts
// palette works on it as on any styled field.

#include "controls/ui/FontEditField.h"
#include "printing/PrintingTextPages.h"
#include "reports/engine/ReportTextPrinter.h"

class PrintingTextArea : public FontEditField, public ReportTextPrinter
{
    Q_OBJECT
public:
    explicit PrintingTextArea(QWidget* parent = nullptr);

    // ReportTextPrinter.
    void SetMargins(double header, double footer) override;
    void SetHeaderAndFooter(QTextDocument* header, QTextDocument* footer, const QString& title, bool showDate,
                            bool showPageNumbers) override;
    void Print(QPainter* g, const PrintSetup* setup, int start) override;
    QString Text() const override;
    void setText(const QString& text) override;

    PrintingTextPages& pages() { return m_pages; }

private:
    PrintingTextPages m_pages;
};
