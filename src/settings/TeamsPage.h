#pragma once
// TeamsPage: the rules of the settings window's Teams page that need no window: which team each
// row of the team list shows for the selected region, the cells of a team's row, and how the Edit
// Team sheet splits a record into wins and losses and reads its fields back.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TeamClass;

namespace TeamsPage {

// The region list's rows 0 to 3 are the four regions; row 4 is "First Four" while it is used.
inline constexpr int kRegions = 4;
inline constexpr int kFirstFourRow = 4;
inline const QString kFirstFourCaption = QStringLiteral("First Four");

// The IDs of the teams listed for a region row, in row order: 16 per region, 65 to 68 for the
// "First Four" row; none for no row or any other row.
QList<int> TeamIDs(int regionRow);
// The ID of the team on a row of the team list; 0 when the rows hold no such team.
int TeamID(int regionRow, int teamRow);
// The cells of a team's row: "Seed", "Team", "Rec" and "Abbr".
QStringList RowCells(const TeamClass& team);

// A record as the sheet shows it: the text before the first "-" and the text after it. A record
// without "-" is all wins.
struct Record
{
    QString wins;
    QString losses;
};
Record SplitRecord(const QString& record);
// The record stored from the two fields: always joined by "-", either part may be empty.
QString JoinRecord(const QString& wins, const QString& losses);
// The seed stored from the Seed field: the number at its start, the fraction dropped, 0 without one.
int SeedOf(const QString& text);
// Why the Seed field's text is no seed (a whole number from 1 to 16); empty when it is one.
QString SeedProblem(const QString& text);
// Why a record field's text (wins or losses) cannot be stored, naming the field: it is empty or
// a whole number from 0 to 99, as two digits hold. Empty when both fields can be stored.
QString RecordProblem(const QString& wins, const QString& losses);

// Deep copies of the teams, element for element (an empty element stays empty): the page edits
// these until the window is confirmed.
QList<std::shared_ptr<TeamClass>> WorkingCopy(const QList<std::shared_ptr<TeamClass>>& teams);

} // namespace TeamsPage
