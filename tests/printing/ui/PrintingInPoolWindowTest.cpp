// Printing from a real pool window given the parts as the application gives them: the bracket
// page's File > Print through the choice sheet, and the Reports page's results bracket and
// free-text report, all printed into PDF files. The bracket PDF, a picture of its first page and
// the free-text PDF are kept under artifacts/printing/ for a person to look at.
#include "ChildGuard.h"
#include "../../reports/pane/ui/ReportsPaneFixture.h"
#include "../PdfInfo.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "app/Menu.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "bracket/ui/ccBracketControl.h"
#include "mainwindow/ui/MainToolbar.h"
#include "printing/PrintModule.h"
#include "printing/ui/PrintingParts.h"
#include "printing/ui/PrintingTextArea.h"
#include "printing/ui/dPrint.h"
#include "reports/web/ReportData.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The layout the scripted page setup hands back, Letter turned on its side with no margins, so the
// bracket PDF comes out wider than tall.
const QPageLayout kLandscape(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));

// Keeps a file under artifacts/printing/ in the working folder (the build folder under ctest).
bool keepArtifact(const QString& file, const QString& name)
{
    // The folder is taken relative to the working folder, as is the pdftoppm output path further
    // down, so the PDF and its picture land side by side.
    QDir folder = QDir::current();
    if (!folder.mkpath(QStringLiteral("artifacts/printing")))
        return false;
    const QString target = folder.filePath(QStringLiteral("artifacts/printing/") + name);
    // QFile::copy does not write over an existing file, so a copy kept by an earlier run is
    // removed first.
    QFile::remove(target);
    return QFile::copy(file, target);
}

// Runs the Reports pane fixture with panes that can print, so both the bracket page and the
// Reports page of a real window print into PDF files.
class PrintingInPoolWindowTest : public ReportsPaneTest
{
protected:
    void SetUp() override
    {
        ReportsPaneTest::SetUp();
        parts.NewBracketPane = [](QWidget* parent) { return new ccBracketControl(parent); };
        // The new Reports pane is kept in pane, so the tests can reach its print button and its
        // editor's printer.
        parts.NewReportsPane = [this](QWidget* parent) {
            return pane = new ccReports(parent, [](QWidget* area) { return new PrintingTextArea(area); });
        };
        // This runs in SetUp, so it comes before the openSmall call at the start of each test.
        PrintingParts::install(parts);
        // The page setup dialog turns the page to landscape, as the user would.
        choosers.changeSetup = [](PageSetup& setup) { setup.layout = kLandscape; };
    }
    // The page setup is held in PrintModule and the first test turns it to landscape; resetting it
    // after the base teardown keeps that from carrying into later tests.
    void TearDown() override
    {
        ReportsPaneTest::TearDown();
        PrintModule::ResetPageSetup();
    }

    // Lookup is dereferenced as it stands, so the name must be one the menu holds.
    static bool enabled(const QString& name) { return MenuItems::Lookup(name)->isEnabled(); }
    // Enabling is read only after this pass over the menu and window, so the tests call it after
    // each select.
    void enablingPass() { MenuCommands::Refresh({&Menu::Instance()}, {window}); }

    // The words between the two halves of the grid whose box holds the baseline, left to right.
    static QList<PdfWord> wordsOn(const QList<PdfWord>& words, int page, double baseline)
    {
        QList<PdfWord> line;
        for (const PdfWord& word : words)
            if (word.page == page && word.xMin > 100 && word.xMax < 630 && word.yMin < baseline &&
                baseline <= word.yMax + 0.5)
                line.append(word);
        return line;
    }

    // choosers gives the PDF file name and the page setup change; modals plays the steps queued
    // for each sheet and records the sheets shown.
    ScriptedChoosers choosers;
    ScriptedModals modals;
};

