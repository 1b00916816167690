// What a pool manager meets on pool windows composed as the application composes them: the
// question whether to count the possible outcomes comes only after the results, the entries or
// the scoring changed since the last count, and before a site is written; looking at the pages,
// and a count after a restart, leave the pool saved.
#include "ChildGuard.h"
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "../../printing/PdfInfo.h"
#include "FakeSecretStore.h"
#include "LocalFtpServer.h"
#include "OutcomePool.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "composition/ui/PoolWindowComposition.h"
#include "ftp/FTPSocket.h"
#include "ftpmanager/ui/ccFTP.h"
#include "mail/EmailSend.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "printing/PrintModule.h"
#include "printing/ui/dPrint.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/ccReports.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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

    // A generated pool of eight teams left (or those given), written to a file and opened in a
    // shown window.
    wMainWin* openEightLeft(const QString& name, int teamsLeft = 8)
    {
        PoolShape shape;
        shape.seed = 23;
        shape.teamsLeft = teamsLeft;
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

    // A folder for the site, which the pool keeps and does not show once built.
    QString siteFolder()
    {
        const QString site = path(QStringLiteral("site"));
        EXPECT_TRUE(QDir().mkpath(site));
        pool().SetSetting(PoolKeys::SiteFolder, site);
        pool().SetSetting(PoolKeys::ShowCreatedFiles, false);
        return site;
    }

    // The standings page the site builds into the folder.
    QString standingsPage(const QString& site)
    {
        return QDir(site).filePath(pool().rc().Engine()->GetReportLinkName(0, 1, -1, QString()));
    }

    // The outcome question answered "No" as the Reports page is shown: nothing is counted.
    void declineOnTheReportsPage()
    {
        window->GoToPanel(wMainWin::kBracketPage);
        messages.clear();
        messages.answer(MessageDialog::Button::Cancel);
        window->GoToPanel(wMainWin::kReportsPage);
        ASSERT_EQ(prompts(), 1);
        ASSERT_FALSE(pool().poss_calculated());
    }

    // Each participant's cell of a share column holds its count out of the 128 outcomes of eight
    // teams left, as the pool counted them.
    void expectCounted(const QHash<QString, QString>& cells, int (EntryClass::*count)() const)
    {
        ASSERT_FALSE(cells.isEmpty());
        for (const auto& entry : pool().poolEntries().mid(1))
            EXPECT_EQ(cells.value(entry->name), Globals::FormatNumber(((*entry).*count)() / 128.0, "#0.0%"))
                << entry->name.toStdString();
    }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
    QPointer<wMainWin> window;
};

// Answers as the scripted messages do, and runs note each time the outcome question is asked,
// while it stands.
class AtTheQuestion
{
public:
    explicit AtTheQuestion(std::function<void()> note) : m_note(std::move(note))
    {
        m_scripted = MessageSeam::install([this](const MessageDialog& dialog) {
            if (dialog.message == kOutcomesQuestion)
                m_note();
            return m_scripted(dialog);
        });
    }
    ~AtTheQuestion() { MessageSeam::install(std::move(m_scripted)); }
    AtTheQuestion(const AtTheQuestion&) = delete;
    AtTheQuestion& operator=(const AtTheQuestion&) = delete;

private:
    std::function<void()> m_note;
    MessageSeam::Presenter m_scripted;
};

// Notes the files of the folder each time the outcome question is asked.
class FilesAtTheQuestion
{
public:
    explicit FilesAtTheQuestion(const QString& folder)
        : m_noting([this, folder] { counts.append(int(QDir(folder).entryList(QDir::Files).size())); })
    {}

    QList<int> counts;

private:
    AtTheQuestion m_noting;
};

// The report list as the Reports page shows it: each row's name and web-site mark.
QList<std::pair<QString, bool>> listShown(ccReports& page)
{
    QList<std::pair<QString, bool>> rows;
    for (int row = 0; row < page.lbReportList()->ListCount(); ++row)
        rows.append({page.lbReportList()->Cell(row, 0), page.lbReportList()->CellCheck(row, 0)});
    return rows;
}

// The Reports page of the one pool window open.
ccReports* reportsPage()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<wMainWin*>(top))
            return window->findChild<ccReports*>();
    }
    return nullptr;
}

