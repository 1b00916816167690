/*
 * Passes each ReportTextPrinter call to a PrintingTextPages over the field's own document. Text
 * and setText work in plain text, so setText drops any styles.
 */
#include "printing/ui/PrintingTextArea.h"

// The base is built before m_pages, so document() exists when it is bound.
PrintingTextArea::PrintingTextArea(QWidget* parent) : FontEditField(parent), m_pages(*document())
{}

void PrintingTextArea::SetMargins(double header, double footer)
{
    m_pages.SetMargins(header, footer);
}

void PrintingTextArea::SetHeaderAndFooter(QTextDocument* header, QTextDocument* footer, const QString& title,
                                          bool showDate, bool showPageNumbers)
{
    m_pages.SetHeaderAndFooter(header, footer, title, showDate, showPageNumbers);
}

void PrintingTextArea::Print(QPainter* g, const PrintSetup* setup, int start)
{
    m_pages.Print(g, setup, start);
}

QString PrintingTextArea::Text() const
{
    return toPlainText();
}

void PrintingTextArea::setText(const QString& text)
{
    setPlainText(text);
}
