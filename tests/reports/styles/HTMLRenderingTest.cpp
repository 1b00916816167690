// The HTML field's rendering as text and range lists, and its three clean-up operations.
#include "reports/styles/HTMLRendering.h"

#include "PythonCheck.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Block tags, <p>, <pre>, <li> and <br> turn into this carriage return in the rendered text, so
// the expected texts are built from it.
const QString CR = QStringLiteral("\r");
// Each <li> starts its line with this three-space bullet prefix, as the "list" case expects after
// the list's two leading CRs.
const QString kBullet = QStringLiteral("   \u2022 ");

// One markup input and everything Render should give for it. Each range entry is the start and end
// offsets in the rendered text, joined by tabs, followed by a third field (level, size, face or
// target) for the lists that carry one. Lists left out default to empty, so a case names only the
// styles it expects.
struct RenderCase
{
    const char* what;
    QString markup;
    QString text;
    QStringList bolds = {};
    QStringList italics = {};
    QStringList headers = {};
    QStringList sizes = {};
    QStringList fonts = {};
    QStringList links = {};
};

} // namespace

// Each case renders at field size 12, the base from which relative sizes such as "+2" are counted.
// In "header", the range 1..3 covers "x" and the closing CR but not the opening one. In "image",
// the link spans all twelve characters of "[IMAGE: Pic]" and carries the src.
TEST(HTMLRendering, RendersTheSubsetAsTextAndRanges)
{
    const RenderCase cases[] = {
        {"bold word", "<b>Bold</b> text", "Bold text", {"0\t4"}},
        {"nested", "<b>A<i>B</i></b>C", "ABC", {"0\t2"}, {"1\t2"}},
        {"header", "<h2>x</h2>", CR + "x" + CR, {}, {}, {"1\t3\t2"}},
        {"capitals", "<H1>T</H1>a<BR>b", CR + "T" + CR + "a" + CR + "b", {}, {}, {"1\t3\t1"}},
        {"paragraphs", "<p>one</p><p>two</p>", CR + "one" + CR + CR + "two" + CR},
        {"pre", "<pre>x</pre>", CR + "x" + CR},
        {"list", "<ul><li>A<li>B</ul>", CR + CR + kBullet + "A" + CR + kBullet + "B" + CR},
        {"blanks and CRs", "a\r\n  b   c", "a\n b c"},
        {"stray <", "a < b <i>x</i>", "a x"},
        {"escaped tag", "&lt;b&gt;x&lt;/b&gt;", "<b>x</b>"},
        {"escaped ampersand", "&amp;lt;", "&lt;"},
        {"codes 0 and 1", QString(QChar(0)) + "b" + QChar(1), "<b>"},
        {"image", "<img src=p.gif alt=Pic>", "[IMAGE: Pic]", {}, {}, {}, {}, {}, {"0\t12\tp.gif"}},
        {"bare image", "x<IMG>", "x[IMAGE]"},
        {"unknown and slashed", "<u>a</u><br/>b", "ab"},
        {"unclosed", "<b>a", "a"},
        {"closed by body", "<b>x</body>y", "xy", {"0\t1"}},
        {"unended <", "a <b>bold</b> < b", "a bold < b", {"2\t6"}},
        {"sizes",
         "<font size=+2>a</font><font size=-2>b</font><font size=3>c</font>",
         "abc",
         {},
         {},
         {},
         {"0\t1\t14", "1\t2\t10", "2\t3\t3"}},
        {"small inside font",
         "<font size=20>a<small>b</small></font>",
         "ab",
         {},
         {},
         {},
         {"0\t2\t20", "1\t2\t10"}},
        {"quoted face", "<font face=\"Times New Roman\">a</font>", "a", {}, {}, {}, {}, {"0\t1\tTimes"}},
        {"link", "go <a href=\"http://h/x\">here</a>", "go here", {}, {}, {}, {}, {}, {"3\t7\thttp://h/x"}},
    };
    for (const RenderCase& c : cases) {
        // Labels any failure with the case's name, since all cases share one loop.
        SCOPED_TRACE(c.what);
        const HTMLRendering r = HTMLRendering::Render(c.markup, 12);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.bolds, c.bolds);
        EXPECT_EQ(r.italics, c.italics);
        EXPECT_EQ(r.headers, c.headers);
        EXPECT_EQ(r.sizes, c.sizes);
        EXPECT_EQ(r.fonts, c.fonts);
        EXPECT_EQ(r.links, c.links);
    }
}