TEST_F(PrintingInPoolWindowTest, FilePrintOnTheBracketPagePrintsAllBracketsWithTheResultsFirst)
{
    ASSERT_TRUE(openSmall());
    pool().SetSetting(PoolKeys::PoolTitle, QStringLiteral("Office Pool"));
    window->GoToPanel(wMainWin::kBracketPage);
    // With choice 3, every entry including the results gets a page, so the page count is compared
    // with this number.
    const int entries = int(pool().poolEntries().size());
    choosers.printFile = path(QStringLiteral("brackets.pdf"));
    modals.then<dPrint>([](dPrint& sheet) {
        sheet.rbPrint(3)->click();
        sheet.bOK()->click();
    });
    window->RunMenuHandler(QStringLiteral("FilePrint"));
    EXPECT_EQ(modals.shown, QStringList({"dPrint"}));
    // The page setup chooser ran once, and its change is what makes the width exceed the height
    // below.
    EXPECT_EQ(choosers.pageSetups, 1) << "a new pool starts on the default, portrait page";
    const PdfInfo info = pdfInfo(choosers.printFile);
    EXPECT_EQ(info.pages, entries);
    EXPECT_GT(info.width, info.height);
    EXPECT_TRUE(messages.shown().isEmpty());

    const QList<PdfWord> words = pdfWords(choosers.printFile);
    // Page 1 of the words holds the results bracket; the title sits on baseline 24 as two words.
    const QList<PdfWord> title = wordsOn(words, 1, 24);
    ASSERT_EQ(title.size(), 2);
    EXPECT_EQ(title[0].text, QStringLiteral("Office"));
    // The midpoint of the first word's left edge and the second word's right edge must fall within
    // 1 point of 364.
    EXPECT_NEAR((title[0].xMin + title[1].xMax) / 2, 364, 1) << "centred on the bracket";
    const QList<PdfWord> name = wordsOn(words, 1, 481);
    ASSERT_EQ(name.size(), 2);
    EXPECT_EQ(name[0].text + QLatin1Char(' ') + name[1].text, QStringLiteral("The Results"));
    EXPECT_NEAR((name[0].xMin + name[1].xMax) / 2, 364, 1);
    // Entry 0 is the results entry, so entry 1 is printed second; pdfPages counts from 0, so
    // value(1) is the second page.
    const QString second = pool().poolEntries()[1]->name;
    EXPECT_TRUE(pdfPages(choosers.printFile).value(1).contains(second));

    EXPECT_TRUE(keepArtifact(choosers.printFile, QStringLiteral("brackets.pdf")));
    QProcess picture;
    // Only page 1 is drawn, at 100 dots per inch; -singlefile writes bracket.png with no page
    // number added to the name.
    picture.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-singlefile"), choosers.printFile,
                   QStringLiteral("artifacts/printing/bracket")});
    ASSERT_TRUE(ChildGuard::Finished(picture, QStringLiteral("pdftoppm")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("artifacts/printing/bracket.png")));

    // Another pool read in another window resets the page setup.
    ASSERT_TRUE(PrintModule::PageSetup.layout);
    QPointer<wMainWin> other = wMainWin::Constructor(parts, poolFile(QStringLiteral("other.hvl")));
    ASSERT_TRUE(other);
    EXPECT_EQ(PrintModule::PageSetup, PageSetup());
}

TEST_F(PrintingInPoolWindowTest, TheReportsPagePrintsTheResultsBracketAndFreeTextReports)
{
    ASSERT_TRUE(openSmall());
    // Page numbers are turned on so that "Page 1" appears in the free-text PDF.
    pool().SetSetting(PoolKeys::PrintPageNumbers, true);

    // The results bracket, with the toolbar's Print: one page of the results' picks.
    select(ReportData::kResultsReport);
    enablingPass();
    EXPECT_TRUE(enabled(QStringLiteral("FilePrint")));
    EXPECT_TRUE(pane->bReportPrint()->isEnabled());
    choosers.printFile = path(QStringLiteral("results.pdf"));
    window->MainToolbar1()->tbPrint->trigger();
    EXPECT_EQ(pdfInfo(choosers.printFile).pages, 1);
    const QString results = pdfPages(choosers.printFile).value(0);
    EXPECT_TRUE(results.contains(QStringLiteral("The Results")));
    const auto& resultsEntry = *pool().poolEntries()[0];
    // The ASSERT stops the test before a null champion is dereferenced.
    const auto champion = TeamForPick(pool().poolTeams(), resultsEntry.picks(63));
    ASSERT_TRUE(champion);
    EXPECT_TRUE(results.contains(champion->name));
    EXPECT_TRUE(modals.shown.isEmpty()) << "no choice sheet on the Reports page";

    // A free-text report, with File > Print.
    rc().AddCustomReport(QStringLiteral("Notes"));
    pane->CreateListboxes();
    const int notes = int(rc().Reports.size()) - 1;
    // The report's text is kept as a pool setting under the report's key.
    pool().SetSetting(ReportManager::CustomReportKey(notes), QStringLiteral("Dues are due Friday."));
    select(notes);
    enablingPass();
    EXPECT_TRUE(enabled(QStringLiteral("FilePrint")));
    EXPECT_TRUE(pane->bReportPrint()->isEnabled());
    ASSERT_TRUE(pane->EditorPrinter()) << "the free-text editor prints itself";
    choosers.printFile = path(QStringLiteral("notes.pdf"));
    window->RunMenuHandler(QStringLiteral("FilePrint"));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    const QStringList pages = pdfPages(choosers.printFile);
    ASSERT_EQ(pages.size(), 1);
    // The PDF must hold the title, the report's name, the date line, the page number, the text and
    // the footer.
    for (const QString& part :
         {QStringLiteral("Report Title"), rc().Reports[notes]->webName, QStringLiteral("(as of "),
          QStringLiteral("Page 1"), QStringLiteral("Dues are due Friday."), QStringLiteral("Report Footer")})
        EXPECT_TRUE(pages[0].contains(part)) << part.toStdString() << " in " << pages[0].toStdString();
    EXPECT_TRUE(keepArtifact(choosers.printFile, QStringLiteral("free-text-report.pdf")));
}

} // namespace
