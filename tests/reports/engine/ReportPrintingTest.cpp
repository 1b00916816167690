// A report printed into a PDF: its title, row colours, margins, switches, header and footer, a
// grouped report's partner under it, and custom text printed through the pane's editor.
#include "PrintedPdf.h"
#include "ReportManagerFixture.h"

#include "model/PrintSetup.h"
#include "reports/engine/ReportTextPrinter.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <functional>

namespace {

// The custom text editor as a printer that records what it was given.
class RecordingTextPrinter : public ReportTextPrinter
{
public:
    // The editor's own text; Print records whatever this holds when it is called, so it shows what
    // the report put here with setText, and the test checks it is the user's text again
    // afterwards.
    QString text;
    QList<double> margins;
    QString header, footer, title;
    bool showDate = false;
    bool showPageNumbers = false;
    QStringList printedTexts;
    // Stays at -1 until Print runs; the custom text test expects 0.
    int start = -1;

    // Recorded as header margin, then footer margin; the custom text test expects {0.75, 0.5}.
    void SetMargins(double h, double f) override { margins = {h, f}; }
    void SetHeaderAndFooter(QTextDocument* h, QTextDocument* f, const QString& t, bool date,
                            bool pages) override
    {
        // A null document is recorded as an empty string.
        header = h ? h->toPlainText() : QString();
        footer = f ? f->toPlainText() : QString();
        title = t;
        showDate = date;
        showPageNumbers = pages;
    }
    void Print(QPainter*, const PrintSetup*, int s) override
    {
        // Appends the text held at this moment, so printing twice yields one entry per call, in
        // order.
        printedTexts.append(text);
        start = s;
    }
    QString Text() const override { return text; }
    void setText(const QString& t) override { text = t; }
};

// One word of the first page's text and the rectangle it occupies.
struct Word
{
    QString text;
    QRectF box;
};

// The words of the first page with their boxes, in points.
QList<Word> wordsOf(const QString& pdf)
{
    QList<Word> words;
    // Captures 1 to 4 are xMin, yMin, xMax and yMax, and capture 5 is the word itself.
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (const auto& m : word.globalMatch(PrintedPdf::wordBoxes(pdf))) {
        // The rectangle runs from (xMin, yMin) to (xMax, yMax), so top() is yMin and bottom() is
        // yMax, with y growing down the page as the partner test assumes.
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

class ReportPrintingTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        // When the tools are missing, GTEST_SKIP in SetUp skips the test body rather than failing
        // it.
        if (!PrintedPdf::toolsInstalled())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) is not installed";
        ASSERT_TRUE(dir.isValid());
        rc().Reports = catalogue();
        // With four teams left, each what-if report gets eight tables, as the rebuild test shows.
        rebuildTables(rc(), 4);
    }

    // Prints the report on Letter pages (or those given) at 72 dots per inch (or those given),
    // without printer margins; the call runs inside check, which may expect it to throw.
    QString print(int report, int sub, const std::function<void(const std::function<void()>&)>& check = {},
                  QPageSize::PageSizeId page = QPageSize::Letter, int dpi = 72)
    {
        // The counter is bumped before use, so every call gets a new file, for example
        // report-9-1.pdf and then report-9-2.pdf, and a second print never overwrites the first.
        const QString path = dir.filePath(QStringLiteral("report-%1-%2.pdf").arg(report).arg(++printed));
        QPdfWriter writer(path);
        // At 72 dots per inch a pixel is a point, so a Letter page is 612 wide and the first
        // test's pixel positions read as points.
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(page));
        // With no printer margins, the only margins measured are the report's own.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter(&writer);
        // Taken from the writer once its size and resolution are set.
        const PrintSetup setup = PrintSetup::ForDevice(writer);
        // The lambda captures by reference; check runs it, so an exception it throws can be caught
        // by an EXPECT_THROW inside check.
        auto call = [&] { rc().PrintReport(report, &painter, &setup, &header, &footer, sub, printer); };
        if (check)
            check(call);
        else
            call();
        // Ending the painter writes out the PDF; this also runs after check has caught a throw, so
        // whatever was drawn before the throw can still be read.
        painter.end();
        return path;
    }

    QTemporaryDir dir;
    QTextDocument header;
    QTextDocument footer;
    // The Reports page's editor, which prints custom text reports.
    ReportTextPrinter* printer = nullptr;
    int printed = 0;
};

} // namespace