// The standings table of a report page: the heading row (the one with "1st %") and the rows
// under it, each cell as its text without tags.
QList<QStringList> standingsTable(const QString& file)
{
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression rowPattern(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<QStringList> rows;
    for (const QRegularExpressionMatch& row : rowPattern.globalMatch(html)) {
        QStringList cells;
        for (const QRegularExpressionMatch& cell : cellPattern.globalMatch(row.captured(1)))
            cells.append(cell.captured(1).remove(tag).trimmed());
        if (!rows.isEmpty() ? cells.size() == rows.first().size() : cells.contains(QStringLiteral("1st %")))
            rows.append(cells);
    }
    return rows;
}

// The cells under a heading, by the name in each row.
QHash<QString, QString> columnByName(const QList<QStringList>& table, const QString& heading)
{
    QHash<QString, QString> cells;
    if (table.isEmpty())
        return cells;
    const qsizetype name = table.first().indexOf(QStringLiteral("Name"));
    const qsizetype column = table.first().indexOf(heading);
    for (const QStringList& row : table.mid(1))
        cells.insert(row.value(name), row.value(column));
    return cells;
}

// The odds columns of a standings page hold no figure for any participant.
void expectNoOdds(const QList<QStringList>& table)
{
    ASSERT_GT(table.size(), 1);
    for (const QString& heading : {QStringLiteral("1st %"), QStringLiteral("Money %")}) {
        const QHash<QString, QString> cells = columnByName(table, heading);
        ASSERT_EQ(cells.size(), table.size() - 1);
        for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
            EXPECT_EQ(cell.value(), QString()) << heading.toStdString() << " of " << cell.key().toStdString();
    }
}

// The cells under a heading of a table on the Reports page, by the name in each row.
QHash<QString, QString> columnShown(const Listbox& table, const QString& heading)
{
    int name = -1;
    int column = -1;
    for (int c = 0; c < table.ColumnCount(); ++c) {
        name = table.Heading(c) == QStringLiteral("Name") ? c : name;
        column = table.Heading(c) == heading ? c : column;
    }
    QHash<QString, QString> cells;
    if (name < 0 || column < 0)
        return cells;
    for (int row = 0; row < table.ListCount(); ++row)
        cells.insert(table.Cell(row, name), table.Cell(row, column));
    return cells;
}

// The Best Possible cells of a printed standings table, by the name in each row: the catalogue's
// columns print Rank, Name, Score, then Best Possible.
QHash<QString, QString> printedBest(const QString& pdf)
{
    static const QRegularExpression row(QStringLiteral("(Entry \\d+) +(\\S+) +(\\S+)"));
    QHash<QString, QString> cells;
    for (const QString& page : pdfPages(pdf)) {
        for (const QRegularExpressionMatch& match : row.globalMatch(page))
            cells.insert(match.captured(1), match.captured(3));
    }
    return cells;
}

// The finish cells (Best Finish to Money %) of every row of a standings table.
QList<QStringList> finishCells(const HTMLDataSource& table)
{
    QList<QStringList> cells;
    for (const QString& row : table.DataRecordLines())
        cells.append(row.split(QLatin1Char('\t')).mid(28, 5));
    return cells;
}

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

TEST_F(OutcomePromptTest, ADeclinedCountShowsNoOddsAndEveryPublishingAsksAgain)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("declined.hvl")));
    const QString standings = standingsPage(siteFolder());

    // Declined on the Reports page: its standings hold no figure, neither "0" nor "--".
    declineOnTheReportsPage();
    const ReportManager& engine = *pool().rc().Engine();
    ASSERT_FALSE(engine.DataSource.isEmpty());
    const QList<QStringList> shown = finishCells(*engine.DataSource.first());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, QList<QStringList>(shown.size(), QStringList(5)));

    // Every build of the site asks again while the count is missing; declined, the odds cells of
    // the page are empty.
    messages.answer(MessageDialog::Button::Cancel);
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    EXPECT_EQ(prompts(), 2);
    QList<QStringList> table = standingsTable(standings);
    expectNoOdds(table);

    // Counted at the next build's question: every participant's real figures.
    messages.answer(MessageDialog::Button::Action);
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    EXPECT_EQ(prompts(), 3);
    ASSERT_TRUE(pool().poss_calculated());
    table = standingsTable(standings);
    expectCounted(columnByName(table, QStringLiteral("1st %")), &EntryClass::GetFirstPoss);
    expectCounted(columnByName(table, QStringLiteral("Money %")), &EntryClass::GetMoneyPoss);
    int leaders = 0;
    for (const auto& entry : pool().poolEntries().mid(1))
        leaders += entry->GetFirstPoss() > 0 ? 1 : 0;
    EXPECT_GT(leaders, 0);
    // The next build has them all: nothing to ask.
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    EXPECT_EQ(prompts(), 3);
}

