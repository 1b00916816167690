// The bracket print job through the scripted printer seam, printing into PDF files: the page
// setup asked for a portrait page only, the print dialog, and the pages of each kind of job.
#include "PdfInfo.h"
#include "PrintFixture.h"

#include "model/PoolKeys.h"
#include "model/PrintSetup.h"

#include <QPageLayout>
#include <QPageSize>

#include <gtest/gtest.h>

namespace {

// Letter turned to landscape with no margins; put into PrintModule::PageSetup.layout, it makes a
// job skip the page setup chooser and go straight to the print dialog.
const QPageLayout kLandscape(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));

// Each test starts and ends with PrintModule's page setup reset, because PageSetup lives in
// PrintModule and not in a job: a landscape layout left behind would make the next test skip its
// page setup.
class BracketPrintJobTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        PrintModule::ResetPageSetup();
        // Jobs print into brackets.pdf under the fixture's path; the landscape test clears this
        // name before it prints.
        choosers.printFile = path(QStringLiteral("brackets.pdf"));
    }
    void TearDown() override { PrintModule::ResetPageSetup(); }

    void landscape() { PrintModule::PageSetup.layout = kLandscape; }

    QStringList pageTexts() const { return pdfPages(choosers.printFile); }

    // Counts what a job asked for (page setups, print dialogs, new pages) and holds the scripted
    // answers: whether the page setup is confirmed and how it changes the setup.
    ScriptedChoosers choosers;
};

TEST_F(BracketPrintJobTest, APortraitPageAsksForThePageSetupFirstAndItsCancelPrintsNothing)
{
    openPool(2);
    // A cancelled page setup must stop the job before any print dialog, set printCancelled and
    // leave no file.
    choosers.confirmPageSetup = false;
    PrintModule::PrintBracket(1, *services);
    EXPECT_EQ(choosers.pageSetups, 1);
    EXPECT_EQ(choosers.printDialogs, 0);
    EXPECT_TRUE(PrintModule::printCancelled);
    EXPECT_FALSE(QFile::exists(choosers.printFile));

    // Turned to landscape in the dialog, the next job prints on it.
    choosers.confirmPageSetup = true;
    // The callback edits the setup the chooser is shown, so confirming it hands the job a
    // landscape page.
    choosers.changeSetup = [](PageSetup& setup) { setup.layout = kLandscape; };
    PrintModule::PrintBracket(1, *services);
    EXPECT_FALSE(PrintModule::printCancelled) << "each job starts afresh";
    EXPECT_EQ(choosers.pageSetups, 2);
    EXPECT_EQ(choosers.printDialogs, 1);
    const PdfInfo info = pdfInfo(choosers.printFile);
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.width, info.height) << "landscape";

    // Confirmed and still portrait: it prints on the portrait page, made smaller to fit it whole.
    PrintModule::ResetPageSetup();
    // With the setup reset to portrait and no callback, the confirmed page setup stays portrait.
    choosers.changeSetup = nullptr;
    PrintModule::PrintBracket(1, *services);
    EXPECT_EQ(choosers.pageSetups, 3);
    EXPECT_EQ(choosers.printDialogs, 2);
    const PdfInfo portrait = pdfInfo(choosers.printFile);
    EXPECT_EQ(portrait.pages, 1);
    EXPECT_LT(portrait.width, portrait.height);
    const QList<PdfWord> words = pdfWords(choosers.printFile);
    ASSERT_FALSE(words.isEmpty());
    // Each word's right edge inside the page width shows the bracket was scaled down, not cut at
    // the edge.
    for (const PdfWord& word : words)
        EXPECT_LE(word.xMax, portrait.width) << word.text.toStdString();
    const QString page = pageTexts().value(0);
    // Teams 1 and 32 fill the first and last slots of the left side, 33 and 64 those of the right,
    // so all four corners of the grid are on the page.
    for (const int team : {1, 32, 33, 64})
        EXPECT_TRUE(page.contains(builder.teams[team]->name)) << team;
}

// Each expected scale is dots per point (dpi / 72) times the smallest of 1, the printable width
// over 740 and the printable height over 547, both in points. Letter portrait at 300 dpi: 2550
// dots are 612 points, 612 / 740 limits, so 300 / 72 * 612 / 740. Letter landscape has room to
// spare and still gets 1, and no printable area gives 0. Only HorizontalResolution is set, so it
// converts both sides.
TEST(BracketPageScale, ThePageKeepsItsPointsWhereItFitsAndShrinksInItsProportionsWhereItDoesNot)
{
    const struct
    {
        const char* what;
        int dpi, width, height; // printable area in dots
        double scale;
    } cases[] = {
        {"Letter landscape", 72, 792, 612, 1},
        {"Letter landscape at 600 dpi", 600, 6600, 5100, 600 / 72.0},
        {"exactly the page's size", 72, 740, 547, 1},
        {"A4 portrait within 28-point margins", 72, 539, 786, 539 / 740.0},
        {"A4 landscape within 28-point margins", 72, 786, 539, 539 / 547.0},
        {"Letter portrait at 300 dpi", 300, 2550, 3300, 300 / 72.0 * 612 / 740},
        {"no printable area", 72, 0, 0, 0},
    };
    for (const auto& c : cases) {
        PrintSetup setup;
        setup.HorizontalResolution = c.dpi;
        setup.PrintableWidth = c.width;
        setup.PrintableHeight = c.height;
        EXPECT_DOUBLE_EQ(PrintModule::PageScale(setup), c.scale) << c.what;
    }
}