TEST_F(ReportPrintingTest, APlainTablePrintsWithItsTitleColoursMarginsHeaderAndFooter)
{
    const QString pdf = print(0, 0);

    const QString text = PrintedPdf::pageText(pdf, 1);
    EXPECT_TRUE(text.contains("Pool Standings"));
    EXPECT_TRUE(text.contains("(as of "));
    // Page numbers are off unless the pool turns them on.
    EXPECT_FALSE(text.contains("Page 1 of"));
    EXPECT_TRUE(text.contains("Report Title")) << "the catalogue's default header";
    EXPECT_TRUE(text.contains("Report Footer"));
    EXPECT_EQ(header.toPlainText(), "Report Title");
    EXPECT_EQ(rc().DataSource[0]->EvenRowColor, "#EBEBEB");
    EXPECT_EQ(rc().DataSource[0]->OddRowColor, "#FFFFFF");

    // The second row's grey runs from the left margin of half an inch towards the right one; the
    // column shares are whole pixels, so the table may end short of it by less than one share.
    const QImage page = PrintedPdf::pageImage(pdf);
    ASSERT_FALSE(page.isNull());
    // If no grey pixel turns up, left stays at the width and right at -1, so both range checks
    // fail.
    int left = page.width();
    int right = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Only exact #EBEBEB pixels count, which is the even row colour checked above.
            if (page.pixelColor(x, y) == QColor(0xEB, 0xEB, 0xEB)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Half an inch is 36 points at 72 dots per inch.
    EXPECT_NEAR(left, 36, 1);
    EXPECT_LE(right, 612 - 36);
    // 540 / 22 is 24 in integer division, so right must be more than 552 and at most 576.
    EXPECT_GT(right, 612 - 36 - 540 / 22) << "22 shares of the 540 points between the margins";
}

TEST_F(ReportPrintingTest, StandingsWithEveryOddsColumnPrintEveryNumberWholeOnAnA4PortraitPage)
{
    for (const auto& field : rc().Reports[0]->fields) {
        if (QStringList({"Best Finish", "First Place Outcomes", "First Place Chance", "Money Outcomes",
                         "Money Chance", "Correct Picks"})
                .contains(field->name))
            field->show = true;
    }
    // Numbers as wide as the standings make them, and five-letter team abbreviations.
    const QStringList teams = {"WOLST", "UMBST", "SUNST", "SLOST"};
    QStringList lines;
    for (int i = 0; i < 20; ++i) {
        // 34 empty cells per row; only the columns filled below carry data.
        QStringList cells(34);
        cells[0] = QString::number(i + 1);
        cells[1] = "--";
        // Even rows get a long name, i = 0, 2, ..., 18, which gives ten long names; that is why
        // exactly ten cut words are expected.
        cells[2] = i % 2 ? QStringLiteral("Entry %1").arg(i + 1)
                         : QStringLiteral("Entry %1 of the Northern Harborvale Office Syndicate").arg(i + 1);
        cells[9] = QString::number(1800 - i);
        cells[11] = QString::number(1900 - i);
        for (int pick = 22; pick <= 25; ++pick)
            cells[pick] = teams[(pick + i) % 4];
        cells[27] = "Paid";
        cells[28] = QString::number(i + 1);
        cells[29] = QString::number(32768 - i);
        // The first row is 100.0%; the rest read like "89.5%" when i is 1.
        cells[30] = i ? QStringLiteral("%1.5%").arg(90 - i) : QStringLiteral("100.0%");
        cells[31] = QString::number(32668 - i);
        cells[32] = i ? QStringLiteral("%1.5%").arg(80 - i) : QStringLiteral("100.0%");
        cells[33] = QStringLiteral("%1.4%").arg(70 - i);
        lines.append(cells.join('\t'));
    }
    rebuildTables(rc(), 4, 20, lines);

    // An A4 page at 300 dots per inch, with the default checks.
    const QString pdf = print(0, 0, {}, QPageSize::A4, 300);
    ASSERT_EQ(PrintedPdf::pageCount(pdf), 1);
    const QString text = PrintedPdf::pageText(pdf, 1);
    EXPECT_TRUE(text.contains("Money")) << "the odds columns are shown";
    // The words of the rows: their lines begin with the rank.
    QStringList words;
    for (const QString& line : text.split('\n')) {
        // A row's line starts with its rank, a number followed by white space.
        if (line.contains(QRegularExpression("^\\s*\\d+\\s")))
            words += line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    for (int i = 0; i < 20; ++i) {
        const QStringList cells = lines[i].split('\t');
        // Column 2, the name, is left out because long names are cut.
        for (const int c : {0, 9, 11, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33})
            EXPECT_TRUE(words.contains(cells[c])) << "row " << i + 1 << ": " << cells[c].toStdString();
    }
    // A cut cell ends in three dots.
    const QStringList cut = words.filter(QRegularExpression("\\.\\.\\.$"));
    EXPECT_EQ(cut.size(), 10) << "only the long names are cut, each once: " << cut.join(' ').toStdString();
}

TEST_F(ReportPrintingTest, TheSwitchesComeFromThePool)
{
    pool.SetSetting(PoolKeys::PrintReportDate, false);
    pool.SetSetting(PoolKeys::PrintPageNumbers, true);
    const QString text = PrintedPdf::pageText(print(2, 0), 1);
    EXPECT_TRUE(text.contains("Pick Summary"));
    EXPECT_FALSE(text.contains("(as of "));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
}

TEST_F(ReportPrintingTest, AGroupedReportPrintsItsPartnerTenPointsBelowOnTheSamePage)
{
    ASSERT_TRUE(rc().Reports[5]->GroupWithNext);
    // Report 5, sub-report 2; its partner, report 6, prints the same outcome.
    const QString pdf = print(5, 2);

    EXPECT_EQ(PrintedPdf::pageCount(pdf), 1);
    const QString text = PrintedPdf::pageText(pdf, 1);
    EXPECT_TRUE(text.contains("What If Standings -- R5 outcome 2"));
    EXPECT_TRUE(text.contains("ViriRiv What If Standings -- R6 outcome 2"));
    EXPECT_EQ(text.count("Report Title"), 1) << "no second page header";
    EXPECT_TRUE(text.contains("R6-2 3"));

    double lastRowBottom = 0;
    double partnerTop = -1;
    for (const Word& word : wordsOf(pdf)) {
        // The lowest R5-2 word marks the bottom of the first table's last row.
        if (word.text == "R5-2")
            lastRowBottom = std::max(lastRowBottom, word.box.bottom());
        // The first ViriRiv word is the partner's title.
        if (word.text == "ViriRiv" && partnerTop < 0)
            partnerTop = word.box.top();
    }
    ASSERT_GT(partnerTop, lastRowBottom);
    EXPECT_GE(partnerTop - lastRowBottom, 10);
    // The upper bound leaves room for the title's own spacing above its text.
    EXPECT_LE(partnerTop - lastRowBottom, 30);

    // With this off, the partner is left off the grouped report's page.
    pool.SetSetting(PoolKeys::SubReportsOnOnePage, false);
    const QString alone = PrintedPdf::pageText(print(5, 2), 1);
    EXPECT_TRUE(alone.contains("What If Standings -- R5 outcome 2"));
    EXPECT_FALSE(alone.contains("ViriRiv"));
}

TEST_F(ReportPrintingTest, AGroupedLastReportRaisesAfterItsFirstTable)
{
    // The last report is marked as grouped with a next report, and there is none.
    groupLastReport(rc());

    const QString pdf =
        print(8, 0, [](const std::function<void()>& call) { EXPECT_THROW(call(), std::out_of_range); });

    // The first table is still on the page because the painter ends after the throw.
    const QString text = PrintedPdf::pageText(pdf, 1);
    EXPECT_TRUE(text.contains("Tournament Results -- R6 outcome 0"));
    EXPECT_TRUE(text.contains("R6-0 1"));
}

TEST_F(ReportPrintingTest, CustomTextPrintsThroughTheEditorAndTheEditorKeepsItsText)
{
    RecordingTextPrinter editor;
    // A CR LF text, to show that the editor's text comes back exactly as it was.
    editor.text = "what the user\r\nwas typing";
    printer = &editor;
    // The new report follows the catalogue's nine, at index 9.
    rc().AddCustomReport("Pay by Friday");
    rc().Reports[9]->webName = "House Rules";
    // As the print command does before it prints.
    rc().SetHeadersAndFooters(ReportCatalogue::kDefaultTitleText, ReportCatalogue::kDefaultFooterText);
    pool.SetSetting(PoolKeys::PrintHeaderMargin, 0.75);
    pool.SetSetting(PoolKeys::PrintPageNumbers, true);

    print(9, 0);
    // With the stored text gone, the second print prints an empty string.
    pool.RemoveSetting(ReportManager::CustomReportKey(9));
    print(9, 0);

    EXPECT_EQ(editor.printedTexts, QStringList({"Pay by Friday", ""}));
    EXPECT_EQ(editor.text, "what the user\r\nwas typing");
    // The header margin comes from the pool setting and the footer margin stays at 0.5.
    EXPECT_EQ(editor.margins, QList<double>({0.75, 0.5}));
    EXPECT_EQ(editor.header, "Report Title");
    EXPECT_EQ(editor.footer, "Report Footer");
    EXPECT_EQ(editor.title, "House Rules");
    EXPECT_TRUE(editor.showDate);
    EXPECT_TRUE(editor.showPageNumbers);
    EXPECT_EQ(editor.start, 0);

    printer = nullptr;
    // With no editor, a custom text report cannot print and throws logic_error.
    print(9, 0, [](const std::function<void()>& call) { EXPECT_THROW(call(), std::logic_error); });
}
