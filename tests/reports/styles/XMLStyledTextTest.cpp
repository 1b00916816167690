// Styled-text XML: the exact document written, what the reader accepts, and that every text
// comes back whole, checked against xmllint and Python's own XML reader.
#include "reports/styles/XMLStyledText.h"

#include "ChildGuard.h"
#include "PythonCheck.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TextRun = StyledText::Run;

// Builds one run; its defaults (Arial 12, black, no styles) keep most cases short.
TextRun run(const QString& text, const QString& font = QStringLiteral("Arial"), double size = 12,
            QColor color = QColor(0, 0, 0), bool bold = false, bool italic = false, bool underline = false)
{
    return TextRun{font, size, color, bold, italic, underline, text};
}

StyledText styled(std::initializer_list<TextRun> runs)
{
    StyledText text;
    text.runs = runs;
    return text;
}

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// What xmllint says of the document; empty when it is well-formed.
QString lint(const QString& path)
{
    // A missing tool or failed run returns a message, so the caller's EXPECT_EQ(lint(path), "")
    // fails with a reason.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint (libxml2-utils) is needed");
    QProcess process;
    process.start(xmllint, {QStringLiteral("--noout"), path});
    if (!ChildGuard::Finished(process, xmllint))
        return QStringLiteral("xmllint did not run");
    // The "!" keeps the result non-empty even when xmllint fails without writing to stderr.
    return process.exitCode() == 0 ? QString() : QString::fromUtf8(process.readAllStandardError()) + "!";
}

// The runs as Python's xml.etree reads the document: each child's attributes and text.
QJsonArray etreeRuns(const QString& python, const QString& path)
{
    // Prints, as JSON, each root child's attributes plus its text, with a missing text mapped to
    // "".
    const QString script =
        QStringLiteral("import json, sys, xml.etree.ElementTree as ET\n"
                       "root = ET.parse(sys.argv[1]).getroot()\n"
                       "print(json.dumps([dict(e.attrib, text=e.text or '') for e in root]))\n");
    QString error;
    const QByteArray out = RunPython(python, script, {path}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return QJsonDocument::fromJson(out).array();
}

// What the reader gives back of a text: line breaks come back as LF, and what XML cannot carry
// is gone.
QString expectedBack(QString text)
{
    // CRLF is replaced first so it becomes one LF rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar(13), QChar(10));
    // These characters are removed because XML cannot carry them.
    text.remove(QChar(12)).remove(QChar(1)).remove(QChar(0xFFFF));
    return text;
}

} // namespace

TEST(XMLStyledText, WritesThePartsExampleExactly)
{
    const StyledText text = styled({run("Hello", "Arial", 12, QColor(0, 0, 0), true),
                                    run("World", "Times", 12, QColor(0xCC, 0, 0), false, true)});
    // A font equal to the default, matched here as "arial" against "Arial", is left out, while
    // "Times" is written. Attributes come in a fixed order, and each text is wrapped in CDATA.
    EXPECT_EQ(XMLStyledText::ToString(text, "arial"),
              kDeclaration +
                  "<StyledQuestion><SectionText Size=\"12\" Color=\"000000\" Bold=\"true\" "
                  "Italic=\"false\" Underline=\"false\"><![CDATA[Hello]]></SectionText><SectionText "
                  "Font=\"Times\" Size=\"12\" Color=\"CC0000\" Bold=\"false\" Italic=\"true\" "
                  "Underline=\"false\"><![CDATA[World]]></SectionText></StyledQuestion>");
}

TEST(XMLStyledText, WritesTheDefaultReportTitleText)
{
    // The Font attribute is kept because the default here is Helvetica. The size check pins the
    // whole 205-character document.
    const QString title = XMLStyledText::ToString(
        styled({run("Report Title", "Arial", 18, QColor(0, 0, 0x80), true)}), "Helvetica");
    EXPECT_EQ(title, kDeclaration +
                         "<StyledQuestion><SectionText Font=\"Arial\" Size=\"18\" Color=\"000080\" "
                         "Bold=\"true\" Italic=\"false\" Underline=\"false\"><![CDATA[Report "
                         "Title]]></SectionText></StyledQuestion>");
    EXPECT_EQ(title.size(), 205);
}

