// ReportManager: a report as web pages: the pool's report template filled with the report's
// title, date line, choosers, table or text and style sheet, and the page file names that the
// choosers, the page links, the site builder and the e-mail pane share.
#include "reports/engine/ReportManager.h"

#include "app/ShippedResources.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/MarkedTemplate.h"
#include "reports/engine/ReportGlobals.h"

#include <QDir>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

// Both choosers: the form, and between its two comments the template of one option.
const QString kChooserForm = QStringLiteral(
    R"(<form name="form_report" method="post" action="">Select Report: <select onChange="window.location.href=)"
    R"(this.options[this.selectedIndex].value" name="SelectReport"><!--BEGIN REPORT MENU --><option value=")"
    R"(#link#" #selected#>#name#</option><!--END REPORT MENU --></select></form>)");
const QString kBeginMenu = QStringLiteral("<!--BEGIN REPORT MENU -->");
// The markers of the report template.
const QString kReportTitleMarker = QStringLiteral("#report_title#");
const QString kDateMarker = QStringLiteral("#date#");
const QString kWebTitleMarker = QStringLiteral("#web_title#");
const QString kSortScriptMarker = QStringLiteral("#SortTableScript#");
const QString kReportLinksMarker = QStringLiteral("#report_links#");
const QString kSubreportTitleMarker = QStringLiteral("#subreport_title#");
const QString kReportMarker = QStringLiteral("#report#");
const QString kSubreportLinksMarker = QStringLiteral("#subreport_links#");
const QString kEndMenu = QStringLiteral("<!--END REPORT MENU -->");

// Markers are found as plain text in any letter case.
void replaceFirst(QString& text, const QString& marker, const QString& replacement)
{
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, marker.size(), replacement);
}

QString chooserOption()
{
    const qsizetype begin = kChooserForm.indexOf(kBeginMenu) + kBeginMenu.size();
    return kChooserForm.mid(begin, kChooserForm.indexOf(kEndMenu) - begin);
}

// One option of a chooser. Names and addresses come from the pool and its team lists, so they
// are escaped: an abbreviation such as A<&"B neither breaks the form nor adds markup.
QString chooserRow(const QString& link, const QString& name, bool selected)
{
    QString row = chooserOption();
    replaceFirst(row, QStringLiteral("#link#"), link.toHtmlEscaped());
    replaceFirst(row, QStringLiteral("#name#"), name.toHtmlEscaped());
    replaceFirst(row, QStringLiteral(" #selected#"), selected ? QStringLiteral(" selected") : QString());
    return row;
}

QString chooser(const QString& options)
{
    QString form = kChooserForm;
    replaceFirst(form, chooserOption(), options);
    return form;
}

// A given file name up to the first occurrence of the extension.
QString baseOfGivenName(const QString& fileName, const QString& extension)
{
    const qsizetype at = extension.isEmpty() ? -1 : fileName.indexOf(extension, 0, Qt::CaseInsensitive);
    return at < 0 ? fileName : fileName.left(at);
}

// A page file as the target of a link: web-safe names pass unchanged, a name the user chose is
// percent-encoded so that blanks, "#" and quotes stay part of the address.
QString linkTarget(const QString& fileName)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(fileName));
}

// Thrown when a page file could not be written; the old file of that name is whole.
struct PageNotWritten
{
    QString failure;
};

// The page in UTF-8 as QString::toUtf8 writes it (a lone surrogate as '?'), in bytes, whose
// memory is kept.
void encodeUtf8(QStringView page, QByteArray& bytes)
{
    bytes.resize(page.size() * 3);
    char* out = bytes.data();
    const char16_t* in = page.utf16();
    const char16_t* const end = in + page.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
            const char32_t code = QChar::surrogateToUcs4(c, *in++);
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    bytes.resize(out - bytes.constData());
}

void writePage(const QString& page, QByteArray& bytes, const QString& path,
               ReportManager::WebReportResult& result)
{
    encodeUtf8(page, bytes);
    Globals::WriteFailure why = Globals::WriteFailure::None;
    if (!Globals::WriteFileAtomically(path, bytes, &why))
        throw PageNotWritten{ReportGlobals::WriteFailureText(why)};
    result.written.append(path);
}

} // namespace

QString ReportManager::GetTemplateContents(const QString& templateName) const
{
    try {
        return ReportGlobals::TemplateContents(poolStore(), templateName);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem occured in GetTemplateContents method."),
                                    nullptr, QString());
        return {};
    }
}

