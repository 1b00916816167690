// Printing from the Reports page with a recording report engine and a PDF printer: the page setup
// kept in the pool, the header and footer, which sub-report prints, and the failure message.
#include "../../pool/PoolDocumentFixture.h"
#include "ScriptedChoosers.h"

#include "model/PoolKeys.h"

#include "reports/engine/ReportManager.h"
#include "reports/pane/ReportPrinting.h"
#include "model/PoolKeys.h"

#include <QTextDocument>

#include <stdexcept>

namespace {

// One call of the recording report engine: the report index and the sub-report it was asked to
// print.
struct PrintCall
{
    int report;
    int sub;
    bool operator==(const PrintCall&) const = default;
};

class ReportPrintingTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        pool = newDocument();
        rc = std::make_unique<ReportManager>(*pool);
        // Reports 0 to 8 as their kinds are: tables, what-ifs with sub-reports, the results bracket.
        for (int i = 0; i <= 9; ++i) {
            auto report = std::make_shared<ReportClass>();
            report->index = i;
            // Ten reports, indices 0 to 9, are made; only report 8 is the results bracket.
            report->subreport = i == 8 ? ReportManager::kResultsBracket : ReportManager::kPlainTable;
            rc->Reports.append(report);
        }
        // Report 5 becomes one with sub-reports; with a count of 2, printing all gives sub-reports
        // 0, 1 and 2.
        rc->Reports[5]->subreport = 0;
        rc->Reports[5]->subreportCount = 2;
        printer.printFile = path(QStringLiteral("printed.pdf"));
    }

    ReportPrinting printing()
    {
        ReportPrinting made(*pool, *rc, &view.window);
        made.printReport = [this](int report, QPainter* g, const PrintSetup* setup, QTextDocument* header,
                                  QTextDocument* footer, int sub) {
            EXPECT_TRUE(g && g->isActive());
            EXPECT_TRUE(setup && setup->PrintableWidth > 0);
            EXPECT_TRUE(header && footer && header != footer);
            if (failPrinting)
                throw std::runtime_error("the printer went away");
            calls.append({report, sub});
        };
        return made;
    }

    QString printerSettings() const { return pool->fc().GetString(PoolKeys::PrinterSettings); }

    std::unique_ptr<PoolDocument> pool;
    std::unique_ptr<ReportManager> rc;
    ScriptedChoosers printer;
    QList<PrintCall> calls;
    bool failPrinting = false;
};

} // namespace

TEST_F(ReportPrintingTest, FilePrintWithNoReportSelectedSaysSo)
{
    // Index -1 means no report is selected.
    printing().PrintSelectedReport(-1, -1);
    ASSERT_EQ(messages.messages(), QStringList({"No report is selected."}));
    EXPECT_EQ(messages.shown().at(0).explanation, QStringLiteral("Please select a report to print."));
    EXPECT_EQ(messages.shown().at(0).parent, &view.window);
    EXPECT_EQ(printer.pageSetups, 0);

    // The button's command with no report does nothing at all.
    printing().ReportsPrintSelected(-1, -1);
    // Still only the earlier message, and no page setup shown.
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(printer.pageSetups, 0);
}

TEST_F(ReportPrintingTest, TheConfirmedPageSetupIsKeptAndComesBackNextTime)
{
    pool->SetSetting(PoolKeys::PrinterSettings, QStringLiteral("an older setup"));
    printer.confirmPageSetup = false;
    // The stored text does not read, so the dialog is given the default setup; declining it keeps
    // the old text and skips the print dialog.
    printing().PrintSelectedReport(0, -1);
    EXPECT_EQ(printerSettings(), QStringLiteral("an older setup"));
    EXPECT_EQ(printer.printDialogs, 0);
    EXPECT_EQ(printer.setupShown, PageSetup()) << "a text that does not read is the default setup";

    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20));
    printer.confirmPageSetup = true;
    printer.changeSetup = [&](PageSetup& setup) { setup = {QStringLiteral("Office"), landscape}; };
    printer.printFile.clear(); // the print dialog cancelled
    printing().PrintSelectedReport(0, -1);
    // The confirmed setup is stored even though the print dialog was then cancelled.
    EXPECT_EQ(printerSettings(), PrinterSettings::ToText({QStringLiteral("Office"), landscape}));
    EXPECT_TRUE(calls.isEmpty());

    printer.changeSetup = nullptr;
    printing().PrintSelectedReport(0, -1);
    // The next page setup dialog starts from the stored setup.
    EXPECT_EQ(printer.setupShown.printerName, QStringLiteral("Office"));
    ASSERT_TRUE(printer.setupShown.layout);
    EXPECT_EQ(printer.setupShown.layout->orientation(), QPageLayout::Landscape);
}

