#pragma once
// Small fixtures shared by the bracket model's tests.

#include "model/EntryClass.h"
#include "model/TeamClass.h"

#include <QList>

#include <memory>

// A pool's team array: element i is team i, named "Team i", seeded within its region.
inline QList<std::shared_ptr<TeamClass>> makeTeams(int upperBound)
{
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= upperBound; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        if (id > 0) {
            team->name = QStringLiteral("Team %1").arg(id);
            team->seed = (id - 1) % 16 + 1;
        }
        teams.append(team);
    }
    return teams;
}

// A results entry followed by participants with the given names.
inline QList<std::shared_ptr<EntryClass>> makeEntries(const QList<QString>& names)
{
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>()};
    entries[0]->name = QStringLiteral("The Results");
    for (const auto& name : names) {
        entries.append(std::make_shared<EntryClass>());
        entries.last()->name = name;
    }
    return entries;
}
