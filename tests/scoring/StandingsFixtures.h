#pragma once
// Small fixtures for the standings order's tests: entries described in a line.

#include "model/EntryClass.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// An entry in one line: {"A", 100, "150"} is A, scoring 100, answering 150.
struct EntrySketch
{
    EntrySketch(QString name, double score, QString tie = {}, bool bogus = false, QString pct = {},
                bool viriRiv = false)
        : name(std::move(name)), score(score), tie(std::move(tie)), bogus(bogus), pct(std::move(pct)),
          viriRiv(viriRiv)
    {}
    QString name;
    double score;
    QString tie;
    bool bogus;
    QString pct;
    bool viriRiv;
};

inline std::shared_ptr<EntryClass> makeEntry(const EntrySketch& sketch)
{
    auto entry = std::make_shared<EntryClass>();
    entry->name = sketch.name;
    entry->score = sketch.score;
    entry->tie = sketch.tie;
    entry->bogus = sketch.bogus;
    entry->correctPicksPct = sketch.pct;
    entry->viriRiv = sketch.viriRiv;
    return entry;
}

inline QList<std::shared_ptr<EntryClass>> makeList(const QList<EntrySketch>& sketches)
{
    QList<std::shared_ptr<EntryClass>> list;
    for (const auto& sketch : sketches)
        list.append(makeEntry(sketch));
    return list;
}

// "A 30, B 20": names with scores, in list order.
inline QString scoresOf(const QList<std::shared_ptr<EntryClass>>& list)
{
    QStringList parts;
    for (const auto& entry : list)
        parts +=
            entry ? entry->name + QLatin1Char(' ') + QString::number(entry->score) : QStringLiteral("(none)");
    return parts.join(QLatin1String(", "));
}

// "B 1, A 2, E --": names with rank texts, in list order.
inline QString ranksOf(const QList<std::shared_ptr<EntryClass>>& list)
{
    QStringList parts;
    for (const auto& entry : list)
        parts += entry->name + QLatin1Char(' ') + entry->rank;
    return parts.join(QLatin1String(", "));
}
