// The shipped tips: how the file is laid out, and every tip a well-formed styled-text document.
#include "ChildGuard.h"
#include "windows/TipsModel.h"

#include "app/ShippedResources.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// What the styled-text reader needs of one document: the root "StyledQuestion" holding
// "SectionText" runs, each with its six attributes and a text.
QStringList styledTextProblems(const QString& tip)
{
    // Collects one line per fault; an empty list means the tip meets the reader's needs.
    QStringList problems;
    QXmlStreamReader xml(tip);
    int runs = 0;
    // readNextStartElement skips the XML declaration and whitespace to reach the root.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("StyledQuestion"))
        problems << "root is not StyledQuestion";
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("SectionText")) {
            problems << "unexpected element " + xml.name().toString();
            // Skipping the whole foreign element lets the loop resume at its next sibling instead
            // of inside it.
            xml.skipCurrentElement();
            continue;
        }
        ++runs;
        const QXmlStreamAttributes a = xml.attributes();
        for (const char* name : {"Font", "Size", "Color", "Bold", "Italic", "Underline"}) {
            if (!a.hasAttribute(QLatin1String(name)))
                problems << QStringLiteral("run %1 lacks %2").arg(runs).arg(name);
        }
        // The colour must be exactly six hex digits, with no leading #.
        if (!QRegularExpression("^[0-9A-Fa-f]{6}$").match(a.value("Color")).hasMatch())
            problems << QStringLiteral("run %1 colour").arg(runs);
        bool sized = false;
        (void)a.value("Size").toInt(&sized);
        if (!sized)
            problems << QStringLiteral("run %1 size").arg(runs);
        // readElementText also leaves the reader at the run's end tag, so the next round finds the
        // following run. A child element inside a run makes it fail, and hasError reports that
        // below.
        if (xml.readElementText().trimmed().isEmpty())
            problems << QStringLiteral("run %1 has no text").arg(runs);
    }
    if (xml.hasError())
        problems << xml.errorString();
    if (runs == 0)
        problems << "no run";
    return problems;
}

} // namespace

TEST(TipsData, TheShippedFileIsADozenTipsWithCrLfLineEnds)
{
    const QString text = ShippedResources::HarborvaleTips();
    ASSERT_FALSE(text.isEmpty());
    // An LF not preceded by a CR, and on the next line a CR not followed by an LF, each mark a
    // line end that is not CR LF.
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "a line ends in LF alone";
    EXPECT_FALSE(text.contains(QRegularExpression("\r[^\n]"))) << "a line ends in CR alone";
    // Tips are apart by exactly one empty line, and none holds an empty line of its own.
    EXPECT_FALSE(text.contains("\r\n\r\n\r\n"));
    // Each tip found must open with an XML declaration, so a split in the wrong place shows up
    // here.
    const QStringList tips = TipsModel::SplitTips(text);
    EXPECT_GE(tips.size(), 12);
    for (const QString& tip : tips)
        EXPECT_TRUE(tip.startsWith("<?xml")) << qPrintable(tip.left(60));
}

TEST(TipsData, EveryTipIsAWellFormedStyledTextDocument)
{
    // Well-formedness is judged by the external xmllint tool, run on each tip saved to a file of
    // its own; exit code 0 means well-formed.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed";
    QTemporaryDir folder;
    const QStringList tips = TipsModel::SplitTips(ShippedResources::HarborvaleTips());
    ASSERT_FALSE(tips.isEmpty());
    for (int i = 0; i < tips.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = folder.filePath(QStringLiteral("tip%1.xml").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tips.at(i).toUtf8());
        file.close();
        QProcess lint;
        lint.start(xmllint, {"--noout", path});
        // The assertion stops this tip's checks if the tool did not finish, before its exit code
        // is read.
        ASSERT_TRUE(ChildGuard::Finished(lint, xmllint));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

        EXPECT_EQ(styledTextProblems(tips.at(i)), QStringList());
        EXPECT_FALSE(TipsModel::PlainText(tips.at(i)).trimmed().isEmpty());
    }
}

TEST(TipsData, PlainTextReadsTheRunsInOrder)
{
    const QString tip = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<StyledQuestion>\r"
                        "<SectionText Size=\"12\"><![CDATA[Title\r]]></SectionText>\r"
                        "<sectiontext><![CDATA[Body]]><b>not read</b></sectiontext>\r"
                        "<Other>skipped</Other></StyledQuestion>\r";
    // Runs are read in order whatever the case of the element name. The nested <b> and the Other
    // element add nothing, and the first run's trailing CR together with the join leaves one line
    // break between Title and Body.
    EXPECT_EQ(TipsModel::PlainText(tip), "Title\nBody");
    // Unclosed XML yields nothing at all, not even the text read before the break.
    EXPECT_EQ(TipsModel::PlainText("<StyledQuestion><SectionText>broken"), "");
    EXPECT_EQ(TipsModel::PlainText(""), "");
}
