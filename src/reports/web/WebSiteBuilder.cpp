// WebSiteBuilder: the site as one job on the pool: the folder, the report pages and their XML
// copies, the results bracket, the participants' bracket pages and the reveal of the folder.
#include "reports/web/WebSiteBuilder.h"

#include "model/EntryClass.h"
#include "model/FolderDialogSeam.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "model/UrlOpenerSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ListboxToText.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/BracketPage.h"
#include "reports/web/ReportData.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

const QString kBracketMessage =
    QStringLiteral("Could not create the 'Bracket' file as it appears to be in use.");
// A message lists at most this many pages or entries, then says how many more there are.
constexpr int kMostListed = 20;

// A file that the build cannot do without was not written; the build ends.
struct FileNotWritten
{
    QString file;
    QString cause;
    Globals::WriteFailure why = Globals::WriteFailure::Other;

    QString Said() const
    {
        return QStringLiteral("The file \"%1\" could not be written: %2.").arg(file, cause);
    }
    // The bracket message's title: "in use" only where the file may be, otherwise the cause.
    QString BracketTitle() const
    {
        if (why == Globals::WriteFailure::FileNotWritable || why == Globals::WriteFailure::Other)
            return kBracketMessage;
        return QStringLiteral("Could not create the 'Bracket' file: %1.").arg(cause);
    }
};

QString listed(const QStringList& lines)
{
    QString text = lines.mid(0, kMostListed).join(QLatin1Char('\n'));
    if (lines.size() > kMostListed)
        text += QStringLiteral("\n... and %1 more.").arg(lines.size() - kMostListed);
    return text;
}

QString causeOf(const std::exception& failure)
{
    return QString::fromLocal8Bit(failure.what());
}

// Makes a page: the cause when it cannot be made, nothing when it was. A file that could not be
// written passes on to the caller.
template <typename Make> std::optional<QString> pageFailure(Make&& make)
{
    try {
        make();
        return std::nullopt;
    } catch (const BracketPage::Failure& failure) {
        return failure.cause;
    } catch (const std::exception& failure) {
        return causeOf(failure);
    }
}

// Writes a page whole beside its target and renames it over the old one; with later the caller
// puts the pages on disk together once every page is written.
void writeFile(const QString& path, const QString& text, Globals::PendingSync* later = nullptr)
{
    Globals::WriteFailure why = Globals::WriteFailure::None;
    if (!Globals::WriteFileAtomically(path, text.toUtf8(), &why, later))
        throw FileNotWritten{path, ReportGlobals::WriteFailureText(why), why};
}

// The built-in Standings report, the page a pool shares.
constexpr int kStandingsReport = 0;

} // namespace

// One build of the site: its folder, its progress window and the pages that could not be made.
class WebSiteBuilder::SiteRun
{
public:
    SiteRun(WebSiteBuilder& builder, const QDir& folder, ProgressWindow& progress)
        : m_builder(builder), m_rc(builder.rc), m_folder(folder), m_progress(progress)
    {}

    // Every report of the report list marked for the web site, in list order. Throws
    // FileNotWritten.
    void WriteReportPages();

    // "file: why" for each report page or results bracket that was not written.
    QStringList failedPages;
    // The page to share: the standings page, else the first page written.
    QString sharePage;

private:
    void WriteResultsBracket(int report);
    void WriteReport(int report, int subreport);
    void WriteXmlCopy(int report, const ReportClass& definition);
    void NoteReportFailure(const ReportManager::WebReportResult& result);

    WebSiteBuilder& m_builder;
    ReportManager& m_rc;
    QDir m_folder;
    ProgressWindow& m_progress;
    // The report pages of the site are written one after another in the same memory.
    ReportManager::PageBuffers m_pages;
};

