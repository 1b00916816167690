/*
 * Computes the Teams page's data without widgets: which team IDs fill the team list for a region
 * row, the cells shown for a team, and the conversions between a stored record or seed and the
 * Edit Team sheet's fields, with the messages that refuse bad fields. WorkingCopy gives the page
 * teams it can edit without touching the originals.
 */
#include "settings/TeamsPage.h"

#include "model/Globals.h"
#include "model/TeamClass.h"
#include "settings/PrefsKeys.h"

namespace TeamsPage {

namespace {

constexpr int kTeamsPerRegion = 16;
constexpr int kFirstFourTeam = 65;
constexpr int kFirstFourTeams = 4;

} // namespace

QList<int> TeamIDs(int regionRow)
{
    QList<int> ids;
    if (regionRow >= 0 && regionRow < kRegions) {
        for (int row = 0; row < kTeamsPerRegion; ++row)
            ids.append(kTeamsPerRegion * regionRow + row + 1);
    } else if (regionRow == kFirstFourRow) {
        for (int row = 0; row < kFirstFourTeams; ++row)
            ids.append(kFirstFourTeam + row);
    }
    return ids;
}

int TeamID(int regionRow, int teamRow)
{
    // value() yields 0 for a row past the list, such as team row 16 or an unknown region row.
    return TeamIDs(regionRow).value(teamRow);
}

QStringList RowCells(const TeamClass& team)
{
    return {Globals::Str(team.seed), team.name, team.record, team.abbr};
}

Record SplitRecord(const QString& record)
{
    const qsizetype dash = record.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {record, QString()};
    // Splits at the first dash only: "12-3-1" gives wins "12" and losses "3-1".
    return {record.left(dash), record.mid(dash + 1)};
}

QString JoinRecord(const QString& wins, const QString& losses)
{
    return wins + QLatin1Char('-') + losses;
}

int SeedOf(const QString& text)
{
    return Globals::ValInt(text);
}

QString SeedProblem(const QString& text)
{
    return PrefsKeys::NumberProblem(
        {QStringLiteral("Seed"), TeamClass::kLowestSeed, TeamClass::kHighestSeed, true}, text);
}

QString RecordProblem(const QString& wins, const QString& losses)
{
    const auto problem = [](const QString& name, const QString& text) {
        TypedNumbers::NumberField field{name, 0, 99, true};
        field.mayBeEmpty = true;
        field.digitsOnly = true;
        return TypedNumbers::NumberProblem(field, text);
    };
    const QString winsProblem = problem(QStringLiteral("Record (wins)"), wins);
    // The losses field is checked only when the wins field passes, so each message names a single
    // field.
    return winsProblem.isEmpty() ? problem(QStringLiteral("Record (losses)"), losses) : winsProblem;
}

QList<std::shared_ptr<TeamClass>> WorkingCopy(const QList<std::shared_ptr<TeamClass>>& teams)
{
    QList<std::shared_ptr<TeamClass>> copies;
    copies.reserve(teams.size());
    for (const auto& team : teams)
        copies.append(team ? std::make_shared<TeamClass>(*team) : nullptr);
    return copies;
}

} // namespace TeamsPage
