// Report tables printed page by page: widths, truncation, margins, page breaks and ranges, page
// labels, header and footer, borders and row colours, checked in the PDF a QPdfWriter makes.
#include "PrintedPdf.h"
#include "ReportFixtures.h"
#include "TableProbe.h"
#include "TestSupport.h"
#include "model/PoolKeys.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Room for exactly 10 rows of 19 points below the title and heading lines, whatever the
// font's line height (10 to 14 points).
const QSizeF kTenRowPage(400, 237);

// A painter in the table's type (Arial, 10 points) on an image at 72 dots per inch, and the
// widths TruncateString measures there; hinted to whole pixels when asked.
class Measure
{
public:
    // The painter draws nothing here; the small image only gives it and the font metrics a device,
    // and its dots per metre set the resolution every width is measured at.
    explicit Measure(bool wholePixels = false) : image(10, 10, QImage::Format_RGB32)
    {
        // 2835 dots per metre is 72 dots per inch (2835 × 0.0254 ≈ 72.0), so one pixel here is one
        // point and widths read directly in points.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        // The painter is begun before its font is set and is never ended by hand; it stays active
        // for the object's whole life, as TruncateString needs an active painter.
        g.begin(&image);
        QFont font("Arial");
        font.setPointSize(10);
        // Full hinting rounds glyph advances to whole pixels, which is what lets a later test find
        // a name whose measured width has no fraction.
        if (wholePixels)
            font.setHintingPreference(QFont::PreferFullHinting);
        g.setFont(font);
    }

    // Measured with the painter's own font on the same image, so the widths agree with what
    // TruncateString sees through the painter.
    double width(const QString& text) { return QFontMetricsF(g.font(), &image).horizontalAdvance(text); }
    // With first left true this is a first cut, which drops three characters before it tries one
    // at a time; pass false to measure a further cut.
    QString truncate(const QString& text, int width, bool first = true)
    {
        return TableProbe::TruncateString(g, text, width, first);
    }

private:
    // Declared before the painter, so it is built first and destroyed after it: the painter ends
    // while its device still exists.
    QImage image;

public:
    QPainter g;
};

// Where the characters of a text end, as a reader sees them.
QList<qsizetype> characterEnds(const QString& text)
{
    // Returns UTF-16 offsets, not counts of characters: a face made of a surrogate pair ends two
    // units after the one before it, and the last entry equals text.size().
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at the boundary at 0, so the first call moves past it and that start is
    // never listed; -1 at the end of the text stops the loop.
    while (finder.toNextBoundary() > 0)
        ends.append(finder.position());
    return ends;
}

// Each test gets a fresh temporary directory for its PDFs, removed with the fixture. messages
// collects what printing shows, so tests can check that nothing or exactly one message came up.
class TablePrinting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body; every check here reads the PDF back through
        // those tools.
        if (!PrintedPdf::toolsInstalled())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) is not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // Reusing a name within one test overwrites the earlier file, as the loops in several tests
    // do.
    QString pdf(const QString& name) const { return dir.filePath(name + ".pdf"); }

    // A standings table of the rows, printed with its title and page numbers.
    std::unique_ptr<HTMLDataSource> standings(int count)
    {
        // One fixed column of 40 and two that share what is left 3 to 1, so the name column gets
        // three quarters of the rest of the page width.
        auto t = table(definition({{"Rank", 0, 0, "40", 2}, {"Name", 1, 1, "3*", 1}, {"Pts", 2, 2, "1*", 3}}),
                       standingsRows(count));
        // The tests built on this expect "Standings" and "Page N of M" on every page.
        t->SetHeaderAndFooter("Standings", false, true, nullptr, nullptr);
        return t;
    }

    // Greedy digits read "Entry 10" as 10, not 1. A row whose name was cut still counts if "Entry
    // N" survives, and duplicates collapse in the set.
    static QSet<int> entriesOn(const QString& text)
    {
        QSet<int> found;
        // The prefix is literal, so any text the table prints that lacks "Entry " adds nothing
        // here.
        for (const auto& match : QRegularExpression(R"(Entry (\d+))").globalMatch(text))
            found.insert(match.captured(1).toInt());
        return found;
    }

    // Inclusive at both ends; a first above the last gives an empty set.
    static QSet<int> range(int first, int last)
    {
        QSet<int> numbers;
        for (int i = first; i <= last; ++i)
            numbers.insert(i);
        return numbers;
    }

    // The box, in points, of the first word of the first page that is the text; empty when none is.
    static QRectF boxOf(const QString& file, const QString& word)
    {
        // The word is escaped, so "100.0%" matches its dot literally and not as any character. The
        // four numbers are the word's left, top, right and bottom in points.
        const QRegularExpression box(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                                                    R"re(xMax="([\d.]+)" yMax="([\d.]+)">%1</word>)re")
                                         .arg(QRegularExpression::escape(word)));
        // Only the first match counts, so a word printed twice is found where it first appears in
        // the word list.
        const auto m = box.match(PrintedPdf::wordBoxes(file));
        // An empty rectangle stands for "not found"; callers check isEmpty before they use the
        // box.
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    }

    ScriptedMessages messages;
    QTemporaryDir dir;
};

} // namespace

