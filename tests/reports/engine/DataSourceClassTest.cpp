// Report tables: the column map of a definition, cells and their markers from the report rows,
// and the way to the report list box and back.
#include "MemoryTableView.h"
#include "ReportFixtures.h"
#include "TableProbe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const QString kLoadFailure = QStringLiteral("Problem occured in LoadDataSource. Please report this error.");

// Fields A (order 1, cell 0, shown, "2*") and B (order 0, cell 2, hidden).
ReportClass abDefinition(int sourceA = 0, int sourceB = 2)
{
    return definition({{"A", 1, sourceA, "2*", 0, true}, {"B", 0, sourceB, "40", 0, false}});
}

// Ranks with ties and "--", names differing in letter case, italic or linked, points, dates and
// text that is none, and a totals row: every way a report list box orders rows.
ReportClass mixedDefinition()
{
    return definition({{"Rank", 0, 0, "1*", 2, true, 1},
                       {"Name", 1, 1, "2*", 0, true, 0},
                       {"Pts", 2, 2, "40", 3, true, 1},
                       {"Date", 3, 3, "1*", 0, false, 2}});
}

QStringList mixedLines()
{
    std::mt19937 random(2016);
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        const QString rank = pick(10) == 0 ? QStringLiteral("--") : QString::number(pick(40) + 1);
        QString name = QStringLiteral("Entry %1").arg(pick(60));
        if (pick(3) == 0)
            name = name.toUpper() + QStringLiteral("#cellitalic#");
        else if (pick(4) == 0)
            name += QStringLiteral("#lnk#bracket%1.htm").arg(i);
        const QString points = QString::number(pick(500) / 4.0);
        const QString date = pick(5) == 0 ? QStringLiteral("soon") : QStringLiteral("3/%1/2016").arg(pick(28) + 1);
        lines.append(QStringList({rank, name, points, date}).join(QLatin1Char('\t')));
        if (i == 150)
            lines.append(QStringLiteral("*****   TOTALS   *****\t\t999\t"));
    }
    return lines;
}

// The table copied into a list holding rows of its own, as report list boxes were once filled.
void copyInto(const DataSourceClass& t, MemoryTableView& list)
{
    list.setColumnCount(t.ColumnCount());
    list.InitSort();
    for (int c = 0; c < t.ColumnCount(); ++c)
        list.setColumnSortType(c, t.ColType.value(c));
    QList<QStringList> rows;
    for (int r = 0; r < t.ListCount(); ++r)
        rows.append(rowOf(t, r));
    list.AddRows(rows);
    for (int r = 0; r < t.ListCount(); ++r) {
        for (int c = 0; c < t.ColumnCount(); ++c) {
            list.setCellItalic(r, c, t.CellItalic(r, c));
            if (!t.CellTag(r, c).isEmpty())
                list.setCellTag(r, c, t.CellTag(r, c));
        }
    }
}

} // namespace

TEST(ReportTable, TakesTheColumnMapOfTheDefinition)
{
    TableProbe table(abDefinition());

    EXPECT_EQ(table.ColOrder, QList<int>({1, 0}));
    EXPECT_EQ(table.DsCol, QList<int>({0, 2}));
    EXPECT_EQ(table.ColumnWidths, "0,2*");
    EXPECT_EQ(table.Heading, QStringList({"B", "A"}));
    EXPECT_EQ(table.ColumnCount(), 2);
    EXPECT_EQ(table.ListCount(), 0);
}