QString ReportManager::Add_CSS_Styles(QString page) const
{
    replaceFirst(page, ReportGlobals::MasterStylesImport(), GetTemplateContents(PoolKeys::MasterStyles.name));
    return page;
}

QString ReportManager::GetTitleAndDateString(const QString& page) const
{
    const QDateTime now = w.now();
    const QLocale locale;
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    const FileClass& store = poolStore();
    const bool showDate = store.GetBoolean(PoolKeys::DisplayReportDate);
    const bool showTime = store.GetBoolean(PoolKeys::DisplayReportTime);
    QString line;
    if (showDate) {
        line = QStringLiteral("<br>(as of ") + locale.toString(now.date(), QLocale::ShortFormat);
        if (showTime)
            line += QStringLiteral(", ") + time;
        line += QLatin1Char(')');
    } else if (showTime) {
        line = QStringLiteral("<br>(as of ") + time + QLatin1Char(')');
    }
    // The pool title is typed into a one-line field and travels in pool files: text, not markup.
    const QString title = store.GetBoolean(PoolKeys::DisplayWebTitle)
                              ? store.GetString(PoolKeys::PoolTitle).toHtmlEscaped() + QStringLiteral("<p>")
                              : QString();
    const MarkedTemplate marked(page, {kDateMarker, kWebTitleMarker});
    MarkedTemplate::Filling filling(marked);
    filling.First(kDateMarker, line);
    filling.First(kWebTitleMarker, title);
    return marked.Filled(filling);
}

QString ReportManager::Get_HTML_Report_Menu(int currentReport) const
{
    QString options;
    for (int row = 0; row < m_reportList.Count(); ++row) {
        const std::shared_ptr<ReportClass> listed = m_reportList.At(row);
        if (!listed->show)
            continue;
        options += chooserRow(GetReportLinkName(listed->index, 1, -1, QString()), listed->webName,
                              listed->index == currentReport);
    }
    return chooser(options);
}

QString ReportManager::Get_HTML_Subreport_Menu(int reportIndex, int selectedSubreport) const
{
    QString options;
    for (int i = 0; i <= report(reportIndex).subreportCount; ++i) {
        options += chooserRow(GetSubreportLinkName(reportIndex, i), GetSubreportName(reportIndex, i),
                              i == selectedSubreport);
    }
    return chooser(options);
}

QString ReportManager::PageExtension() const
{
    return poolStore().GetString(PoolKeys::ReportExtension);
}

QString ReportManager::PageBase(const QString& name, int reportIndex) const
{
    const QString safe = HarborvaleGlobals::GetValidWebName(name);
    // Nothing safe would leave the extension alone, a hidden file.
    return safe.isEmpty() ? QStringLiteral("report") + QString::number(reportIndex) : safe;
}

QString ReportManager::GetReportLinkName(int reportIndex, int page, int subreportIndex,
                                         const QString& givenName) const
{
    const ReportClass& definition = report(reportIndex);
    if (ReportIsALink(reportIndex)) {
        // The choosers go to this address when chosen: it starts at the web address in the name,
        // so no text before it ("javascript:...//http://") can become the address.
        const QString& name = definition.name;
        qsizetype at = name.indexOf(QLatin1String("http://"), 0, Qt::CaseInsensitive);
        const qsizetype secure = name.indexOf(QLatin1String("https://"), 0, Qt::CaseInsensitive);
        if (at < 0 || (secure >= 0 && secure < at))
            at = secure;
        return name.mid(at).trimmed();
    }
    const QString extension = PageExtension();
    const QString base =
        PageBase(givenName.isEmpty() ? definition.name : baseOfGivenName(givenName, extension), reportIndex);
    if (definition.subreport >= 0)
        return base + QString::number(std::max(subreportIndex, 0) + 1) + extension;
    if (page >= 2)
        return base + QString::number(page) + extension;
    return base + extension;
}

QString ReportManager::GetSubreportLinkName(int reportIndex, int subreportIndex) const
{
    return PageBase(report(reportIndex).name, reportIndex) + QString::number(subreportIndex + 1) +
           PageExtension();
}

