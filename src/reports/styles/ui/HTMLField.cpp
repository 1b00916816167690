/*
 * A QTextBrowser that shows the markup as HTMLRendering parses it. Render inserts the plain text,
 * sets the palette from the body colours, and lets DoStyles merge each range list into the text as
 * character formats. Cursor and selection changes pass through selectionMoved, which drops
 * repeats, to Event_SelChange. That method matches the selection start against the link ranges and
 * either scrolls to an anchor or emits LinkClicked. m_nowRendering silences link reactions during
 * Render, and m_opened lets Open fire only on the first show.
 */
#include "reports/styles/ui/HTMLField.h"

#include "model/Globals.h"
#include "reports/styles/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

struct Range
{
    int start = 0;
    int end = 0;
    QString third;
};

// Missing fields give 0 or an empty text: "3\t9\tx" gives {3, 9, "x"}, and "5" gives {5, 0, ""}.
Range parse(const QString& entry)
{
    const QStringList fields = entry.split(Globals::kTab);
    return {fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2)};
}

} // namespace

HTMLField::HTMLField(QWidget* parent) : QTextBrowser(parent)
{
    // Links are the field's own ranges; the browser must never follow anything itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Both signals feed selectionMoved, which ignores an unchanged selection, so a move that
    // raises both runs the rule once.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HTMLField::selectionMoved);
    connect(this, &QTextEdit::selectionChanged, this, &HTMLField::selectionMoved);
}

void HTMLField::Render(const QString& markup)
{
    // Set first, so that cursor moves during the insertion raise no LinkClicked.
    m_nowRendering = true;
    hide();
    // The field's own size is the base from which "+n" and "-n" font sizes count.
    const HTMLRendering rendering = HTMLRendering::Render(markup, baseSize());
    emit GotTitle(rendering.title);
    // Must come before the assignment, because ClearAll resets m_ranges.
    ClearAll();
    m_ranges = rendering;

    QTextCursor cursor(document());
    // InsertText keeps the CR line breaks as single positions, so the rendering's character
    // offsets are document positions.
    StyledText::InsertText(cursor, rendering.text, QTextCharFormat());
    QPalette colors = palette();
    colors.setColor(QPalette::Base, rendering.backgroundColor);
    colors.setColor(QPalette::Text, rendering.textColor);
    setPalette(colors);
    m_linkColor = rendering.linkColor;
    // DoStyles reads m_ranges and m_linkColor, so both are set first.
    DoStyles();

    verticalScrollBar()->setValue(0);
    QTextCursor start(document());
    setTextCursor(start);
    show();
    // Cleared last, so that the insertion point's move to 0 raises no LinkClicked.
    m_nowRendering = false;
}

void HTMLField::ClearAll()
{
    m_ranges = HTMLRendering();
    document()->clear();
    setCurrentCharFormat(QTextCharFormat());
}

void HTMLField::DoStyles()
{
    // characterCount includes the final paragraph separator, so last is the position after the
    // text. For ten characters, last is 10, and a range 8 to 50 styles 8 to 10.
    const int last = document()->characterCount() - 1;
    auto apply = [&](const QStringList& entries,
                     const std::function<void(QTextCharFormat&, const Range&)>& style) {
        for (const QString& entry : entries) {
            const Range range = parse(entry);
            QTextCursor cursor(document());
            cursor.setPosition(std::clamp(range.start, 0, last));
            cursor.setPosition(std::clamp(range.end, 0, last), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            style(format, range);
            // Merging lets later lists win where they set the same property: a size range inside a
            // header overrides the header size, and link colour overrides a colour range.
            cursor.mergeCharFormat(format);
        }
    };
    apply(m_ranges.bolds, [](QTextCharFormat& f, const Range&) { f.setFontWeight(QFont::Bold); });
    apply(m_ranges.italics, [](QTextCharFormat& f, const Range&) { f.setFontItalic(true); });
    apply(m_ranges.headers, [](QTextCharFormat& f, const Range& r) {
        f.setFontWeight(QFont::Bold);
        // Level "1" gives 24 points, "2" gives 18, anything else 16.
        f.setFontPointSize(r.third == QLatin1String("1") ? 24 : r.third == QLatin1String("2") ? 18 : 16);
    });
    apply(m_ranges.fonts, [](QTextCharFormat& f, const Range& r) { f.setFontFamilies({r.third}); });
    apply(m_ranges.sizes, [](QTextCharFormat& f, const Range& r) {
        // A size that reads as no positive number would make the text invisible; it is left out.
        const double points = Globals::Val(r.third);
        if (points > 0)
            f.setFontPointSize(points);
    });
    apply(m_ranges.colors,
          [](QTextCharFormat& f, const Range& r) { f.setForeground(HTMLRendering::ColorFromHex(r.third)); });
    apply(m_ranges.links, [this](QTextCharFormat& f, const Range&) {
        f.setForeground(m_linkColor);
        f.setFontUnderline(true);
    });
}

void HTMLField::Event_SelChange()
{
    // Only the selection start is tested, and both ends of a link count, so an insertion point
    // just after a link's last character still hits it.
    const int start = textCursor().selectionStart();
    for (const QString& entry : m_ranges.links) {
        const Range link = parse(entry);
        if (start < link.start || start > link.end)
            continue;
        if (link.third.startsWith(QLatin1Char('#'))) {
            int anchorOffset = -1;
            for (const QString& anchor : m_ranges.anchors) {
                const qsizetype tab = anchor.indexOf(Globals::kTab);
                // Anchor names match without regard to letter case, and the loop runs on, so the
                // last matching anchor wins.
                if ((QLatin1Char('#') + anchor.mid(tab + 1)).compare(link.third, Qt::CaseInsensitive) == 0)
                    anchorOffset = anchor.left(tab).toInt();
            }
            // While rendering, the insertion point's move to 0 scrolls back to the top anyway.
            if (anchorOffset >= 0 && !m_nowRendering)
                scrollToOffset(anchorOffset);
        } else if (!m_nowRendering) {
            // Each link whose range holds the start raises its own signal.
            emit LinkClicked(link.third);
        }
    }
}

void HTMLField::Event_Open()
{
    // Clearing here means a first show in the middle of Render already lifts the suppression.
    m_nowRendering = false;
    emit Open();
}

void HTMLField::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    // Only the first show raises Open.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void HTMLField::selectionMoved()
{
    const QTextCursor cursor = textCursor();
    if (cursor.selectionStart() == m_selectionStart && cursor.selectionEnd() == m_selectionEnd)
        return;
    m_selectionStart = cursor.selectionStart();
    m_selectionEnd = cursor.selectionEnd();
    Event_SelChange();
}

void HTMLField::scrollToOffset(int offset)
{
    const QTextBlock block = document()->findBlock(offset);
    if (!block.isValid())
        return;
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    // The line inside the block gives the exact height in a wrapped paragraph; without a valid
    // line the block's top is used.
    const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
    const qreal top = blockRect.top() + (line.isValid() ? line.y() : 0);
    verticalScrollBar()->setValue(int(top));
}

double HTMLField::baseSize() const
{
    // A font sized in pixels has no point size, so its pixel size is used instead.
    return font().pointSizeF() > 0 ? font().pointSizeF() : font().pixelSize();
}