void WebSiteBuilder::SiteRun::WriteReportPages()
{
    const ReportList& list = m_rc.reportList();
    const int rows = list.Count();
    const auto reportsLeft = [](int left) {
        return QStringLiteral("Number of Reports left to create: %1").arg(left);
    };
    m_progress.setLabel(reportsLeft(rows));
    m_progress.setMaximum(rows);
    m_progress.show();
    m_progress.updateNow();

    for (int row = 0; row < rows; ++row) {
        const int r = list.ReportAt(row);
        const auto definition = m_rc.Reports.value(r);
        if (list.Shown(row) && definition) {
            if (!m_rc.ReportIsALink(r) && (sharePage.isEmpty() || definition->index == kStandingsReport))
                sharePage = m_rc.GetReportLinkName(r, 1, 0, QString());
            if (definition->index == ReportData::kResultsReport) {
                WriteResultsBracket(r);
            } else if (m_rc.ReportHasSubreports(r)) {
                const int last = definition->subreportCount;
                for (int k = 0; k <= last; ++k) {
                    m_progress.setLabel(
                        QStringLiteral("Number of SubReports left to create: %1").arg(last - k));
                    m_progress.updateNow();
                    WriteReport(r, k);
                }
                // Every sub-report exports the one table the Reports page shows for the report.
                WriteXmlCopy(r, *definition);
            } else {
                WriteReport(r, 0);
                WriteXmlCopy(r, *definition);
            }
        }
        m_progress.setValue(row + 1);
        m_progress.setLabel(reportsLeft(rows - row - 1));
        m_progress.updateNow();
    }
}

void WebSiteBuilder::SiteRun::WriteResultsBracket(int report)
{
    const QString name = m_rc.GetReportLinkName(report, 1, -1, QString());
    QString page;
    if (const auto cause = pageFailure([&] { page = BracketPage(m_builder.w, m_rc).ResultsPage(); })) {
        failedPages.append(name + QStringLiteral(": ") + *cause);
        return;
    }
    writeFile(m_folder.filePath(name), page);
}

void WebSiteBuilder::SiteRun::WriteReport(int report, int subreport)
{
    NoteReportFailure(m_rc.CreateWebReport(FolderItem(m_folder.path()), report, RowsPerPage(m_builder.w.fc()),
                                           subreport, &m_pages));
}

void WebSiteBuilder::SiteRun::NoteReportFailure(const ReportManager::WebReportResult& result)
{
    if (result.ok())
        return;
    const QString file = result.failedFile.isEmpty() ? QStringLiteral("A report page")
                                                     : QFileInfo(result.failedFile).fileName();
    failedPages.append(file + QStringLiteral(": ") + result.failure);
}

void WebSiteBuilder::SiteRun::WriteXmlCopy(int report, const ReportClass& definition)
{
    // A free-text report has no table, and a link report no page of its own.
    if (!m_builder.w.fc().GetBoolean(PoolKeys::CreateXmlFiles) ||
        definition.subreport == ReportManager::kCustomText || m_rc.ReportIsALink(report)) {
        return;
    }
    const QString path = m_folder.filePath(m_rc.PageBase(definition.name, report) + QStringLiteral(".xml"));
    // A report with sub-reports shows the one chosen, and the first while the choice lies beyond
    // those it has.
    const int chosen =
        definition.subreport >= 0 && definition.subreport <= definition.subreportCount ? definition.subreport : 0;
    ListboxToText::List shown;
    try {
        shown = ListboxToText::FromTable(m_rc.SubreportTable(definition, chosen));
    } catch (const std::exception& failure) {
        throw FileNotWritten{path, causeOf(failure), Globals::WriteFailure::Other};
    }
    Globals::WriteFailure why = Globals::WriteFailure::None;
    if (ListboxToText::ToXMLFile(shown, path, &why).isEmpty())
        throw FileNotWritten{path, ReportGlobals::WriteFailureText(why), why};
}

// ---- The builder -----------------------------------------------------------------------------

int WebSiteBuilder::RowsPerPage(const FileClass& poolStore)
{
    return poolStore.GetInteger(PoolKeys::TableRows);
}

FolderItem WebSiteBuilder::SiteFolder(const FileClass& poolStore)
{
    const FolderItem stored = poolStore.GetFolderItem(PoolKeys::SiteFolder);
    if (!stored.filePath().isEmpty() && stored.isDir())
        return stored;
    const FolderItem fallback = HarborvaleGlobals::DefaultFileDirectory();
    if (!fallback.filePath().isEmpty() && !fallback.exists())
        QDir().mkpath(fallback.absoluteFilePath());
    return fallback;
}