// Build Website and Re-Build Website from another page show the Reports page, which may rebuild
// its tables (and ask) before the site is published: one question for each command.
TEST_F(OutcomePromptTest, BuildingTheSiteFromTheBracketsPageAsksOncePerCommand)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("brackets.hvl")));
    const QString site = siteFolder();
    const QString standings = standingsPage(site);
    window->GoToPanel(wMainWin::kBracketPage);
    messages.clear();
    const auto build = [&](const QString& command, MessageDialog::Button answer) {
        messages.answer(answer);
        choosers.folderAnswers = {site};
        window->RunMenuHandler(command);
        EXPECT_EQ(window->CurrentPage(), wMainWin::kBracketPage);
    };

    // Just opened, nothing counted: one "No" and the folder is asked for; no odds go out.
    build(QStringLiteral("WebReportsCreateAll"), MessageDialog::Button::Cancel);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(choosers.folderDialogs.size(), 1);
    EXPECT_FALSE(pool().poss_calculated());
    expectNoOdds(standingsTable(standings));

    // The "No" was that command's: the next one asks again, and counts on "Yes".
    build(QStringLiteral("WebReportsCreateAll"), MessageDialog::Button::Action);
    EXPECT_EQ(prompts(), 2);
    EXPECT_EQ(choosers.folderDialogs.size(), 2);
    ASSERT_TRUE(pool().poss_calculated());
    expectCounted(columnByName(standingsTable(standings), QStringLiteral("1st %")),
                  &EntryClass::GetFirstPoss);

    // A result entered: the rebuild into the kept folder asks once.
    enterAResult();
    build(QStringLiteral("WebReportsReBuildWebsite"), MessageDialog::Button::Cancel);
    EXPECT_EQ(prompts(), 3);
    EXPECT_EQ(choosers.folderDialogs.size(), 2);
    EXPECT_FALSE(pool().poss_calculated());
    expectNoOdds(standingsTable(standings));
}

TEST_F(OutcomePromptTest, TheAutomaticUpdateCountsWithoutAsking)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("auto.hvl")));
    const QString standings = standingsPage(siteFolder());
    pool().SetSetting(PoolKeys::AutoUpdateType, 1);
    declineOnTheReportsPage();

    // The download stands in: it brings nothing new and leaves the Reports page in front.
    ccReports* page = window->findChild<ccReports*>();
    ASSERT_TRUE(page);
    page->DownloadResultsNow = [] { return true; };
    page->RunAutoUpdateScript();
    EXPECT_EQ(prompts(), 1) << "no one is there to answer";
    ASSERT_TRUE(pool().poss_calculated());
    expectCounted(columnByName(standingsTable(standings), QStringLiteral("1st %")),
                  &EntryClass::GetFirstPoss);
    EXPECT_FALSE(pool().Setting(PoolKeys::DontAskOutcomes).toBool());
}

// The FTP page's automatic upload starts once its login is listed, after the run that started it
// has ended, on whatever page the user has gone to meanwhile: no one answers there either.
TEST_F(OutcomePromptTest, TheAutomaticUploadCountsWithoutAskingOnTheReportsPage)
{
    const FakeSecretStore keyring;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid() && QDir(root.path()).mkpath(QStringLiteral("site")));
    LocalFtpServer server(root.path());
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    ASSERT_TRUE(openEightLeft(QStringLiteral("upload.hvl")));
    pool().SetSetting(PoolKeys::AutoUpdateType, 0);
    auto* ftp = window->findChild<ccFTP*>();
    ccReports* page = window->findChild<ccReports*>();
    ASSERT_TRUE(ftp && page);
    ftp->ServerField()->setText(QStringLiteral("127.0.0.1"));
    ftp->PortField()->setText(QString::number(server.port()));
    ftp->PathField()->setText(QStringLiteral("/site"));
    ftp->UserField()->setText(QStringLiteral("bob"));
    ftp->PassField()->setText(QStringLiteral("secret"));
    declineOnTheReportsPage();

    // The download stands in: it brings nothing new.
    page->DownloadResultsNow = [] { return true; };
    page->RunAutoUpdateScript();
    ASSERT_EQ(window->CurrentPage(), wMainWin::kFtpPage);
    // The user looks at the Reports page while the upload logs in: its tables are current.
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_EQ(prompts(), 1);
    ASSERT_TRUE(QTest::qWaitFor([ftp] { return ftp->uploadQueue() != nullptr; }, ChildGuard::kMilliseconds));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ftp->mySocket()->IsConnected() && !pool().JobRunning(); },
                                ChildGuard::kMilliseconds));
    EXPECT_EQ(prompts(), 1) << "no one is there to answer";
    ASSERT_TRUE(pool().poss_calculated());
    const QString served = QDir(root.path()).filePath(QStringLiteral("site"));
    expectCounted(columnByName(standingsTable(standingsPage(served)), QStringLiteral("1st %")),
                  &EntryClass::GetFirstPoss);
}

