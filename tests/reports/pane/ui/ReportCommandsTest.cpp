// The Reports page's commands over a real pool window and pane: Save As in every format, the
// printed standings, the entries compared, and the seed sums, run as the pane calls them; then
// Save As, Save Brackets and printing through the pane's menu items and buttons. The save dialog,
// the printer and the comparison sheet are answered by the test.
#include "../../engine/PrintedPdf.h"
#include "../../styles/PythonCheck.h"
#include "ReportsPaneFixture.h"
#include "ScriptedChoosers.h"

#include "app/FileTypesReports.h"
#include "controls/ui/SortingListbox.h"
#include "controls/ui/TypeSelectListbox.h"
#include "reports/pane/CompareSelection.h"
#include "reports/pane/ReportPrinting.h"
#include "reports/pane/ReportSaveAs.h"
#include "reports/pane/SeedSums.h"
#include "reports/pane/ui/wCompareSelect.h"
#include "reports/styles/ui/HTMLField.h"
#include "reports/web/ReportBuild.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

class ReportCommandsTest : public ReportsPaneTest
{
protected:
    void SetUp() override
    {
        ReportsPaneTest::SetUp();
        FileTypesReports::Initialize();
        // The "Mac OpenSave Folder" preference points at the test folder, which the first Save As
        // dialog then offers as its initial folder.
        HarborvaleGlobals::Prefs().SetString(QStringLiteral("Mac OpenSave Folder"), folder.path());
    }

    // The selected report as the pane hands it to Save As.
    ReportSaveAs::Report selected(int reportIndex)
    {
        // Selecting first makes the pane's list, table and editors show this report, and the
        // fields below are read from them.
        select(reportIndex);
        ReportSaveAs::Report report;
        report.index = reportIndex;
        // The web name is column 1 of the report list's selected row.
        report.webName = reportList().Cell(reportList().ListIndex(), 1);
        report.kind = rc().Reports[reportIndex]->subreport;
        report.table = pane->lbReports.value(reportIndex);
        report.text = pane->efReport()->toPlainText();
        report.subReport = pane->pmSubReport()->currentIndex();
        return report;
    }

    ReportSaveAs saveAs()
    {
        ReportSaveAs command(pool(), rc(), window);
        command.HTML_EXT = pane->HTML_EXT();
        // The bracket page is built from poolEntries()[0], the results row.
        command.resultsBracketPage = [this] { return pane->BuildBracket(*window->pool().poolEntries()[0]); };
        return command;
    }

    // Saves the report under the name in the test's folder; true when the file was written.
    bool saveAs(int reportIndex, const QString& name)
    {
        // A single answer, so the one dialog this save opens is answered with the name.
        files.saveAnswers = {path(name)};
        return saveAs().ReportsSaveAsAction(selected(reportIndex));
    }

    ScriptedChoosers files;
    RecordingUrls urls;
};

} // namespace

TEST_F(ReportCommandsTest, SaveAsTabTextGivesTheShownColumnsAndRows)
{
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(saveAs(0, QStringLiteral("STANDINGS.TXT")));
    ASSERT_EQ(files.saveDialogs.size(), 1);
    const SaveFileDialog& dialog = files.saveDialogs.at(0);
    EXPECT_EQ(dialog.title, QStringLiteral("Save File As..."));
    EXPECT_EQ(dialog.prompt, QStringLiteral("Name your file and choose a location."));
    EXPECT_EQ(dialog.suggestedName, HarborvaleGlobals::GetValidWebName(rc().Reports[0]->webName) + ".htm");
    // Saving as "STANDINGS.TXT" remembers "TXT" and the folder in the pool and opens the folder's
    // URL. The dialog itself suggests the web name with ".htm".
    EXPECT_TRUE(dialog.filter.startsWith(QStringLiteral("Web Page;"))) << "a new pool saves web pages first";
    EXPECT_EQ(dialog.initialFolder.absoluteFilePath(), folder.path());
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFilter), QStringLiteral("TXT"));
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFolder), folder.path());
    EXPECT_EQ(urls.opened(), QStringList({QUrl::fromLocalFile(folder.path()).toString()}));

    // Python reads it as TAB-separated text without quoting: the shown fields, every row.
    const QString python = PythonWith(QStringLiteral("csv"));
    // The parse check needs a python3 that has csv; without it the rest of the test is skipped.
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with csv";
    QString error;
    const QByteArray json =
        RunPython(python,
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter='\\t', "
                                 "quoting=csv.QUOTE_NONE))))\n"),
                  {path(QStringLiteral("STANDINGS.TXT"))}, &error);
    ASSERT_FALSE(json.isEmpty()) << error.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(json).array();
    const ReportClass& standings = *rc().Reports[0];
    // Shown fields are sorted by order, because a field's order is its column in the table widget.
    QList<std::shared_ptr<FieldClass>> shown;
    for (const auto& field : standings.fields) {
        if (field->show)
            shown.append(field);
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    Listbox& table = tableWidget(0);
    // The file holds one heading row, then one row per table row.
    ASSERT_EQ(rows.size(), table.ListCount() + 1);
    QStringList headings;
    for (const QJsonValue& cell : rows.at(0).toArray())
        headings.append(cell.toString());
    QStringList expected;
    for (const auto& field : shown)
        expected.append(table.Heading(field->order));
    EXPECT_EQ(headings, expected);
    for (int row = 0; row < table.ListCount(); ++row) {
        const QJsonArray cells = rows.at(row + 1).toArray();
        ASSERT_EQ(cells.size(), shown.size()) << row;
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(cells.at(i).toString(), table.Cell(row, shown.at(i)->order)) << row << ", " << i;
    }

    // The next dialog offers tab text first.
    files.saveAnswers.clear();
    saveAs().ReportsSaveAsAction(selected(0));
    EXPECT_TRUE(files.saveDialogs.at(1).filter.startsWith(QStringLiteral("Text (Tab delimited);")));
}

