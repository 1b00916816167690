// A list as tab-delimited text, space-padded text and an XML document.
#include "ChildGuard.h"
#include "MemoryTableView.h"
#include "TestSupport.h"

#include "reports/engine/ListboxToText.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using ListboxToText::List;

namespace {

List list(const QStringList& headings, const QList<QStringList>& rows, bool hasHeading = true)
{
    // Every column gets width 80, so none is hidden. The heading shows unless hasHeading is set to
    // false.
    List result;
    for (const QString& heading : headings)
        result.columns.append({heading, 80});
    result.rows = rows;
    result.hasHeading = hasHeading;
    return result;
}

// The cell texts of an XML export, row by row, and the element names of its first row.
struct ReadBack
{
    QList<QStringList> rows;
    QStringList names;
    QString root;
};

// Reads the root element, then treats each child as a row and each grandchild as a cell. Element
// names are taken from the first row only.
ReadBack readBack(const QString& xml)
{
    ReadBack result;
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    result.root = reader.name().toString();
    while (reader.readNextStartElement()) {
        QStringList cells;
        while (reader.readNextStartElement()) {
            if (result.rows.isEmpty())
                result.names.append(reader.name().toString());
            cells.append(reader.readElementText());
        }
        result.rows.append(cells);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return result;
}

} // namespace

TEST(ListboxToText, PaddedTextPadsEveryColumnToItsWidthAndTheGap)
{
    // Each column's width is the longest of its heading and cells, counted in characters. "Name"
    // gives 4 and "Score" gives 5, and every cell is then padded to width plus gap. With gap 3
    // this gives "Name   " and "Score   ", trailing spaces included.
    const List nameScore = list({"Name", "Score"}, {{"Al", "12"}});
    EXPECT_EQ(ListboxToText::SetColumnLenghts(nameScore), QList<int>({4, 5}));
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(nameScore, 3), "Name   Score   \nAl     12      \n");
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(nameScore, 0), "NameScore\nAl  12   \n");
    EXPECT_EQ(ListboxToText::ToTabDelimitedText(nameScore), "Name\tScore\nAl\t12\n");
    // A text longer than the width is returned whole, without even the gap added.
    EXPECT_EQ(ListboxToText::AddSpaces("Longer", 4, 1), "Longer");
    EXPECT_EQ(ListboxToText::AddSpaces("Zoë", 4, 1), "Zoë  ") << "characters, not bytes";
}

TEST(ListboxToText, AHiddenColumnIsLeftOutOfTheTextsAndKeptInTheXml)
{
    List standings = list({"Rank", "E-mail", "Name"}, {{"1", "al@x.com", "Al"}, {"2", "", "Bo"}});
    // Width 0 hides the column. Both text exports leave it out, but the XML keeps it.
    standings.columns[1].width = 0;

    EXPECT_EQ(ListboxToText::ToTabDelimitedText(standings), "Rank\tName\n1\tAl\n2\tBo\n");
    // The hidden column is measured but not written.
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(standings, 1), "Rank Name \n1    Al   \n2    Bo   \n");
    const ReadBack xml = readBack(ListboxToText::ToXMLFile(standings));
    EXPECT_EQ(xml.names, QStringList({"Rank", "E-mail", "Name"}));
    EXPECT_EQ(xml.rows, QList<QStringList>({{"1", "al@x.com", "Al"}, {"2", "", "Bo"}}));
}

TEST(ListboxToText, HeadingsOnlyWhenTheHeadingRowShows)
{
    const List empty = list({"Name", "Score"}, {});
    EXPECT_EQ(ListboxToText::ToTabDelimitedText(empty), "Name\tScore\n");
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(empty, 2), "Name  Score  \n");
    const ReadBack xml = readBack(ListboxToText::ToXMLFile(empty));
    EXPECT_EQ(xml.root, "Contents");
    EXPECT_TRUE(xml.rows.isEmpty());

    // With the heading hidden, "Participant Name" is not measured. Column 0 gets width 4 from
    // "Bo\tB", so "Al" pads to 5 characters. The tab inside a cell is written as it is.
    const List bare = list({"Participant Name", "Score"}, {{"Al", "12"}, {"Bo\tB", "7"}}, false);
    EXPECT_EQ(ListboxToText::ToTabDelimitedText(bare), "Al\t12\nBo\tB\t7\n") << "cells go unchanged";
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(bare, 1), "Al   12 \nBo\tB 7  \n");
}

TEST(ListboxToText, EveryExportMeasuresItsOwnList)
{
    const List wide = list({"A"}, {{"a very long entry name"}});
    const List narrow = list({"A"}, {{"ab"}});
    ListboxToText::ToSpaceDelimitedText(wide, 1);
    // The narrow list is measured on its own: width 2 from "ab" plus gap 1 gives "A  ".
    EXPECT_EQ(ListboxToText::ToSpaceDelimitedText(narrow, 1), "A  \nab \n");
}

TEST(ListboxToText, TheXmlDocumentIsWellFormedAndSavedWhenAFileIsGiven)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The entry holds XML special characters and character 31, and reads back with a newline in
    // place of character 31.
    const QString entry = QStringLiteral("Al \"Bo\" <x> & y\x1F"
                                         "second line");
    // Spaces in headings become underscores, and an empty heading is named Field. A row of empty
    // cells still gets an element for each column.
    const List picks = list({"Best Score", "Pick 1", ""}, {{"97", "Duke", entry}, {"", "", ""}});
    const QString file = dir.filePath("Standings.xml");

    const QString xml = ListboxToText::ToXMLFile(picks, file);

    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file holds exactly the returned text, read as UTF-8.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), xml);
    const ReadBack back = readBack(xml);
    EXPECT_EQ(back.names, QStringList({"Best_Score", "Pick_1", "Field"}));
    EXPECT_EQ(back.rows[0][2], "Al \"Bo\" <x> & y\nsecond line");
    EXPECT_EQ(back.rows[1], QStringList({"", "", ""}));
    if (QStandardPaths::findExecutable("xmllint").isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", file});
    ASSERT_TRUE(ChildGuard::Finished(xmllint, "xmllint"));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST(ListboxToText, AFileThatCannotBeSavedGivesNoText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Globals::WriteFailure failure = Globals::WriteFailure::None;
    // When saving fails, the export returns no text and sets the failure it is given.
    EXPECT_EQ(ListboxToText::ToXMLFile(list({"A"}, {{"1"}}), dir.filePath("missing/x.xml"), &failure), "");
    EXPECT_NE(failure, Globals::WriteFailure::None);
}

TEST(ListboxToText, AReportTableShowsTheColumnsItsWidthsDoNotHide)
{
    MemoryTableView view;
    view.setColumnCount(5);
    for (int c = 0; c < 5; ++c)
        view.setHeading(c, QStringLiteral("H%1").arg(c));
    // 0, 0* and 0% each hide a column. The tab text keeps only H0 and H4, while the rows keep all
    // five cells.
    view.setColumnWidths("2*, 0, 0*, 0%, 40");
    view.AddRows({{"a", "b", "c", "d", "e"}});

    const List table = ListboxToText::FromView(view);

    EXPECT_TRUE(table.hasHeading);
    EXPECT_EQ(ListboxToText::ToTabDelimitedText(table), "H0\tH4\na\te\n");
    EXPECT_EQ(table.rows, QList<QStringList>({{"a", "b", "c", "d", "e"}}));
}