TEST_F(OutcomePromptTest, UnderTheQuestionThePageShowsThePoolsOwnListAndNoOldFigures)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("list.hvl")));
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_EQ(prompts(), 1);
    ccReports* page = window->findChild<ccReports*>();
    ASSERT_TRUE(page);
    // A list of the pool's own: one web-site mark not as the catalogue has it.
    ReportManager& engine = *pool().rc().Engine();
    ASSERT_GT(engine.reportList().Count(), 3);
    engine.ChangeReportProperties(1, !engine.reportList().Shown(1));
    pool().ReportDefinitionsEdited();
    const QList<std::pair<QString, bool>> ownList = listShown(*page);
    // The standings shown with their figures.
    page->lbReportList()->setListIndex(engine.reportList().RowOf(0));
    ASSERT_GT(page->lbReports.value(0)->ListCount(), 0);

    // A result entered: back on the page, the question stands over no old figures.
    window->GoToPanel(wMainWin::kBracketPage);
    enterAResult();
    int rowsShown = -1;
    int selected = -2;
    {
        const AtTheQuestion noted([&] {
            rowsShown = page->lbReports.value(0)->ListCount();
            selected = page->lbReportList()->ListIndex();
        });
        window->GoToPanel(wMainWin::kReportsPage);
    }
    EXPECT_EQ(prompts(), 2);
    EXPECT_EQ(rowsShown, 0) << "the standings from before the result";
    EXPECT_EQ(selected, -1);
    // Once built, the report the user left selected shows again.
    EXPECT_EQ(page->lbReportList()->ListIndex(), engine.reportList().RowOf(0));
    EXPECT_GT(page->lbReports.value(0)->ListCount(), 0);

    // Reopened on its Reports page: the pool's list and marks show under the question at once.
    ASSERT_TRUE(pool().SaveFile(pool().fc().theFile));
    const FolderItem file = pool().fc().theFile;
    closePoolWindows(messages);
    messages.clear();
    QList<std::pair<QString, bool>> listAtQuestion;
    {
        const AtTheQuestion noted([&] {
            if (ccReports* reopened = reportsPage())
                listAtQuestion = listShown(*reopened);
        });
        ASSERT_TRUE(open(file));
        window->GoToPanel(wMainWin::kReportsPage);
    }
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(listAtQuestion, ownList);
    EXPECT_EQ(listShown(*window->findChild<ccReports*>()), ownList);
}

TEST_F(OutcomePromptTest, TheMailedStandingsCarryTheCountOrNoFigures)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("mailed.hvl")));
    pool().SetSetting(PoolKeys::SmtpEmailAddress, QStringLiteral("manager@example.com"));
    declineOnTheReportsPage();

    MailForm form;
    form.to = QStringLiteral("bob@example.com");
    form.attachment = MailForm::Standings;
    const auto firstPlaces = [&](EmailSend& send) {
        const std::optional<MailMessage> message = send.Next();
        EXPECT_TRUE(message && !message->attachments.isEmpty()) << send.Failure().toStdString();
        return message && !message->attachments.isEmpty()
                   ? columnByName(standingsTable(message->attachments.first()), QStringLiteral("1st %"))
                   : QHash<QString, QString>();
    };

    // Where the question is asked (the Reports page showing), it comes once for both pages;
    // declined, no figure goes out.
    {
        messages.answer(MessageDialog::Button::Cancel);
        EmailSend send(pool(), form);
        const QHash<QString, QString> first = firstPlaces(send);
        EXPECT_EQ(prompts(), 2);
        ASSERT_FALSE(first.isEmpty());
        for (auto cell = first.cbegin(); cell != first.cend(); ++cell)
            EXPECT_EQ(cell.value(), QString()) << cell.key().toStdString();
    }

    // Sent from the e-mail page: the count is made without asking, and goes out.
    window->GoToPanel(wMainWin::kPoolManagerPage);
    EmailSend send(pool(), form);
    const QHash<QString, QString> first = firstPlaces(send);
    EXPECT_EQ(prompts(), 2);
    ASSERT_TRUE(pool().poss_calculated());
    expectCounted(first, &EntryClass::GetFirstPoss);
}

