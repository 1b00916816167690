/*
 * Checks that ExportXML writes a pool as well-formed XML: a root element holding one empty Player
 * element, then one Player per entry in order, each with its captions as element names, flags,
 * scores, 67 picks, tiebreaker and ID. readTree turns the parsed output into a tree of element
 * names and texts so the tests can compare positions, and the first test also has xmllint check
 * the written file.
 */
#include "ChildGuard.h"
#include "InterchangeFixture.h"

#include "interchange/XmlBracketExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Element names (empty ones as "/" + name) and texts, in document order, below the root.
struct Node
{
    QString name;
    QString text;
    QList<Node> children;
};

// Reads from a start element to its matching end, recursing into child elements and gathering
// non-blank text; it stops early on a parse error, which the caller checks.
Node readTree(QXmlStreamReader& xml)
{
    // The name is read before the loop because readNext moves the reader on.
    Node node{xml.name().toString(), {}, {}};
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        if (xml.isStartElement())
            node.children.append(readTree(xml));
        else if (xml.isCharacters() && !xml.isWhitespace())
            node.text += xml.text();
    }
    return node;
}

} // namespace

TEST(XmlBracketExport, PlayersInOrderWithValidNamesAndNoResults)
{
    InterchangePool pool;
    // The name holds & and <, which must be escaped and read back unchanged; the second argument
    // comes out as Unique_ID.
    EntryClass& ann = pool.add("Ann & Co <1>", 4);
    ann.viriRiv = true;
    ann.info[0] = "first";
    // A negative pick is exported under its team's name, a pick of 0 as empty text.
    ann.setPicks(2, -12);
    ann.setPicks(3, 0);
    ann.tie = QString("12") + QChar(3);
    pool.add("Bob", 5).bogus = true;
    pool.setCaptions(
        {"Name", "Email", "Info Field #1", "", "Info Field #3", "Info Field #4", "Info Field #5"});

    const QByteArray bytes = XmlBracketExport::ExportXML(pool.fc, pool.entries, pool.teams);
    QXmlStreamReader xml(bytes);
    ASSERT_TRUE(xml.readNextStartElement());
    const Node root = readTree(xml);
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root.name, "HarborvaleData");
    ASSERT_EQ(root.children.size(), 3);
    EXPECT_EQ(root.children[0].name, "Player");
    EXPECT_TRUE(root.children[0].children.isEmpty());

    const QList<Node>& player = root.children[1].children;
    // 82 children: an empty Player, seven captions, five flags and scores, 67 picks, the
    // tiebreaker and the ID.
    ASSERT_EQ(player.size(), 82);
    EXPECT_EQ(player[0].name, "Player");
    EXPECT_TRUE(player[0].children.isEmpty() && player[0].text.isEmpty());
    QStringList names;
    for (const Node& child : player)
        names.append(child.name);
    // Blanks and # in a caption become underscores, and an empty caption becomes Field.
    EXPECT_EQ(names.mid(1, 7), QStringList({"Name", "Email", "Info_Field__1", "Field", "Info_Field__3",
                                            "Info_Field__4", "Info_Field__5"}));
    EXPECT_EQ(names.mid(8, 6), QStringList({"Paid", "ViriRiv", "Bogus", "Score", "Best_Score", "Pick_1"}));
    EXPECT_EQ(names.mid(79), QStringList({"Pick_67", "Tiebreaker", "Unique_ID"}));
    EXPECT_EQ(player[1].text, "Ann & Co <1>");
    EXPECT_EQ(player[3].text, "first");
    EXPECT_EQ(player[8].text, "False");
    EXPECT_EQ(player[9].text, "True");
    // "Pick g" is child 12 + g.
    EXPECT_EQ(player[12 + 2].text, "Team 12") << "a don't-count pick names its team";
    EXPECT_EQ(player[12 + 3].text, QString());
    EXPECT_EQ(player[80].text, "12") << "characters XML cannot hold are left out";
    EXPECT_EQ(player[81].text, "4");
    // Bob's Bogus flag, the eleventh child of the third Player.
    EXPECT_EQ(root.children[2].children[10].text, "True");
    EXPECT_FALSE(bytes.contains("The Results"));

    QTemporaryDir folder;
    QFile file(folder.filePath("brackets.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed";
    QProcess lint;
    // With --noout xmllint only checks the file, exiting 0 when it is well-formed.
    lint.start(xmllint, {"--noout", file.fileName()});
    ASSERT_TRUE(ChildGuard::Finished(lint, xmllint));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST(XmlBracketExport, APoolWithoutParticipantsHoldsTheEmptyPlayerOnly)
{
    InterchangePool pool;
    QXmlStreamReader xml(XmlBracketExport::ExportXML(pool.fc, pool.entries, pool.teams));
    ASSERT_TRUE(xml.readNextStartElement());
    const Node root = readTree(xml);
    // A pool without entries still writes the empty Player.
    ASSERT_EQ(root.children.size(), 1);
    EXPECT_EQ(root.children[0].name, "Player");
}
