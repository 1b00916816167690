#pragma once
// Runs a short Python 3 script for the tests that check our texts against Python's own readers
// (xml.etree, html.entities, tinycss2).

#include "ChildGuard.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A Python 3 that can import the module: Debian's own first, where its python3-* packages live,
// then the one on the PATH. Empty when there is none.
inline QString PythonWith(const QString& module)
{
    QStringList candidates;
    candidates << QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")})
               << QStandardPaths::findExecutable(QStringLiteral("python3"));
    for (const QString& python : candidates) {
        if (python.isEmpty())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (ChildGuard::Finished(probe, python) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// The script's standard output; stderr and the exit code go into error when it fails.
inline QByteArray RunPython(const QString& python, const QString& script, const QStringList& arguments,
                            QString* error = nullptr)
{
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    if (!ChildGuard::Finished(process, python) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}
