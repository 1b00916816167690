// The HTML of a report table as the web pages carry it.
#include "ReportFixtures.h"
#include "TableProbe.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The opening tag of a main table that is not sortable. The totals table written after a main
// table opens with the same tag, so tests can use it for both.
const QString kTable =
    QStringLiteral(R"(<table width=100% border=0 cellpadding=3 cellspacing=0 align="center">)");

// Widths 1*, 2*, 1* add up to 4 shares, so the worked example expects 25%, 50% and 25%. It also
// expects centred cells for the column whose last value is 2 and right-aligned cells for the one
// whose last value is 3.
ReportClass workedDefinition()
{
    return definition({{"Rank", 0, 0, "1*", 2}, {"Name", 1, 1, "2*", 0}, {"Pts", 2, 2, "1*", 3}});
}

QStringList workedRows()
{
    // Cells are separated by tabs, and a marker such as #lnk# or #cellitalic# follows a cell's
    // text. A first cell reading *****   TOTALS   ***** marks the totals row, and the range below
    // ends on it.
    return {"1\tAnn#lnk#p1.htm\t42", "2\tBob#cellitalic#\t40", "*****   TOTALS   *****\t\t82"};
}

// Heading cells as "column:width".
QStringList headingWidths(HTMLDataSource& t)
{
    QStringList found;
    // Only headings written as C followed by digits match, which is how straightDefinition's
    // headings appear. A column whose heading gets no width attribute is absent from the result.
    const QRegularExpression cell(R"re(<td width="(-?\d+)%">C(\d+)</td>)re");
    for (const auto& match : cell.globalMatch(t.CreateHTML(0, -1)))
        found.append(match.captured(2) + ":" + match.captured(1));
    return found;
}

// The cells of the data rows, one text per row.
QStringList dataRows(const QString& html)
{
    QStringList found;
    // The lazy match stops each row at its own </tr>. The heading row and the totals table's plain
    // <tr> carry neither class, so only data rows are collected.
    const QRegularExpression row(R"re(<tr class="(tablerow|alternaterow)">(.*?)</tr>)re");
    for (const auto& match : row.globalMatch(html))
        found.append(match.captured(1) + " " + match.captured(2));
    return found;
}

} // namespace

TEST(CreateHTML, WritesTheWorkedExampleByteForByte)
{
    auto t = table(workedDefinition(), workedRows());
    t->table_is_sortable = true;

    // The totals row leaves the main table. It is written as a second table with the widths on
    // each cell and the alignments kept, and without the sortable class.
    const QString expected = QStringLiteral(
        R"(<table class= sortable  id= unique_1 width=100% border=0 cellpadding=3 cellspacing=0 align="center">)"
        R"(<tr class="tableheadings"><td width="25%">Rank</td><td width="50%">Name</td><td width="25%">Pts</td></tr>)"
        R"(<tr class="tablerow"><td align="center">1</td><td><a href="p1.htm">Ann</a></td><td align="right">42</td></tr>)"
        R"(<tr class="alternaterow"><td align="center">2</td><td><i>Bob</i></td><td align="right">40</td></tr>)"
        R"(</table>)"
        R"(<table width=100% border=0 cellpadding=3 cellspacing=0 align="center"><tr><td align="center" width="25%">*****   TOTALS   *****</td><td width="50%"></td><td align="right" width="25%">82</td></tr></table>)");
    EXPECT_EQ(t->CreateHTML(0, -1), expected);
}

