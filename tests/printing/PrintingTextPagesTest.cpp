// The printing of a free-text report page by page onto a recording device: sizes and margins
// scaled by a single-precision factor, the page range, the page furniture and the copies.
#include "RecordingDevice.h"

#include "model/PrintSetup.h"
#include "printing/PrintingTextPages.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A styled text of lines in one size.
void fill(QTextDocument& text, const QStringList& lines, double points)
{
    // Clearing first matters because the tests refill the same documents several times, and
    // without it the new lines would be appended to the old ones.
    text.clear();
    QTextCursor cursor(&text);
    QTextCharFormat format;
    format.setFontPointSize(points);
    // QTextCursor turns each newline into a block break, so every line becomes its own block, and
    // all of them carry the one point size.
    cursor.insertText(lines.join(QLatin1Char('\n')), format);
}

// Numbering from 1 gives Line1 to LineN, so the first line of page 2 is Line(perPage + 1).
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Line%1").arg(i));
    return lines;
}

// Records the point size of every fragment in every block, in order. Adjacent runs with the same
// format count once, so a footer whose two runs end up in one size reads as a single entry.
QList<double> runSizes(const QTextDocument& text)
{
    QList<double> sizes;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            sizes.append(it.fragment().charFormat().fontPointSize());
    return sizes;
}

class PrintingTextPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed today makes the header's date line predictable; the empty-body test builds the
        // same date string.
        pages.today = [] { return QDate(2016, 3, 15); };
    }

    // Prints onto a recording page of the size, in device units at that resolution.
    RecordingDevice& print(int dpi, QSize size, int first = 0, int last = 0, int copies = 1)
    {
        // Each print gets a fresh device, so pages from an earlier print in the same test do not
        // pile up.
        device = std::make_unique<RecordingDevice>(size, dpi);
        setup.HorizontalResolution = dpi;
        // The paper width and printable width both equal the device width, so the centring and
        // right-alignment checks measure against the device's full width.
        setup.PaperWidth = setup.PrintableWidth = size.width();
        setup.PrintableHeight = size.height();
        // FirstPage and LastPage of 0 print the whole text: the default call yields all five
        // pages.
        setup.FirstPage = first;
        setup.LastPage = last;
        setup.Copies = copies;
        // Each new page starts a new recording list; returning true lets printing go on.
        pages.newPage = [this](QPainter&) {
            device->newPage();
            return true;
        };
        QPainter g(device.get());
        pages.Print(&g, &setup, 0);
        return *device;
    }

    // Whether the sheet holds a text that starts so.
    static bool holds(const DrawnPage& page, const QString& start)
    {
        // This is a prefix match, so "Line1" also matches "Line10"; a negative check rules out
        // every text sharing that prefix.
        return std::any_of(page.texts.begin(), page.texts.end(),
                           [&](const DrawnText& text) { return text.text.startsWith(start); });
    }

    QTextDocument body;
    QTextDocument header;
    QTextDocument footer;
    // Declared after body, so body exists before the printer is built on it.
    PrintingTextPages pages{body};
    PrintSetup setup;
    // Kept as a member so the reference that print returns stays valid until the next print.
    std::unique_ptr<RecordingDevice> device;
};

TEST_F(PrintingTextPagesTest, MarginsAreKeptInWholePoints)
{
    // Inches become whole points: 0.25 × 72 = 18 and 1 × 72 = 72.
    pages.SetMargins(0.25, 1);
    EXPECT_EQ(pages.HdrMargin, 18);
    EXPECT_EQ(pages.FtrMargin, 72);
    pages.SetMargins(0.5, 0.5);
    EXPECT_EQ(pages.HdrMargin, 36);
    EXPECT_EQ(pages.FtrMargin, 36);
}

