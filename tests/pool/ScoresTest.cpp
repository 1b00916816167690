// Scores, eliminated teams and teams left after result changes, the report status, the baselines
// prompt and the delete confirmation.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

#include "pool/PoolReportBuild.h"

namespace {

// Fixture for scoring tests: it opens a pool written by a PoolFileBuilder and enters game results
// the way a user would.
class ScoresTest : public PoolDocumentTest
{
protected:
    // Writes the builder's pool to scores.hvl in the test folder and opens it. A failed open is
    // recorded, but the document is still returned, so the checks that follow still run.
    std::unique_ptr<PoolDocument> openPool(PoolFileBuilder& pool)
    {
        auto doc = newDocument();
        EXPECT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("scores.hvl")))));
        return doc;
    }

    // Records the result of a game in the open pool, as the bracket pane does.
    static void result(PoolDocument& doc, int game, int team)
    {
        // Entry 0 holds the results (on disk its name is "The Results"), so a pick on it is a game
        // result, not a participant's pick.
        doc.SetPick(0, game, team);
    }
};

TEST_F(ScoresTest, ResultChangesRescoreAndRecountTheTeamsLeft)
{
    PoolFileBuilder pool;
    pool.win(1, 49, &pool.addEntry(QStringLiteral("Ann")));
    pool.win(2, 1, &pool.addEntry(QStringLiteral("Bob")));
    auto doc = openPool(pool);
    // With no results entered, all 68 teams count as left.
    EXPECT_EQ(doc->Teams_Left(), 68);
    EXPECT_EQ(doc->poolEntries()[1]->score, 0);

    // Team 1 beats team 2 in game 1, team 65 beats team 6 in the First Four game into slot 6.
    doc->ReportsUpdated();
    result(*doc, 1, 1);
    result(*doc, 64, 65);
    // Entering a result marks only the scores stale. The reports go stale once the scores are
    // recalculated, as the checks further down show.
    EXPECT_TRUE(doc->scoresNeedUpdating());
    EXPECT_FALSE(doc->reportsNeedUpdating());
    // Eliminations are set before scores are calculated, here and in the second round below.
    doc->SetEliminatedForTeams();
    doc->CalculateAllScores();

    EXPECT_TRUE(doc->poolTeams()[2]->eliminated);
    EXPECT_TRUE(doc->poolTeams()[6]->eliminated);
    EXPECT_FALSE(doc->poolTeams()[1]->eliminated);
    EXPECT_FALSE(doc->poolTeams()[65]->eliminated);
    // Teams 2 and 6 are out, so 68 - 2 = 66 are left. The stored count and the recounted one must
    // agree.
    EXPECT_EQ(doc->Teams_Left(), 66);
    EXPECT_EQ(doc->UpdateTeamsLeft(), 66);
    // Index 1 is Ann, who scores 1; Bob, at index 2, stays at 0.
    EXPECT_EQ(doc->poolEntries()[1]->score, 1);
    EXPECT_EQ(doc->poolEntries()[2]->score, 0);
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_TRUE(doc->reportsNeedUpdating());

    // Team 1 then loses game 33 to team 3, the winner of game 2.
    result(*doc, 2, 3);
    // Team 3's win in game 2 knocks out team 4, and its win in game 33 knocks out team 1: 66 - 2 =
    // 64 left. Ann keeps her 1 point.
    result(*doc, 33, 3);
    doc->SetEliminatedForTeams();
    doc->CalculateAllScores();
    EXPECT_TRUE(doc->poolTeams()[1]->eliminated);
    EXPECT_TRUE(doc->poolTeams()[4]->eliminated);
    EXPECT_EQ(doc->Teams_Left(), 64);
    EXPECT_EQ(doc->poolEntries()[1]->score, 1);
}

TEST_F(ScoresTest, TeamsInUnusedFirstFourPlacesAreNotLeft)
{
    PoolFileBuilder pool;
    // The First Four indexes are comma-separated and only one place is filled. Teams 65, 67 and 68
    // are therefore not left, giving 64 + 1 = 65.
    pool.store.SetString(PoolKeys::FirstFourIndexes.name, QStringLiteral(",22,,"));
    pool.placeTeams();
    auto doc = openPool(pool);
    // Teams 1 to 64, and team 66 that plays team 22 for slot 22.
    EXPECT_EQ(doc->Teams_Left(), 65);
    EXPECT_EQ(doc->UpdateTeamsLeft(), 65);
}

// A report build whose only work is counting rebuilds and marking the document's reports current.
// Every other override returns an empty value.
class CountingReportBuild : public PoolReportBuild
{
public:
    CountingReportBuild(PoolDocument& pool, int& rebuilds) : m_pool(pool), m_rebuilds(rebuilds) {}
    void CreateDataSources() override
    {
        ++m_rebuilds;
        // Without this call the document would still see its reports as stale after a rebuild.
        m_pool.ReportsUpdated();
    }
    bool CreateAllWebReports(bool, const FolderItem&) override { return false; }
    QString TemplateContents(const QString&) const override { return {}; }
    std::optional<ReportPage> ListedReportPage(int, int) override { return std::nullopt; }
    QString EntryBracketPage(const EntryClass&) override { return {}; }
    ReportBuild* Engine() override { return nullptr; }

private:
    PoolDocument& m_pool;
    int& m_rebuilds;
};

