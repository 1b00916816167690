#pragma once
// PoolReportBuild: the build of a pool's report tables and web site, as the pool document and the
// jobs and pages that publish the pool (the automatic update, the web-site upload, the e-mail,
// the web entry form, the style editor) reach it. The report engine implements it; the
// composition root hands its factory to every pool window (PoolWindowParts), and the pool
// document makes it and owns it. It works whether or not the Reports page was ever shown.

#include "model/FileClass.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class EntryClass;
class PoolDocument;
class ReportBuild;

class PoolReportBuild
{
public:
    virtual ~PoolReportBuild() = default;

    // Rebuilds the table of every built-in report from the scored entries, as one long job on
    // the pool; once it ends the pool's reports are current (PoolDocument::ReportsUpdated).
    virtual void CreateDataSources() = 0;
    // Writes the web site into the folder, or into one the user chooses when none is given;
    // reveal opens the folder afterwards. True when the build ran to its end.
    virtual bool CreateAllWebReports(bool reveal, const FolderItem& folder) = 0;

    // The pool's text of a page template or style sheet (its file name is its key), else the
    // shipped one.
    virtual QString TemplateContents(const QString& name) const = 0;

    // A report's first page (its rows 0 to lastRow) as the site writes it, and the page file's
    // name; the report tables are brought up to date first.
    struct ReportPage
    {
        QString fileName;
        QString text;
        // Why the page could not be made; empty when it was.
        QString failure;
    };
    // None for a report the pool's report list does not list.
    virtual std::optional<ReportPage> ListedReportPage(int reportIndex, int lastRow) = 0;

    // The entry's static bracket page; the empty text after a failure, which is shown.
    virtual QString EntryBracketPage(const EntryClass& entry) = 0;

    // The report engine's build itself, for the Reports page, which shows and edits what it
    // builds; none for a build of another kind.
    virtual ReportBuild* Engine() = 0;

    // Makes the report build of a pool, once its report manager exists.
    using Factory = std::function<std::unique_ptr<PoolReportBuild>(PoolDocument& pool)>;
};
