// The build of every built-in report's table: the positions of the tables by teams left, the
// outcome prompt, the end state of a build and of a build that fails in a step.
#include "ReportDataFixture.h"

#include "model/Globals.h"

#include <QSignalSpy>

namespace {

class ReportDataBuildTest : public OpenedReportPoolTest
{
protected:
    // 17 teams left is 16 with one second-round game undecided again.
    void openWithTeamsLeft(int teamsLeft, quint32 seed = 7)
    {
        PoolShape shape;
        shape.seed = seed;
        shape.teamsLeft = teamsLeft == 17 ? 16 : teamsLeft;
        shape.entries = 10;
        shape.viriRivShare = 0.3;
        open(shape, [teamsLeft](OutcomePool& generated) {
            if (teamsLeft == 17)
                generated.results().setPicks(48, 0);
        });
    }

    // The progress window of the build, not those of the outcome count and the rescoring.
    const ProgressRecord& buildProgress() const
    {
        for (const auto& window : progress.windows()) {
            if (window->label == "Gathering Data..." || window->label == "Generating Reports...")
                return *window;
        }
        throw std::logic_error("the build showed no progress");
    }
};

} // namespace

TEST_F(ReportDataBuildTest, EachStepAddsItsTablesInOrder)
{
    const struct
    {
        int teamsLeft;
        int whatIfs; // tables of each what-if report
        int lastTable;
    } cases[] = {{4, 8, 20}, {2, 2, 8}, {8, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teamsLeft);
        openWithTeamsLeft(c.teamsLeft);
        ASSERT_EQ(pool().Teams_Left(), c.teamsLeft);
        pool().CheckReportStatus();
        ASSERT_EQ(rc().DataSource.size(), c.lastTable + 1);
        for (int t = 0; t <= 4; ++t)
            EXPECT_EQ(rc().DataSource[t]->DSReportIndex, t);
        EXPECT_EQ(rc().Reports[5]->sourceIndex, 5);
        EXPECT_EQ(rc().Reports[6]->sourceIndex, 5 + c.whatIfs);
        EXPECT_EQ(rc().Reports[5]->subreportCount, c.whatIfs - 1);
        for (int t = 5; t <= c.lastTable; ++t)
            EXPECT_EQ(rc().DataSource[t]->DSReportIndex, t < 5 + c.whatIfs ? 5 : 6);
        // The Reports page was not showing: the outcomes were counted without asking.
        EXPECT_EQ(prompts(), 0);
        EXPECT_TRUE(pool().poss_calculated());
        EXPECT_FALSE(pool().reportsNeedUpdating());
    }
}

