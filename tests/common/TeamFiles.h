#pragma once
// Team files for the tests: 68 teams with the First Four indexes on line 5 (78 lines), or 65
// without (75 lines), the results file named on the last line; teams "Name 1" to "Name N" with
// their IDs equal to their places.

#include <QString>
#include <QStringList>

struct TeamFile
{
    int teams = 68;
    QString firstFour = QStringLiteral("6,22,34,50");
    QString resultsFile = QStringLiteral("Men16.txt");
    QString prefix = QStringLiteral("Name");

    QStringList lines() const
    {
        QStringList lines{QStringLiteral("SOUTH"), QStringLiteral("EAST"), QStringLiteral("WEST"),
                          QStringLiteral("MIDWEST"), teams == 68 ? firstFour : QStringLiteral("No First Four"),
                          QStringLiteral("Team\tRecord\tSeed\tID\tABBR")};
        for (int id = 1; id <= teams; ++id)
            lines.append(QStringLiteral("%1 %2\t20-10\t%3\t%2\tN%2").arg(prefix).arg(id).arg((id - 1) % 16 + 1));
        lines.append(QStringLiteral("2016"));
        lines.append(QStringLiteral("Shared2016.htm"));
        lines.append(QStringLiteral("not read"));
        lines.append(resultsFile);
        return lines;
    }
    QString text(const QString& lineEnd = QStringLiteral("\n")) const { return lines().join(lineEnd); }
};
