/*
 * Drives widgets for the control tests: it shows a window and waits until the window is active,
 * sends left-button mouse events whose global point is mapped to widget coordinates at the moment
 * of sending, and saves grabbed images as PNG files. sendEvent delivers each event before the call
 * returns.
 */
#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

namespace {
void send(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPoint local = widget->mapFromGlobal(global);
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

void pressAt(QWidget* widget, QPoint global)
{
    send(widget, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(QWidget* widget, QPoint global)
{
    // A move reports no button changing while the left button is still held, as during a drag.
    send(widget, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}

void releaseAt(QWidget* widget, QPoint global)
{
    send(widget, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

void keepArtifact(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral("artifacts/controls");
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