TEST_F(ReportCommandsTest, SaveAsChoosesTheFormatByTheEndOfTheName)
{
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(saveAs(0, QStringLiteral("standings.txt")));
    // A name ending in "txt" without a dot, and ".xls", both write the same bytes as ".txt" tab
    // text.
    ASSERT_TRUE(saveAs(0, QStringLiteral("Standingstxt")));
    ASSERT_TRUE(saveAs(0, QStringLiteral("standings.xls")));
    const QByteArray tabText = bytesOf(path(QStringLiteral("standings.txt")));
    ASSERT_FALSE(tabText.isEmpty());
    EXPECT_EQ(bytesOf(path(QStringLiteral("Standingstxt"))), tabText);
    EXPECT_EQ(bytesOf(path(QStringLiteral("standings.xls"))), tabText);
    EXPECT_TRUE(tabText.contains('\t'));

    // The ".prn" file pads with spaces instead of tabs and keeps the same number of lines.
    ASSERT_TRUE(saveAs(0, QStringLiteral("standings.prn")));
    const QByteArray padded = bytesOf(path(QStringLiteral("standings.prn")));
    EXPECT_FALSE(padded.contains('\t'));
    EXPECT_EQ(padded.count('\n'), tabText.count('\n'));

    ASSERT_TRUE(saveAs(0, QStringLiteral("x.html")));
    EXPECT_TRUE(bytesOf(path(QStringLiteral("x.html"))).contains("<table"));
    // "x.html" is remembered as "htm".
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFilter), QStringLiteral("htm"));

    // An XML copy leaves the remembered folder where the last other save put it.
    const QString sub = path(QStringLiteral("xml"));
    ASSERT_TRUE(QDir().mkpath(sub));
    // Saving XML into a subfolder changes the remembered filter to "xml" but leaves the remembered
    // folder at the test folder.
    ASSERT_TRUE(saveAs(0, QStringLiteral("xml/standings.xml")));
    EXPECT_TRUE(bytesOf(path(QStringLiteral("xml/standings.xml"))).contains("<Contents>"));
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFolder), folder.path());
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFilter), QStringLiteral("xml"));

    // A name without a known ending is refused; nothing is written or remembered.
    messages.clear();
    // A ".doc" name is refused with a message, and the remembered filter stays "xml".
    EXPECT_FALSE(saveAs(0, QStringLiteral("standings.doc")));
    EXPECT_EQ(messages.messages(), QStringList({"Incorrect File Name."}));
    EXPECT_EQ(messages.shown().at(0).explanation,
              QStringLiteral(
                  "Be sure File Name has an extension associated with it (e.g. .htm). File was not saved."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("standings.doc"))));
    EXPECT_EQ(fc().GetString(PoolKeys::SaveReportFilter), QStringLiteral("xml"));

    // Cancel: nothing at all.
    const int opened = int(urls.opened().size());
    files.saveAnswers.clear();
    EXPECT_FALSE(saveAs().ReportsSaveAsAction(selected(0)));
    EXPECT_EQ(urls.opened().size(), opened);
}

