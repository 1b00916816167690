#pragma once
// cButton: a push button drawn from three pictures its owner supplies: the normal face, a face
// laid over it while the button is held down, and the disabled face. It offers its owner one
// event, Action, when a click completes.

#include <QImage>
#include <QWidget>

#include <memory>

class cButton : public QWidget
{
    Q_OBJECT
public:
    using Picture = std::shared_ptr<QImage>;

    explicit cButton(QWidget* parent = nullptr);

    Picture PicDisabled;
    Picture PicDown;
    Picture PicUp;

    // Draws the present state now: the normal or disabled face, then the pressed face over it
    // while the button is held.
    void Update();

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // 1 while held down by a press on the enabled button.
    int mButton = 0;
};