TEST(XMLStyledText, WritesNothingOnlyForNoRunsOrOneEmptyRun)
{
    // Only no runs or a single empty run give an empty string. A form-feed-only run and two empty
    // runs are still written.
    EXPECT_EQ(XMLStyledText::ToString(StyledText(), "Arial"), "");
    EXPECT_EQ(XMLStyledText::ToString(styled({run("")}), "Arial"), "");
    // A header of nothing but a pasted control character is still stored as a header.
    EXPECT_NE(XMLStyledText::ToString(styled({run(QString(QChar(12)))}), "Arial"), "");
    EXPECT_NE(XMLStyledText::ToString(styled({run(""), run("")}), "Arial"), "");
}

TEST(XMLStyledText, WritesSizesWithoutNeedlessFractions)
{
    const struct
    {
        double size;
        const char* written;
    } cases[] = {{12, "Size=\"12\""}, {10.5, "Size=\"10.5\""}, {9.25, "Size=\"9.25\""}, {0, "Size=\"0\""}};
    for (const auto& c : cases) {
        // Sizes are written without trailing zeros and must read back exactly.
        const QString xml = XMLStyledText::ToString(styled({run("x", "Arial", c.size)}), "Arial");
        EXPECT_TRUE(xml.contains(c.written)) << xml.toStdString();
        EXPECT_EQ(XMLStyledText::LoadStyleFromString(xml)->runs.first().size, c.size);
    }
}

TEST(XMLStyledText, ColoursAreSixDigitsReadPairByPair)
{
    EXPECT_EQ(XMLStyledText::xmlColorToString(QColor(0, 0, 0x80)), "000080");
    EXPECT_EQ(XMLStyledText::xmlColorToString(QColor(0xAB, 0x0C, 0xFF)), "AB0CFF");
    // Reading takes two hex digits per channel.
    EXPECT_EQ(XMLStyledText::stringToColor("ff8800"), QColor(255, 136, 0));
    EXPECT_EQ(XMLStyledText::stringToColor("000080"), QColor(0, 0, 128));
    // A leading "#" shifts the pairs: the reader does not skip it.
    EXPECT_EQ(XMLStyledText::stringToColor("#000080"), QColor(0, 0, 8));
    EXPECT_EQ(XMLStyledText::stringToColor(""), QColor(0, 0, 0));
    // The pairs are "zz" (read as 0), "80" (128), and an absent third pair (0).
    EXPECT_EQ(XMLStyledText::stringToColor("zz80"), QColor(0, 128, 0));
}

TEST(XMLStyledText, ReadsNothingFromTextWithoutRuns)
{
    // Each input gives no value rather than an empty StyledText: no root, an unclosed root,
    // mismatched tags, children with other names, or an empty SectionText.
    for (const char* xml : {"", "plain words", "<StyledQuestion>", "<StyledQuestion/>",
                            "<StyledQuestion><Other>x</Other></StyledQuestion>",
                            "<StyledQuestion><SectionText></SectionText></StyledQuestion>",
                            "<StyledQuestion><SectionText>x</SectionText>", "<a><SectionText>x</b></a>"}) {
        EXPECT_FALSE(XMLStyledText::LoadStyleFromString(xml).has_value()) << xml;
    }
}

