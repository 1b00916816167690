#pragma once
// Screens that a test describes, in place of the machine's, for the placement of windows
// (WindowPlacer): for its lifetime every window and sheet is placed and kept on these. Also a
// check that a window's frame lies on a screen, and a picture of a screen with the windows drawn
// where they stand, for a person to look at.

#include "model/ui/WindowPlacer.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

class FakeScreens
{
public:
    explicit FakeScreens(QList<QRect> areas)
        : m_previous(WindowPlacer::installScreens([areas] {
              ScreenGeometry screens;
              screens.available = areas;
              return screens;
          }))
    {}
    ~FakeScreens() { WindowPlacer::installScreens(std::move(m_previous)); }
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    // The window's frame, title bar and borders included, lies wholly on the screen.
    static ::testing::AssertionResult FrameInside(const QWidget& window, const QRect& screen)
    {
        const QRect frame = WindowPlacer::Frame(window);
        if (screen.contains(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << window.windowTitle().toStdString() << " frame (" << frame.x() << ", " << frame.y() << ", "
               << frame.width() << " x " << frame.height() << ") leaves the screen (" << screen.x() << ", "
               << screen.y() << ", " << screen.width() << " x " << screen.height() << ")";
    }

    // The screen with each window, in order, drawn at its place: a grey title bar with its title
    // and its content as it shows.
    static QImage Picture(const QRect& screen, const QList<QWidget*>& windows)
    {
        QImage picture(screen.size(), QImage::Format_RGB32);
        picture.fill(QColor(0x3a, 0x5a, 0x7a));
        QPainter painter(&picture);
        for (QWidget* window : windows) {
            const QRect frame = WindowPlacer::Frame(*window).translated(-screen.topLeft());
            const QRect content = window->geometry().translated(-screen.topLeft());
            painter.fillRect(frame, QColor(0xd0, 0xd0, 0xd0));
            painter.setPen(Qt::black);
            painter.drawText(QRect(frame.left(), frame.top(), frame.width(), content.top() - frame.top()),
                             Qt::AlignCenter, window->windowTitle());
            painter.drawImage(content.topLeft(), window->grab().toImage());
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        return picture;
    }

    // Keeps the picture under artifacts/placement/ in the working folder (the build folder).
    static bool Keep(const QImage& picture, const QString& name)
    {
        return QDir().mkpath(QStringLiteral("artifacts/placement")) &&
               picture.save(QStringLiteral("artifacts/placement/") + name + QStringLiteral(".png"));
    }

private:
    WindowPlacer::Screens m_previous;
};