QString ReportManager::GetSubreportName(int reportIndex, int subreportIndex) const
{
    const ReportClass& definition = report(reportIndex);
    // A table made when first read is named already: the pop-up does not make it.
    const int position = definition.sourceIndex + subreportIndex;
    if (definition.subreport >= 0 && subreportIndex >= 0 && subreportIndex <= definition.subreportCount &&
        TablePending(position))
        return DataSource[position]->SubreportName;
    return SubreportTable(definition, subreportIndex).SubreportName;
}

QString ReportManager::CreatePageLinks(int page, int pageCount, const QString& base,
                                       const QString& firstPage) const
{
    if (pageCount < 2)
        return {};
    const QString extension = PageExtension();
    QString links;
    for (int i = 1; i <= pageCount; ++i) {
        if (i > 1)
            links += QStringLiteral(" | ");
        if (i == page) {
            links += QString::number(i);
            continue;
        }
        const QString target = i > 1 ? base + QString::number(i) + extension
                                     : (firstPage.isEmpty() ? base + extension : firstPage);
        links += QStringLiteral("<a href=\"") + linkTarget(target) + QStringLiteral("\">") +
                 QString::number(i) + QStringLiteral("</a>");
    }
    return links;
}

bool ReportManager::Sortable(const ReportClass& definition) const
{
    return PrefSortableTables && definition.fields.size() != 1;
}

ReportManager::PageFillings ReportManager::FilledTemplate(int reportIndex, bool sortable) const
{
    const ReportClass& definition = report(reportIndex);
    return {
        // A report's title is typed into a one-line field: text, not markup.
        {kReportTitleMarker, PrefDisplayReportTitle ? definition.webName.toHtmlEscaped() : QString()},
        {kDateMarker, GetTitleAndDateString(kDateMarker)},
        {kWebTitleMarker, GetTitleAndDateString(kWebTitleMarker)},
        {kSortScriptMarker,
         sortable ? QStringLiteral("<script>") + ShippedResources::SortTable() + QStringLiteral("</script>")
                  : QString()},
        {kReportLinksMarker, Get_HTML_Report_Menu(reportIndex)},
        {kSubreportTitleMarker, QString()},
        {ReportGlobals::MasterStylesImport(), GetTemplateContents(PoolKeys::MasterStyles.name)},
    };
}

void ReportManager::FilledPage(const PageFillings& first, const PageFillings& every, QString& page) const
{
    QStringList markers;
    for (const auto& [marker, text] : first + every)
        markers.append(marker);
    const MarkedTemplate marked(GetTemplateContents(PoolKeys::ReportTemplate.name), markers);
    MarkedTemplate::Filling filling(marked);
    for (const auto& [marker, text] : first)
        filling.First(marker, text);
    for (const auto& [marker, text] : every)
        filling.Every(marker, text);
    marked.FillInto(filling, page);
}

QString ReportManager::FreeTextPage(const PageFillings& filled, int reportIndex,
                                    const QString& subreportChooser) const
{
    // The custom report's body is the pool manager's own HTML, written as it stands.
    QString page;
    FilledPage(filled + PageFillings{{kSubreportLinksMarker, subreportChooser},
                                     {kReportMarker, poolStore().GetString(CustomReportKey(reportIndex))}},
               {}, page);
    return page;
}

void ReportManager::TableBody(int reportIndex, HTMLDataSource& shown, int firstRow, int lastRow, int sub,
                              bool sortable, QString& body) const
{
    shown.table_is_sortable = sortable;
    shown.AppendHTML(body, firstRow, lastRow);
    const ReportClass& definition = report(reportIndex);
    if (definition.subreport >= 0 && definition.GroupWithNext &&
        poolStore().GetBoolean(PoolKeys::SubReportsOnOnePage)) {
        const ReportClass& partner = report(reportIndex + 1);
        HTMLDataSource& partnerTable = SubreportTable(partner, sub);
        partnerTable.table_is_sortable = sortable;
        body += QLatin1String(R"(<br><p align="center">)");
        body += partner.webName.toHtmlEscaped();
        body += QLatin1String("</p>");
        partnerTable.AppendHTML(body, 0, -1);
    }
}

void ReportManager::TablePage(const PageFillings& filled, int reportIndex, HTMLDataSource& shown,
                              int firstRow, int lastRow, int sub, bool sortable, const QString& links,
                              PageBuffers& buffers) const
{
    buffers.table.truncate(0);
    TableBody(reportIndex, shown, firstRow, lastRow, sub, sortable, buffers.table);
    // The fillings share the table's text only until the page is filled, so the next table is
    // written where this one was.
    FilledPage(filled + PageFillings{{kReportMarker, buffers.table}}, {{kSubreportLinksMarker, links}},
               buffers.page);
}

