/*
 * Reads and edits the comma-separated First Four list field by field, and builds the opponents
 * pop-up whose rows map to and from team IDs 1 to 64. Fields, WithField and Opponent all split
 * through the same padding, so a short or empty list reads as four empty fields. OpponentRows and
 * RowOfOpponent share one layout: per region, a heading followed by sixteen teams.
 */
#include "settings/FirstFourList.h"

#include "model/Globals.h"
#include "model/TeamClass.h"

namespace FirstFourList {

namespace {

constexpr int kTeamsPerRegion = 16;
constexpr int kRegions = 4;
// Team IDs 1 to 64 are the first-round teams, and both Opponent and RowOfOpponent check against
// this bound.
constexpr int kLastFirstRoundTeam = kTeamsPerRegion * kRegions;
const QString kSeparator = QStringLiteral(",");

} // namespace

QStringList Fields(const QString& list)
{
    QStringList fields = list.split(kSeparator);
    // This only pads, so a list with more than four fields keeps its extra fields, and WithField
    // writes them back unchanged.
    while (fields.size() < kPairs)
        fields.append(QString());
    return fields;
}

QString WithField(const QString& list, int pair, const QString& text)
{
    QStringList fields = Fields(list);
    // A pair outside 0 to 3 changes nothing but the padding: "" with pair 7 comes back as ",,,".
    if (pair >= 0 && pair < kPairs)
        fields[pair] = text;
    return fields.join(kSeparator);
}

int Opponent(const QString& list, int pair)
{
    // value() gives an empty text past the last field, and ValInt reads that as 0.
    const int value = Globals::ValInt(Fields(list).value(pair));
    return value >= 1 && value <= kLastFirstRoundTeam ? value : 0;
}

QList<PopupRow> OpponentRows(const QStringList& regionNames, const QList<std::shared_ptr<TeamClass>>& teams)
{
    QList<PopupRow> rows;
    for (int region = 0; region < kRegions; ++region) {
        rows.append(
            {QStringLiteral("---- ") + regionNames.value(region) + QStringLiteral(" ----"), QString()});
        for (int k = 1; k <= kTeamsPerRegion; ++k) {
            // Region 1 with k 3 gives ID 19. The teams list is indexed by ID, so a missing team
            // shows as " (#0)".
            const int id = kTeamsPerRegion * region + k;
            const std::shared_ptr<TeamClass> team = teams.value(id);
            const QString name = team ? team->name : QString();
            const int seed = team ? team->seed : 0;
            rows.append(
                {name + QStringLiteral(" (#") + Globals::Str(seed) + QLatin1Char(')'), Globals::Str(id)});
        }
    }
    return rows;
}

int RowOfOpponent(int opponent)
{
    // Opponent 17, the first team of region 1, lands on row 17 + 16/16 = 18, because rows 0 and 17
    // are headings.
    if (opponent < 1 || opponent > kLastFirstRoundTeam)
        return 0;
    // Each region's heading comes before its teams.
    return opponent + (opponent - 1) / kTeamsPerRegion;
}

} // namespace FirstFourList
