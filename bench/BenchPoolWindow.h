#pragma once
// What the benchmarks on a real pool window share: a pool file of 68 teams and any number of
// participants, the window's deletion between cases, and a main that runs the benchmarks under an
// offscreen application, prints what compares their cases, and fails when a case failed.

#include "BenchFigures.h"

#include "model/EntryClass.h"
#include "model/FileCipher.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/TeamClass.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>

// The 68 teams, "Team 1" to "Team 68" seeded 1 to 16 in each region, after team 0 (no team).
inline QList<std::shared_ptr<TeamClass>> BenchTeams()
{
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        team->seed = id == 0 ? 0 : (id - 1) % 16 + 1;
        team->name = QStringLiteral("Team %1").arg(id);
        teams.append(team);
    }
    return teams;
}

// Writes the pool file: participant i (1 on) gets ID i - 1, the name "Entry i" and whatever
// shape() then sets.
inline FolderItem WriteBenchPool(const QString& path, int entries,
                                 const std::function<void(EntryClass&, int)>& shape = {})
{
    FileClass store;
    store.SetString(QStringLiteral("Application Name"), QStringLiteral("Harborvale 2016"));
    store.SetString(QStringLiteral("Harborvale 2016 Version"), QStringLiteral("16.0.0"));
    const QList<std::shared_ptr<TeamClass>> teams = BenchTeams();
    QList<std::shared_ptr<EntryClass>> pool{std::make_shared<EntryClass>()};
    pool[0]->name = QStringLiteral("The Results");
    for (int i = 1; i <= entries; ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->ID = i - 1;
        entry->name = QStringLiteral("Entry %1").arg(i);
        if (shape)
            shape(*entry, i);
        pool.append(entry);
    }
    store.Set_HV_Array_Team(QStringLiteral("Pool Teams"), teams);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), pool);
    const FolderItem file(path);
    FileCipher::EncryptFile(store.WriteDataString(nullptr), file);
    return file;
}

// Deletes a benchmark's pool window and everything it left to be deleted later, so one case's
// windows are gone before the next starts: no event loop runs between the cases.
inline void DeleteBenchWindow(QWidget* window)
{
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int RunBenchmarksWithApplication(int argc, char** argv,
                                        const std::function<void(BenchFigures&)>& figures = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    benchmark::Initialize(&argc, argv);
    BenchFigures reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (figures) {
        figures(reporter);
        reporter.PrintLoad();
    }
    benchmark::Shutdown();
    // A failed case fails the program, so a run by a script does not pass it over.
    return reporter.AnyFailed() ? 1 : 0;
}
