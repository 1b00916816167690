#pragma once
// AutoUpdateRun: one run of the automatic update: the latest results downloaded, then the web
// site rebuilt into the pool's web-site folder, or the FTP page started on a session that
// builds and uploads the site. Each run leaves one status line: its own outcome here, or, for an
// upload, the FTP page's at the session's end. What it downloads, builds and uploads with comes
// from the pool window and its panes, so a run is the same with stand-ins.

#include "model/FileClass.h"

#include <functional>

class PoolDocument;

class AutoUpdateRun
{
public:
    // The FTP page of the pool window.
    static constexpr int kFtpPage = 5;

    struct Collaborators
    {
        // Downloads the results and waits for them; true when they were received and stored.
        std::function<bool()> downloadResults;
        // Builds the whole web site into the folder, revealing nothing; true when every page was
        // written.
        std::function<bool(const FolderItem& folder)> buildSite;
        // Shows a page of the pool window.
        std::function<void(int page)> goToPanel;
        // Starts the FTP page's session in automatic mode; it returns at once and uploads later.
        std::function<void()> startFtpSession;
        // True while a long job runs on the pool (a build, the report data) or an upload is under
        // way: the run then waits for the next interval.
        std::function<bool()> jobRunning;
        // Shows the run's status line (the FTP page's status, which adds the time); may be none.
        std::function<void(const QString& what)> showStatus;
    };

    enum class Outcome { Skipped, DownloadFailed, BuiltIntoFolder, BuildFailed, FtpSessionStarted };

    AutoUpdateRun(PoolDocument& pool, Collaborators collaborators);

    // One run: PoolKeys::AutoUpdateType 0 uploads by FTP, any other value builds into the folder.
    // PoolKeys::DontAskOutcomes holds afterwards the value it had when the download ended,
    // whatever the build's prompt was answered.
    Outcome RunAutoUpdateScript();

private:
    void Status(const QString& what) const;

    PoolDocument& m_pool;
    Collaborators m_with;
};
