#pragma once
// The interchange tests: a pool as the interchange reads it (teams, captions, results and
// participants), and python3 to read what the export writes, or write what a mail program sends.

#include "ChildGuard.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

struct InterchangePool
{
    FileClass fc;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>()};

    InterchangePool()
    {
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0)
                team->name = QStringLiteral("Team %1").arg(id);
            teams.append(team);
        }
        entries[0]->name = QStringLiteral("The Results");
        setCaptions({"Name", "Email", "Info Field #1", "Info Field #2", "Info Field #3", "Info Field #4",
                     "Info Field #5"});
    }

    // The captions of the seven entry fields; an empty one is not stored.
    void setCaptions(const QStringList& captions)
    {
        fc = FileClass();
        for (int n = 0; n < captions.size(); ++n) {
            if (!captions[n].isEmpty())
                fc.SetString(QStringLiteral("Entry Field Name %1").arg(n), captions[n]);
        }
    }

    // A participant with ID and every game picked: game g picks team (g % 68) + 1.
    EntryClass& add(const QString& name, int id)
    {
        auto entry = std::make_shared<EntryClass>();
        entry->name = name;
        entry->ID = id;
        entry->email = name.toLower() + QStringLiteral("@example.com");
        for (int game = 1; game <= entry->UBoundPicks(); ++game)
            entry->setPicks(game, game % 68 + 1);
        entries.append(entry);
        return *entry;
    }
};

// Runs a python3 script with the arguments; its standard output, and a failure when it fails.
inline QString runPython(const QString& script, const QStringList& arguments = {})
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    EXPECT_FALSE(python.isEmpty()) << "python3 is needed";
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_TRUE(ChildGuard::Finished(process, python));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
