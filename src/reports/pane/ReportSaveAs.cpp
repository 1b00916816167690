/*
 * Saves one selected report of the Reports page as a single file whose format comes from the end
 * of the name the user gives. ReportsSaveAsAction opens the save dialog in the remembered folder
 * with the last used type offered first, maps the chosen name through EndingOf and stores that
 * ending, then hands the file to Write. Write picks the text, web or XML path, while WriteTextFile
 * and Reveal share the folder bookkeeping and the optional reveal. The remembered folder and type
 * live in the pool's settings, and an exception thrown while writing is caught in
 * ReportsSaveAsAction and shown as a file not written.
 */
#include "reports/pane/ReportSaveAs.h"

#include "app/FileTypesReports.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/SaveFileSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ListboxToText.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/engine/ReportManager.h"
#include "reports/engine/ReportTableView.h"
#include "reports/pane/ExportFiles.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"

#include <QStringList>

#include <stdexcept>

namespace {

// The padding between the columns of space-padded text.
constexpr int kSpaceGap = 3;
// The same headline opens every not-written message of this file.
const QString kNotSaved = QStringLiteral("The report could not be saved.");

struct Extension
{
    const char* ending;
    ReportSaveAs::Format format;
};

// The three-letter endings in the dialog's own order of the types.
constexpr Extension kExtensions[] = {
    {"htm", ReportSaveAs::Format::WebPage},   {"txt", ReportSaveAs::Format::TabText},
    {"prn", ReportSaveAs::Format::SpaceText}, {"xls", ReportSaveAs::Format::Excel},
    {"xml", ReportSaveAs::Format::XML},
};

// Longer extensions of the same types, taken with their point.
constexpr Extension kLongExtensions[] = {
    {".html", ReportSaveAs::Format::WebPage},
    {".text", ReportSaveAs::Format::TabText},
    {".ascii", ReportSaveAs::Format::TabText},
};

// The file-type name the save dialog shows for a format; Unknown has none and gives the empty
// text.
QString typeName(ReportSaveAs::Format format)
{
    switch (format) {
    case ReportSaveAs::Format::WebPage:
        return FileTypesReports::WebPage()->Name;
    case ReportSaveAs::Format::TabText:
        return FileTypesReports::Text()->Name;
    case ReportSaveAs::Format::SpaceText:
        return FileTypesReports::FormattedText()->Name;
    case ReportSaveAs::Format::Excel:
        return FileTypesReports::Excel()->Name;
    case ReportSaveAs::Format::XML:
        return FileTypesReports::XML()->Name;
    case ReportSaveAs::Format::Unknown:
        break;
    }
    return {};
}

// The three-letter ending of a format's first extension.
QString threeLetters(ReportSaveAs::Format format)
{
    // kExtensions has one ending per format, so WebPage gives "htm" and TabText gives "txt".
    for (const Extension& extension : kExtensions) {
        if (extension.format == format)
            return QLatin1String(extension.ending);
    }
    return {};
}

} // namespace

ReportSaveAs::ReportSaveAs(PoolDocument& pool, ReportManager& manager, QObject* window)
    : m_pool(pool), m_rc(manager), m_window(window)
{}

QString ReportSaveAs::GetLastFilter(const QString& last)
{
    Format first = Format::Unknown;
    // Every ending is compared without a break; since each appears once in the table, at most one
    // matches.
    for (const Extension& extension : kExtensions) {
        if (last.compare(QLatin1String(extension.ending), Qt::CaseInsensitive) == 0)
            first = extension.format;
    }
    if (first == Format::Unknown)
        return {};
    // Example: "PRN" gives the formatted text type's name first, then the web page, text, Excel
    // and XML names in table order.
    QStringList names = {typeName(first)};
    for (const Extension& extension : kExtensions) {
        if (extension.format != first)
            names.append(typeName(extension.format));
    }
    return names.join(QLatin1Char(';'));
}

QString ReportSaveAs::SuggestedName(const QString& webName, const QString& extension)
{
    return HarborvaleGlobals::GetValidWebName(webName) + extension;
}

ReportSaveAs::Ending ReportSaveAs::EndingOf(const QString& fileName)
{
    // The longer endings are tried first, so "page.html" is taken as a web page rather than by its
    // last three letters "tml", which no format has.
    for (const Extension& extension : kLongExtensions) {
        const QString ending = QLatin1String(extension.ending);
        if (!fileName.endsWith(ending, Qt::CaseInsensitive))
            continue;
        // The ending without its point decides the letter case kept: "HTML" is all capitals and
        // gives "HTM", while "html" or "Html" gives "htm". ".ascii" gives "txt", since it maps to
        // the text type.
        const QString typed = fileName.right(ending.size() - 1);
        const QString letters = threeLetters(extension.format);
        return {extension.format, typed == typed.toUpper() ? letters.toUpper() : letters};
    }
    // A three-letter ending is kept as typed: "scores.XLS" gives Excel and "XLS".
    const QString last = fileName.right(3);
    for (const Extension& extension : kExtensions) {
        if (last.compare(QLatin1String(extension.ending), Qt::CaseInsensitive) == 0)
            return {extension.format, last};
    }
    return {};
}