void WebSiteBuilder::TellWhereTheSiteWent(QObject* parent) const
{
    if (m_lastBuilt.folder.isEmpty())
        return;
    const QString where = QDir::toNativeSeparators(m_lastBuilt.folder);
    const QString share = m_lastBuilt.sharePage.isEmpty()
                              ? QString()
                              : QStringLiteral("\n\nThe page to share is \"%1\".").arg(m_lastBuilt.sharePage);
    if (m_lastBuilt.revealFailed) {
        MessageDialog dialog;
        dialog.icon = MessageDialog::Icon::Caution;
        dialog.message = QStringLiteral("The web site was built, but its folder could not be shown.");
        dialog.explanation =
            QStringLiteral("You can copy the folder's path from here and open it yourself:\n\n") + where +
            share;
        dialog.parent = parent;
        MessageSeam::present(dialog);
        return;
    }
    MessageSeam::inform(QStringLiteral("The web site was built."), parent,
                        QStringLiteral("Its pages are in the folder:\n\n") + where + share);
}

WebSiteBuilder::WebSiteBuilder(PoolDocument& window, ReportManager& manager) : w(window), rc(manager)
{}

bool WebSiteBuilder::CreateAllWebReports(bool reveal, const FolderItem& folder)
{
    if (m_building)
        return false;
    const QScopedValueRollback building(m_building, true);
    {
        // The site reads every what-if outcome: a rebuild makes them all in one pass.
        const QScopedValueRollback everyTable(rc.BuildEveryTable, true);
        w.CheckReportStatusToPublish();
    }
    // Tables that could not be brought up to date make no site; their build told the user why.
    if (w.reportsNeedUpdating())
        return false;

    FolderItem target = folder;
    if (target.filePath().isEmpty()) {
        const FolderItem initial = SiteFolder(w.fc());
        FolderDialog dialog;
        dialog.parent = w.dialogParent();
        dialog.prompt = QStringLiteral("Choose a Folder to Save the Web files");
        dialog.actionCaption = QStringLiteral("Select Folder");
        dialog.initialFolder = initial;
        target = FolderDialogSeam::choose(dialog);
        if (target.filePath().isEmpty())
            return false;
        if (!HarborvaleGlobals::SameFile(target, initial))
            w.SetSetting(PoolKeys::SiteFolder, target.absoluteFilePath());
    }
    target.refresh();
    if (!target.isDir()) {
        MessageSeam::inform(
            QStringLiteral("The web site could not be built."), w.dialogParent(),
            QStringLiteral("The folder \"%1\" does not exist.").arg(target.absoluteFilePath()));
        return false;
    }

    const PoolDocument::JobScope job(w);
    // A build that was stopped in the middle of a page left its unfinished copy beside it.
    Globals::RemoveAbandonedWrites(target.absoluteFilePath(), {rc.PageExtension(), QStringLiteral(".xml")});
    if (writingSite)
        writingSite(true);
    std::unique_ptr<ProgressWindow> progress = ProgressWindow::open(w.dialogParent());
    // However the build ends, the progress window goes and the page comes back before any message.
    const auto finish = [&] {
        if (progress) {
            progress->close();
            progress.reset();
            if (writingSite)
                writingSite(false);
        }
    };
    SiteRun run(*this, QDir(target.absoluteFilePath()), *progress);
    try {
        // The site shows every what-if outcome: those the pane has not shown yet are made now.
        rc.BuildPendingTables();
        run.WriteReportPages();
    } catch (const FileNotWritten& notWritten) {
        finish();
        MessageSeam::inform(QStringLiteral("The web site could not be finished."), w.dialogParent(),
                            notWritten.Said() +
                                QStringLiteral(" The pages written before it are in the folder."));
        return false;
    }
    if (!BuildBrackets(target)) {
        finish();
        return false;
    }
    m_lastBuilt = {target.absoluteFilePath(), run.sharePage, false};
    // A folder the desktop cannot show is named in the builder's report (TellWhereTheSiteWent).
    if (reveal)
        m_lastBuilt.revealFailed =
            !UrlOpenerSeam::tryOpen(QUrl::fromLocalFile(target.absoluteFilePath()).toString());
    finish();
    if (!run.failedPages.isEmpty()) {
        MessageSeam::inform(QStringLiteral("Some pages of the web site could not be written."),
                            w.dialogParent(),
                            QStringLiteral("Pages of the same names from an earlier build were kept.\n\n") +
                                listed(run.failedPages));
        // A site short of a page has not been built: nothing may be put up from it.
        return false;
    }
    return true;
}