TEST_F(ReportCommandsTest, TheResultsBracketReportSavesOnlyAsItsBracketPage)
{
    ASSERT_TRUE(openSmall());
    // With ShowCreatedFiles off, the save opens no URL. Report 8 is the results bracket, and its
    // dialog offers only Web Page.
    pool().SetSetting(PoolKeys::ShowCreatedFiles, false);
    ASSERT_TRUE(saveAs(8, QStringLiteral("results.htm")));
    EXPECT_EQ(files.saveDialogs.at(0).filter, QStringLiteral("Web Page"));
    const QString page = QString::fromUtf8(bytesOf(path(QStringLiteral("results.htm"))));
    EXPECT_EQ(page, pane->BuildBracket(*window->pool().poolEntries()[0]));
    EXPECT_TRUE(urls.opened().isEmpty());
}

TEST_F(ReportCommandsTest, AFreeTextReportWritesTheEditorsTextInEveryFormat)
{
    ASSERT_TRUE(openSmall());
    const QString text = QStringLiteral("Week one:\tAnn leads.\nWeek two: <b>Bob</b>");
    // The text holds a tab and HTML markup, and every format writes it back exactly as the editor
    // holds it.
    rc().AddCustomReport(text);
    pane->CreateListboxes();
    // The new free-text report is appended last in the list, so its index is one below the report
    // count.
    const int custom = int(rc().Reports.size()) - 1;
    ReportSaveAs::Report report = selected(custom);
    ASSERT_EQ(report.text, text);
    for (const char* name : {"notes.txt", "notes.xls", "notes.prn", "notes.xml"}) {
        files.saveAnswers = {path(QLatin1String(name))};
        ASSERT_TRUE(saveAs().ReportsSaveAsAction(report)) << name;
        EXPECT_EQ(QString::fromUtf8(bytesOf(path(QLatin1String(name)))), text) << name;
    }
}

TEST_F(ReportCommandsTest, AFileThatCannotBeWrittenIsTold)
{
    ASSERT_TRUE(openSmall());
    // The folder doesn't exist, so writing fails with a message that names the path, and no URL is
    // opened.
    EXPECT_FALSE(saveAs(0, QStringLiteral("no such folder/standings.txt")));
    ASSERT_EQ(messages.messages(), QStringList({"The report could not be saved."}));
    EXPECT_TRUE(messages.shown().at(0).explanation.contains(QStringLiteral("no such folder/standings.txt")));
    EXPECT_TRUE(urls.opened().isEmpty());
}

// The standings printed into a PDF file kept under artifacts/reports-pane/.
TEST_F(ReportCommandsTest, TheStandingsPrintWithTheDefaultHeaderAndFooter)
{
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("artifacts/reports-pane")));
    const QString pdf = QDir::current().filePath(QStringLiteral("artifacts/reports-pane/standings.pdf"));
    // Removing any old PDF first means the existence check proves that this run wrote it.
    QFile::remove(pdf);
    ScriptedChoosers printer;
    printer.printFile = pdf;
    // The user confirms US Letter with half-inch margins.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));
    // The page setup is answered by replacing the layout with US Letter and half-inch margins.
    printer.changeSetup = [&letter](PageSetup& setup) { setup.layout = letter; };
    select(0);
    ReportPrinting printing(pool(), rc(), window);
    printing.newStyledText = [this] { return pane->NewStyledText()->document(); };
    printing.PrintSelectedReport(0, pane->pmSubReport()->currentIndex());
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    // The confirmed setup is stored in the pool as text, with an empty printer name.
    EXPECT_EQ(fc().GetString(PoolKeys::PrinterSettings), PrinterSettings::ToText({QString(), letter}));
    // Reading the PDF's text needs poppler's tools; without them only the checks above run.
    if (!PrintedPdf::toolsInstalled())
        GTEST_SKIP() << "poppler's tools are not installed";
    const QString text = PrintedPdf::pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Report Title"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Report Footer"))) << text.toStdString();
    EXPECT_TRUE(text.contains(rc().Reports[0]->webName)) << text.toStdString();
    const Listbox& standings = tableWidget(0);
    // The Name field's order is its column in the standings table.
    int nameColumn = -1;
    for (const auto& field : rc().Reports[0]->fields) {
        if (field->name == QLatin1String("Name"))
            nameColumn = field->order;
    }
    ASSERT_GE(nameColumn, 0);
    for (int row = 0; row < standings.ListCount(); ++row)
        EXPECT_TRUE(text.contains(standings.Cell(row, nameColumn))) << row;
}