TEST_F(ScoresTest, CheckReportStatusBringsScoresAndReportsUpToDate)
{
    struct Case
    {
        bool staleScores;
        bool staleReports;
        int rebuilds;
    };
    // Stale scores alone still cause a rebuild, because rescoring makes the reports stale. Stale
    // scores and stale reports together cause one rebuild, not two.
    const Case cases[] = {{true, false, 1}, {false, false, 0}, {false, true, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        PoolFileBuilder pool;
        pool.win(3, 33, &pool.addEntry(QStringLiteral("Ann")));
        auto doc = openPool(pool);
        int rebuilds = 0;
        doc->SetReportBuild([&rebuilds](PoolDocument& pool) {
            return std::make_unique<CountingReportBuild>(pool, rebuilds);
        });
        doc->ReportsUpdated();
        // Team 3 wins game 2, which Ann picked: 1 point once rescored.
        doc->poolEntries()[0]->setPicks(2, 3);
        if (c.staleScores)
            doc->Edited(PoolEdit::Results);
        if (c.staleReports)
            doc->Edited(PoolEdit::EntryText, 1);

        doc->CheckReportStatus();
        EXPECT_EQ(rebuilds, c.rebuilds);
        EXPECT_FALSE(doc->scoresNeedUpdating());
        EXPECT_FALSE(doc->reportsNeedUpdating());
        EXPECT_EQ(doc->poolEntries()[1]->score, c.staleScores ? 1 : 0);
    }
}

// With no report build set, CheckReportStatus still rescores but cannot clear the stale reports.
TEST_F(ScoresTest, WithoutAReportBuildReportsStayStale)
{
    PoolFileBuilder pool;
    auto doc = openPool(pool);
    result(*doc, 1, 1);
    doc->CheckReportStatus();
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_TRUE(doc->reportsNeedUpdating());
}

TEST_F(ScoresTest, BaselinesPromptAtABaselinePoint)
{
    struct Case
    {
        bool participant;
        bool resultsShown;
        bool prompt;
        QString points;
        bool opens;
    };
    // Only the last case opens the baselines. Each earlier case lacks one of these: a participant,
    // shown results, the prompt flag, or a point list with 68 between commas ("68,32" has no
    // leading comma).
    const Case cases[] = {
        {false, true, true, QStringLiteral(",68,"), false},
        {true, false, true, QStringLiteral(",68,"), false},
        {true, true, false, QStringLiteral(",68,"), false},
        {true, true, true, QStringLiteral("68,32"), false},
        {true, true, true, QStringLiteral(",48,32,24,16,12,8,6,4,2,1,"), false},
        {true, true, true, QStringLiteral(",32,68,"), true},
    };
    for (const Case& c : cases) {
        PoolFileBuilder pool;
        if (c.participant)
            pool.addEntry(QStringLiteral("Ann"));
        pool.store.SetBoolean(QStringLiteral("Prompt for Baselines"), c.prompt);
        pool.store.SetString(QStringLiteral("Movement Baseline"), c.points);
        auto doc = openPool(pool);
        doc->SetTheKey(c.resultsShown);
        baselinesShown = 0;
        resultEnteredAndSaved(*doc);

        doc->Check_Baselines();
        EXPECT_EQ(baselinesShown, c.opens ? 1 : 0) << c.points.toStdString();
        // Opening the baselines leaves the document unsaved and its scores current. Otherwise it
        // is saved and its scores remain stale.
        EXPECT_EQ(doc->Saved(), !c.opens);
        EXPECT_EQ(doc->scoresNeedUpdating(), !c.opens);
    }
}

TEST_F(ScoresTest, ConfirmDeleteAsksAndOnlyDeleteConfirms)
{
    auto doc = newDocument();
    // Answers are used in queue order, so the first ConfirmDelete gets Cancel and the second gets
    // Delete.
    messages.answer(MessageDialog::Button::Cancel);
    messages.answer(MessageDialog::Button::Action);
    EXPECT_FALSE(doc->ConfirmDelete(QStringLiteral("Item(s)")));
    EXPECT_TRUE(doc->ConfirmDelete(QStringLiteral("Item(s)")));
    // The item text is placed into the question, and there is no alternate button.
    const MessageDialog& question = messages.shown()[0];
    EXPECT_EQ(question.message, QStringLiteral("Are you sure you want to delete the selected Item(s)?"));
    EXPECT_EQ(question.explanation, QStringLiteral("This action cannot be undone."));
    EXPECT_EQ(question.actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(question.cancelCaption, QStringLiteral("Cancel"));
    EXPECT_TRUE(question.alternateCaption.isEmpty());
}

} // namespace
