#pragma once
// ContentSize: sizes a document window so that its content area has the size its layout was drawn
// for; a menu bar shown inside the window (not the desktop's own) adds its height.

#include <QMainWindow>
#include <QMenuBar>

inline void ResizeToContent(QMainWindow& window, QSize content)
{
    const auto* bar = qobject_cast<const QMenuBar*>(window.menuWidget());
    const int barHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    window.resize(content.width(), content.height() + barHeight);
}