TEST(HTMLRendering, RangesLieWithinTheTextTheyStyle)
{
    // A "<" inside an element starts a tag that ends past the element's close.
    const HTMLRendering bold = HTMLRendering::Render("<b>ab<c</b>d>", 12);
    // The text stops at "ab" because everything from the inner "<" up to the next ">" is
    // swallowed. The bold range must therefore end at 2, the text's length.
    EXPECT_EQ(bold.text, "ab");
    EXPECT_EQ(bold.bolds, QStringList{"0\t2"});
    const HTMLRendering link = HTMLRendering::Render("<a href=x>ab<c</a>d>", 12);
    EXPECT_EQ(link.text, "ab");
    EXPECT_EQ(link.links, QStringList{"0\t2\tx"});
}

TEST(HTMLRendering, ColoursAnchorsAndTheBody)
{
    // The body's colours come from its attributes, and only when </body> closes it. A <font color>
    // gives a coloured range, and <a name> gives an anchor at the offset where it starts, here 1.
    const HTMLRendering r = HTMLRendering::Render(
        "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=#FF8800><font color=#00FF00>g</font>"
        "<a name=Top>t</a></body>",
        12);
    EXPECT_EQ(r.text, "gt");
    EXPECT_EQ(r.colors, QStringList{"0\t1\t#00FF00"});
    EXPECT_EQ(r.anchors, QStringList{"1\tTop"});
    EXPECT_EQ(r.backgroundColor, QColor(0, 0, 0));
    EXPECT_EQ(r.textColor, QColor(255, 255, 255));
    EXPECT_EQ(r.linkColor, QColor(255, 136, 0));

    // Without its closing tag the body sets nothing: the defaults apply.
    const HTMLRendering open = HTMLRendering::Render("<body bgcolor=#000000 text=#FFFFFF>x", 12);
    EXPECT_EQ(open.backgroundColor, QColor(255, 255, 255));
    EXPECT_EQ(open.textColor, QColor(0, 0, 0));
    EXPECT_EQ(open.linkColor, QColor(0, 0, 255));

    // Hex parsing: six digits give the colour directly, and text that cannot be read as hex gives
    // black.
    EXPECT_EQ(HTMLRendering::ColorFromHex("#FFFFFF"), QColor(255, 255, 255));
    EXPECT_EQ(HTMLRendering::ColorFromHex("#FFF"), QColor(255, 15, 255));
    EXPECT_EQ(HTMLRendering::ColorFromHex("#zz"), QColor(0, 0, 0));
    // Each channel is written as two uppercase hex digits after "#": 1 becomes 01, 171 becomes AB,
    // 255 becomes FF.
    EXPECT_EQ(HTMLRendering::HexFromColor(QColor(1, 171, 255)), "#01ABFF");
}

TEST(HTMLRendering, TheTitleIsHandedOutAndRemoved)
{
    // Inside the title only "&amp;" is decoded, so "&lt;b&gt;" stays escaped. The title and its
    // tags also leave the body text.
    const HTMLRendering r =
        HTMLRendering::Render("<html><title>Scores &amp; &lt;b&gt;</title>Body</html>", 12);
    EXPECT_EQ(r.title, "Scores & &lt;b&gt;");
    EXPECT_EQ(r.text, "Body");
    // An unclosed <TITLE> drops everything from the tag on and leaves the title empty.
    const HTMLRendering unclosed = HTMLRendering::Render("a<TITLE>rest", 12);
    EXPECT_EQ(unclosed.title, "");
    EXPECT_EQ(unclosed.text, "a");
    EXPECT_EQ(HTMLRendering::Render("plain &eacute;  text", 12).title, "");
    // Without a title the text is still decoded: "&eacute;" becomes é, and the two spaces collapse
    // to one.
    EXPECT_EQ(HTMLRendering::Render("plain &eacute;  text", 12).text, QStringLiteral("plain \u00E9 text"));
}

