#pragma once
// SimpleCanvasButton: a small bevelled colour swatch that acts as a button: it looks pressed,
// in a darker shade, while the mouse is held down on it, and raises Action when the mouse is
// released inside it.

#include <QColor>
#include <QWidget>

class SimpleCanvasButton : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleCanvasButton(QWidget* parent = nullptr);

    // The swatch's colour.
    QColor backcolor = Qt::white;
    // True while the mouse is held down on the swatch.
    bool buttonPressed = false;

signals:
    void Action();
    void MouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
