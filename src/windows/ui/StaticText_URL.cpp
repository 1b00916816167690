#include "windows/ui/StaticText_URL.h"

#include "model/UrlOpenerSeam.h"

#include <QMouseEvent>

StaticText_URL::StaticText_URL(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    Event_Open();
}

QColor StaticText_URL::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void StaticText_URL::setTextColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void StaticText_URL::Event_Open()
{
    setTextColor(kLinkColor);
    QFont face = font();
    face.setBold(true);
    face.setUnderline(true);
    setFont(face);
}

void StaticText_URL::showEvent(QShowEvent* event)
{
    // A window's layout may have restyled the label after it was made; opening restores the
    // link's look once.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
    QLabel::showEvent(event);
}

void StaticText_URL::enterEvent(QEnterEvent* event)
{
    setTextColor(kHoverColor);
    QLabel::enterEvent(event);
}

void StaticText_URL::leaveEvent(QEvent* event)
{
    setTextColor(kLinkColor);
    QLabel::leaveEvent(event);
}

void StaticText_URL::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here.
    event->accept();
}

void StaticText_URL::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    UrlOpenerSeam::open(text());
}
