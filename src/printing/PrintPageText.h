#pragma once
// The printed bracket's text: its two faces, their widths and text drawn at a baseline. Sizes are
// points of the page, which the job's painter scales to the printer's dots.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QString>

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

} // namespace PrintPageText