// Fixed widths, percentages and shares all end in whole device pixels. For "40,0,25%,*,2*" on 500,
// fixed and percent take 40 + 0 + 125 = 165; the 335 left over, split into 3 shares, gives 111 a
// share, so "2*" is 222, not 223. The share is truncated before it is multiplied.
TEST(PrintWidths, WidthEntriesResolveToDevicePixels)
{
    struct Case
    {
        QString widths;
        int tableWidth;
        float scale;
        QList<int> expected;
    };
    // "29%" of 100 giving 28 shows a percentage is truncated after a floating-point product that
    // falls just short of 29. At 300/72 the fixed 40 points become 166.67, which is truncated to
    // 166, and the share takes the 434 pixels left. The last case keeps a negative remainder, -50,
    // for the share column.
    const QList<Case> cases = {
        {"40,0,25%,*,2*", 500, 1, {40, 0, 125, 111, 222}},
        {"12.5%,29%", 100, 1, {12, 28}},
        {" ,0,abc,1*", 100, 1, {50, 0, 0, 50}},
        {"40,*", 600, 300 / 72.0f, {166, 434}},
        {"2*", 90, 1, {44, 22, 22}}, // missing entries count as "*"
        {"0*,50", 100, 1, {0, 50}},  // no shares: no width, no division
        {"80,70,*", 100, 1, {80, 70, -50}},
    };
    // Each case gets a fresh probe with one column per expected width, so a width list shorter
    // than the columns exercises the "*" default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths.toStdString());
        TableProbe table(straightDefinition(int(c.expected.size())));
        table.ColumnWidths = c.widths;
        table.PrintScaleFactor = c.scale;
        table.SetColumnWidths(c.tableWidth);
        EXPECT_EQ(table.ColWidths, c.expected);
    }
}

// Integer division: 190 / 19 = 10 and 189 / 19 = 9. A row height of 0 still yields 10 rows for 10
// points, so zero is not used as a divisor. A negative space gives fewer than one row.
TEST(PrintWidths, RowsPerPageNeverDividesByZero)
{
    EXPECT_EQ(TableProbe::GetRowsPerPage(19, 190), 10);
    EXPECT_EQ(TableProbe::GetRowsPerPage(19, 189), 9);
    EXPECT_EQ(TableProbe::GetRowsPerPage(0, 10), 10);
    EXPECT_LT(TableProbe::GetRowsPerPage(19, -5), 1);
}

// Arguments are header, footer, left and right margins in inches, kept in points: 0.5 × 72 = 36,
// 0.25 × 72 = 18, 1.5 × 72 = 108, and 1/144 × 72 = 0.5 rounds to 1.
TEST(PrintWidths, MarginsAreKeptInWholePoints)
{
    TableProbe table(straightDefinition(1));
    table.SetMargins(0.5, 1.0 / 144, 0.25, 1.5);
    EXPECT_EQ(table.HdrMargin, 36);
    EXPECT_EQ(table.FtrMargin, 1); // half a point rounds away from zero
    EXPECT_EQ(table.LeftMargin, 18);
    EXPECT_EQ(table.RightMargin, 108);
}

// "1e400" is past what a double holds, and 99999999999 times the 300/72 scale is past an int. Each
// width must still land within a million pixels either way.
TEST(PrintWidths, HugeWidthsAndMarginsAreBoundedBeforeAnyArithmetic)
{
    for (const QString widths :
         {"99999999999*,1*", "1e400*,2*", "99999999999,*", "-99999999999,*", "1e400,1e400"}) {
        SCOPED_TRACE(widths.toStdString());
        TableProbe table(straightDefinition(2));
        table.ColumnWidths = widths;
        table.PrintScaleFactor = 300 / 72.0f;
        table.SetColumnWidths(2000);
        ASSERT_EQ(table.ColWidths.size(), 2);
        for (const int width : table.ColWidths) {
            EXPECT_LE(width, 1000000);
            EXPECT_GE(width, -1000000);
        }
    }

    TableProbe table(straightDefinition(1));
    // A huge margin stops at the most allowed, PoolKeys::kMostPrintMargin inches. Infinity, a
    // negative value and NaN all give 0.
    table.SetMargins(99999999999.0, std::numeric_limits<double>::infinity(), -3, std::nan(""));
    EXPECT_EQ(table.HdrMargin, PoolKeys::kMostPrintMargin * 72);
    EXPECT_EQ(table.FtrMargin, 0);
    EXPECT_EQ(table.LeftMargin, 0);
    EXPECT_EQ(table.RightMargin, 0);
}

TEST(PrintWidths, TruncateStringCutsThreeThenOneCharacterAtATime)
{
    QImage image(10, 10, QImage::Format_RGB32);
    // The same 72-dots-per-inch device as Measure, set up by hand so the test reads the metrics
    // directly.
    image.setDotsPerMeterX(2835); // 72 dpi
    image.setDotsPerMeterY(2835);
    QPainter g(&image);
    QFont font("Arial");
    font.setPointSize(10);
    g.setFont(font);
    const QFontMetricsF m(font, &image);
    const QString text = "Bartholomew Montgomery-Smythe";

    EXPECT_EQ(TableProbe::TruncateString(g, "Ann", 100, true), "Ann");

    // TruncateString keeps 4 pixels clear of the width, so the limit text must stay under is width
    // - 4. The extra 4 here leaves room for roughly the text up to "M" with the ellipsis shortened
    // into it.
    const int width = int(m.horizontalAdvance("Bartholomew M")) + 4;
    const QString cut = TableProbe::TruncateString(g, text, width, true);
    ASSERT_TRUE(cut.endsWith("..."));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(text.startsWith(kept));
    // Strictly below the limit: a cut that reaches the limit exactly would not count as fitting.
    EXPECT_LT(m.horizontalAdvance(cut), width - 4);
    // One more character with "..." must reach the limit, so the result is the longest start that
    // fits, not just any start that fits.
    EXPECT_GE(m.horizontalAdvance(text.left(kept.size() + 1) + "..."), width - 4); // the longest that fits

    // Three pixels over the ellipsis is less than the 4 kept clear, so nothing of the text fits
    // beside it. Even a width of 0 yields "..." and not an empty string.
    EXPECT_EQ(TableProbe::TruncateString(g, text, int(m.horizontalAdvance("...")) + 3, true), "...");
    EXPECT_EQ(TableProbe::TruncateString(g, "Abcd", 0, true), "...");
}