TEST_F(PrintingTextPagesTest, SizesAndMarginsScaleBySingleFactorAndComeBack)
{
    const struct
    {
        int dpi;
        float factor;
        double printed;
        int bodyTop;
    } cases[] = {{288, 4.0f, 48, 144}, {300, 4.1666665f, 50, 149}, {72, 1.0f, 12, 36}};
    for (const auto& c : cases) {
        fill(body, {QStringLiteral("Standings")}, 12);
        fill(header, {QStringLiteral("Office Pool")}, 10);
        pages.SetMargins(0.5, 0.5);
        pages.SetHeaderAndFooter(&header, nullptr, QString(), false, false);
        const RecordingDevice& sheet = print(c.dpi, QSize(8 * c.dpi, 10 * c.dpi));
        // This is an exact float comparison, so the factor must be computed in single precision.
        EXPECT_EQ(pages.PrintScaleFactor, c.factor) << c.dpi;
        const QList<DrawnText> text = textsOf(sheet.page(), QStringLiteral("Standings"));
        ASSERT_EQ(text.size(), 1) << c.dpi;
        EXPECT_EQ(text[0].size, c.printed) << c.dpi;
        EXPECT_EQ(pages.VPosition, c.bodyTop) << c.dpi << ": the body starts at the header margin";
        EXPECT_EQ(runSizes(body), QList<double>({12})) << c.dpi;
        // After printing, dSizes still holds the scaled whole sizes, while the body itself is back
        // to 12.
        EXPECT_EQ(pages.dSizes, QList<int>({int(c.printed)})) << "the sizes scaled back";
        const QList<DrawnText> head = textsOf(sheet.page(), QStringLiteral("Office Pool"));
        ASSERT_EQ(head.size(), 1);
        // The header is scaled too: 10 × 4.1666665 rounds to 42.
        EXPECT_EQ(head[0].size, std::lround(10 * double(c.factor)));
    }
}

TEST_F(PrintingTextPagesTest, APageRangePrintsOnlyThosePagesWithTheirNumbers)
{
    // Only the fifth flag is on, so each page draws its lines plus one page-number text.
    pages.SetHeaderAndFooter(nullptr, nullptr, QString(), false, true);
    const QSize size(400, 300);
    fill(body, numberedLines(100), 12);
    // A 100-line body fills the first page, so its text count less the page number is the number
    // of lines per page.
    const int perPage = int(print(72, size).page(0).texts.size()) - 1; // less the page number
    ASSERT_GT(perPage, 2);

    fill(body, numberedLines(5 * perPage), 12);
    ASSERT_EQ(print(72, size).pages().size(), 5) << "five pages in all";

    const RecordingDevice& range = print(72, size, 2, 3);
    ASSERT_EQ(range.pages().size(), 2);
    EXPECT_TRUE(holds(range.page(0), QStringLiteral("Page 2")));
    EXPECT_TRUE(holds(range.page(0), QStringLiteral("Line%1").arg(perPage + 1)));
    EXPECT_FALSE(holds(range.page(0), QStringLiteral("Page 1")));
    // Page 1 was drawn and then wiped by a full-device fill, so the first recorded list is page 2
    // with a clear count of 1.
    EXPECT_EQ(range.page(0).clears, 1) << "page 1 was drawn and cleared";
    EXPECT_TRUE(holds(range.page(1), QStringLiteral("Page 3")));
    EXPECT_FALSE(holds(range.page(1), QStringLiteral("Page 4")));
}

