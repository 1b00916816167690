#pragma once
// drive_form.py (beside this file, in browser/): a participant filling web entry form pages in
// headless Chromium through chromium-driver. The driver's own waits on the browser stay inside
// the guard on the driver, so a hung browser is told as a time-out of the child.

#include "ChildGuard.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

// chromium-driver and python3-selenium are there.
inline bool haveFormDriver()
{
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {"-c", "import selenium"});
    return QFileInfo::exists(QStringLiteral("/usr/bin/chromedriver")) &&
           ChildGuard::Finished(check, QStringLiteral("python3 -c 'import selenium'")) && check.exitCode() == 0;
}

// Runs the driver with the arguments, for as many pages; its last line of output as JSON, or an
// empty document after a test failure.
inline QJsonDocument driveForm(const QStringList& arguments, int pages = 1)
{
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HV_DRIVER_WAIT_SECONDS"), QString::number(ChildGuard::kSeconds * 4 / 5));
    python.setProcessEnvironment(environment);
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(HV_WEBFORM_TEST_DIR "/browser/drive_form.py")} + arguments);
    // A few pages a guard: each page is seconds on an idle machine.
    if (!ChildGuard::Finished(python, QStringLiteral("the browser driver (drive_form.py)"), 1 + pages / 6))
        return {};
    const QByteArray out = python.readAllStandardOutput();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out.trimmed().split('\n').last());
}
