#pragma once
// Canvas: a plain drawing surface that its owner paints. It draws nothing of its own and raises
// Paint with a painter on it, so whatever lies behind it shows wherever the owner leaves it
// unpainted.

// The painter travels in a signal, which needs its full type.
#include <QPainter>
#include <QWidget>

class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

signals:
    void Paint(QPainter* g);

protected:
    void paintEvent(QPaintEvent* event) override;
};
