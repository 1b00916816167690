#pragma once
// ReportTextPrinter: the reports pane's custom text editor as report printing sees it, a text
// area that prints its text page by page with header, title, date, page numbers and footer.

#include <QString>

class QPainter;
class QTextDocument;
struct PrintSetup;

class ReportTextPrinter
{
public:
    virtual ~ReportTextPrinter() = default;

    // Header and footer margins in inches.
    virtual void SetMargins(double header, double footer) = 0;
    // The page header and footer, the title printed under the header and its two switches.
    virtual void SetHeaderAndFooter(QTextDocument* header, QTextDocument* footer, const QString& title,
                                    bool showDate, bool showPageNumbers) = 0;
    // Prints the text page by page; start is not used.
    virtual void Print(QPainter* g, const PrintSetup* setup, int start) = 0;

    // The editor's text, as plain text.
    virtual QString Text() const = 0;
    virtual void setText(const QString& text) = 0;
};
