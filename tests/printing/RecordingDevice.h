#pragma once
// A paint device that records what is drawn on it instead of drawing: each text with its font,
// size, style and baseline point, each line and each rectangle with its colours, in the device's
// coordinates. A rectangle filled over the whole device clears the page, as on a printer; each
// new page starts a new list.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include <algorithm>
#include <cmath>

struct DrawnText
{
    QString text;
    QString family;
    double size = 0; // the font's pixel size, or its point size where it has none
    bool bold = false;
    bool italic = false;
    QPointF at; // the baseline's start
    double width = 0;
    QColor colour;
};

struct DrawnRect
{
    QRectF rect;
    QColor pen;   // invalid: no frame
    QColor brush; // invalid: no fill
};

struct DrawnPage
{
    QList<DrawnText> texts;
    QList<QLineF> lines;
    QList<DrawnRect> rects;
    int clears = 0;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFont font = item.font();
        DrawnText text;
        text.text = item.text();
        text.family = font.family();
        text.size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
        text.bold = font.bold();
        text.italic = font.italic();
        text.at = m_transform.map(p);
        text.width = item.width() * m_transform.m11();
        text.colour = m_pen.color();
        page().texts.append(text);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            page().lines.append(m_transform.map(lines[i]));
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            page().lines.append(m_transform.map(QLineF(lines[i])));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect = m_transform.mapRect(rects[i]);
            const bool filled = m_brush.style() != Qt::NoBrush;
            if (filled && rect.contains(QRectF(0, 0, m_size.width(), m_size.height()))) {
                page() = DrawnPage();
                ++page().clears;
                continue;
            }
            page().rects.append({rect, m_pen.style() != Qt::NoPen ? m_pen.color() : QColor(),
                                 filled ? m_brush.color() : QColor()});
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    // A picture replays each line as a two-point polyline.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        if (count == 2) {
            const QLineF line(points[0], points[1]);
            drawLines(&line, 1);
        }
    }
    // Lines and rectangles that the painter hands on as paths.
    void drawPath(const QPainterPath& path) override
    {
        const QRectF box = path.boundingRect();
        if (path.elementCount() == 2) {
            const QLineF line(path.elementAt(0), path.elementAt(1));
            drawLines(&line, 1);
        } else if (path.elementCount() == 5 &&
                   QPolygonF(box).boundingRect() == path.toFillPolygon().boundingRect()) {
            drawRects(&box, 1);
        }
    }

    DrawnPage& page() { return pages.last(); }
    QList<DrawnPage> pages{DrawnPage()};
    QSizeF m_size;

private:
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    // A page of that size in device units at that resolution.
    explicit RecordingDevice(QSize size = QSize(792, 612), int dotsPerInch = 72)
        : m_size(size), m_dpi(dotsPerInch)
    {
        m_engine.m_size = size;
    }
    ~RecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    void newPage() { m_engine.pages.append(DrawnPage()); }

    const QList<DrawnPage>& pages() const { return m_engine.pages; }
    const DrawnPage& page(int n = 0) const { return m_engine.pages[n]; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable RecordingEngine m_engine;
    QSize m_size;
    int m_dpi;
};

// The texts of a page that read as given, in the order drawn.
inline QList<DrawnText> textsOf(const DrawnPage& page, const QString& text)
{
    QList<DrawnText> found;
    std::copy_if(page.texts.begin(), page.texts.end(), std::back_inserter(found),
                 [&text](const DrawnText& t) { return t.text == text; });
    return found;
}