TEST(PrintWidths, TruncateStringKeepsTheLongestStartThatFitsHoweverLongTheText)
{
    QImage image(10, 10, QImage::Format_RGB32);
    // 300 dots per inch, as on the printer, so widths are about 4.17 times their point sizes.
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    QPainter g(&image);
    QFont font("Arial");
    font.setPointSize(10);
    // The expected widths come from an upright copy of the font, so any slant the painter's italic
    // adds must not change where TruncateString cuts.
    font.setItalic(true); // measured upright all the same
    g.setFont(font);
    QFont upright = font;
    upright.setItalic(false);
    const QFontMetricsF m(upright, &image);

    QString mixed;
    for (int i = 0; mixed.size() < 100000; ++i)
        mixed += QStringLiteral("Participant %1 iiii WWWW ").arg(i);
    mixed.truncate(100000);
    QString faces; // surrogate pairs only: a cut never splits one
    while (faces.size() < 2000)
        faces += QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct
    {
        const char* what;
        QString text;
    } texts[] = {{"100,000 characters", mixed}, {"a long name", mixed.left(1000)}, {"faces", faces}};
    for (const auto& t : texts) {
        for (const int width : {30, 120, 400, 1200, 4000}) {
            for (const bool first : {true, false}) {
                SCOPED_TRACE(std::string(t.what) + " in " + std::to_string(width) + (first ? " first" : ""));
                // The same 4-pixel clearance as in the test above.
                const double limit = width - 4;
                const QString cut = TableProbe::TruncateString(g, t.text, width, first);
                ASSERT_TRUE(cut.endsWith("..."));
                const QString kept = cut.chopped(3);
                ASSERT_TRUE(t.text.startsWith(kept));
                // A kept part ending in a high surrogate would be half a face.
                EXPECT_FALSE(!kept.isEmpty() && kept.back().isHighSurrogate());
                // An empty kept part leaves "..." alone, which may be wider than a narrow limit
                // such as 30 - 4 = 26.
                if (!kept.isEmpty()) {
                    EXPECT_LT(m.horizontalAdvance(cut), limit);
                }
                // One more character would not fit (or would eat into the three a first cut drops).
                ASSERT_LT(kept.size(), t.text.size());
                // Adds two units when a surrogate pair starts at the cut, so "next" always ends on
                // a whole character.
                const qsizetype next = kept.size() + (t.text[kept.size()].isHighSurrogate() ? 2 : 1);
                // A first cut drops three characters at once, so characters in those last three
                // are not held to the "would not fit" rule.
                const qsizetype most = first ? t.text.size() - 3 : t.text.size();
                if (next <= most) {
                    EXPECT_GE(m.horizontalAdvance(t.text.left(next) + "..."), limit);
                }
            }
        }
    }
    // A text that fits stays whole, the ellipsis's own width or less leaves only the ellipsis.
    EXPECT_EQ(TableProbe::TruncateString(g, mixed.left(20), 4000, true), mixed.left(20));
    EXPECT_EQ(TableProbe::TruncateString(g, mixed, int(m.horizontalAdvance("...")) + 3, true), "...");
}

TEST(PrintWidths, TruncateStringCutsATextThatReachesTheLimitExactly)
{
    Measure measure(true);
    // A name of whole pixels can stand exactly at the limit, the width less 4 pixels.
    QString name;
    // The first candidate whose width has no fraction is used. With full hinting at least one is
    // expected, and the assertion below stops the test if none is.
    for (const QString candidate : {"Kim Shaw", "Ann Lee", "Jo March", "Tim Oakes", "Bea Lund", "Ida Moss"}) {
        const double width = measure.width(candidate);
        if (width == std::floor(width)) {
            name = candidate;
            break;
        }
    }
    ASSERT_FALSE(name.isEmpty()) << "no name of whole pixels in this font";
    // Puts the name exactly at the limit. For a name 40.0 pixels wide, atLimit is 44 and the limit
    // is 40: equal, so it is cut; at 45 the limit is 41 and the name stays whole.
    const int atLimit = int(measure.width(name)) + 4;

    EXPECT_EQ(measure.truncate(name, atLimit + 1), name) << "below the limit it stays whole";
    const QString cut = measure.truncate(name, atLimit);
    ASSERT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_TRUE(name.startsWith(cut.chopped(3)));
    EXPECT_LE(cut.size() - 3, name.size() - 3) << "a first cut drops three characters at least";
}

TEST(PrintWidths, TruncateStringDropsThreeCharactersFirstWhereTheLastTwoAreWiderThanTheEllipsis)
{
    Measure measure;
    const QString name = "Kim Shaw";
    ASSERT_GT(measure.width("aw"), measure.width("..."));
    // Room for the name less its last two characters with "..." after them, not for the name.
    const int width = int(std::ceil(measure.width("Kim Sh..."))) + 1 + 4;
    // Confirms the whole name does not fit, so a cut must happen.
    ASSERT_GE(measure.width(name), width - 4);

    // Of the name's eight characters a first cut keeps five, dropping three at once. Because its
    // last two letters are wider than "...", keeping six fits only on a further cut, which drops
    // one at a time.
    EXPECT_EQ(measure.truncate(name, width), "Kim S...");
    EXPECT_EQ(measure.truncate(name, width, false), "Kim Sh...") << "a further cut drops one at a time";
}