TEST(ReportTable, RowsFillTheColumnsOfTheFirstFieldsTheyReach)
{
    ScriptedMessages messages;
    auto t = table(abDefinition(), {"x\ty\tz", "x", "\t\tz\tw", "x\t\t", ""});

    EXPECT_EQ(rowOf(*t, 0), QStringList({"z", "x"}));
    EXPECT_EQ(rowOf(*t, 1), QStringList({"", "x"})); // only field A is read
    // Empty cells count, at the start and at the end of a row.
    EXPECT_EQ(rowOf(*t, 2), QStringList({"z", ""}));
    EXPECT_EQ(rowOf(*t, 3), QStringList({"", "x"}));
    EXPECT_EQ(rowOf(*t, 4), QStringList({"", ""}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(ReportTable, AFieldBeyondAShortRowEndsTheLoadKeepingEarlierRows)
{
    ScriptedMessages messages;
    auto t = table(abDefinition(2, 0), {"a\tb\tc", "x", "d\te\tf"});

    EXPECT_EQ(messages.messages(), QStringList({kLoadFailure}));
    ASSERT_EQ(t->ListCount(), 3);
    EXPECT_EQ(rowOf(*t, 0), QStringList({"a", "c"}));
    EXPECT_EQ(rowOf(*t, 1), QStringList({"", ""}));
    EXPECT_EQ(rowOf(*t, 2), QStringList({"", ""}));
}

TEST(ReportTable, AnOrderOutsideTheColumnsFailsTheLoad)
{
    ScriptedMessages messages;
    TableProbe table(definition({{"A", 0, 0}, {"B", 5, 1}, {"C", 1, 2}}, 4));

    EXPECT_EQ(messages.messages(), QStringList({"ERROR: Problem Loading Report."}));
    EXPECT_EQ(table.DSReportIndex, 4);
    EXPECT_EQ(table.Heading.value(0), "A"); // set before the failure
    EXPECT_EQ(table.ColumnWidths, "");
}

TEST(ReportTable, ADefinitionWithoutFieldsHasRowsWithoutCells)
{
    auto t = table(definition({}), {"a\tb", "c"});

    EXPECT_EQ(t->ColumnCount(), 0);
    EXPECT_EQ(t->ColumnWidths, "");
    EXPECT_EQ(t->ListCount(), 2);
}

TEST(ReportTable, CellMarkersGiveTextTagAndItalics)
{
    struct Case
    {
        QString raw, text, tag;
        bool italic;
    };
    const QList<Case> cases = {
        {"#correct#", "", "#correct#", false},
        {"Duke#strikethru#", "Duke", "#strikethru#", false},
        {"Duke#correct#dropped", "Duke", "#correct#", false},
        {"a#lnk#b#lnk#c", "a#lnk#b#lnk#c", "", false},
        {"Ann#cellitalic##lnk#p1.htm", "Ann", "p1.htm#lnk#", true},
        {"Ann#lnk#p1.htm#cellitalic#", "Ann", "p1.htm#cellitalic##lnk#", false},
        {"Up#image#<img src=\"up.gif\">", "Up", "<img src=\"up.gif\">#image#", false},
        {"Ann#lnk#p1.htm#image#<img>", "Ann", "p1.htm#image#<img>#lnk#", false},
        {"Bob#correct#x#lnk#p2.htm", "Bob#correct#x", "p2.htm#lnk#", false},
        {"Bob#LNK#p2.htm", "Bob", "p2.htm#lnk#", false},
        {"#cellitalic#Bob", "", "", true},
        {"a#cellitalic#b#cellitalic#", "a#cellitalic#b#cellitalic#", "", false},
        {"plain # text", "plain # text", "", false},
        // Markers overlapping, and letters that fold to the marker's.
        {"a#lnk#lnk#b", "a#lnk#lnk#b", "", false},
        {"Bob#cellitalic#lnk#p.htm", "Bob#cellitalic", "p.htm#lnk#", false},
        {QString::fromUtf16(u"Duke#\u017FtrikeThru#"), "Duke", "#strikethru#", false},
        {"Up#ImAgE#<i>", "Up", "<i>#image#", false},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines.append(c.raw);
    auto t = table(straightDefinition(1), lines);

    for (int r = 0; r < cases.size(); ++r) {
        SCOPED_TRACE(cases[r].raw.toStdString());
        EXPECT_EQ(t->Cell(r, 0), cases[r].text);
        EXPECT_EQ(t->CellTag(r, 0), cases[r].tag);
        EXPECT_EQ(t->CellItalic(r, 0), cases[r].italic);
    }
    // The rows are held only as cells; they give back every raw cell as it was handed over.
    EXPECT_EQ(t->DataRecordLines(), lines);
}

// The table keeps the cells of every raw cell, shown through the definition: an edited
// definition shows cells no field showed before, and every rebuild shows the rows again.
TEST(ReportTable, AnEditedDefinitionShowsTheSameRowsThroughItsNewColumnMap)
{
    ScriptedMessages messages;
    auto t = table(abDefinition(0, 1), {"Ann#lnk#a.htm\tx\t1#correct#", "Bob\ty", "Cy\tz\t3"});
    EXPECT_EQ(rowOf(*t, 0), QStringList({"x", "Ann"}));

    t->LoadReport(definition({{"A", 2, 0}, {"B", 0, 1}, {"C", 1, 2}}));
    t->LoadDataSource();
    EXPECT_EQ(rowOf(*t, 0), QStringList({"x", "1", "Ann"}));
    EXPECT_EQ(t->CellTag(0, 1), "#correct#");
    EXPECT_EQ(t->CellTag(0, 2), "a.htm#lnk#");
    EXPECT_EQ(rowOf(*t, 1), QStringList({"y", "", "Bob"})); // short of field C's cell
    EXPECT_EQ(rowOf(*t, 2), QStringList({"z", "3", "Cy"}));
    EXPECT_TRUE(messages.messages().isEmpty());

    // A written column reads its text until the next rebuild.
    t->SetColumnText(1, "named");
    EXPECT_EQ(rowOf(*t, 1), QStringList({"y", "named", "Bob"}));
    EXPECT_EQ(t->CellTag(0, 1), "#correct#");
    t->LoadDataSource();
    EXPECT_EQ(rowOf(*t, 1), QStringList({"y", "", "Bob"}));
}

// Texts handed over as one (shared) and texts of their own, over enough rows that a cell kind
// seldom shared is held without looking it up: every cell reads as handed over, and a shared
// cell whose markers do not give its raw text back gives it back in every row.
TEST(ReportTable, SharedAndOwnTextsReadAsHandedOver)
{
    const QStringList shared = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("T5#correct#"),
                                QStringLiteral("T5#STRIKETHRU#")};
    ReportRows handed;
    QStringList lines;
    for (int r = 0; r < 1000; ++r) {
        const QString pick = r % 7 == 0   ? shared[2]
                             : r % 11 == 0 ? shared[3]
                                           : QStringLiteral("T%1#strikethru#").arg(r % 3);
        const QStringList row = {shared[r % 2], QStringLiteral("Entry %1#lnk#b%1.htm").arg(r), pick,
                                 QString::number(r % 5)};
        handed.append(row);
        lines.append(row.join(QLatin1Char('\t')));
    }
    HTMLDataSource t(straightDefinition(4));
    t.AddContent(handed);

    ASSERT_EQ(t.ListCount(), 1000);
    for (int r = 0; r < 1000; r += 37) {
        const bool five = r % 7 == 0 || r % 11 == 0;
        EXPECT_EQ(rowOf(t, r), QStringList({shared[r % 2], QStringLiteral("Entry %1").arg(r),
                                            QStringLiteral("T%1").arg(five ? 5 : r % 3), QString::number(r % 5)}));
        EXPECT_EQ(t.CellTag(r, 1), QStringLiteral("b%1.htm#lnk#").arg(r));
        EXPECT_EQ(t.CellTag(r, 2), r % 7 == 0 ? "#correct#" : "#strikethru#");
    }
    EXPECT_EQ(t.DataRecordLines(), lines);
}

// Tables cut one after another with one book, each from rows made after the last table's rows
// were let go (new texts may take the places of old ones): each reads as cut on its own, with
// the raw cells handed over again, those whose markers do not give them back included.
TEST(ReportTable, TablesCutWithOneBookReadAsEachCutAlone)
{
    const QStringList kept = {QStringLiteral("Ann#lnk#a.htm"), QStringLiteral("T5#STRIKETHRU#"),
                              QStringLiteral("7")};
    const auto book = TableSource::NewBook();
    std::vector<std::unique_ptr<HTMLDataSource>> tables;
    QList<QStringList> linesOf;
    for (int k = 0; k < 4; ++k) {
        ReportRows rows;
        QStringList lines;
        for (int r = 0; r < 600; ++r) {
            const QStringList row = {r % 3 == 0 ? kept[0] : QStringLiteral("E%1 %2#lnk#b%1.htm").arg(r).arg(k),
                                     r % 5 == 0 ? kept[1] : QStringLiteral("T%1#correct#").arg((r + k) % 4),
                                     r % 2 == 0 ? kept[2] : QString::number(r * 10 + k)};
            rows.append(row);
            lines.append(row.join(QLatin1Char('\t')));
        }
        auto t = std::make_unique<HTMLDataSource>(straightDefinition(3));
        t->AddContent(std::move(rows), book);
        tables.push_back(std::move(t));
        linesOf.append(lines);
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        HTMLDataSource alone(straightDefinition(3));
        alone.AddContent(DataSourceClass::RowsOfLines(linesOf[k]));
        EXPECT_TRUE(tables[size_t(k)]->DataRecordLines() == linesOf[k]);
        for (int r = 0; r < 600; ++r) {
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(tables[size_t(k)]->Cell(r, c), alone.Cell(r, c)) << r << " " << c;
                ASSERT_EQ(tables[size_t(k)]->CellTag(r, c), alone.CellTag(r, c)) << r << " " << c;
            }
        }
    }
}

// A table cut a row at a time, each row made after the last was let go of (a new raw cell may
// take the address of an old one): it reads as the same rows cut at once.
TEST(ReportTable, TableCutRowByRowReadsAsCutAtOnce)
{
    const QString kept = QStringLiteral("T5#STRIKETHRU#");
    TableSource::Writer writer(800);
    QStringList lines;
    for (int r = 0; r < 800; ++r) {
        // Each row's own texts are made afresh, the same length every time.
        const QStringList row = {QStringLiteral("E%1#lnk#b.htm").arg(r % 10),
                                 r % 2 == 0 ? kept : QStringLiteral("T%1#correct#").arg(r % 10),
                                 QString::number(r % 10)};
        writer.Add(row);
        lines.append(row.join(QLatin1Char('\t')));
    }
    HTMLDataSource cut(straightDefinition(3));
    cut.AddContent(writer.Finish());
    HTMLDataSource atOnce(straightDefinition(3));
    atOnce.AddContent(DataSourceClass::RowsOfLines(lines));

    EXPECT_TRUE(cut.DataRecordLines() == lines);
    ASSERT_EQ(cut.ListCount(), 800);
    for (int r = 0; r < 800; ++r) {
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(cut.Cell(r, c), atOnce.Cell(r, c)) << r << " " << c;
            ASSERT_EQ(cut.CellTag(r, c), atOnce.CellTag(r, c)) << r << " " << c;
        }
    }

    HTMLDataSource empty(straightDefinition(3));
    empty.AddContent(TableSource::Writer(0).Finish());
    EXPECT_EQ(empty.ListCount(), 0);
}

// Two fields into one column: the later one writes its text over the earlier, and its italic
// mark and tag when its raw cell held markers.
TEST(ReportTable, TwoFieldsIntoOneColumnReadLikeTheLaterWritingOverTheEarlier)
{
    auto t = table(definition({{"A", 0, 0}, {"B", 0, 1}}), {"Ann#lnk#a.htm\tAl", "Bob#cellitalic#\tBo#correct#", "Cy"});

    EXPECT_EQ(t->Cell(0, 0), "Al");
    EXPECT_EQ(t->CellTag(0, 0), "a.htm#lnk#");
    EXPECT_EQ(t->Cell(1, 0), "Bo");
    EXPECT_EQ(t->CellTag(1, 0), "#correct#");
    EXPECT_FALSE(t->CellItalic(1, 0));
    EXPECT_EQ(t->Cell(2, 0), "Cy"); // the later field is beyond the row
}

TEST(ReportTable, TotalsRowIsReadInTheFirstTwoCellsOnly)
{
    TableProbe table(straightDefinition(3));
    table.AddContent(rows({"1\t*****   TOTALS   *****\t5", "*****   totals   *****\t\t5",
                           "1\t2\t*****   TOTALS   *****", "*****  TOTALS  *****\t\t"}));
    TableProbe single(straightDefinition(1));
    single.AddContent(rows({"*****   TOTALS   *****"}));

    EXPECT_TRUE(table.TotalsRow(0));
    EXPECT_TRUE(table.TotalsRow(1));
    EXPECT_FALSE(table.TotalsRow(2));
    EXPECT_FALSE(table.TotalsRow(3));
    EXPECT_TRUE(single.TotalsRow(0));
}

TEST(ReportTable, ColoursConvertToAndFromHex)
{
    EXPECT_EQ(DataSourceClass::ColorFromHex("", "#FFFFFF"), QColor(255, 255, 255));
    EXPECT_EQ(DataSourceClass::ColorFromHex("NONE", "#E1E1E1"), QColor(225, 225, 225));
    EXPECT_EQ(DataSourceClass::ColorFromHex("#ff8000", "#000000"), QColor(255, 128, 0));
    EXPECT_EQ(DataSourceClass::ColorFromHex("#12", "#FFFFFF"), QColor(0x12, 0, 0));

    const QString hex = DataSourceClass::HexFromColor(QColor(255, 128, 0));
    EXPECT_EQ(hex.toUpper(), "#FF8000");
    EXPECT_EQ(DataSourceClass::HexFromColor(QColor(1, 2, 3)), "#010203");
    EXPECT_EQ(DataSourceClass::ColorFromHex(hex, ""), QColor(255, 128, 0));
}

TEST(ReportTable, LoadsTheListInOneStepWithItsColumns)
{
    ReportClass report = definition({{"Rank", 0, 0, "40", 2, true, 1},
                                     {"Name", 1, 1, "3*", 1, true, 0},
                                     {"Date", 2, 2, "25%", 3, false, 2}});
    auto t = table(report, {"1\tAnn#cellitalic##lnk#p1.htm\t3/1/2016", "2\tBob#strikethru#\t3/2/2016"});
    MemoryTableView list;
    list.AddRows({{"old"}});

    t->LoadListbox(list);

    EXPECT_EQ(list.addRowsCalls, 2); // the stale row, then the table in one step
    ASSERT_EQ(list.ListCount(), 2);
    ASSERT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(rowOf(list, 0), QStringList({"1", "Ann", "3/1/2016"}));
    EXPECT_TRUE(list.CellItalic(0, 1));
    EXPECT_EQ(list.CellTag(0, 1).toString(), "p1.htm#lnk#");
    EXPECT_EQ(list.CellTag(1, 1).toString(), "#strikethru#");
    EXPECT_FALSE(list.CellTag(1, 0).isValid());
    EXPECT_EQ(list.Heading(2), "Date");
    EXPECT_EQ(list.ColumnAlignment(0), 2);
    EXPECT_EQ(list.ColumnSortType(0), 1);
    EXPECT_EQ(list.ColumnSortType(1), 0);
    EXPECT_EQ(list.ColumnSortType(2), 2);
    EXPECT_EQ(list.ColumnWidths(), "40,3*,0");
}

TEST(ReportTable, SortedListSyncsBackUntilTheNextLoad)
{
    ReportClass report = definition({{"Rank", 0, 0, "1*", 2, true, 1},
                                     {"Name", 1, 1, "2*", 0, true, 0},
                                     {"Pts", 2, 2, "1*", 3, true, 1}});
    QStringList lines = {"1\tAnn#cellitalic#\t10", "2\tBob#lnk#b.htm\t30", "3\tCy\t20",
                         "*****   TOTALS   *****\t\t60"};
    auto t = table(report, lines);
    MemoryTableView list;
    t->LoadListbox(list);
    list.setSortedColumn(2);
    list.setColumnSortDirection(2, -1);
    list.Sort();
    list.setHeading(1, "Participant");
    list.setColumnWidths("1*, 3*, 1*");

    t->SyncListboxToDataSource(list);

    EXPECT_EQ(rowOf(*t, 0), QStringList({"2", "Bob", "30"}));
    EXPECT_EQ(t->CellTag(0, 1), "b.htm#lnk#");
    EXPECT_EQ(rowOf(*t, 2), QStringList({"1", "Ann", "10"}));
    EXPECT_TRUE(t->CellItalic(2, 1));
    EXPECT_EQ(t->Cell(3, 0), "*****   TOTALS   *****");
    EXPECT_EQ(t->ColumnWidths, "1*, 3*, 1*");
    const QString html = t->CreateHTML(0, -1);
    EXPECT_TRUE(html.contains("Participant"));
    EXPECT_LT(html.indexOf(">Bob<"), html.indexOf(">Cy<"));

    t->LoadDataSource();

    EXPECT_EQ(rowOf(*t, 0), QStringList({"1", "Ann", "10"}));
    EXPECT_EQ(rowOf(*t, 1), QStringList({"2", "Bob", "30"}));
    EXPECT_TRUE(t->CellItalic(0, 1));
}

// A table sorted without a list box ends in the very order, cells, marks and column settings it
// would have got from the list, whatever the column, its type and the direction: ranks with ties
// and "--", names differing in letter case, dates and text that is none, totals.
TEST(ReportTable, SortingWithoutTheListGivesWhatTheListGives)
{
    const ReportClass report = mixedDefinition();
    const QStringList lines = mixedLines();

    for (int column = -1; column <= 3; ++column) {
        for (const int direction : {1, -1}) {
            SCOPED_TRACE(QStringLiteral("column %1, direction %2").arg(column).arg(direction).toStdString());
            auto listed = table(report, lines);
            MemoryTableView list;
            listed->LoadListbox(list);
            list.setSortedColumn(column);
            list.setColumnSortDirection(column, direction);
            list.Sort();
            listed->SyncListboxToDataSource(list);

            auto spared = table(report, lines);
            spared->SortRows(column, direction);
            ASSERT_EQ(spared->ListCount(), listed->ListCount());
            for (int r = 0; r < listed->ListCount(); ++r) {
                ASSERT_EQ(rowOf(*spared, r), rowOf(*listed, r)) << r;
                for (int c = 0; c < listed->ColumnCount(); ++c) {
                    EXPECT_EQ(spared->CellTag(r, c), listed->CellTag(r, c));
                    EXPECT_EQ(spared->CellItalic(r, c), listed->CellItalic(r, c));
                }
            }
            EXPECT_EQ(spared->ColumnWidths, listed->ColumnWidths);
            EXPECT_EQ(spared->ColType, listed->ColType);
            EXPECT_EQ(spared->CreateHTML(0, -1), listed->CreateHTML(0, -1));
        }
    }
}

// The list box shows the table's own cells through an order of its own, and sorting it sorts
// only that order: the list and then the table end with the very rows, tags and marks that a
// list holding a copy of the cells gives, whatever the column and direction.
TEST(ReportTable, AListShowingTheTableSortsAsAListHoldingACopy)
{
    const ReportClass report = mixedDefinition();
    const QStringList lines = mixedLines();
    for (int column = 0; column <= 3; ++column) {
        for (const int direction : {1, -1}) {
            SCOPED_TRACE(QStringLiteral("column %1, direction %2").arg(column).arg(direction).toStdString());
            auto shown = table(report, lines);
            MemoryTableView view;
            shown->LoadListbox(view);
            ASSERT_NE(view.ShownCells(), nullptr);
            MemoryTableView copy;
            copyInto(*shown, copy);
            for (MemoryTableView* list : {&view, &copy}) {
                list->setSortedColumn(column);
                list->setColumnSortDirection(column, direction);
                list->Sort();
            }
            shown->SyncListboxToDataSource(view);

            ASSERT_EQ(view.ListCount(), copy.ListCount());
            for (int r = 0; r < copy.ListCount(); ++r) {
                ASSERT_EQ(rowOf(view, r), rowOf(copy, r)) << r;
                ASSERT_EQ(rowOf(*shown, r), rowOf(copy, r)) << r;
                for (int c = 0; c < copy.ColumnCount(); ++c) {
                    EXPECT_EQ(view.CellTag(r, c), copy.CellTag(r, c));
                    EXPECT_EQ(shown->CellTag(r, c), copy.CellTag(r, c).toString());
                    EXPECT_EQ(shown->CellItalic(r, c), copy.CellItalic(r, c));
                }
            }
        }
    }
}

// The cells a list shows are never written: the table's own writes and rebuilds go to cells of
// its own, and the list keeps what it showed until the table is loaded into it again.
TEST(ReportTable, ATablesWritesNeverReachTheCellsAListShows)
{
    auto t = table(straightDefinition(2), {"1\ta", "2\tb"});
    MemoryTableView list;
    t->LoadListbox(list);

    t->setCell(0, 1, "written");
    t->AddRow("added");
    EXPECT_EQ(rowOf(list, 0), QStringList({"1", "a"}));
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(t->Cell(0, 1), "written");
    EXPECT_EQ(t->ListCount(), 3);

    t->LoadListbox(list);
    EXPECT_EQ(rowOf(list, 0), QStringList({"1", "written"}));
    t->LoadDataSource();
    EXPECT_EQ(rowOf(list, 0), QStringList({"1", "written"}));
    EXPECT_EQ(t->Cell(0, 1), "a");
}

TEST(ReportTable, ACopiedReportsTableSharesTheRawRows)
{
    ReportClass report = straightDefinition(3);
    auto original = table(report, standingsRows(5));
    ReportClass copy = definition({{"Name", 0, 1}, {"Pts", 1, 2}}, 9);

    HTMLDataSource copied(copy);
    copied.AddContent(original->DataRecord);

    EXPECT_EQ(copied.DataRecord.get(), original->DataRecord.get());
    EXPECT_EQ(copied.DSReportIndex, 9);
    EXPECT_EQ(rowOf(copied, 4), QStringList({"Entry 5", "996"}));
}

TEST(ReportTable, AListWithAColumnLimitShowsTheFirstColumnsAndTheTableKeepsAll)
{
    ScriptedMessages messages;
    auto t = table(straightDefinition(3), {"1\ta\t9", "2\tb\t8"});
    MemoryTableView list(2);

    t->LoadListbox(list);
    t->LoadListbox(list);

    const QString limit =
        QStringLiteral("You have selected more entries than the maximum allowed (60). Harborvale "
                       "will now display the first 60.");
    EXPECT_EQ(messages.messages(), QStringList({limit, limit}));
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(rowOf(list, 1), QStringList({"2", "b"}));
    EXPECT_EQ(t->ColumnCount(), 3);

    // A sort of the partial list leaves the table's rows whole.
    list.setSortedColumn(0);
    list.setColumnSortDirection(0, -1);
    list.Sort();
    t->SyncListboxToDataSource(list);
    EXPECT_EQ(rowOf(*t, 0), QStringList({"1", "a", "9"}));
}

TEST(ReportTable, ATableFromAListKeepsItsCellsUntilALoad)
{
    MemoryTableView list;
    list.setColumnCount(2);
    list.InitSort();
    list.AddRows({{"Ann", "12"}, {"Bob", "7"}});
    list.setCellItalic(1, 0, true);
    list.setCellTag(0, 1, "#correct#");
    list.setHeading(0, "Name");
    list.setColumnAlignment(1, 3);
    list.setColumnSortType(0, 0);
    list.setColumnWidths("2*,1*");

    HTMLDataSource t(list);

    EXPECT_EQ(rowOf(t, 1), QStringList({"Bob", "7"}));
    EXPECT_TRUE(t.CellItalic(1, 0));
    EXPECT_EQ(t.CellTag(0, 1), "#correct#");
    EXPECT_EQ(t.ColType, QList<int>({0, 1}));
    EXPECT_EQ(t.ColOrder, QList<int>({0, 0}));
    EXPECT_EQ(t.ColumnWidths, "2*,1*");
    EXPECT_TRUE(t.CreateHTML(0, -1).contains(R"(<td width="66%">Name</td>)"));

    t.LoadDataSource();

    EXPECT_EQ(t.ListCount(), 0);
}

TEST(ReportTable, AddRowWritesTheLastColumn)
{
    HTMLDataSource empty(definition({}));
    empty.AddRow("first");
    EXPECT_EQ(empty.ColumnCount(), 1);
    EXPECT_EQ(empty.Cell(0, 0), "first");

    auto t = table(straightDefinition(3), standingsRows(2));
    t->AddRow("note");
    EXPECT_EQ(t->LastRowAdded, 2);
    EXPECT_EQ(rowOf(*t, 2), QStringList({"", "", "note"}));
}
