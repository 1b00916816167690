// The HTML field offscreen: styles applied to the text, the link-click rule, anchors, the title
// and the field's state after rendering.
#include "reports/styles/ui/HTMLField.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// A cursor's charFormat is the format of the character just before its position, so placing it at
// offset + 1 reads the format of the character at offset itself.
QTextCharFormat formatAt(HTMLField& field, int offset)
{
    QTextCursor cursor(field.document());
    cursor.setPosition(offset + 1);
    return cursor.charFormat();
}

// With no anchor the caret sits at offset with no selection; with an anchor the selection runs
// from anchor to offset. Handing the cursor to setTextCursor is what lets the field react to the
// move, as the link tests rely on.
void moveCaret(HTMLField& field, int offset, int anchor = -1)
{
    QTextCursor cursor(field.document());
    cursor.setPosition(anchor < 0 ? offset : anchor);
    cursor.setPosition(offset, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}

// A field of the report header's kind: 12-point text.
struct Field
{
    Field()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(12);
        field.setFont(font);
        // The fixed 300 by 120 size keeps a long document taller than the view, so the vertical
        // scroll bar has a range for the scrolling checks.
        field.resize(300, 120);
    }
    HTMLField field;
};

} // namespace

TEST(HTMLField, AppliesTheRangesAsStyles)
{
    Field f;
    f.field.Render("<body bgcolor=#000000 text=#FFFFFF link=#FFCC00><h2>H</h2><b>B<i>I</i></b> "
                   "<font size=20 face=\"Times New Roman\" color=#00FF00>a<small>b</small></font> "
                   "<a href=http://x/>L</a></body>");
    const QString text = f.field.document()->toPlainText();
    // The document starts with an empty block before the heading, so offset 1 is "H", 3 "B", 4
    // "I", 6 "a", 7 "b", 8 the blank before the link, and 9 "L".
    ASSERT_EQ(text, "\nH\nBI ab L");
    // An h2 heading comes out at 18 points, and bold, against the field's 12-point font.
    EXPECT_EQ(formatAt(f.field, 1).fontPointSize(), 18);
    EXPECT_EQ(formatAt(f.field, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(f.field, 3).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(f.field, 3).fontItalic());
    EXPECT_TRUE(formatAt(f.field, 4).fontItalic());
    EXPECT_EQ(formatAt(f.field, 6).fontPointSize(), 20);
    EXPECT_EQ(formatAt(f.field, 6).fontFamilies().toStringList(), QStringList{"Times"});
    EXPECT_EQ(formatAt(f.field, 6).foreground().color(), QColor(0, 255, 0));
    // The small tag inside the size-20 font gives 10 points, so it is read relative to the
    // enclosing size.
    EXPECT_EQ(formatAt(f.field, 7).fontPointSize(), 10);
    EXPECT_EQ(formatAt(f.field, 9).foreground().color(), QColor(255, 204, 0));
    EXPECT_TRUE(formatAt(f.field, 9).fontUnderline());
    EXPECT_FALSE(formatAt(f.field, 8).fontUnderline());
    // The body's bgcolor, text and link attributes go to the field's palette and link colour, not
    // only to the characters.
    EXPECT_EQ(f.field.palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(f.field.palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(f.field.linkColor(), QColor(255, 204, 0));
}

TEST(HTMLField, RenderRaisesTheTitleOnceAndNoLinkAndEndsVisibleAtTheTop)
{
    Field f;
    // The old text, the caret at 10 and the hidden state are all there to show that Render resets
    // them.
    f.field.setPlainText("old text that is long enough");
    moveCaret(f.field, 10);
    f.field.hide();
    QSignalSpy titles(&f.field, &HTMLField::GotTitle);
    QSignalSpy links(&f.field, &HTMLField::LinkClicked);
    // The new text opens with a link and the caret ends at position 0, yet Render is expected to
    // raise no LinkClicked while it works.
    f.field.Render("<title>Week 2</title><a href=\"http://x/\">link</a> at the start");
    EXPECT_EQ(links.count(), 0);
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toString(), "Week 2");
    EXPECT_TRUE(f.field.isVisible());
    EXPECT_FALSE(f.field.nowRendering());
    EXPECT_EQ(f.field.textCursor().position(), 0);
    EXPECT_FALSE(f.field.textCursor().hasSelection());
    EXPECT_EQ(f.field.verticalScrollBar()->value(), 0);

    // A second render without a title still raises GotTitle, with an empty string, and the colours
    // fall back to white and blue. Nothing carries over from the earlier body attributes.
    f.field.Render("no title");
    EXPECT_EQ(titles.count(), 2);
    EXPECT_EQ(titles.at(1).at(0).toString(), "");
    EXPECT_EQ(f.field.palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f.field.linkColor(), QColor(0, 0, 255));
}

TEST(HTMLField, MovingTheInsertionPointIntoALinkReportsItsTarget)
{
    Field f;
    // The field must be shown and exposed for cursorRect and the mouse click to land on real
    // pixels.
    f.field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.field));
    f.field.Render("ab <a href=\"http://x/\">cd</a> ef <img src=pic.gif alt=P>");
    QSignalSpy links(&f.field, &HTMLField::LinkClicked);
    // In "ab cd ef", position 5 follows "d". The format read there is that of "d", which lies
    // inside the link.
    moveCaret(f.field, 5); // just after the link's last character
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), "http://x/");
    // Position 1 is in "ab" and 6 follows the blank after the link, so neither move reports again.
    moveCaret(f.field, 1);
    moveCaret(f.field, 6);
    EXPECT_EQ(links.count(), 1);
    // Only the selection's start counts.
    moveCaret(f.field, 6, 1);
    EXPECT_EQ(links.count(), 1);

    // A click on the image placeholder, as the user makes it.
    const QString text = f.field.document()->toPlainText();
    // The + 3 puts the position inside the placeholder's text rather than at its edge, so the
    // click falls on its glyphs.
    const int image = int(text.indexOf("[IMAGE: P]")) + 3;
    QTextCursor at(f.field.document());
    at.setPosition(image);
    QTest::mouseClick(f.field.viewport(), Qt::LeftButton, {}, f.field.cursorRect(at).center());
    ASSERT_EQ(links.count(), 2);
    // For an image the reported target is its src, not its alt text.
    EXPECT_EQ(links.at(1).at(0).toString(), "pic.gif");
}