TEST(XMLStyledText, ReadsAttributesLenientlyAndOnlyTheRootsChildren)
{
    // Any root name and CR line ends are accepted, and SectionText is matched regardless of case.
    // "TRUE" reads as bold, while "1" and "yes" read as false. "14pt" gives 14, and a missing Font
    // or Color gives "" and black. Only the first child's text counts, and SectionText nested
    // under Group is not read, hence three runs.
    const auto text = XMLStyledText::LoadStyleFromString(
        "<?xml version=\"1.0\"?>\r<Notice>"
        "<SectionText  Bold=\"TRUE\" Italic=\"1\" Underline=\"yes\" Size=\"14pt\"><![CDATA[a]]></SectionText>"
        "<sectiontext><![CDATA[b]]><b>not read</b>nor this</sectiontext>"
        "<Group><SectionText>nested, not read</SectionText></Group>"
        "<SectionText><!-- first --><![CDATA[after a comment]]></SectionText>"
        "</Notice>\r");
    ASSERT_TRUE(text.has_value());
    ASSERT_EQ(text->runs.size(), 3);
    const TextRun first = text->runs.at(0);
    EXPECT_TRUE(first.bold);
    EXPECT_FALSE(first.italic);
    EXPECT_FALSE(first.underline);
    EXPECT_EQ(first.size, 14);
    EXPECT_EQ(first.font, "");
    EXPECT_EQ(first.color, QColor(0, 0, 0));
    EXPECT_EQ(text->runs.at(1).text, "b");
    // A run without a Size attribute reads size 0.
    EXPECT_EQ(text->runs.at(1).size, 0);
    // The first child is the comment: the run is there, without text.
    EXPECT_EQ(text->runs.at(2).text, "");
}

TEST(XMLStyledText, EveryTextComesBackWholeAndEveryDocumentIsWellFormed)
{
    const QString python = PythonWith("xml.etree.ElementTree");
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed";
    // The folder and the files written into it are removed when the test ends.
    QTemporaryDir folder;
    // The cases cover markup characters, "]]>" inside text that a single CDATA section could not
    // hold, mixed line breaks, characters XML cannot carry, a character beyond U+FFFF, and a font
    // name with quotes and an ampersand.
    const StyledText cases[] = {
        styled({run("a < b & \"c\" 'd' > e")}),
        styled({run("ends ]]> and ]]]]> again ]]")}),
        styled({run("line one\rline two\r\nline three\n")}),
        styled({run(QStringLiteral("pasted\x0C form feed, \x01 and \uFFFF; tab\tkept"))}),
        styled({run(QStringLiteral("caf\u00E9 \u20AC \U0001F3C0"), "Times New Roman", 10.5,
                    QColor(0x12, 0x34, 0x56), true, true, true),
                run("second", "Arial \"Narrow\" & Co", 9, QColor(255, 255, 255))}),
    };
    // n both labels the trace and names each case's file.
    int n = 0;
    for (const StyledText& text : cases) {
        SCOPED_TRACE(n);
        const QString xml = XMLStyledText::ToString(text, "Arial");
        ASSERT_FALSE(xml.isEmpty());
        const QString path = folder.filePath(QStringLiteral("run%1.xml").arg(n++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        file.close();
        EXPECT_EQ(lint(path), "");

        const auto back = XMLStyledText::LoadStyleFromString(xml);
        ASSERT_TRUE(back.has_value());
        const QJsonArray etree = etreeRuns(python, path);
        ASSERT_EQ(back->runs.size(), text.runs.size());
        ASSERT_EQ(etree.size(), text.runs.size());
        for (int i = 0; i < text.runs.size(); ++i) {
            const TextRun& written = text.runs.at(i);
            const TextRun& read = back->runs.at(i);
            EXPECT_EQ(read.text, expectedBack(written.text));
            // The default font "Arial" is never written, so it reads back as "".
            EXPECT_EQ(read.font, written.font == "Arial" ? "" : written.font);
            EXPECT_EQ(read.size, written.size);
            EXPECT_EQ(read.color, written.color);
            EXPECT_EQ(read.bold, written.bold);
            EXPECT_EQ(read.italic, written.italic);
            EXPECT_EQ(read.underline, written.underline);

            // Python's reader must agree with ours. Size is compared as a number, and Color in the
            // six-digit form the writer uses.
            const QJsonObject other = etree.at(i).toObject();
            EXPECT_EQ(other.value("text").toString(), read.text);
            EXPECT_EQ(other.value("Font").toString(), read.font);
            EXPECT_EQ(other.value("Size").toString().toDouble(), read.size);
            EXPECT_EQ(other.value("Color").toString(), XMLStyledText::xmlColorToString(read.color));
            EXPECT_EQ(other.value("Bold").toString(), read.bold ? "true" : "false");
        }
    }
}
