#pragma once
// MovementSettings: the pool settings of the standings' movement column and of the baselines
// that feed it: whether movement shows, the arrow images beside a movement, and at which
// teams-left counts the pool window asks for a baseline while the results are entered.

#include <QString>

namespace MovementSettings {

inline const QString kShowMovementKey = QStringLiteral("Show Movement on Standings");
// The arrows travel inside every page that shows them (a small green up arrow and a red down
// arrow drawn as SVG), so a standings page needs no image host.
inline const QString kUpImageKey = QStringLiteral("Report UP Image URL v2");
inline const QString kUpImageDefault = QStringLiteral(
    "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='12' height='12'%3E"
    "%3Cpath d='M6 1 11 7H8v4H4V7H1z' fill='%23189a28'/%3E%3C/svg%3E\" width=\"12\" height=\"12\" "
    "alt=\"up\">");
inline const QString kDownImageKey = QStringLiteral("Report DOWN Image URL v2");
inline const QString kDownImageDefault = QStringLiteral(
    "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='12' height='12'%3E"
    "%3Cpath d='M6 11 1 5h3V1h4v4h3z' fill='%23d02020'/%3E%3C/svg%3E\" width=\"12\" height=\"12\" "
    "alt=\"down\">");
// Whether the pool window opens the Baselines window at a baseline point.
inline const QString kPromptKey = QStringLiteral("Prompt for Baselines");
// The baseline points: teams-left counts with a comma before the first and after the last.
inline const QString kPointsKey = QStringLiteral("Movement Baseline");
inline const QString kPointsDefault = QStringLiteral(",48,32,24,16,12,8,6,4,2,1,");
// Whether Create Baseline asks first.
inline const QString kAskBeforeBaselineKey = QStringLiteral("Prompt User Baseline");

// True when the count, between two commas, is one of the stored points.
bool IsBaselinePoint(const QString& storedPoints, int teamsLeft);
// The points as the counts field shows them: without the outer commas, each only when present,
// so a value stored without them ("16,8") keeps every count.
QString PointsShown(const QString& storedPoints);
// The field's text as stored: a comma, the text and a comma (",," for an empty field).
QString PointsStored(const QString& shownPoints);
// Whether the counts field takes a typed key: digits, commas, delete and control keys (their
// text is empty or below a blank); every other key is swallowed.
bool AcceptsPointsKey(const QString& keyText);

} // namespace MovementSettings