TEST(CreateHTML, WidthEntriesBecomePerCents)
{
    struct Case
    {
        int columns;
        QString widths;
        // Holds "column:percent" for each heading that gets a width. A hidden column contributes
        // nothing, so "300,1*" yields only one entry.
        QStringList expected;
    };
    // Plain numbers and percentages are kept as written, even 300. An entry of 0 or 0* hides its
    // column. Spaces around entries are ignored. A list shorter than the columns is read as if
    // each missing entry were 1*, so "2*" over three columns gives the same 50/25/25 as
    // "2*,1*,1*". In "29*,71*" the first share comes out as 28, not 29, so shares are not rounded
    // to the nearest whole number.
    const QList<Case> cases = {
        {2, "1*,3*", {"0:25", "1:75"}},
        {3, "2*,1*,1*", {"0:50", "1:25", "2:25"}},
        {3, "30%,0,2*", {"0:30", "2:6"}},
        {3, "40,*,*", {"0:40", "1:2", "2:2"}},
        {2, "29*,71*", {"0:28", "1:71"}},
        {2, "300,1*", {"0:300"}},
        {3, " 2* , ,25 %", {"0:7", "1:3", "2:25"}},
        {2, "0*,0", {}},
        {3, "2*", {"0:50", "1:25", "2:25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths.toStdString());
        // Widths are read from the heading row alone, so the table needs no rows. ColumnWidths
        // then replaces the definition's own widths.
        auto t = table(straightDefinition(c.columns), {});
        t->ColumnWidths = c.widths;
        EXPECT_EQ(headingWidths(*t), c.expected);
    }
}

TEST(CreateHTML, RowsKeepTheParityOfTheWholeTable)
{
    auto t = table(straightDefinition(3), standingsRows(40));

    // Both ends of the range are inclusive, and the end is clipped to the list. Range 25..49 over
    // 40 rows gives indexes 25 to 39, which is 15 rows. Parity follows the row's index in the
    // whole list rather than its place on the page, so index 25 (rank 26) is an alternaterow and
    // index 26 is a tablerow.
    const QStringList page = dataRows(t->CreateHTML(25, 49));
    ASSERT_EQ(page.size(), 15);
    EXPECT_TRUE(page.first().startsWith("alternaterow <td>26</td>"));
    EXPECT_TRUE(page.last().startsWith("alternaterow <td>40</td>"));
    EXPECT_TRUE(page[1].startsWith("tablerow <td>27</td>"));

    const QString all = t->CreateHTML(0, -1);
    // An end of -1, of ListCount(), or beyond the list all produce the same whole table.
    EXPECT_EQ(t->CreateHTML(0, t->ListCount()), all);
    EXPECT_EQ(t->CreateHTML(0, 1000), all);
    EXPECT_EQ(dataRows(all).size(), 40);
}

TEST(CreateHTML, EmptyRangesGiveTheHeadingAlone)
{
    TableProbe empty(straightDefinition(2));
    const QString heading =
        R"(<tr class="tableheadings"><td width="50%">C0</td><td width="50%">C1</td></tr>)";
    EXPECT_EQ(empty.CreateHTML(0, -1), kTable + heading + "</table>");

    auto t = table(straightDefinition(2), standingsRows(5));
    // A start after the end writes no rows, but the opening tag and the heading are still there.
    EXPECT_EQ(t->CreateHTML(3, 2), kTable + heading + "</table>");

    empty.HasHeading = false;
    EXPECT_EQ(empty.CreateHTML(0, -1), kTable + "</table>");
}

// Rows 1 and 3 are both totals rows. Only the row the range ends on is moved to its own table.
TEST(CreateHTML, TheTotalsTableOnlyWhenTheRangeEndsOnTheTotalsRow)
{
    auto t = table(straightDefinition(2),
                   {"a\t1", "*****   TOTALS   *****\t2", "b\t3", "*****   TOTALS   *****\t5"});

    const QString inside = t->CreateHTML(0, 2);
    EXPECT_EQ(inside.count("<table"), 1);
    // With range 0..2 the totals row at index 1 is not last, so it stays inside the main table as
    // an ordinary alternaterow.
    EXPECT_EQ(dataRows(inside).value(1), "alternaterow <td>*****   TOTALS   *****</td><td>2</td>");

    const QString ending = t->CreateHTML(0, 1);
    EXPECT_EQ(ending.count("<table"), 2);
    EXPECT_TRUE(ending.endsWith(
        kTable + R"(<tr><td width="50%">*****   TOTALS   *****</td><td width="50%">2</td></tr></table>)"));
    EXPECT_EQ(dataRows(ending).size(), 1);
}

TEST(CreateHTML, CellContentFromTagsItalicsAndBreaks)
{
    // Character 31 inside a cell becomes a <BR /> line break.
    const QChar us(31);
    auto t = table(straightDefinition(1), {
                                              QString("Line 1") + us + "Line 2",
                                              "Ann#cellitalic##lnk#p1.htm",
                                              "Ann#lnk#p1.htm#image#<img src=\"up.gif\">",
                                              "Up#image#<img src=\"up.gif\">",
                                              "Duke#correct#",
                                              "Duke#strikethru#",
                                          });
    // After #cellitalic#, the link is wrapped in <i>. An #image# marker before the text puts its
    // markup, unescaped, ahead of the text. #correct# and #strikethru# wrap the text in spans of
    // class cor and inc.
    const QStringList cells = dataRows(t->CreateHTML(0, -1));

    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0], "tablerow <td>Line 1<BR />Line 2</td>");
    EXPECT_EQ(cells[1], R"(alternaterow <td><i><a href="p1.htm">Ann</a></i></td>)");
    // A link's address is written as text: what follows it stays inside the attribute.
    EXPECT_EQ(cells[2], R"(tablerow <td><a href="p1.htm#image#&lt;img src=&quot;up.gif&quot;&gt;">Ann</a></td>)");
    EXPECT_EQ(cells[3], R"(alternaterow <td><img src="up.gif">Up</td>)");
    EXPECT_EQ(cells[4], R"(tablerow <td><span class="cor">Duke</span></td>)");
    EXPECT_EQ(cells[5], R"(alternaterow <td><span class="inc">Duke</span></td>)");
}

TEST(CreateHTML, TextsAreEscapedAndTheTablesOwnMarkupIsNot)
{
    // Headings, cell texts and link addresses are all escaped, including the & inside a query
    // string. The tag after an #image# marker is the only markup from a row that is written as
    // markup.
    ReportClass report = definition({{"Q&A <b>", 0, 0, "1*"}, {"\"Pick\"", 1, 1, "1*"}});
    auto t = table(report, {"<script>alert(1)</script>\tTom & Jerry#lnk#e.htm?a=1&b=2",
                            "\"><img src=x onerror=alert(2)>#cellitalic#\tR&D#image#<img src=\"up.gif\">"});

    const QString html = t->CreateHTML(0, -1);

    EXPECT_TRUE(
        html.contains(R"(<td width="50%">Q&amp;A &lt;b&gt;</td><td width="50%">&quot;Pick&quot;</td>)"));
    EXPECT_TRUE(html.contains("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"));
    EXPECT_TRUE(html.contains(R"(<td><a href="e.htm?a=1&amp;b=2">Tom &amp; Jerry</a></td>)"));
    EXPECT_TRUE(html.contains("<td><i>&quot;&gt;&lt;img src=x onerror=alert(2)&gt;</i></td>"));
    EXPECT_TRUE(html.contains(R"(<td><img src="up.gif">R&amp;D</td>)"));
}

TEST(CreateHTML, SortableOnlyOnTheMainTableAndOnlyForThatCall)
{
    auto t = table(workedDefinition(), workedRows());
    t->table_is_sortable = true;
    // Two sortable calls give identical output, so the unique_1 id does not change between calls.
    const QString first = t->CreateHTML(0, -1);
    const QString second = t->CreateHTML(0, -1);
    t->table_is_sortable = false;
    const QString plain = t->CreateHTML(0, -1);

    EXPECT_EQ(first, second);
    EXPECT_EQ(first.count("class= sortable  id= unique_1 "), 1);
    EXPECT_TRUE(plain.startsWith(kTable));
    // Once the sortable attributes are removed, everything after the opening tag is unchanged.
    EXPECT_EQ(plain.mid(kTable.size()), first.mid(first.indexOf('>') + 1));
}
