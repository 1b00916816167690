#pragma once
// Ends a widget test that opened pool windows: every pool window closes, the pools left unsaved
// without saving, and what the windows leave for deletion is deleted before the next test.

#include "TestSupport.h"

#include "mainwindow/ui/wMainWin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

inline void closePoolWindows(ScriptedMessages& messages)
{
    messages.setDefaultAnswer(MessageDialog::Button::Alternate);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* pool = qobject_cast<wMainWin*>(window))
            pool->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
