// What a pool manager meets on pool windows composed as the application composes them: the
// question whether to count the possible outcomes comes only after the results, the entries or
// the scoring changed since the last count, and before a site is written; looking at the pages,
// and a count after a restart, leave the pool saved.
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "OutcomePool.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "composition/ui/PoolWindowComposition.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "printing/PrintModule.h"
#include "printing/ui/dPrint.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kOutcomesQuestion =
    QStringLiteral("Possible Outcomes have not been computed. Would you like to run these now?");

class OutcomePromptTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        closePoolWindows(messages);
        PrintModule::ResetPageSetup();
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
    }

    // A generated pool of eight teams left, written to a file and opened in a shown window.
    wMainWin* openEightLeft(const QString& name)
    {
        PoolShape shape;
        shape.seed = 23;
        shape.teamsLeft = 8;
        shape.entries = 12;
        const auto generated = GeneratePool(shape);
        const FolderItem file(path(name));
        EXPECT_TRUE(WritePoolFile(*generated, file));
        return open(file);
    }

    wMainWin* open(const FolderItem& file)
    {
        // "Don't count" picks that differ from the results stay as they are.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        window = wMainWin::Constructor(parts, file);
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        if (!window)
            return nullptr;
        window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
        window->show();
        return window;
    }

    PoolDocument& pool() { return window->pool(); }

    // The outcome questions asked so far.
    int prompts() const
    {
        int asked = 0;
        for (const MessageDialog& dialog : messages.shown())
            asked += dialog.message == kOutcomesQuestion ? 1 : 0;
        return asked;
    }

    // The winner of the first undecided game whose two teams are known, entered as the bracket
    // page enters a result: the winner's pick and the loser out.
    void enterAResult()
    {
        const EntryClass& results = *pool().poolEntries().at(0);
        for (int game = 49; game <= 63; ++game) {
            // The two games that feed it: the second round's for the third, then the third's on.
            const int first = game <= 56 ? 33 + (game - 49) * 2 : 49 + (game - 57) * 2;
            if (results.picks(game) != 0 || results.picks(first) == 0 || results.picks(first + 1) == 0)
                continue;
            pool().SetPick(0, game, results.picks(first));
            pool().SetTeamEliminated(results.picks(first + 1), true);
            return;
        }
        FAIL() << "no game left to decide";
    }

    void printAllBrackets(const QString& name)
    {
        choosers.printFile = path(name);
        modals.then<dPrint>([](dPrint& sheet) {
            sheet.rbPrint(3)->click();
            sheet.bOK()->click();
        });
        window->RunMenuHandler(QStringLiteral("FilePrint"));
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
};

// Answers as the scripted messages do, and notes the files of the folder each time the outcome
// question is asked.
class FilesAtTheQuestion
{
public:
    explicit FilesAtTheQuestion(QString folder) : m_folder(std::move(folder))
    {
        m_scripted = MessageSeam::install([this](const MessageDialog& dialog) {
            if (dialog.message == kOutcomesQuestion)
                counts.append(int(QDir(m_folder).entryList(QDir::Files).size()));
            return m_scripted(dialog);
        });
    }
    ~FilesAtTheQuestion() { MessageSeam::install(std::move(m_scripted)); }
    FilesAtTheQuestion(const FilesAtTheQuestion&) = delete;
    FilesAtTheQuestion& operator=(const FilesAtTheQuestion&) = delete;

    QList<int> counts;

private:
    QString m_folder;
    MessageSeam::Presenter m_scripted;
};

} // namespace

TEST_F(OutcomePromptTest, TheQuestionComesOnceAfterEachChangeAndBeforeTheSiteIsWritten)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("season.hvl")));
    const QString site = path(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    pool().SetSetting(PoolKeys::SiteFolder, site);
    pool().SetSetting(PoolKeys::ShowCreatedFiles, false);
    window->GoToPanel(wMainWin::kBracketPage);
    enterAResult();
    messages.clear();

    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(prompts(), 1) << "results entered: asked once";
    ASSERT_TRUE(pool().poss_calculated());

    window->GoToPanel(wMainWin::kBracketPage);
    printAllBrackets(QStringLiteral("brackets.pdf"));
    ASSERT_TRUE(QFile::exists(choosers.printFile));
    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(prompts(), 1) << "only brackets printed: not asked";

    // A report setting rebuilds the tables, but nothing the outcomes were counted for changed.
    pool().SetSetting(PoolKeys::IncludeKeyOnReports, !pool().Setting(PoolKeys::IncludeKeyOnReports).toBool());
    window->GoToPanel(wMainWin::kBracketPage);
    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(prompts(), 1) << "a report setting changed: not asked";

    {
        const FilesAtTheQuestion noted(site);
        window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
        EXPECT_TRUE(noted.counts.isEmpty());
    }
    EXPECT_EQ(prompts(), 1) << "nothing changed: the site is built without asking";
    EXPECT_FALSE(QDir(site).entryList(QDir::Files).isEmpty());

    // A result changed: the next build asks, before it writes any file.
    window->GoToPanel(wMainWin::kBracketPage);
    enterAResult();
    ASSERT_TRUE(QDir(site).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(site));
    {
        const FilesAtTheQuestion noted(site);
        window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
        EXPECT_EQ(noted.counts, QList<int>({0})) << "asked once, with the folder still empty";
    }
    EXPECT_EQ(prompts(), 2);
    EXPECT_TRUE(pool().poss_calculated());
    EXPECT_FALSE(QDir(site).entryList(QDir::Files).isEmpty());

    // After a restart the count is asked for again; counting leaves the pool saved.
    ASSERT_TRUE(pool().SaveFile(pool().fc().theFile));
    const FolderItem file = pool().fc().theFile;
    closePoolWindows(messages);
    messages.clear();
    ASSERT_TRUE(open(file));
    window->GoToPanel(wMainWin::kBracketPage);
    ASSERT_TRUE(pool().Saved());
    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(prompts(), 1);
    EXPECT_TRUE(pool().poss_calculated());
    EXPECT_TRUE(pool().Saved()) << "a count the pool file does not keep is no change";
}

TEST_F(OutcomePromptTest, LookingAtThePagesLeavesThePoolSaved)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("pages.hvl")));
    ASSERT_TRUE(pool().SaveFile(pool().fc().theFile));
    for (const int page : {wMainWin::kReportsPage, wMainWin::kPoolManagerPage, wMainWin::kImportPage,
                           wMainWin::kWebFormPage, wMainWin::kFtpPage, wMainWin::kBracketPage,
                           wMainWin::kReportsPage}) {
        window->GoToPanel(page);
        EXPECT_TRUE(pool().Saved()) << "page " << page;
    }
    // Each page is still kept with the pool it was left on.
    window->GoToPanel(wMainWin::kPoolManagerPage);
    ASSERT_TRUE(pool().SaveFile(pool().fc().theFile));
    const FolderItem file = pool().fc().theFile;
    closePoolWindows(messages);
    ASSERT_TRUE(open(file));
    EXPECT_EQ(pool().Setting(PoolKeys::PagePanel).toInt(), int(wMainWin::kPoolManagerPage));
}