TEST(PrintWidths, TruncateStringCutsANameOfEmojiBetweenWholeCharacters)
{
    Measure measure;
    // Faces (surrogate pairs), a family (joined by zero-width joiners) and a face with a skin
    // tone.
    const QString name = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x83"
                                           "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                           "\xF0\x9F\x91\xA7"
                                           "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                                           "\xF0\x9F\x98\x84\xF0\x9F\x98\x81\xF0\x9F\x8E\x89");
    // Seven characters as a reader sees them, but many more UTF-16 units, so a cut by units could
    // fall inside one.
    const QList<qsizetype> ends = characterEnds(name);
    ASSERT_EQ(ends.size(), 7);
    // Six pixels past the whole name's width, so the loop reaches widths where the name fits
    // whole.
    const int whole = int(measure.width(name)) + 6;
    // Every width from 0 up is tried, so every possible cut position is met.
    for (int width = 0; width <= whole; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        const QString cut = measure.truncate(name, width);
        if (cut == name) {
            // A whole name must be strictly under the limit, as a cut text is.
            EXPECT_LT(measure.width(name), width - 4);
            continue;
        }
        ASSERT_TRUE(cut.endsWith("..."));
        const QString kept = cut.chopped(3);
        ASSERT_TRUE(name.startsWith(kept));
        // indexOf returns -1 when the kept length is not a character end, which gives 0 here; an
        // empty kept part also gives 0, so the assertion below tells the two apart.
        const qsizetype characters = ends.indexOf(kept.size()) + 1;
        ASSERT_TRUE(kept.isEmpty() || characters > 0) << "cut inside a character";
        if (!kept.isEmpty()) {
            EXPECT_LT(measure.width(cut), width - 4);
        }
        // The next whole character would not fit with "...", or is one of the three dropped first.
        if (characters + 1 <= ends.size() - 3) {
            EXPECT_GE(measure.width(name.left(ends[characters]) + "..."), width - 4);
        }
    }
}

TEST(PrintWidths, TruncateStringShowsAsMuchOfAnEndlessInvisibleTextAsTheColumnHolds)
{
    Measure measure;
    // 100,000 characters that measure next to nothing, so width alone never stops the kept part
    // from growing.
    const QString zeroWidth(100000, QChar(0x200B));
    const struct
    {
        const char* what;
        QString text;
    } texts[] = {{"zero-width spaces", zeroWidth},
                 {"a name and zero-width spaces", "Ann " + zeroWidth},
                 {"a letter and its combining marks", "Zo" + QString(100000, QChar(0x0301))},
                 {"zero-width spaces and then a name", zeroWidth + "Ann"}};
    for (const auto& t : texts) {
        for (const int width : {40, 400}) {
            SCOPED_TRACE(std::string(t.what) + " in " + std::to_string(width));
            const QString cut = measure.truncate(t.text, width);
            ASSERT_TRUE(cut.endsWith("..."));
            EXPECT_TRUE(t.text.startsWith(cut.chopped(3)));
            // The ellipsis still keeps clear of the 4 pixels, whatever is kept before it.
            EXPECT_LT(measure.width(cut), width - 4);
            // A few times what the column holds at most: it holds some 8 characters of average
            // width per 40 pixels.
            EXPECT_LT(cut.size(), width * 2) << "bounded by the column";
            EXPECT_GT(cut.size(), width / 10) << "as much as the column holds";
        }
    }
}

TEST(PrintWidths, TruncateStringNeverHalvesAnEmojiAtTheLengthCap)
{
    Measure measure;
    // Invisible characters up to and past the length a text is cut to before it is measured, then
    // faces (surrogate pairs): one of these lengths puts a face across that cut.
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);
    for (const int width : {40, 120}) {
        // Shifting where the faces begin one unit at a time moves a face across that length for
        // every value under 300.
        for (int invisible = 0; invisible < 300; ++invisible) {
            SCOPED_TRACE(std::to_string(invisible) + " invisible in " + std::to_string(width));
            const QString text = QString(invisible, QChar(0x200B)) + faces;
            const QString cut = measure.truncate(text, width);
            ASSERT_TRUE(cut.endsWith("..."));
            const QString kept = cut.chopped(3);
            ASSERT_TRUE(text.startsWith(kept));
            // The only check needed: a cut after a high surrogate leaves half a face in the kept
            // part.
            EXPECT_FALSE(!kept.isEmpty() && kept.back().isHighSurrogate()) << "half a face";
        }
    }
}

TEST(PrintWidths, NumbersAndShortWordsPrintWholeCodesOfLettersAndDigitsAreCut)
{
    const struct
    {
        QString cell;
        bool whole;
    } cases[] = {
        {"100.0%", true},
        {"-12", true},
        {"1,234.50", true},
        {" 7.5% ", true},
        {"123456789012345678901234", true}, // a number of 24 characters
        {"1234567890123456789012345", false},
        {"WOLST", true},
        {"Kansas", true}, // a word of 6 characters
        {"Arizona", false},
        {"B2B", true},
        {"X7Q2K9B", false}, // a code of letters and digits longer than a short word
        {"A1B2C3D4E5F6", false},
        {"12 345", false}, // a blank: text, however short
        {"1 2", false},
        {"", false},
        {"   ", false},
    };
    // The cell is quoted in the message so blank and spaced cells show in a failure.
    for (const auto& c : cases)
        EXPECT_EQ(TableProbe::PrintsWhole(c.cell), c.whole) << '"' << c.cell.toStdString() << '"';
}

TEST_F(TablePrinting, AStandingsRowWithAZeroWidthNamePrintsItBoundedAndElided)
{
    QStringList lines = standingsRows(12);
    // Row index 3 is rank 4; its name is "Zed" and 100,000 zero-width spaces, with points 997.
    lines[3] = QStringLiteral("4\tZed%1\t997").arg(QString(100000, QChar(0x200B)));
    auto t =
        table(definition({{"Rank", 0, 0, "40", 2}, {"Name", 1, 1, "3*", 1}, {"Pts", 2, 2, "1*", 3}}), lines);
    PrintedPdf::print(*t, pdf("zero"), QSizeF(400, 500), 300);

    ASSERT_EQ(PrintedPdf::pageCount(pdf("zero")), 1);
    const QString text = PrintedPdf::pageText(pdf("zero"), 1);
    // Printing all 100,000 characters would make the page text far longer than this.
    EXPECT_LT(text.size(), 5000) << "the cell holds what its column shows, not the whole name";
    // Any number of zero-width spaces may stand between "Zed" and the ellipsis, since how many fit
    // depends on the font.
    const QRegularExpression row(QStringLiteral("4\\s+Zed\\x{200B}*\\.\\.\\.\\s+997"));
    EXPECT_TRUE(row.match(text).hasMatch()) << text.left(2000).toStdString();
    // Rank 4's row has no "Entry" name; every other row must print, so the long cell broke none of
    // them.
    EXPECT_EQ(entriesOn(text), range(1, 12) - QSet<int>{4});
}

