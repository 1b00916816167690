#pragma once
// The printed bracket's text: its two faces, their widths and text drawn at a baseline. Sizes are
// points of the page, which the job's painter scales to the printer's dots.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <algorithm>

namespace PrintPageText {

// "Arial" as the page was laid out for it; Liberation Sans has its widths.
inline QFont arial(int points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(points);
    // Widths from the outlines, the same at any printer resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The print font, which nothing names: the sans face beside Arial.
inline QFont printFont(int points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline double width(const QPainter& g, const QString& text)
{
    return QFontMetricsF(g.font()).horizontalAdvance(text);
}

// Text at a baseline, unwrapped and unfitted.
inline void draw(QPainter& g, const QString& text, int x, int y)
{
    if (!text.isEmpty())
        g.drawText(QPointF(x, y), text);
}

// Text that ends at x.
inline void drawRightAligned(QPainter& g, const QString& text, int x, int y)
{
    draw(g, text, int(x - width(g, text)), y);
}

// Text centred on x: its left edge half its width (truncated) left of x.
inline void drawCentred(QPainter& g, const QString& text, int x, int y)
{
    draw(g, text, x - int(width(g, text) / 2), y);
}

// The smallest a fitted text is shrunk to, beside the size it prints at.
inline constexpr double kSmallest = 5.0 / 7.0;
// No box holds more than this many characters even at the smallest size: a longer text is cut
// there before it is measured, whatever its characters.
inline constexpr qsizetype kLongestFitted = 256;

// Where x stands for a fitted text: its left edge, or its centre.
enum class Anchor { Left, Centre };

// The text and its tail within room points: as they are where they fit; else shrunk, down to
// kSmallest; past that the text cut short with an ellipsis, its tail kept whole where it can be.
inline void drawFitted(QPainter& g, QString text, const QString& tail, int x, int y, double room,
                       Anchor anchor = Anchor::Left)
{
    const bool tooLong = text.size() > kLongestFitted;
    if (tooLong)
        text.truncate(text[kLongestFitted].isLowSurrogate() ? kLongestFitted - 1 : kLongestFitted);
    const double wide = width(g, text + tail);
    const double scale = tooLong ? kSmallest : wide <= room ? 1.0 : std::max(room / wide, kSmallest);
    QString shown = text + tail;
    if (tooLong || wide * scale > room) {
        const QFontMetricsF m(g.font());
        const double unscaled = room / scale;
        const double textRoom = unscaled - m.horizontalAdvance(tail);
        // A text cut for its length shows that it was cut, even where the rest would fit.
        const QString cut = tooLong ? text + QChar(0x2026) : text;
        shown = textRoom > 0 ? m.elidedText(cut, Qt::ElideRight, textRoom) + tail
                             : m.elidedText(cut + tail, Qt::ElideRight, unscaled);
    }
    const double left = anchor == Anchor::Centre ? x - int(width(g, shown) * scale / 2) : x;
    if (scale == 1.0) {
        draw(g, shown, int(left), y);
        return;
    }
    g.save();
    g.translate(left, y);
    g.scale(scale, scale);
    draw(g, shown, 0, 0);
    g.restore();
}

} // namespace PrintPageText