bool ReportSaveAs::ReportsSaveAsAction(const Report& report)
{
    FolderItem initial = m_pool.fc().GetFolderItem(PoolKeys::SaveReportFolder);
    // An unset folder, or one that is no longer a directory, falls back to the default file
    // directory.
    if (initial.filePath().isEmpty() || !FolderItem(initial.absoluteFilePath()).isDir())
        initial = HarborvaleGlobals::DefaultFileDirectory();

    SaveFileDialog dialog;
    dialog.parent = m_window;
    dialog.title = QStringLiteral("Save File As...");
    dialog.prompt = QStringLiteral("Name your file and choose a location.");
    dialog.initialFolder = initial;
    dialog.suggestedName = SuggestedName(report.webName, HTML_EXT);
    // The results report can only be saved as a web page, so its dialog offers that type alone.
    dialog.filter = report.index == ReportData::kResultsReport
                        ? typeName(Format::WebPage)
                        : GetLastFilter(m_pool.fc().GetString(PoolKeys::SaveReportFilter));
    const FolderItem file = SaveFileSeam::choose(dialog);
    // An empty path means the dialog was cancelled; nothing is stored then.
    if (file.filePath().isEmpty())
        return false;

    const Ending ending = EndingOf(file.fileName());
    if (ending.format == Format::Unknown) {
        MessageSeam::inform(
            QStringLiteral("Incorrect File Name."), m_window,
            QStringLiteral(
                "Be sure File Name has an extension associated with it (e.g. .htm). File was not saved."));
        return false;
    }
    // The ending is stored before writing, so it is offered first next time even if the write then
    // fails.
    m_pool.SetSetting(PoolKeys::SaveReportFilter, ending.lastFilter);
    try {
        return Write(file, ending.format, report);
    } catch (const std::exception& failure) {
        ExportFiles::TellNotWritten(kNotSaved, file.absoluteFilePath(), QString::fromUtf8(failure.what()),
                                    m_window);
    }
    return false;
}

bool ReportSaveAs::Write(const FolderItem& file, Format format, const Report& report)
{
    // Free-text reports have no table: their editor text is written unchanged in every text format
    // and in XML.
    const bool freeText = report.kind == ReportManager::kCustomText;
    // The table is read only when a format needs it; a report without a loaded table throws, and
    // the caller reports it.
    const auto table = [&report]() -> ListboxToText::List {
        if (!report.table)
            throw std::logic_error("the report's table has not been loaded");
        return ListboxToText::FromView(*report.table);
    };
    switch (format) {
    case Format::TabText:
    // Excel is saved as the same tab-delimited text.
    case Format::Excel:
        return WriteTextFile(file, freeText ? report.text : ListboxToText::ToTabDelimitedText(table()));
    case Format::SpaceText:
        return WriteTextFile(file, freeText ? report.text
                                            : ListboxToText::ToSpaceDelimitedText(table(), kSpaceGap));
    case Format::WebPage: {
        if (report.index == ReportData::kResultsReport) {
            // With no bracket page callback the page is empty and nothing is written. An empty
            // page means its failure has already been shown.
            const QString page = resultsBracketPage ? resultsBracketPage() : QString();
            return !page.isEmpty() && WriteTextFile(file, page);
        }
        const ReportManager::WebReportResult written = m_rc.CreateWebReport(
            file, report.index, WebSiteBuilder::RowsPerPage(m_pool.fc()), report.subReport);
        if (!written.ok()) {
            ExportFiles::TellNotWritten(kNotSaved, written.failedFile, written.failure, m_window);
            return false;
        }
        // A link report has no page of its own.
        if (written.written.isEmpty())
            return false;
        // The folder is remembered only after a successful web report.
        m_pool.SetSetting(PoolKeys::SaveReportFolder, file.absolutePath());
        Reveal(file);
        return true;
    }
    case Format::XML: {
        if (freeText)
            return WriteTextFile(file, report.text);
        // The XML copy leaves the remembered folder as it was.
        Globals::WriteFailure why = Globals::WriteFailure::None;
        // An empty answer from ToXMLFile means the file was not written, and the reason is left in
        // why.
        if (ListboxToText::ToXMLFile(table(), file.absoluteFilePath(), &why).isEmpty()) {
            ExportFiles::TellNotWritten(kNotSaved, file.absoluteFilePath(),
                                        ReportGlobals::WriteFailureText(why), m_window);
            return false;
        }
        Reveal(file);
        return true;
    }
    case Format::Unknown:
        break;
    }
    return false;
}

bool ReportSaveAs::WriteTextFile(const FolderItem& file, const QString& text)
{
    // The folder is remembered before the write, so it changes even when writing fails.
    m_pool.SetSetting(PoolKeys::SaveReportFolder, file.absolutePath());
    if (!ExportFiles::WriteText(file, text, m_window, kNotSaved))
        return false;
    Reveal(file);
    return true;
}

void ReportSaveAs::Reveal(const FolderItem& file) const
{
    // Whether to open the folder is a pool setting, read again at each save.
    if (ExportFiles::RevealsCreatedFiles(m_pool.fc()))
        ExportFiles::RevealFolderOf(file);
}