TEST_F(TablePrinting, NumbersPrintWholeInTypeMadeSmallerOnlyAsFarAsTheyNeedAndTheLeastSize)
{
    // The column's width in points, and how small the cells' type may get beside the title's.
    const struct
    {
        int points;
        double least, most;
    } cases[] = {{60, 1, 1}, {34, 0.65, 0.95}, {16, 0.6, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        auto t = table(definition({{"Name", 0, 0, "3*", 1}, {"Pct", 1, 1, QString::number(c.points), 3}}),
                       {"Entry 1 with a name far longer than its column\t100.0%", "Entry 2\t7.5%"});
        t->SetHeaderAndFooter("Standings", false, false, nullptr, nullptr);
        PrintedPdf::print(*t, pdf("numbers"), QSizeF(240, 200), 300);

        const QString text = PrintedPdf::pageText(pdf("numbers"), 1);
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\s100\.0%\s)"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\s7\.5%\s)")));
        EXPECT_TRUE(text.contains(QRegularExpression(R"(Entry 1 with[\w ]*\.\.\.)"))) << "text is still cut";

        // A word's height from its box; 0 when the word is missing, which the title check below
        // turns into a failure.
        const auto heightOf = [&](const QString& word) {
            const QRegularExpression box(QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" )re"
                                                        R"re(xMax="[\d.]+" yMax="([\d.]+)">%1</word>)re")
                                             .arg(QRegularExpression::escape(word)));
            const auto m = box.match(PrintedPdf::wordBoxes(pdf("numbers")));
            return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
        };
        const double title = heightOf("Standings");
        ASSERT_GT(title, 0);
        const double ratio = heightOf("100.0%") / title;
        // 0.03 either side allows for the rounding of the word boxes the tools report.
        EXPECT_GE(ratio, c.least - 0.03);
        EXPECT_LE(ratio, c.most + 0.03);
        EXPECT_NEAR(heightOf("Pct") / title, ratio, 0.03) << "the headings share the cells' type";
    }
}

// A number that fits its column's whole width but not the room inside the cell's inset (twice the
// padding, 4 points, on either side) is printed in smaller type within that room, never across
// the inset: the fit of numbers counts the inset as the cut of text does.
TEST_F(TablePrinting, ANumberThatFitsItsColumnOnlyWithoutTheInsetIsPrintedSmallerWithinIt)
{
    const QString number = QStringLiteral("1234567.5");
    // A one-column table whose width in points is the argument; the number's box and the title's
    // box come back together so their heights can be compared.
    const auto printIn = [&](int points) {
        auto t = table(definition({{"Pts", 0, 0, QString::number(points), 3}}), {number});
        t->SetHeaderAndFooter("Standings", false, false, nullptr, nullptr);
        PrintedPdf::print(*t, pdf("inset"), QSizeF(240, 200), 300);
        return std::pair{boxOf(pdf("inset"), number), boxOf(pdf("inset"), "Standings")};
    };
    // In a column with room to spare, the number is printed in the table's type.
    const auto [roomy, title] = printIn(100);
    ASSERT_FALSE(roomy.isEmpty());
    ASSERT_NEAR(roomy.height(), title.height(), 0.3);
    // This column is 4 to 5 points wider than the number: it fits the cell, not the room inside.
    const int points = int(std::ceil(roomy.width())) + 4;
    const auto [narrow, sameTitle] = printIn(points);
    ASSERT_FALSE(narrow.isEmpty()) << "printed whole";
    // The number must end up inside the room within the inset, 8 points less than the column.
    EXPECT_LE(narrow.width(), points - 8) << "within the inset of its cell";
    EXPECT_LT(narrow.height(), sameTitle.height() - 0.3) << "in smaller type";
}

// A number that not even the least type fits into its column, with no other column to give it
// room, is still printed whole, in that least type, past its cell (to the right, where the page
// has room for it).
TEST_F(TablePrinting, ANumberThatNoTypeFitsIsPrintedWholeInTheLeastType)
{
    const QString number = QStringLiteral("123456789012345678901234");
    // A 20-point column is the only column, so none can give the 24 digits room.
    auto t = table(definition({{"Pts", 0, 0, "20", 1}}), {number});
    t->SetHeaderAndFooter("Standings", false, false, nullptr, nullptr);
    PrintedPdf::print(*t, pdf("past"), QSizeF(240, 200), 300);

    const QString text = PrintedPdf::pageText(pdf("past"), 1);
    EXPECT_TRUE(text.contains(number)) << text.toStdString();
    // Numbers are never cut, even when no type fits them.
    EXPECT_FALSE(text.contains("...")) << text.toStdString();
    const QRectF printed = boxOf(pdf("past"), number);
    const QRectF title = boxOf(pdf("past"), "Standings");
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(printed.height() / title.height(), 0.6, 0.03) << "6 points beside the title's 10";
    EXPECT_GT(printed.width(), 20) << "wider than its cell";
}