TEST_F(ReportCommandsTest, ThreeComparedEntriesAreStoredInScoreOrderAndShownOneColumnEach)
{
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 32, .entries = 12}));
    PoolDocument& pool = window->pool();
    select(4);
    wCompareSelect dialog(pool.poolEntries(), window);
    // Rows 2, 5 and 9 are chosen, and ChosenEntries is expected to return them highest score
    // first.
    for (int row : {2, 5, 9})
        dialog.lbEntries()->setSelected(row, true);
    const QList<int> chosen = dialog.ChosenEntries();
    ASSERT_EQ(chosen.size(), 3);
    for (int i = 1; i < 3; ++i)
        EXPECT_GE(pool.poolEntries()[chosen[i - 1]]->score, pool.poolEntries()[chosen[i]]->score);

    // Saving first means that Saved() turning false shows that storing the choice changed the
    // pool.
    save();
    ReportData& data = pool.reportBuild()->Engine()->data();
    CompareSelection::StoreAndRebuild(pool, rc(), data, chosen);
    EXPECT_EQ(fc().GetArrayInteger(PoolKeys::CompareChoice), chosen);
    EXPECT_FALSE(pool.Saved()) << "the choice is the pool's";

    // Report 4's table is expected to put the chosen names in headings 2 to 4, in the stored
    // order, with 63 rows.
    const HTMLDataSource& compare = rc().table(rc().Reports[4]->sourceIndex);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(compare.Headings().value(2 + i), pool.poolEntries()[chosen[i]]->name) << i;
    EXPECT_EQ(compare.ListCount(), 63);
}

TEST_F(ReportCommandsTest, SeedSumsReplaceTheSummaryRowsAndPressingTwiceDoesNotDoubleThem)
{
    ASSERT_TRUE(openSmall());
    select(2);
    Listbox& summary = tableWidget(2);
    // The widths and column count are recorded to show that Fill replaces rows but leaves the
    // columns alone.
    const QString widths = summary.ColumnWidths();
    const int columns = summary.ColumnCount();
    // Filling twice still leaves one row per pool entry, not twice that number.
    for (int press = 0; press < 2; ++press)
        SeedSums::Fill(table(2), window->pool().poolEntries(), window->pool().poolTeams());
    ASSERT_EQ(summary.ListCount(), window->pool().poolEntries().size());
    EXPECT_EQ(summary.Cell(0, 0), QStringLiteral("The Results"));
    EXPECT_EQ(summary.Heading(0), QStringLiteral("Name"));
    EXPECT_EQ(summary.Heading(7), QStringLiteral("Sum 6"));
    EXPECT_EQ(summary.ColumnWidths(), widths);
    EXPECT_EQ(summary.ColumnCount(), columns);
    const EntryClass& first = *window->pool().poolEntries()[1];
    // Column 7, "Sum 6", for the first entry after the results row is checked against the seed of
    // the team that entry has at picks(63).
    EXPECT_EQ(summary.Cell(1, 7), QString::number(window->pool().poolTeams()[first.picks(63)]->seed));
}

// ---- Through the pane's menu items and buttons -------------------------------------------------

TEST_F(ReportCommandsTest, SaveAsFromTheMenuAndTheButtonSavesTheSelectedReport)
{
    ASSERT_TRUE(openSmall());
    select(0);
    files.saveAnswers = {path(QStringLiteral("standings.txt"))};
    // The test expects RunMenuHandler to return false even though the save went through and wrote
    // the file.
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("WebReportsSaveAs")));
    ASSERT_EQ(files.saveDialogs.size(), 1);
    EXPECT_EQ(files.saveDialogs.at(0).suggestedName,
              HarborvaleGlobals::GetValidWebName(rc().Reports[0]->webName) + ".htm");
    EXPECT_EQ(files.saveDialogs.at(0).parent, window);
    EXPECT_TRUE(bytesOf(path(QStringLiteral("standings.txt"))).contains('\t'));

    // The results bracket report saves its bracket page.
    select(8);
    files.saveAnswers = {path(QStringLiteral("results.htm"))};
    // The button does the same for report 8, writing the page that BuildBracket makes for the
    // results row.
    pane->bReportSaveAs()->click();
    EXPECT_EQ(files.saveDialogs.at(1).filter, QStringLiteral("Web Page"));
    EXPECT_EQ(QString::fromUtf8(bytesOf(path(QStringLiteral("results.htm")))),
              pane->BuildBracket(*window->pool().poolEntries()[0]));
}

