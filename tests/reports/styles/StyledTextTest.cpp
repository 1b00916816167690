// Styled text in a text document: runs in, runs out, and offsets that stay one to one.
#include "reports/styles/StyledText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using TextRun = StyledText::Run;

// QTextCursor::charFormat gives the format of the character before the cursor, so the cursor goes
// one past offset to read the character at offset.
QTextCharFormat formatAt(QTextDocument& document, int offset)
{
    QTextCursor cursor(&document);
    cursor.setPosition(offset + 1);
    return cursor.charFormat();
}

} // namespace

// A "\r" in run text becomes a paragraph break, which toPlainText shows as "\n". Reading the
// document back must rebuild both runs with equal fields.
TEST(StyledText, RunsGoIntoADocumentAndComeBackTheSame)
{
    StyledText text;
    text.runs = {TextRun{"Liberation Serif", 14, QColor(0, 0, 0x80), true, false, false, "Heading\r"},
                 TextRun{"Liberation Sans", 10.5, QColor(0x80, 0, 0), false, true, true, "Body\r\rend"}};
    QTextDocument document;
    text.ToDocument(document);
    EXPECT_EQ(document.toPlainText(), "Heading\nBody\n\nend");
    EXPECT_EQ(StyledText::FromDocument(document).runs, text.runs);

    // Offset 9 falls inside "Body", past the 8 characters of "Heading" and its break.
    const QTextCharFormat body = formatAt(document, 9);
    EXPECT_EQ(body.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_EQ(body.fontPointSize(), 10.5);
    EXPECT_TRUE(body.fontItalic());
    EXPECT_TRUE(body.fontUnderline());
    EXPECT_EQ(body.foreground().color(), QColor(0x80, 0, 0));
}

TEST(StyledText, EveryLineBreakIsOneCharacterOfTheDocument)
{
    StyledText text;
    // CR and LF each become their own break, so "\r\n" makes an empty block. That gives five
    // blocks (a, empty, b, c, D), and "D" sits at 7 both in Text() and in the document.
    text.runs = {TextRun{"", 0, QColor(0, 0, 0), false, false, false, "a\r\nb\nc\r"},
                 TextRun{"", 0, QColor(0, 0, 0), true, false, false, "D"}};
    QTextDocument document;
    text.ToDocument(document);
    const QString joined = text.Text();
    // characterCount includes the document's final paragraph separator, hence the minus one.
    ASSERT_EQ(document.characterCount() - 1, joined.size());
    EXPECT_EQ(document.characterAt(7), QChar('D'));
    EXPECT_EQ(formatAt(document, 7).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(document, 5).fontWeight(), QFont::Normal);
    EXPECT_EQ(document.blockCount(), 5);
}

TEST(StyledText, UnsetFormatsReadAsTheDocumentsDefaults)
{
    QTextDocument document;
    QFont base(QStringLiteral("Liberation Mono"));
    base.setPixelSize(11);
    document.setDefaultFont(base);
    // Text with no explicit formats must report the document's default font, its pixel size as the
    // size, black, and "\r" for each line break.
    document.setPlainText(QStringLiteral("plain\nline"));
    const StyledText text = StyledText::FromDocument(document);
    ASSERT_EQ(text.runs.size(), 1);
    EXPECT_EQ(text.runs.first().text, "plain\rline");
    EXPECT_EQ(text.runs.first().font, "Liberation Mono");
    EXPECT_EQ(text.runs.first().size, 11);
    EXPECT_EQ(text.runs.first().color, QColor(0, 0, 0));

    QTextDocument empty;
    // An empty document gives no runs at all, not one empty run.
    EXPECT_TRUE(StyledText::FromDocument(empty).runs.isEmpty());
}