TEST_F(TablePrinting, ALongNamesEllipsisStandsInsideItsCellAtPrinterResolution)
{
    // A 100-point column from half an inch in, at 300 dots per inch, and a name of narrow
    // letters, so that the longest start that fits ends close to where the room ends.
    auto t = table(definition({{"Name", 0, 0, "100", 1}, {"Pts", 1, 1, "40", 3}}),
                   {"Lillil ill Lillil ill Lillil ill Lillil ill Lillil ill Lillil ill\t997"});
    // Half an inch either side: 0.5 × 300 = 150 pixels before the first cell at 300 dots per inch.
    t->SetMargins(0, 0, 0.5, 0.5);
    PrintedPdf::print(*t, pdf("edge"), QSizeF(400, 200), 300);

    const QString boxes = PrintedPdf::wordBoxes(pdf("edge"));
    // Finds the first word that ends in "..." and reads its right edge.
    const QRegularExpression last(R"re(xMax="([\d.]+)"[^>]*>[^<]*\.\.\.</word>)re");
    const auto m = last.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    // 100 points at 300/72 are 416.67 pixels, truncated to 416 as widths are; (150 + 416) / 300 ×
    // 72 = 135.84 points, where the cell ends.
    const double cellEnd = (150 + 416) / 300.0 * 72; // the left margin and the cell, in pixels
    // The ellipsis must end at least a point before that, at under 134.84.
    EXPECT_LT(m.captured(1).toDouble(), cellEnd - 1) << "the ellipsis ends before the cell's padding";
}

TEST_F(TablePrinting, AStandingsRowWithAHundredThousandCharacterNamePrintsCutToItsColumn)
{
    QStringList lines = standingsRows(12);
    // About 100,000 characters of letters with no break after the first word.
    QString name = QStringLiteral("Longname ");
    while (name.size() < 100000)
        name += QStringLiteral("abcdefghij");
    // Rank 4's row again, with points 997, so the check below shows the next cell still prints.
    lines[3] = QStringLiteral("4\t%1\t997").arg(name);
    auto t =
        table(definition({{"Rank", 0, 0, "40", 2}, {"Name", 1, 1, "3*", 1}, {"Pts", 2, 2, "1*", 3}}), lines);
    t->SetHeaderAndFooter("Standings", false, true, nullptr, nullptr);
    PrintedPdf::print(*t, pdf("long"), QSizeF(400, 500), 300);

    ASSERT_EQ(PrintedPdf::pageCount(pdf("long")), 1);
    const QString text = PrintedPdf::pageText(pdf("long"), 1);
    EXPECT_EQ(entriesOn(text), range(1, 12) - QSet<int>{4});
    const QRegularExpression cut(R"(Longname abcdefghij\w*\.\.\.)");
    const auto match = cut.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    // A cut that kept the name's length would make this match about 100,000 long.
    EXPECT_LT(match.capturedLength(), 100) << "cut to the column";
    EXPECT_TRUE(text.contains("997"));
}