TEST_F(ReportCommandsTest, SaveBracketsSavesTheEntriesSelectedOnTheBracketPage)
{
    ASSERT_TRUE(openSmall());
    TypeSelectListbox& entries = *parts.bracket->entries;
    entries.setMultipleSelection(true);
    entries.setSelected(1, true);
    entries.setSelected(3, true);
    // Rows 1 and 3 are selected but only one answer is given, so the second of the two dialogs is
    // cancelled and only the first page is written.
    files.saveAnswers = {path(QStringLiteral("first.txt"))}; // the second dialog is cancelled
    EXPECT_FALSE(window->RunMenuHandler(QStringLiteral("FileSaveEntries")));
    const PoolDocument& pool = window->pool();
    ASSERT_EQ(files.saveDialogs.size(), 2);
    EXPECT_EQ(files.saveDialogs.at(0).suggestedName,
              QStringLiteral("bracket%1.htm").arg(pool.poolEntries()[1]->ID));
    EXPECT_EQ(files.saveDialogs.at(1).suggestedName,
              QStringLiteral("bracket%1.htm").arg(pool.poolEntries()[3]->ID));
    EXPECT_EQ(QString::fromUtf8(bytesOf(path(QStringLiteral("first.txt")))),
              pane->BuildBracket(*pool.poolEntries()[1]));
}

TEST_F(ReportCommandsTest, PrintingFromTheMenuAndTheButtons)
{
    // Four teams left: the what-ifs have sub-reports.
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 4, .entries = 8}));
    ScriptedChoosers printer;
    // With the pane inactive no report is selected, so File > Print shows a message and opens no
    // page setup.
    pane->Inactivate();
    window->RunMenuHandler(QStringLiteral("FilePrint"));
    EXPECT_EQ(messages.messages(), QStringList({"No report is selected."}));
    EXPECT_EQ(messages.shown().at(0).explanation, QStringLiteral("Please select a report to print."));
    EXPECT_EQ(printer.pageSetups, 0);

    printer.printFile = path(QStringLiteral("standings.pdf"));
    select(0);
    pane->bReportPrint()->click();
    EXPECT_EQ(printer.printDialogs, 1);
    EXPECT_TRUE(QFile::exists(printer.printFile));

    // The results bracket goes to the bracket printing with the results row selected.
    parts.calls.clear();
    select(8);
    window->RunMenuHandler(QStringLiteral("FilePrint"));
    // Printing the results bracket goes to the bracket part as "print 2" with row 0 selected,
    // after one page setup.
    EXPECT_EQ(parts.calls, QStringList({"print 2"}));
    EXPECT_EQ(parts.bracket->entries->ListIndex(), 0);
    EXPECT_EQ(printer.pageSetups, 1);

    // Free text prints once the printing text area is there: nothing opens meanwhile.
    rc().AddCustomReport(QStringLiteral("Notes"));
    pane->CreateListboxes();
    select(int(rc().Reports.size()) - 1);
    // A free-text report's print button is off, and File > Print adds no page setup and no
    // message.
    EXPECT_FALSE(pane->bReportPrint()->isEnabled());
    window->MenuAction_FilePrint();
    EXPECT_EQ(printer.pageSetups, 1);
    EXPECT_EQ(messages.shown().size(), 1);

    // Every checked report in one job, each of its sub-reports from a new page.
    for (int row = 0; row < reportList().ListCount(); ++row) {
        const int report = rc().GetReportIndex(row);
        // Only reports 0, 2 and 5 stay checked for Print All.
        rc().ChangeReportProperties(row, report == 0 || report == 5 || report == 2);
    }
    ASSERT_GE(rowOf(5), 0);
    ASSERT_TRUE(rc().ReportHasSubreports(5));
    ASSERT_GT(rc().Reports[5]->subreportCount, 0);
    // Reports 0 and 2 take one page each, and report 5 takes one more than its sub-report count.
    // Each page after the first starts with a new page, so with n sub-reports there are 3 + n
    // pages and 2 + n new pages.
    const int pages = 2 + rc().Reports[5]->subreportCount + 1;
    printer.printFile = path(QStringLiteral("all.pdf"));
    pane->ReportsPrintAll();
    EXPECT_EQ(printer.newPages, pages - 1);
}
