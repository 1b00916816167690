#pragma once
// The test entry of widget tests that run under the application object itself, started as the
// program starts it, so its events, commands and menus are the real ones. No test touches the
// user's own data folder: it points into a temporary folder for the whole run.

#include "app/ui/AppClass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// prepare runs before the application object exists (for what must be set up before it).
inline int RunUnderApplication(int argc, char* argv[], const std::function<void()>& prepare = {})
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    if (prepare)
        prepare();
    AppClass app(argc, argv);
    app.Startup();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    app.Shutdown();
    return status;
}