TEST_F(TablePrinting, TenRowsFillOnePageAndAnEleventhMakesTwo)
{
    auto ten = standings(10);
    // kTenRowPage fits exactly ten rows, so ten rows make one page.
    PrintedPdf::print(*ten, pdf("ten"), kTenRowPage);
    ASSERT_EQ(PrintedPdf::pageCount(pdf("ten")), 1);
    const QString onePage = PrintedPdf::pageText(pdf("ten"), 1);
    EXPECT_TRUE(onePage.contains("Page 1 of 1"));
    EXPECT_TRUE(onePage.contains("Standings"));
    EXPECT_EQ(entriesOn(onePage), range(1, 10));

    RecordingProgress progress;
    // The window given to the print; progress records what the print reports to it.
    std::unique_ptr<ProgressWindow> window = ProgressWindow::open(nullptr);
    auto eleven = standings(11);
    // The 72 passed here is the same resolution the other calls use by default, given only to
    // reach the setup callback.
    PrintedPdf::print(*eleven, pdf("eleven"), kTenRowPage, 72,
                      [&](PrintSetup& s) { s.Progress = window.get(); });
    ASSERT_EQ(PrintedPdf::pageCount(pdf("eleven")), 2);
    EXPECT_TRUE(PrintedPdf::pageText(pdf("eleven"), 1).contains("Page 1 of 2"));
    const QString second = PrintedPdf::pageText(pdf("eleven"), 2);
    EXPECT_TRUE(second.contains("Page 2 of 2"));
    // The column headings repeat on the second page, not just the first.
    EXPECT_TRUE(second.contains("Rank")); // headings on every page
    EXPECT_EQ(entriesOn(second), range(11, 11));
    // One value per page: 10 rows done after the first page, 11 after the second.
    EXPECT_EQ(progress.windows().first()->values, QList<int>({10, 11}));
    // An eleventh row is no reason for a message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TablePrinting, AnEmptyTablePrintsOnePageWithItsHeadings)
{
    // No rows at all still print one page with its title, headings and page number.
    auto empty = standings(0);
    PrintedPdf::print(*empty, pdf("empty"), kTenRowPage);

    ASSERT_EQ(PrintedPdf::pageCount(pdf("empty")), 1);
    const QString text = PrintedPdf::pageText(pdf("empty"), 1);
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_TRUE(text.contains("Rank"));
    EXPECT_TRUE(text.contains("Pts"));
}

TEST_F(TablePrinting, APageRangePrintsOnlyItsPagesLaidOutAsInTheWholePrint)
{
    auto t = standings(30);
    // Thirty rows at ten a page make three pages; printing only the second keeps "of 3" and rows
    // 11 to 20, as in a whole print.
    PrintedPdf::print(*t, pdf("second"), kTenRowPage, 72, [](PrintSetup& s) {
        s.FirstPage = 2;
        s.LastPage = 2;
    });
    ASSERT_EQ(PrintedPdf::pageCount(pdf("second")), 1);
    const QString text = PrintedPdf::pageText(pdf("second"), 1);
    EXPECT_TRUE(text.contains("Page 2 of 3"));
    EXPECT_EQ(entriesOn(text), range(11, 20));

    // Pages 5 and 6 do not exist in a three-page print: the file's one page carries no text.
    PrintedPdf::print(*t, pdf("beyond"), kTenRowPage, 72, [](PrintSetup& s) {
        s.FirstPage = 5;
        s.LastPage = 6;
    });
    EXPECT_TRUE(PrintedPdf::pageText(pdf("beyond"), 1).trimmed().isEmpty());
}

TEST_F(TablePrinting, EachFurtherCopyStartsOnANewPage)
{
    auto t = standings(11);
    // Eleven rows make two pages per copy, four in all.
    PrintedPdf::print(*t, pdf("copies"), kTenRowPage, 72, [](PrintSetup& s) { s.Copies = 2; });

    ASSERT_EQ(PrintedPdf::pageCount(pdf("copies")), 4);
    // Page 3 is the second copy's first page: its numbering starts again and it holds rows 1 to
    // 10.
    EXPECT_TRUE(PrintedPdf::pageText(pdf("copies"), 3).contains("Page 1 of 2"));
    EXPECT_EQ(entriesOn(PrintedPdf::pageText(pdf("copies"), 3)), range(1, 10));
    EXPECT_EQ(entriesOn(PrintedPdf::pageText(pdf("copies"), 4)), range(11, 11));
}

TEST_F(TablePrinting, MarginsPlaceTheTable)
{
    for (double inches : {0.5, 0.75}) {
        auto t = table(definition({{"Name", 0, 0, "1*", 1}}), {"Ann"});
        // Header and footer margins of 0 leave the left margin as the only thing that moves the
        // text.
        t->SetMargins(0, 0, inches, inches);
        PrintedPdf::print(*t, pdf("margins"), kTenRowPage);

        // The table fills the page between the margins; a left-aligned text starts twice the
        // cell padding (2 points) inside its cell.
        const QRegularExpression ann(R"re(<word xMin="([\d.]+)"[^>]*>Ann</word>)re");
        const auto match = ann.match(PrintedPdf::wordBoxes(pdf("margins")));
        ASSERT_TRUE(match.hasMatch());
        // 0.5 inch gives about 36 + 4 = 40 points, 0.75 inch about 58; 1.5 points either side
        // allows for the font's side bearing.
        EXPECT_NEAR(match.captured(1).toDouble(), inches * 72 + 4, 1.5) << inches;
    }
}

TEST_F(TablePrinting, HeaderAndFooterTooLargeForAnyRowIsReported)
{
    auto t = standings(5);
    // A three-inch footer margin is 216 points of the page's 237, too little for even one row
    // under the title and headings.
    t->SetMargins(0, 3, 0.5, 0.5);
    PrintedPdf::print(*t, pdf("full"), kTenRowPage);

    EXPECT_EQ(
        messages.messages(),
        QStringList(
            {"The Header and/or Footer is too large to print any content from the report. You will need "
             "to change this or the Page Setup setting in order to print correctly."}));
    // The page still prints, with its number and headings but no rows.
    ASSERT_EQ(PrintedPdf::pageCount(pdf("full")), 1);
    const QString text = PrintedPdf::pageText(pdf("full"), 1);
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_TRUE(text.contains("Rank"));
    EXPECT_TRUE(entriesOn(text).isEmpty());
}

TEST_F(TablePrinting, AbsurdMarginsAndWidthsPrintWithoutOverflow)
{
    auto t =
        table(definition({{"Name", 0, 0, "99999999999*", 1}, {"Score", 1, 0, "1e400*", 3}}), {"Ann\t90"});
    // Both margins stop at the most allowed, which this page cannot hold.
    t->SetMargins(99999999999.0, 99999999999.0, 0.5, 0.5);
    PrintedPdf::print(*t, pdf("absurd"), kTenRowPage);
    // Five inches above and below leave no room for a row on this page.
    EXPECT_EQ(messages.shown().size(), 1);
    // The print ends with one page and one message and does not hang or overflow.
    EXPECT_EQ(PrintedPdf::pageCount(pdf("absurd")), 1);
}

TEST_F(TablePrinting, HeaderOnEveryPageThatStartsAtTheTopAndFooterAtItsFirstSize)
{
    QTextDocument header;
    // Two lines of plain text; the extracted text shows them joined by a space.
    header.setPlainText("Harborvale Pool 2016\nWeek 2");
    QTextDocument footer;
    QTextCursor cursor(&footer);
    QTextCharFormat small;
    small.setFontPointSize(10);
    QTextCharFormat large;
    large.setFontPointSize(14);
    // The footer starts at 10 points and changes to 14 part way through.
    cursor.insertText("Printed by ", small);
    cursor.insertText("the pool manager", large);

    auto t = standings(11);
    t->SetMargins(0.25, 0.5, 0.5, 0.5);
    t->SetHeaderAndFooter("Standings", false, true, &header, &footer);
    // A page of 280 points, with these margins, fits ten rows, so eleven need two pages.
    PrintedPdf::print(*t, pdf("header"), QSizeF(400, 280));

    ASSERT_EQ(PrintedPdf::pageCount(pdf("header")), 2);
    for (int page : {1, 2}) {
        const QString text = PrintedPdf::pageText(pdf("header"), page);
        EXPECT_TRUE(text.contains("Harborvale Pool 2016 Week 2")) << page; // one line
        EXPECT_TRUE(text.contains("Printed by the pool manager")) << page;
    }
    // After printing, the footer's last text reports 10 points, the size of its first run, though
    // it was inserted at 14: printing gives the whole footer its first size.
    QTextCursor last(&footer);
    last.movePosition(QTextCursor::End);
    EXPECT_EQ(last.charFormat().fontPointSize(), 10);

    // A table that continues below another starts without the page header.
    auto below = standings(2);
    below->SetHeaderAndFooter("", false, false, &header, nullptr);
    // The trailing 100 is where this table starts on its page, below other content, so its first
    // page has no page header.
    PrintedPdf::print(*below, pdf("below"), QSizeF(400, 330), 72, {}, 100);
    const QString text = PrintedPdf::pageText(pdf("below"), 1);
    EXPECT_FALSE(text.contains("Harborvale Pool"));
    EXPECT_TRUE(text.contains("Entry 2"));
}

TEST_F(TablePrinting, ATableContinuedTooLowOnAPageStartsOnTheNext)
{
    QTextDocument header;
    header.setPlainText("Harborvale Pool 2016");
    auto below = standings(3);
    // Half an inch of header margin and no footer margin.
    below->SetMargins(0.5, 0, 0.5, 0.5);
    below->SetHeaderAndFooter("ViriRiv", false, false, &header, nullptr);
    // Starting at 200 on a 237-point page leaves no room under the header for the headings and a
    // row.
    PrintedPdf::print(*below, pdf("low"), kTenRowPage, 72, {}, 200);

    // Moving to the next page is not reported as a message.
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_EQ(PrintedPdf::pageCount(pdf("low")), 2);
    // The page the table could not start on is left blank.
    EXPECT_TRUE(PrintedPdf::pageText(pdf("low"), 1).trimmed().isEmpty());
    const QString text = PrintedPdf::pageText(pdf("low"), 2);
    EXPECT_TRUE(text.contains("Harborvale Pool 2016")) << "a new page has its page header:\n"
                                                       << text.toStdString();
    EXPECT_EQ(entriesOn(text), range(1, 3));
}

TEST_F(TablePrinting, BordersAndRowColours)
{
    // Counts pixels of exactly that colour, ignoring the alpha byte.
    auto colourCount = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
        return n;
    };
    // Empty cells and headings, so that only fills and borders are drawn.
    for (const QString& border : {QString(), QString("none"), QString("#FF0000")}) {
        SCOPED_TRACE(border.toStdString());
        // Three rows, so both the odd and the even fill appear.
        auto t = table(definition({{"", 0, 0}, {"", 1, 1}}), {"\t", "\t", "\t"});
        t->OddRowColor = "#FFFFFF";
        t->EvenRowColor = "#EBEBEB";
        t->BorderColor = border;
        PrintedPdf::print(*t, pdf("borders"), kTenRowPage);
        const QImage page = PrintedPdf::pageImage(pdf("borders"));
        ASSERT_FALSE(page.isNull());

        EXPECT_GT(colourCount(page, qRgb(0xEB, 0xEB, 0xEB)), 0);
        // The heading band is drawn in black even when its headings are empty.
        EXPECT_GT(colourCount(page, qRgb(0, 0, 0)), 0); // the heading band
        EXPECT_EQ(colourCount(page, qRgb(0xE1, 0xE1, 0xE1)) > 0, border.isEmpty());
        EXPECT_EQ(colourCount(page, qRgb(0xFF, 0, 0)) > 0, border == "#FF0000");
    }
}