TEST(HTMLRendering, FontSizesCountFromTheFieldsOwnSize)
{
    // A signed value is added to the field's size (12+2=14, 12-2=10), and an unsigned one is
    // absolute. "+1.5" gives 13, not 13.5, and a value that is not a number gives 0.
    EXPECT_EQ(HTMLRendering::GetSizeFromParam("+2", 12), 14);
    EXPECT_EQ(HTMLRendering::GetSizeFromParam("-2", 12), 10);
    EXPECT_EQ(HTMLRendering::GetSizeFromParam("3", 12), 3);
    EXPECT_EQ(HTMLRendering::GetSizeFromParam("+1.5", 12), 13);
    EXPECT_EQ(HTMLRendering::GetSizeFromParam("big", 12), 0);
}

TEST(HTMLRendering, ReplaceEntitiesDecodesEachListedReferenceOnce)
{
    // Names are case-sensitive and need their semicolon. Decoding is one pass, so "&amp;eacute;"
    // ends as "&eacute;". Numeric references and names outside the table (lt, gt, AElig, hellip)
    // are left as they are, and a stray "&" before an entity is kept.
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"", ""},
        {"&eacute;", QStringLiteral("\u00E9")},
        {"&Eacute;", QStringLiteral("\u00C9")},
        {"&EACUTE;", "&EACUTE;"},
        {"&eacute x", "&eacute x"},
        {"&amp;eacute;", "&eacute;"},
        {"&amp;amp;", "&amp;"},
        {"a&nbsp;b", QStringLiteral("a\u00A0b")},
        {"&Yuml;&yuml;&euro;&trade;", QStringLiteral("\u0178\u00FF\u20AC\u2122")},
        {"&#233; &lt; &gt; &AElig; &hellip;", "&#233; &lt; &gt; &AElig; &hellip;"},
        {"&&quot;;", "&\";"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLRendering::ReplaceEntities(c.in), c.out) << c.in.toStdString();
}

TEST(HTMLRendering, TheEntityTableAgreesWithPython)
{
    // The check fails rather than skips when no python3 can import html.entities.
    const QString python = PythonWith("html.entities");
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed";
    const QJsonObject codepoints =
        QJsonDocument::fromJson(RunPython(python,
                                          "import json, html.entities\n"
                                          "print(json.dumps(html.entities.name2codepoint))\n",
                                          {}))
            .object();
    QStringList names = HTMLRendering::EntityNames();
    // removeDuplicates returns how many it removed, so 0 means the 64 names are distinct.
    EXPECT_EQ(names.size(), 64);
    EXPECT_EQ(names.removeDuplicates(), 0);
    // Each name must exist in Python's name2codepoint and decode to exactly that code point as a
    // single QChar.
    for (const QString& name : names) {
        ASSERT_TRUE(codepoints.contains(name)) << name.toStdString();
        EXPECT_EQ(HTMLRendering::ReplaceEntities("&" + name + ";"),
                  QString(QChar(codepoints.value(name).toInt())))
            << name.toStdString();
    }
}

TEST(HTMLRendering, StripHTMLAndRemoveExcessSpace)
{
    // StripHTML drops whole tags only: a lone ">" and a "<" with no closing ">" are kept.
    EXPECT_EQ(HTMLRendering::StripHTML(""), "");
    EXPECT_EQ(HTMLRendering::StripHTML("one<b>two</b>three"), "onetwothree");
    EXPECT_EQ(HTMLRendering::StripHTML("a > b"), "a > b");
    EXPECT_EQ(HTMLRendering::StripHTML("<i>x</i> < y"), "x < y");
    EXPECT_EQ(HTMLRendering::RemoveExcessSpace(""), "");
    // Only runs of plain spaces shrink to one, including at the ends; tabs and no-break spaces
    // stay untouched.
    EXPECT_EQ(HTMLRendering::RemoveExcessSpace(" a   b "), " a b ");
    EXPECT_EQ(HTMLRendering::RemoveExcessSpace("a \t b"), "a \t b");
    EXPECT_EQ(HTMLRendering::RemoveExcessSpace(QStringLiteral("a\u00A0\u00A0b")),
              QStringLiteral("a\u00A0\u00A0b"));
}
