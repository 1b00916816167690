#include "controls/ui/cButton.h"

#include <QMouseEvent>
#include <QPainter>

cButton::cButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void cButton::Update()
{
    repaint();
}

void cButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Picture& face = isEnabled() ? PicUp : PicDisabled;
    if (face)
        painter.drawImage(0, 0, *face);
    if (mButton == 1 && PicDown)
        painter.drawImage(0, 0, *PicDown);
}

void cButton::mousePressEvent(QMouseEvent* event)
{
    mButton = isEnabled() ? 1 : 0;
    Update();
    event->accept();
}

void cButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the vertical bounds are tested: a release beside the button still counts.
    const int y = event->position().toPoint().y();
    if (isEnabled() && y > 0 && y < height())
        emit Action();
    mButton = 0;
    Update();
}

void cButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A disabled widget receives no release, so a button disabled while held lets go here.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && mButton == 1) {
        mButton = 0;
        Update();
    }
}