TEST_F(TablePrinting, AThreePageStandingsPrintoutIsKept)
{
    QStringList lines;
    // 95 rows: every seventh has a long name, so page 1 holds a cut one (rows 7, 14, ...), and
    // every fifth has "#cellitalic#" after its name.
    for (int i = 1; i <= 95; ++i) {
        const QString name =
            i % 7 == 0
                ? QString("Entry %1 with a name far too long for its column, as some participants like them")
                      .arg(i)
                : QString("Entry %1").arg(i);
        // The two-argument arg fills %2 and %3 together, and the later calls fill %4, %5 and %6.
        // Row 5 becomes "5\tEntry 5#cellitalic#\t1185\t1490\t1".
        lines.append(QString("%1\t%2%3\t%4\t%5\t%6")
                         .arg(i)
                         .arg(name, i % 5 == 0 ? "#cellitalic#" : "")
                         .arg(1200 - i * 3)
                         .arg(1500 - i * 2)
                         .arg(i % 4));
    }
    // A totals row with only its name cell filled; the others are empty.
    lines.append("\t*****   TOTALS   *****\t\t\t\t");
    // A fifth column takes 12 percent of the width, and two share what is left with the name
    // column, 2 to 1 to 1.
    auto t = table(definition({{"Rank", 0, 0, "40", 2, true, 1},
                               {"Name", 1, 1, "2*", 1},
                               {"Score", 2, 2, "1*", 3, true, 1},
                               {"Best Possible", 3, 3, "1*", 3, true, 1},
                               {"Upsets", 4, 4, "12%", 2, true, 1}}),
                   lines);
    QTextDocument header;
    header.setHtml(
        "<span style=\"font-family:Arial; font-size:14pt; color:#800000\">Harborvale Office Pool</span>");
    QTextDocument footer;
    footer.setHtml("<span style=\"font-size:9pt\">Standings after the first weekend</span>");
    t->OddRowColor = "#FFFFFF";
    t->EvenRowColor = "#EBEBEB";
    t->SetMargins(0.5, 0.5, 0.5, 0.5);
    t->SetHeaderAndFooter("Current Standings", true, true, &header, &footer);

    // Written under the working directory rather than the temporary one, so the file stays after
    // the test ends.
    QDir().mkpath("artifacts/reports");
    const QString path = "artifacts/reports/standings-three-pages.pdf";
    // US Letter is 612 by 792 points, printed at 300 dots per inch like a printer.
    PrintedPdf::print(*t, path, QPageSize(QPageSize::Letter).size(QPageSize::Point), 300);

    // Ninety-six rows with these margins, header and footer make exactly three pages.
    ASSERT_EQ(PrintedPdf::pageCount(path), 3);
    EXPECT_TRUE(PrintedPdf::pageText(path, 3).contains("Page 3 of 3"));
    EXPECT_TRUE(PrintedPdf::pageText(path, 1).contains("(as of "));
    // A name too long for its column is cut with an ellipsis on the first page.
    EXPECT_TRUE(PrintedPdf::pageText(path, 1).contains("..."));
}