TEST_F(BracketPrintJobTest, ALandscapePageGoesStraightToThePrintDialogAndItsCancelPrintsNothing)
{
    openPool(2);
    landscape();
    // The page is already landscape, so no page setup is asked for; the print dialog is the only
    // chooser this job meets.
    choosers.printFile.clear();
    const qsizetype windows = progress.windows().size();
    PrintModule::PrintBracket(3, *services);
    EXPECT_EQ(choosers.pageSetups, 0);
    EXPECT_EQ(choosers.printDialogs, 1);
    // No new progress window means the job never started.
    EXPECT_EQ(progress.windows().size(), windows) << "nothing ran";
}

// Kind 2 prints the selected rows in row order: row 0 comes out as The Results page, rows 3 and 5
// as Player 3 and Player 5; three pages take two new-page calls.
TEST_F(BracketPrintJobTest, SelectedEntriesPrintInRowOrderWithTheResultsFirst)
{
    openPool(6);
    landscape();
    services->selected = {0, 3, 5};
    const qsizetype windows = progress.windows().size();
    PrintModule::PrintBracket(2, *services);
    EXPECT_EQ(choosers.newPages, 2);
    const QStringList pages = pageTexts();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("The Results")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Player 3")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Player 5")));
    // The job opens one progress window, closes it, and clears the document's running flag when it
    // ends.
    ASSERT_EQ(progress.windows().size(), windows + 1);
    EXPECT_TRUE(progress.windows().last()->closed);
    EXPECT_FALSE(doc->JobRunning());
}

TEST_F(BracketPrintJobTest, AllBracketsPrintEveryEntryOfThePoolWithTheResultsFirst)
{
    // Quick picks too: the job prints the pool, not what the bracket list shows.
    for (int p = 1; p <= 12; ++p)
        builder.addEntry(QStringLiteral("Quick %1").arg(p)).viriRiv = p % 3 == 0;
    // openPool(0) adds no Player entries, so the pool holds only the twelve Quick entries, every
    // third one (3, 6, 9, 12) marked ViriRiv.
    openPool(0);
    landscape();
    // A selected row 4 must not narrow kind 3, which prints the whole pool.
    services->selected = {4};
    PrintModule::PrintBracket(3, *services);
    // The results page plus twelve entries: 13 pages and 12 page breaks, Quick 12 last with its
    // ViriRiv mark.
    EXPECT_EQ(pdfInfo(choosers.printFile).pages, 13);
    EXPECT_EQ(choosers.newPages, 12);
    const QStringList pages = pageTexts();
    ASSERT_EQ(pages.size(), 13);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("The Results")));
    EXPECT_TRUE(pages[12].contains(QStringLiteral("Quick 12")));
    EXPECT_TRUE(pages[12].contains(QStringLiteral("(ViriRiv)")));
}

TEST_F(BracketPrintJobTest, AnEntryThePoolNoLongerHasEndsTheJobWithAMessage)
{
    openPool(2);
    landscape();
    // The pool has two players, so row 9 does not exist; the job shows one message, clears its
    // running flag and closes its progress window.
    services->selected = {1, 9};
    const qsizetype windows = progress.windows().size();
    PrintModule::PrintBracket(2, *services);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, QStringLiteral("The brackets could not be printed."));
    EXPECT_FALSE(doc->JobRunning());
    ASSERT_EQ(progress.windows().size(), windows + 1);
    EXPECT_TRUE(progress.windows().last()->closed);
}

TEST_F(BracketPrintJobTest, NoRowSelectedOrAnotherKindShowsThePrintDialogAndDrawsNoBracket)
{
    openPool(2);
    doc->SetSetting(PoolKeys::PoolTitle, QStringLiteral("Office Pool"));
    landscape();
    // Kind 1 with no row selected still prints a page bearing the pool title.
    PrintModule::PrintBracket(1, *services);
    ASSERT_TRUE(pageTexts().join(QString()).contains(QStringLiteral("Office Pool"))) << "the title prints";
    // Kinds 2, 0 and 4 each still show the print dialog, four dialogs in all, but leave at most
    // one page and no title in the file.
    for (const int kind : {2, 0, 4}) {
        PrintModule::PrintBracket(kind, *services);
        const QStringList pages = pageTexts();
        EXPECT_LE(pages.size(), 1) << kind;
        EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Office Pool"))) << kind;
    }
    EXPECT_EQ(choosers.printDialogs, 4);
}

} // namespace
