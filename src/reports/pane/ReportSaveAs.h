#pragma once
// ReportSaveAs: "Save As..." of the Reports page: the selected report saved as one file, a web
// page, tab-delimited text (also offered as Excel), space-padded text or XML, as the end of the
// name the user gives says. The dialog offers the type used last first, and starts in the folder
// of the last save.

#include "model/FileClass.h"

#include <QString>

#include <functional>

class PoolDocument;
class QObject;
class ReportManager;
class ReportTableView;

class ReportSaveAs
{
public:
    enum class Format { WebPage, TabText, SpaceText, Excel, XML, Unknown };

    // The file types the dialog offers, by name joined by ";": the type of the last ending
    // (htm, txt, prn, xls or xml, in any letter case) first, the others in their own order; the
    // empty text for any other ending.
    static QString GetLastFilter(const QString& last);
    // The report's title made web-safe, with the page extension.
    static QString SuggestedName(const QString& webName, const QString& extension);

    // What the end of a chosen name asks for: its last three characters, or a name ending in
    // ".html", ".text" or ".ascii"; and the ending kept as PoolKeys::SaveReportFilter (as typed for a
    // three-letter ending, else its three-letter form).
    struct Ending
    {
        Format format = Format::Unknown;
        QString lastFilter;
    };
    static Ending EndingOf(const QString& fileName);

    // The report selected in the report list, as the command saves it.
    struct Report
    {
        int index = -1;
        QString webName;                        // the list's title column
        int kind = -1;                          // ReportClass::subreport; -2 free text
        const ReportTableView* table = nullptr; // the report's table list box
        QString text;                           // the free-text editor's plain text
        int subReport = -1;                     // the sub-report chooser's selection
    };

    // The dialog's folder and the last three letters of the last name saved are the pool's
    // settings (PoolKeys::SaveReportFolder and SaveReportFilter).
    ReportSaveAs(PoolDocument& pool, ReportManager& manager, QObject* window);

    // The page extension of the pool's web pages.
    QString HTML_EXT = QStringLiteral(".htm");
    // The results entry's bracket page, which the results bracket report saves; the empty text
    // after a failure, which has been shown.
    std::function<QString()> resultsBracketPage;

    // The whole command: the dialog, the file, the remembered folder and type, the reveal, and
    // the message for a name without a known ending or a file that could not be written. True
    // when the file was written.
    bool ReportsSaveAsAction(const Report& report);

private:
    // The file in the format; true when it was written.
    bool Write(const FolderItem& file, Format format, const Report& report);
    // The text file, its folder remembered first and revealed afterwards.
    bool WriteTextFile(const FolderItem& file, const QString& text);
    void Reveal(const FolderItem& file) const;

    PoolDocument& m_pool;
    ReportManager& m_rc;
    QObject* m_window;
};