// Counted at sixteen teams left, then eight results entered in the same session: the count's best
// scores were for other results. Declined, Best Possible is each entry's own bound on the page, the
// site, the printout and the mailed standings; counted again, the larger of the bound and the new
// count's best.
TEST_F(OutcomePromptTest, BestPossibleTakesTheCountedBestOnlyForTheResultsItWasCountedFor)
{
    ASSERT_TRUE(openEightLeft(QStringLiteral("best.hvl"), 16));
    const QString standings = standingsPage(siteFolder());
    pool().SetSetting(PoolKeys::SmtpEmailAddress, QStringLiteral("manager@example.com"));
    MailForm form;
    form.to = QStringLiteral("bob@example.com");
    form.attachment = MailForm::Standings;
    ccReports* page = window->findChild<ccReports*>();
    ASSERT_TRUE(page);
    window->GoToPanel(wMainWin::kReportsPage);
    ASSERT_EQ(prompts(), 1);
    ASSERT_TRUE(pool().poss_calculated()) << "counted on \"Yes\"";
    page->lbReportList()->setListIndex(pool().rc().Engine()->reportList().RowOf(0));

    window->GoToPanel(wMainWin::kBracketPage);
    for (int result = 0; result < 8; ++result)
        enterAResult();
    const QString format = pool().Setting(PoolKeys::ScoreFormat).toString();
    const auto bestCells = [&](bool counted) {
        QHash<QString, QString> cells;
        for (const auto& entry : pool().poolEntries().mid(1)) {
            const double best = counted ? std::max(entry->bestScore, entry->bestPossScore) : entry->bestScore;
            cells.insert(entry->name, Globals::FormatNumber(best, format));
        }
        return cells;
    };
    const QString bestHeading = QStringLiteral("Best Possible");
    int printed = 0;
    const auto expectBest = [&](const QHash<QString, QString>& wanted, const char* when) {
        const QHash<QString, QString> shown = columnShown(*page->lbReports.value(0), bestHeading);
        const QHash<QString, QString> site = columnByName(standingsTable(standings), bestHeading);
        choosers.printFile = path(QStringLiteral("standings-%1.pdf").arg(++printed));
        window->RunMenuHandler(QStringLiteral("FilePrint"));
        const QHash<QString, QString> print = printedBest(choosers.printFile);
        EmailSend send(pool(), form);
        const std::optional<MailMessage> message = send.Next();
        ASSERT_TRUE(message && !message->attachments.isEmpty()) << send.Failure().toStdString();
        const QHash<QString, QString> mail =
            columnByName(standingsTable(message->attachments.first()), bestHeading);
        for (auto cell = wanted.cbegin(); cell != wanted.cend(); ++cell) {
            const std::string name = cell.key().toStdString();
            EXPECT_EQ(shown.value(cell.key()), cell.value()) << when << ", on the page: " << name;
            EXPECT_EQ(site.value(cell.key()), cell.value()) << when << ", on the site: " << name;
            EXPECT_EQ(print.value(cell.key()), cell.value()) << when << ", printed: " << name;
            EXPECT_EQ(mail.value(cell.key()), cell.value()) << when << ", mailed: " << name;
        }
    };

    // Declined as the Reports page shows, at the site's build and for the mail: the bounds
    // everywhere.
    messages.answer(MessageDialog::Button::Cancel);
    window->GoToPanel(wMainWin::kReportsPage);
    messages.answer(MessageDialog::Button::Cancel);
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    ASSERT_EQ(prompts(), 3);
    ASSERT_EQ(pool().Teams_Left(), 8);
    ASSERT_FALSE(pool().poss_calculated());
    const QHash<QString, QString> bounds = bestCells(false);
    ASSERT_NE(bestCells(true), bounds) << "the earlier count's best is above some bound";
    messages.answer(MessageDialog::Button::Cancel);
    expectBest(bounds, "declined");
    EXPECT_EQ(prompts(), 4) << "asked for the mail only, not for the printout";
    ASSERT_FALSE(pool().poss_calculated());

    // Counted at the next build: the counted best where it is above the bound.
    messages.answer(MessageDialog::Button::Action);
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    ASSERT_EQ(prompts(), 5);
    ASSERT_TRUE(pool().poss_calculated());
    const QHash<QString, QString> counted = bestCells(true);
    ASSERT_NE(counted, bounds) << "some entry's counted best is above its bound";
    expectBest(counted, "counted");
    EXPECT_EQ(prompts(), 5);
}