TEST_F(PrintingTextPagesTest, AnEmptyBodyPrintsOnePageWithItsFurniture)
{
    fill(header, {QStringLiteral("Office Pool")}, 12);
    fill(footer, {QStringLiteral("Good luck")}, 9);
    pages.SetMargins(0.5, 0.5);
    pages.SetHeaderAndFooter(&header, &footer, QStringLiteral("Standings"), true, true);
    // Even with an empty body, the header, footer, title, date and page number still make exactly
    // one page.
    const RecordingDevice& sheet = print(72, QSize(612, 792));
    ASSERT_EQ(sheet.pages().size(), 1);
    const DrawnPage& page = sheet.page();
    const QList<DrawnText> title = textsOf(page, QStringLiteral("Standings"));
    const QList<DrawnText> date =
        textsOf(page, QStringLiteral("(as of ") +
                          QLocale().toString(QDate(2016, 3, 15), QLocale::ShortFormat) + QLatin1Char(')'));
    const QList<DrawnText> number = textsOf(page, QStringLiteral("Page 1"));
    ASSERT_EQ(title.size(), 1);
    ASSERT_EQ(date.size(), 1);
    ASSERT_EQ(number.size(), 1);
    EXPECT_TRUE(holds(page, QStringLiteral("Office Pool")));
    EXPECT_TRUE(holds(page, QStringLiteral("Good luck")));
    EXPECT_GT(date[0].at.y(), title[0].at.y());
    EXPECT_EQ(number[0].at.y(), date[0].at.y()) << "the page number sits on the date line";
    // The page number ends at the right edge of the 612-wide page, while the title is centred on
    // 306.
    EXPECT_NEAR(number[0].at.x() + number[0].width, 612, 1);
    EXPECT_NEAR(title[0].at.x() + title[0].width / 2, 306, 1);
}

TEST_F(PrintingTextPagesTest, TheFooterPrintsWhollyInItsFirstSizeAndKeepsIt)
{
    footer.clear();
    QTextCursor cursor(&footer);
    QTextCharFormat small;
    small.setFontPointSize(9);
    QTextCharFormat large;
    large.setFontPointSize(12);
    cursor.insertText(QStringLiteral("Small"), small);
    cursor.insertText(QStringLiteral(" Large"), large);
    fill(body, {QStringLiteral("Body")}, 12);
    pages.SetMargins(0.5, 1);
    pages.SetHeaderAndFooter(nullptr, &footer, QString(), false, false);
    // Letter size at 288 dpi: 8.5 × 288 = 2448 and 11 × 288 = 3168.
    const RecordingDevice& sheet = print(288, QSize(2448, 3168));
    QList<double> sizes;
    for (const DrawnText& text : sheet.page().texts)
        if (text.text.contains(QLatin1String("Small")) || text.text.contains(QLatin1String("Large")))
            sizes.append(text.size);
    ASSERT_FALSE(sizes.isEmpty());
    // Both runs print at 9 × 4 = 36, so the footer's first size wins over the later 12-point run.
    for (double size : sizes)
        EXPECT_EQ(size, 36);
    EXPECT_EQ(runSizes(footer), QList<double>({9})) << "all 9 points after printing";
}

TEST_F(PrintingTextPagesTest, CopiesComeOutAsCompleteSetsOnSeparateSheets)
{
    pages.SetHeaderAndFooter(nullptr, nullptr, QString(), false, true);
    const QSize size(400, 300);
    fill(body, numberedLines(100), 12);
    const int perPage = int(print(72, size).page(0).texts.size()) - 1;
    fill(body, numberedLines(2 * perPage), 12);
    // Two copies of the whole text, two pages each.
    const RecordingDevice& copies = print(72, size, 0, 0, 2);
    ASSERT_EQ(copies.pages().size(), 4);
    // The copies come collated: 1, 2, then 1, 2 again.
    const QStringList numbers = {"Page 1", "Page 2", "Page 1", "Page 2"};
    for (int sheet = 0; sheet < 4; ++sheet)
        EXPECT_TRUE(holds(copies.page(sheet), numbers[sheet])) << sheet;
    // The second copy starts over from the first line.
    EXPECT_TRUE(holds(copies.page(2), QStringLiteral("Line1")));
}

TEST_F(PrintingTextPagesTest, NothingPrintsWithoutAPainterOrASetup)
{
    fill(body, {QStringLiteral("Body")}, 12);
    pages.Print(nullptr, &setup, 0);
    // The default device is 792 × 612 at 72 dpi; it only gives the painter something to open.
    RecordingDevice sheet;
    QPainter g(&sheet);
    pages.Print(&g, nullptr, 0);
    EXPECT_TRUE(sheet.page().texts.isEmpty());
    // When nothing prints, the body keeps its own size untouched.
    EXPECT_EQ(runSizes(body), QList<double>({12}));
}

} // namespace