ReportManager::WebReportResult ReportManager::CreateWebReport(const FolderItem& target, int reportIndex,
                                                              int rowsPerPage, int subreportIndex,
                                                              PageBuffers* buffers)
{
    WebReportResult result;
    PageBuffers own;
    PageBuffers& memory = buffers ? *buffers : own;
    QString pagePath; // the page being made, named in a failure
    try {
        if (ReportIsALink(reportIndex))
            return result;
        const ReportClass& definition = report(reportIndex);
        const bool toFolder = target.isDir();
        const QDir folder(toFolder ? target.absoluteFilePath() : target.absolutePath());
        const bool hasSubreports = definition.subreport >= 0;
        // None chosen (-1) is the first sub-report.
        const int sub = hasSubreports ? std::max(subreportIndex, 0) : 0;

        // Save As writes the file the user chose: the first page of a table, the page of a
        // sub-report and a free-text page go to exactly that file.
        pagePath = toFolder ? folder.filePath(GetReportLinkName(reportIndex, 1, sub, QString()))
                            : target.absoluteFilePath();
        const bool sortable = Sortable(definition);
        const PageFillings filled = FilledTemplate(reportIndex, sortable);
        const QString subreportChooser =
            hasSubreports ? Get_HTML_Subreport_Menu(reportIndex, sub) : QString();

        if (definition.fields.size() == 1) {
            writePage(FreeTextPage(filled, reportIndex, subreportChooser), memory.bytes, pagePath, result);
            return result;
        }

        HTMLDataSource& shown = SubreportTable(definition, sub);
        const bool onePage = rowsPerPage <= 0 || hasSubreports;
        const int rows = shown.ListCount();
        const int pageCount = onePage ? 1 : rows / rowsPerPage + (rows % rowsPerPage != 0);
        const QString base = toFolder
                                 ? PageBase(definition.name, reportIndex)
                                 : PageBase(baseOfGivenName(target.fileName(), PageExtension()), reportIndex);
        const QString firstPage = toFolder ? QString() : target.fileName();

        for (int i = 1; i <= pageCount; ++i) {
            if (i > 1) {
                pagePath = folder.filePath(
                    GetReportLinkName(reportIndex, i, sub, toFolder ? QString() : target.fileName()));
            }
            const int first = onePage ? 0 : (i - 1) * rowsPerPage;
            const int last = onePage ? -1 : i * rowsPerPage - 1;
            const QString links =
                subreportChooser + QLatin1Char(' ') + CreatePageLinks(i, pageCount, base, firstPage);
            TablePage(filled, reportIndex, shown, first, last, sub, sortable, links, memory);
            writePage(memory.page, memory.bytes, pagePath, result);
        }
    } catch (const PageNotWritten& notWritten) {
        result.failedFile = pagePath;
        result.failure = notWritten.failure;
    } catch (const std::exception& failure) {
        result.failedFile = pagePath;
        result.failure = QString::fromUtf8(failure.what());
    } catch (...) {
        result.failedFile = pagePath;
        result.failure = QStringLiteral("the page could not be made");
    }
    return result;
}

QString ReportManager::CreateWebReportOnePage(int reportIndex, int firstRow, int lastRow, int subreportIndex,
                                              QString* failure)
{
    try {
        const ReportClass& definition = report(reportIndex);
        const bool hasSubreports = definition.subreport >= 0;
        // None chosen (-1) is the first sub-report.
        const int sub = hasSubreports ? std::max(subreportIndex, 0) : 0;
        const bool sortable = Sortable(definition);
        const PageFillings filled = FilledTemplate(reportIndex, sortable);
        const QString subreportChooser =
            hasSubreports ? Get_HTML_Subreport_Menu(reportIndex, sub) : QString();
        if (definition.fields.size() == 1)
            return FreeTextPage(filled, reportIndex, subreportChooser);

        PageBuffers page;
        TablePage(filled, reportIndex, SubreportTable(definition, sub), firstRow, lastRow, sub, sortable,
                  subreportChooser + QLatin1Char(' '), page);
        return page.page;
    } catch (const std::exception& error) {
        if (failure)
            *failure = QString::fromUtf8(error.what());
    } catch (...) {
        if (failure)
            *failure = QStringLiteral("the page could not be made");
    }
    return {};
}
