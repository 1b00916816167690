// The Baselines window's help: a styled-text document with its headings, and its plain content.
#include "mainwindow/BaselinesHelp.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

TEST(BaselinesHelp, IsAStyledTextDocumentWithFourNavyHeadings)
{
    const QString xml = BaselinesHelp::Xml();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")))
        << xml.left(60).toStdString();
    QXmlStreamReader in(xml);
    ASSERT_TRUE(in.readNextStartElement());
    EXPECT_EQ(in.name(), QStringLiteral("StyledQuestion"));
    QStringList headings;
    int sections = 0;
    // readElementText leaves the reader on each section's end tag, so the next call moves to the
    // following sibling, and the loop ends at the root's end tag.
    while (in.readNextStartElement()) {
        ASSERT_EQ(in.name(), QStringLiteral("SectionText"));
        ++sections;
        // The attributes are copied here because readElementText moves the reader past the start
        // tag they belong to.
        const auto attributes = in.attributes();
        for (const char* name : {"Size", "Color", "Bold", "Italic", "Underline"})
            EXPECT_TRUE(attributes.hasAttribute(QLatin1String(name))) << name;
        // Size 12 is what marks a section as a heading; only those sections must also be navy
        // (000080) and bold.
        const bool heading = attributes.value(QStringLiteral("Size")) == QStringLiteral("12");
        const QString text = in.readElementText();
        if (heading) {
            EXPECT_EQ(attributes.value(QStringLiteral("Color")), QStringLiteral("000080"));
            EXPECT_EQ(attributes.value(QStringLiteral("Bold")), QStringLiteral("true"));
            headings.append(text.trimmed());
        }
    }
    EXPECT_FALSE(in.hasError()) << in.errorString().toStdString();
    // More than ten sections means body text sits between the four headings, not just the headings
    // alone.
    EXPECT_GT(sections, 10);
    EXPECT_EQ(headings, QStringList({"What is the Baselines feature?", "How do I enable this feature?",
                                     "How and When do I create a Baseline?", "Important Notes"}));
}

TEST(BaselinesHelp, PlainTextRunsTheSectionsTogetherWithoutMarkup)
{
    const QString text = BaselinesHelp::PlainText(BaselinesHelp::Xml());
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("What is the Baselines feature?\nThe Baselines feature shows the "
                                       "Change column on the Standings Report")))
        << text.left(120).toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('<')));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_TRUE(text.contains(QStringLiteral("needs at least two baselines")));

    // Worked case: "One\r" loses its carriage return, the Other element is skipped, and the two
    // sections are joined by one newline, giving "One\nTwo".
    EXPECT_EQ(BaselinesHelp::PlainText(QStringLiteral("<StyledQuestion><SectionText>One\r</SectionText>"
                                                      "<Other>skipped</Other><SectionText>Two</SectionText>"
                                                      "</StyledQuestion>")),
              QStringLiteral("One\nTwo"));
    // Text that is not XML, or XML whose root is not StyledQuestion, gives an empty string rather
    // than its raw content.
    EXPECT_EQ(BaselinesHelp::PlainText(QStringLiteral("plain words")), QString());
    EXPECT_EQ(BaselinesHelp::PlainText(QStringLiteral("<Report><SectionText>x</SectionText></Report>")),
              QString());
}
