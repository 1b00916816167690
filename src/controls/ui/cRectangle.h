#pragma once
// cRectangle: a filled, outlined rectangle with rounded corners over the whole control, placed
// behind other controls as a card or panel background.

#include <QColor>
#include <QWidget>

class QPainter;

class cRectangle : public QWidget
{
    Q_OBJECT
public:
    explicit cRectangle(QWidget* parent = nullptr);

    int arc = 5; // width and height of the ellipse that rounds each corner
    QColor BackgroundColor = Qt::black;
    QColor BorderColor = Qt::black;

signals:
    // After the rectangle was drawn.
    void Paint();

protected:
    void paintEvent(QPaintEvent* event) override;
};
