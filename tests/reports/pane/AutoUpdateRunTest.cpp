// One automatic update with stand-ins for the download, the site build and the FTP session.
#include "reports/pane/AutoUpdateRun.h"

#include "../../pool/PoolDocumentFixture.h"

#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AutoUpdateRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary folder's path serves as the site folder, so a folder that could not be
        // made would void the build checks.
        ASSERT_TRUE(folder.isValid());
        // Each test starts from fresh system preferences.
        HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    }

    // Builds a new run on every call; the lambdas capture this, so flags changed between runs take
    // effect on the next run.
    AutoUpdateRun run()
    {
        AutoUpdateRun::Collaborators with;
        with.downloadResults = [this] {
            calls.append(QStringLiteral("download"));
            return downloads;
        };
        // Sets the outcome setting to true as a user answering the build's prompt would, so the
        // tests can see whether the run puts the earlier value back.
        with.buildSite = [this](const FolderItem& site) {
            calls.append(QStringLiteral("build ") + site.absoluteFilePath());
            // The build's outcome prompt, answered "Always Yes".
            pool.SetSetting(PoolKeys::DontAskOutcomes, true);
            return builds;
        };
        with.goToPanel = [this](int page) { calls.append(QStringLiteral("page %1").arg(page)); };
        with.startFtpSession = [this] { calls.append(QStringLiteral("FTP session")); };
        with.jobRunning = [this] { return busy; };
        with.showStatus = [this](const QString& what) { statuses.append(what); };
        return AutoUpdateRun(pool, with);
    }
    bool dontAsk() const { return pool.fc().GetBoolean(PoolKeys::DontAskOutcomes); }

    QTemporaryDir folder;
    FakePoolView view;
    // Declared after view, which it takes by reference, so view is constructed first.
    PoolDocument pool{view};
    QStringList calls;
    QStringList statuses;
    bool downloads = true;
    bool builds = true;
    bool busy = false;
};

} // namespace

TEST_F(AutoUpdateRunTest, AFolderRunBuildsIntoTheSiteFolderAndRestoresTheOutcomeQuestion)
{
    pool.SetSetting(PoolKeys::AutoUpdateType, 1);
    pool.SetSetting(PoolKeys::SiteFolder, folder.path());
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::BuiltIntoFolder);
    EXPECT_EQ(calls, QStringList({"download", "build " + folder.path()}));
    EXPECT_EQ(statuses, QStringList{"The web site was built into the folder " + folder.path() + "."});
    // The setting was unset before the run, so restoring it leaves it reading false although the
    // build set it true.
    EXPECT_FALSE(dontAsk());

    // Any type but 0 builds into the folder; without a stored folder, the default one.
    calls.clear();
    pool.SetSetting(PoolKeys::AutoUpdateType, 7);
    pool.RemoveSetting(PoolKeys::SiteFolder);
    // Set true before the run this time, so the restored value is true.
    pool.SetSetting(PoolKeys::DontAskOutcomes, true);
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::BuiltIntoFolder);
    // value(1) yields an empty string instead of going out of range if the build was never called.
    EXPECT_EQ(calls.value(1), "build " + HarborvaleGlobals::DefaultFileDirectory().absoluteFilePath());
    EXPECT_TRUE(dontAsk());
}

TEST_F(AutoUpdateRunTest, ABuildShortOfAPageIsReportedAsFailed)
{
    pool.SetSetting(PoolKeys::AutoUpdateType, 1);
    pool.SetSetting(PoolKeys::SiteFolder, folder.path());
    builds = false;
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::BuildFailed);
    EXPECT_EQ(statuses,
              QStringList{"The web site could not be built into the folder " + folder.path() + "."});
}

TEST_F(AutoUpdateRunTest, AnFtpRunShowsTheFtpPageAndStartsTheSession)
{
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::FtpSessionStarted);
    // With no stored update type the run takes the FTP path and shows panel 5 before starting the
    // session.
    EXPECT_EQ(calls, QStringList({"download", "page 5", "FTP session"}));
    EXPECT_TRUE(statuses.isEmpty()) << "the session leaves the run's line";
}

TEST_F(AutoUpdateRunTest, AFailedDownloadBuildsNothingAndARunDuringAJobIsSkipped)
{
    pool.SetSetting(PoolKeys::AutoUpdateType, 1);
    downloads = false;
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::DownloadFailed);
    EXPECT_EQ(calls, QStringList({"download"}));
    // The build never ran, so the outcome setting was neither set nor restored.
    EXPECT_FALSE(pool.HasSetting(PoolKeys::DontAskOutcomes));
    const QString failed = QStringLiteral(
        "The automatic update stopped: the results could not be downloaded from the data server.");
    EXPECT_EQ(statuses, QStringList{failed});

    // An upload run shows its failure where its upload's outcome would show.
    calls.clear();
    pool.SetSetting(PoolKeys::AutoUpdateType, 0);
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::DownloadFailed);
    // Type 0 still stops after the failed download, but moves to panel 5 first.
    EXPECT_EQ(calls, QStringList({"download", "page 5"}));

    calls.clear();
    statuses.clear();
    downloads = true;
    busy = true;
    EXPECT_EQ(run().RunAutoUpdateScript(), AutoUpdateRun::Outcome::Skipped);
    // A busy pool is checked before anything else, so not even the download is attempted.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(statuses, QStringList{"The automatic update was skipped: the pool was busy with another job."});
}