// Confirming the page setup is no edit of the pool: it stays saved, and the setup goes into the
// file with the pool's next save and comes back when the file is opened again.
TEST_F(ReportPrintingTest, AConfirmedPageSetupLeavesThePoolSavedAndTravelsWithItsNextSave)
{
    const FolderItem file(path(QStringLiteral("printing.hvl")));
    ASSERT_TRUE(pool->SaveFile(file));
    ASSERT_TRUE(pool->Saved());
    // Drops the saved-state changes recorded so far, so only those made while printing are
    // checked.
    view.savedStates.clear();
    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20));
    const QString confirmed = PrinterSettings::ToText({QStringLiteral("Office"), landscape});
    printer.changeSetup = [&](PageSetup& setup) { setup = {QStringLiteral("Office"), landscape}; };

    printing().PrintSelectedReport(0, -1);
    ASSERT_EQ(calls, QList<PrintCall>({{0, 0}}));
    EXPECT_EQ(printerSettings(), confirmed);
    EXPECT_TRUE(pool->Saved());
    EXPECT_FALSE(view.savedStates.contains(false)) << "the pool was never shown as unsaved";

    // Another edit saves it with the pool.
    pool->SetSetting(PoolKeys::PrintReportDate, false);
    // Storing the page setup left the pool saved, so only a real edit makes the next save write
    // it.
    ASSERT_FALSE(pool->Saved());
    ASSERT_TRUE(pool->SaveFile(file));
    const std::unique_ptr<PoolDocument> reopened = newDocument();
    ASSERT_TRUE(reopened->OpenPoolFile(file));
    EXPECT_EQ(reopened->fc().GetString(PoolKeys::PrinterSettings), confirmed);
}

TEST_F(ReportPrintingTest, EveryReportTakesThePoolsHeaderAndFooterOrTheDefaults)
{
    // Printing one report fills the header and footer of every report, here with the settings'
    // fallbacks since none are stored.
    printing().ReportsPrintSelected(2, -1);
    ASSERT_EQ(calls, QList<PrintCall>({{2, 0}}));
    const QString defaultHeader = PoolKeys::PrintHeader.fallback.toString();
    for (const auto& report : rc->Reports) {
        EXPECT_EQ(report->header, defaultHeader);
        EXPECT_EQ(report->footer, PoolKeys::PrintFooter.fallback.toString());
    }
    EXPECT_TRUE(defaultHeader.contains(QStringLiteral("Size=\"18\" Color=\"000080\" Bold=\"true\"")));

    pool->SetSetting(PoolKeys::PrintHeader, QStringLiteral("<header/>"));
    pool->SetSetting(PoolKeys::PrintFooter, QStringLiteral("<footer/>"));
    printing().ReportsPrintSelected(3, -1);
    // Report 7 was not printed but still takes the stored texts.
    EXPECT_EQ(rc->Reports[7]->header, QStringLiteral("<header/>"));
    EXPECT_EQ(rc->Reports[7]->footer, QStringLiteral("<footer/>"));
}

TEST_F(ReportPrintingTest, AReportWithSubReportsPrintsTheChosenOneAnyOtherSubReportZero)
{
    printing().ReportsPrintSelected(5, 2);
    printing().ReportsPrintSelected(5, -1);
    printing().ReportsPrintSelected(3, 2);
    // Report 3 has no sub-reports, so the chosen 2 falls back to 0, as does -1 for report 5.
    EXPECT_EQ(calls, QList<PrintCall>({{5, 2}, {5, 0}, {3, 0}}));
}

TEST_F(ReportPrintingTest, TheResultsBracketGoesToTheBracketPrinting)
{
    int bracketPrints = 0;
    ReportPrinting withBrackets = printing();
    withBrackets.printResultsBracket = [&] { ++bracketPrints; };
    // Report 8 is the results bracket, so it goes to printResultsBracket instead of the engine.
    withBrackets.ReportsPrintSelected(8, 1);
    EXPECT_EQ(bracketPrints, 1);
    EXPECT_EQ(printer.pageSetups, 0) << "the bracket print has dialogs of its own";

    // Without the bracket printing nothing prints, and nothing fails.
    printing().ReportsPrintSelected(8, 1);
    // With printResultsBracket unset, the bracket request is dropped without a message.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportPrintingTest, AFailureWhilePrintingIsTold)
{
    failPrinting = true;
    printing().ReportsPrintSelected(0, -1);
    ASSERT_EQ(messages.messages(),
              QStringList({"Problem occurred while printing a report. Please report this error."}));
    // The failure message has no parent window, unlike the no-selection message.
    EXPECT_EQ(messages.shown().at(0).parent, nullptr);
}

TEST_F(ReportPrintingTest, PrintAllPrintsEverySubReportEachFromANewPage)
{
    printing().ReportsPrintAll({0, 5, 2});
    // Sub-reports run from 0 to the count inclusive, in list order.
    EXPECT_EQ(calls, QList<PrintCall>({{0, 0}, {5, 0}, {5, 1}, {5, 2}, {2, 0}}));
    // Five prints, each after the first starting a new page: four new pages.
    EXPECT_EQ(printer.newPages, 4);
    // Print all leaves headers as the reports hold them, and the reports here start with empty
    // ones.
    EXPECT_EQ(rc->Reports[0]->header, QString()) << "each report prints with the header it holds";

    calls.clear();
    printer.newPages = 0;
    printing().ReportsPrintAll({});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(printer.newPages, 0);
    // The counter was not reset, so the empty list still opened the print dialog once, as the
    // first run did.
    EXPECT_EQ(printer.printDialogs, 2);
}
