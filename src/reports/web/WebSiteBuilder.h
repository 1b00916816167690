#pragma once
// WebSiteBuilder: the web site of a pool: every report its report list marks for the site, in the
// list's order, written as pages (with an XML copy of each table when the pool wants them), the
// results bracket, and the participants' bracket pages, either one static page per entry or the
// single script-driven page that draws any entry from its link. One per pool, in the pool's report
// build (ReportBuild); no Reports page is needed.
//
// Pages are written whole or not at all (Globals::WriteFileAtomically), so a page that fails
// never replaces the one an earlier build wrote. The builder deletes no page; only the unfinished
// copies that a build stopped part-way (killed) left beside its pages go at the next build.

#include "model/FileClass.h"

#include <QString>

#include <functional>

class EntryClass;
class PoolDocument;
class ReportManager;

class WebSiteBuilder
{
public:
    // The most rows of a table on one report page: the pool's PoolKeys::TableRows.
    static int RowsPerPage(const FileClass& poolStore);
    // The remembered site folder, PoolKeys::SiteFolder; the default open and save folder while the
    // pool has none or it has gone (made when missing, so the folder dialog opens on a folder).
    static FolderItem SiteFolder(const FileClass& poolStore);

    // Tells the user, in one message, where the last build put the site and which page to share,
    // and, when the desktop could not show the folder, the folder's path to copy.
    void TellWhereTheSiteWent(QObject* parent) const;

    WebSiteBuilder(PoolDocument& window, ReportManager& manager);
    WebSiteBuilder(const WebSiteBuilder&) = delete;
    WebSiteBuilder& operator=(const WebSiteBuilder&) = delete;

    // The pool and its report manager.
    PoolDocument& w;
    ReportManager& rc;
    // Told when the site starts being written (true) and when it is done (false), however the
    // build ends: the Reports page hides itself meanwhile.
    std::function<void(bool writing)> writingSite;

    // Writes the site into the folder, or (none given) into one the user chooses, which the pool
    // then remembers; reveal opens the folder in the desktop's file manager at the end. The
    // report tables are brought up to date first, with the outcome count offered where it is
    // missing (PoolDocument::CheckReportStatusToPublish), also when the user then cancels. True
    // only when every page was written; false when the user cancelled, another build runs, the
    // report tables could not be brought up to date (nothing is written), or any page or file was
    // not written or could not be put on disk, which the user is told, naming the file or folder
    // (report and bracket pages that fail are named at the end). A site that is false has not
    // been built: nothing may be uploaded from it.
    bool CreateAllWebReports(bool reveal, const FolderItem& folder = FolderItem());

    // The participants' bracket pages in the folder: the script-driven page, or one page per
    // entry with progress that the user can cancel (pages written stay). An entry whose page
    // cannot be made keeps its earlier page; those entries are named at the end. The pages are
    // put on disk together at the end. True only when every page was written and is on disk.
    bool BuildBrackets(const FolderItem& folder);

    // The entry's static bracket page; the empty text after a failure, which is shown.
    QString BuildBracket(const EntryClass& entry);

    // What writing the script-driven page came to. After a failure: the message's title, which
    // names the cause where it is known (as the static pages' message does), and what went wrong.
    struct ScriptPageResult
    {
        bool written = false;
        QString title;
        QString failure;
    };
    // Writes the script-driven page into the file. An earlier page of that name stays as it was
    // when the new one could not be made or written.
    ScriptPageResult BuildBracketJAVA(const FolderItem& file);

private:
    class SiteRun;

    // What the last build that ran to its end made: where the site went, the page to share (the
    // standings page, else the first page written; empty when none was), and whether the folder
    // was asked to be shown and could not be.
    struct BuiltSite
    {
        QString folder;
        QString sharePage;
        bool revealFailed = false;
    };

    bool m_building = false;
    BuiltSite m_lastBuilt;
};
