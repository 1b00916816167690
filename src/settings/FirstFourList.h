#pragma once
// FirstFourList: the Teams page's working copy of the pool's First Four list (FirstFourIndexes:
// field i names the first-round team that First Four team 65 + i meets) and the opponents pop-up
// that edits one field of it.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TeamClass;

namespace FirstFourList {

inline constexpr int kPairs = 4;
// The list of a pool without the First Four.
inline const QString kNone = QStringLiteral(",,,");

// The fields of a list, a shorter one padded with empty fields to four.
QStringList Fields(const QString& list);
// The list with field pair (0 to 3) replaced by the text.
QString WithField(const QString& list, int pair, const QString& text);
// The opponent that field pair names: its leading number when that is a first-round team (1 to
// 64), else 0 for no opponent.
int Opponent(const QString& list, int pair);

// One row of the opponents pop-up: a region's heading (tag empty) or a region team (tag its ID).
struct PopupRow
{
    QString text;
    QString tag;
};
// The 68 rows: per region a heading "---- name ----", then its 16 teams as "name (#seed)".
QList<PopupRow> OpponentRows(const QStringList& regionNames, const QList<std::shared_ptr<TeamClass>>& teams);
// The row that shows an opponent (1 to 64), the first heading for no opponent.
int RowOfOpponent(int opponent);

} // namespace FirstFourList