bool WebSiteBuilder::BuildBrackets(const FolderItem& folder)
{
    const QDir dir(folder.absoluteFilePath());
    const QString extension = rc.PageExtension();
    QObject* parent = w.dialogParent();
    if (w.fc().GetBoolean(PoolKeys::ScriptBrackets)) {
        const ScriptPageResult page =
            BuildBracketJAVA(FolderItem(dir.filePath(QStringLiteral("Bracket") + extension)));
        if (!page.written)
            MessageSeam::inform(page.title, parent, page.failure);
        return page.written;
    }

    const int entries = int(w.poolEntries().size()) - 1;
    if (entries <= 0)
        return true;
    std::unique_ptr<BracketPage> pages;
    if (const auto cause = pageFailure([&] { pages = std::make_unique<BracketPage>(w, rc); })) {
        MessageSeam::inform(kBracketMessage, parent, *cause);
        return false;
    }

    std::unique_ptr<ProgressWindow> progress = ProgressWindow::open(parent);
    progress->setCancellable(true);
    const int step = entries < 20 ? 1 : entries / 20;
    progress->setMaximum(entries < 20 ? entries : 20);
    progress->setValue(-1);
    progress->show();

    QStringList failed;
    bool cancelled = false;
    // One page's wait for the disk would cost more than making it: the pages go to disk
    // together at the end.
    Globals::PendingSync written;
    int counter = 0;
    for (int j = 1; j <= entries; ++j) {
        if (progress->wasCancelled()) {
            cancelled = true;
            break;
        }
        if (counter == step) {
            progress->setValue(std::min(progress->value() + 1, progress->maximum()));
            progress->setLabel(QStringLiteral("Brackets remaing to be built: %1").arg(entries - j));
            counter = 1;
        } else {
            ++counter;
        }
        const std::shared_ptr<EntryClass> held = w.poolEntries().at(j);
        if (!held)
            continue;
        const EntryClass& entry = *held;
        const QString path = dir.filePath(QStringLiteral("bracket%1").arg(entry.ID) + extension);
        try {
            // An entry whose page cannot be made keeps the page an earlier build wrote.
            if (const auto cause = pageFailure([&] { writeFile(path, pages->EntryPage(entry), &written); }))
                failed.append(entry.name + QStringLiteral(": ") + *cause);
        } catch (const FileNotWritten& notWritten) {
            progress->close();
            MessageSeam::inform(notWritten.BracketTitle(), parent, notWritten.Said());
            // The pages written before it still go to disk.
            written.Sync();
            return false;
        }
        progress->updateNow();
    }
    progress->close();
    // Also after a cancel: the pages written stay and must be on disk.
    Globals::WriteFailure why = Globals::WriteFailure::None;
    if (!written.Sync(&why)) {
        MessageSeam::inform(QStringLiteral("The bracket pages could not be saved."), parent,
                            QStringLiteral("The pages in the folder \"%1\" could not be put on disk: %2.")
                                .arg(dir.absolutePath(), ReportGlobals::WriteFailureText(why)));
        return false;
    }
    if (!failed.isEmpty()) {
        MessageSeam::inform(kBracketMessage, parent,
                            QStringLiteral("The bracket pages of these entries were not written, and their "
                                           "earlier pages were kept:\n\n") +
                                listed(failed));
    }
    return failed.isEmpty() && !cancelled;
}

QString WebSiteBuilder::BuildBracket(const EntryClass& entry)
{
    QString page;
    if (const auto cause = pageFailure([&] { page = BracketPage(w, rc).EntryPage(entry); })) {
        MessageSeam::inform(kBracketMessage, w.dialogParent(), *cause);
        return {};
    }
    return page;
}

WebSiteBuilder::ScriptPageResult WebSiteBuilder::BuildBracketJAVA(const FolderItem& file)
{
    try {
        // Made whole before the file is touched, so a failure leaves an earlier page as it was.
        if (const auto cause =
                pageFailure([&] { writeFile(file.absoluteFilePath(), BracketPage::ScriptPage(w, rc)); }))
            return {false, kBracketMessage, *cause};
    } catch (const FileNotWritten& notWritten) {
        return {false, notWritten.BracketTitle(), notWritten.Said()};
    }
    return {true, {}, {}};
}