TEST_F(ReportDataBuildTest, TheOutcomePromptAsksOnlyWhereItShould)
{
    using Button = MessageDialog::Button;
    const struct
    {
        const char* what;
        int teamsLeft;
        bool shown;         // the window shows the Reports page
        bool storedDontAsk; // the key before the build
        Button answer;
        bool tick;
        bool asked;
        bool counted;
        bool dontAskAfter;
    } cases[] = {
        {"17 teams", 17, true, false, Button::Action, false, false, false, false},
        {"1 team", 1, true, false, Button::Action, false, false, false, false},
        {"another page", 8, false, false, Button::Cancel, false, false, true, false},
        {"Yes", 8, true, false, Button::Action, false, true, true, false},
        {"No", 8, true, false, Button::Cancel, false, true, false, false},
        {"No, don't ask again", 8, true, false, Button::Cancel, true, true, false, true},
        {"told not to ask", 8, true, true, Button::Cancel, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithTeamsLeft(c.teamsLeft);
        ASSERT_EQ(pool().Teams_Left(), c.teamsLeft);
        view.page = c.shown ? 1 : 0;
        pool().SetSetting(PoolKeys::DontAskOutcomes, c.storedDontAsk);
        if (c.asked)
            messages.answer(c.answer, c.tick);

        data().CreateDataSources();
        EXPECT_EQ(prompts(), c.asked ? 1 : 0);
        EXPECT_EQ(pool().poss_calculated(), c.counted);
        EXPECT_EQ(pool().fc().GetBoolean(PoolKeys::DontAskOutcomes), c.dontAskAfter);
        // Declining is no failure: the tables are built all the same.
        EXPECT_FALSE(pool().reportsNeedUpdating());
        messages.clear();
    }

    // The answer "don't ask again" holds for the next build: it counts without asking.
    data().CreateDataSources();
    EXPECT_EQ(prompts(), 0);
    EXPECT_TRUE(pool().poss_calculated());
}

// Counting starts at 16 teams left: the build offers the count, and the standings show how many
// of the 2^15 outcomes each entry finishes first in and its share of them. One team more, and
// neither: the possibility cells stay empty.
TEST_F(ReportDataBuildTest, SixteenTeamsLeftAreTheFirstWhoseOutcomesAreCounted)
{
    constexpr double kOutcomes = 32768;
    for (const int teamsLeft : {16, 17}) {
        SCOPED_TRACE(teamsLeft);
        openWithTeamsLeft(teamsLeft);
        ASSERT_EQ(pool().Teams_Left(), teamsLeft);
        const bool counted = teamsLeft == 16;
        view.page = 1;
        if (counted)
            messages.answer(MessageDialog::Button::Action);

        data().CreateDataSources();
        EXPECT_EQ(prompts(), counted ? 1 : 0);
        EXPECT_EQ(pool().poss_calculated(), counted);
        ASSERT_FALSE(pool().reportsNeedUpdating());
        qint64 firstPlaces = 0;
        for (const QStringList& row : cellsOf(*rc().DataSource[0])) {
            ASSERT_EQ(row.size(), 34);
            if (!counted) {
                EXPECT_EQ(row.mid(28, 5), QStringList(5));
                continue;
            }
            const int first = row[29].toInt();
            firstPlaces += first;
            EXPECT_EQ(row[30], Globals::FormatNumber(first / kOutcomes, QStringLiteral("#0.0%")));
            EXPECT_EQ(row[32], Globals::FormatNumber(row[31].toInt() / kOutcomes, QStringLiteral("#0.0%")));
        }
        // Every outcome has a winner among the regular entries, or several that tie.
        if (counted) {
            EXPECT_GE(firstPlaces, qint64(kOutcomes));
        }
        messages.clear();
    }
}

TEST_F(ReportDataBuildTest, ThePromptIsASheetOnThePoolWindowWithItsCheckBox)
{
    openWithTeamsLeft(4);
    view.page = 1;
    messages.answer(MessageDialog::Button::Action);
    data().CreateDataSources();
    ASSERT_FALSE(messages.shown().isEmpty());
    const MessageDialog& prompt = messages.shown().first();
    EXPECT_EQ(prompt.kind, MessageDialog::Kind::PromptSheet);
    EXPECT_EQ(prompt.parent, view.windowObject());
    EXPECT_EQ(prompt.message, "Possible Outcomes have not been computed. Would you like to run these now?");
    EXPECT_EQ(prompt.actionCaption, "Yes");
    EXPECT_EQ(prompt.cancelCaption, "No");
    EXPECT_EQ(prompt.dontShowAgainCaption, "Always Yes. Don't ask again.");
}

TEST_F(ReportDataBuildTest, ABuildIsOneJobAndEndsWithTheReportsCurrentAndListed)
{
    openWithTeamsLeft(4);
    ASSERT_TRUE(pool().reportsNeedUpdating());
    QSignalSpy rebuilt(&pool(), &PoolDocument::reportsRebuilt);
    pool().CheckReportStatus();

    EXPECT_FALSE(pool().reportsNeedUpdating());
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_TRUE(listedReports(rc()).contains(0));
    EXPECT_TRUE(data().jobCounted);
    EXPECT_FALSE(pool().JobRunning());
    const ProgressRecord& bar = buildProgress();
    EXPECT_EQ(bar.parent, view.windowObject());
    EXPECT_EQ(bar.label, "Generating Reports...");
    EXPECT_EQ(bar.values, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(bar.maximum, 8);
    EXPECT_TRUE(bar.shown);
    EXPECT_TRUE(bar.closed);
    EXPECT_TRUE(messages.shown().isEmpty());

    // The summary's row per team and the comparison's per game.
    EXPECT_EQ(rc().DataSource[2]->ListCount(), 68);
    EXPECT_EQ(rc().DataSource[4]->ListCount(), 63);
}

TEST_F(ReportDataBuildTest, AFailureThatEscapesAStepEndsTheBuildAndKeepsTheReportsStale)
{
    const struct
    {
        const char* step;
        int call;
        int tablesBuilt;
    } cases[] = {{"CreateDSstandings", 2, 1}, {"CreateDSsummary", 1, 2}, {"CreateDSwhatIfs", 2, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        openWithTeamsLeft(4);
        QSignalSpy rebuilt(&pool(), &PoolDocument::reportsRebuilt);
        data().failIn = QString::fromLatin1(c.step);
        data().failAtCall = c.call;
        data().calls.clear();
        messages.clear();

        data().CreateDataSources();
        EXPECT_TRUE(pool().reportsNeedUpdating());
        EXPECT_EQ(rc().DataSource.size(), c.tablesBuilt);
        EXPECT_EQ(rebuilt.count(), 0);
        EXPECT_TRUE(buildProgress().closed);
        EXPECT_FALSE(pool().JobRunning());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().message,
                  QStringLiteral(
                      "ERROR: Problem occured in %1 while building the reports. Please report this error.")
                      .arg(c.step));
        EXPECT_EQ(messages.shown().first().explanation, "a failure made by the test");
    }
}

TEST_F(ReportDataBuildTest, NoBuildStartsWhileTheOutcomesAreCounted)
{
    openWithTeamsLeft(4);
    pool().possibilities().SetRunInProgress(true);
    data().CreateDataSources();
    EXPECT_TRUE(rc().DataSource.isEmpty());
    EXPECT_TRUE(pool().reportsNeedUpdating());
    pool().possibilities().SetRunInProgress(false);
}