TEST(HTMLField, AHashLinkScrollsToItsAnchorWithoutReporting)
{
    Field f;
    f.field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.field));
    // The href says "#Results" while the anchor is named "results". The test expects the jump
    // anyway, so the anchor name is matched regardless of case.
    QString markup = "<a href=#Results>to the results</a>";
    for (int i = 0; i < 30; ++i)
        markup += QStringLiteral("<br>line %1").arg(i);
    markup += "<br><a name=results>Results</a>";
    for (int i = 0; i < 30; ++i)
        markup += QStringLiteral("<br>more %1").arg(i);
    f.field.Render(markup);
    QSignalSpy links(&f.field, &HTMLField::LinkClicked);
    ASSERT_EQ(f.field.verticalScrollBar()->value(), 0);

    // Position 3 lies inside "to the results", so this move follows the hash link.
    moveCaret(f.field, 3);
    EXPECT_EQ(links.count(), 0);
    const int anchor = int(f.field.document()->toPlainText().indexOf("Results"));
    QTextCursor at(f.field.document());
    at.setPosition(anchor);
    const QRect line = f.field.cursorRect(at);
    // After the jump the view has scrolled, and the anchor line's top lies within one line height
    // of the viewport's top, that is, at the top of the view.
    EXPECT_GT(f.field.verticalScrollBar()->value(), 0);
    EXPECT_GE(line.top(), 0);
    EXPECT_LT(line.top(), line.height());
}
