#pragma once
// MovementSettings: the rules of the pool settings behind the standings' movement column and the
// baselines that feed it (PoolKeys::ShowMovement, UpImage, DownImage, PromptForBaselines,
// MovementBaseline, AskBeforeBaseline): at which teams-left counts the pool window asks for a
// baseline while the results are entered, and how the counts field shows and stores them.

#include <QString>

namespace MovementSettings {

// True when the count, between two commas, is one of the stored points (teams-left counts with a
// comma before the first and after the last).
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
