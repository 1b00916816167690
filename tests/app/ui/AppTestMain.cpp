// Test entry for the shell's widgets: the application object of these tests is AppClass itself,
// started as the program starts it, so its events, commands and menus are the real ones. This
// main stands in for the shared one of the widget tests. No test touches the user's own data
// folder: it points into a temporary folder for the whole run.
#include "app/ui/AppClass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    AppClass app(argc, argv);
    app.Startup();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    app.Shutdown();
    return status;
}
