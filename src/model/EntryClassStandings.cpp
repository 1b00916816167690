// An entry's row of the standings table: TAB-separated cells with the markers the report table
// reads ("#cellitalic#", "#lnk#", "#correct#", "#strikethru#", "#image#").
#include "model/EntryClass.h"

#include "model/Globals.h"
#include "model/TeamClass.h"

#include <cmath>
#include <stdexcept>

namespace {

const QString kPercentPicture = QStringLiteral("#0.0%");
// A one-line participant cell.
QString plainCell(const QString& text)
{
    return Globals::PlainCellText(text);
}

// An information cell keeps its lines: each line break (CR LF, CR or LF) becomes the unit
// separator, which the report table shows as a line break.
QString infoCell(const QString& text)
{
    QString cell = text;
    cell.replace(QLatin1String("\r\n"), QString(Globals::kUnitSeparator));
    cell.replace(Globals::kLF, Globals::kCR);
    cell = Globals::ConvertCRs(cell);
    cell.replace(Globals::kTab, QLatin1Char(' '));
    return Globals::WithoutCellMarkers(cell);
}

const TeamClass& teamAt(const QList<std::shared_ptr<TeamClass>>& teams, int pick)
{
    const auto team = TeamForPick(teams, pick);
    if (!team)
        throw std::out_of_range("a pick names a team beyond the team array");
    return *team;
}

// Whether a rank text holds a number at its start ("--" and empty text do not).
bool isRankNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
        ++i;
    if (i < trimmed.size() && trimmed[i] == QLatin1Char('.'))
        ++i;
    return i < trimmed.size() && trimmed[i].isDigit();
}

// A final-four or First Four cell: the picked team's abbreviation, marked as a correct pick or,
// failing that, as a pick of a team already out.
QString pickCell(const QList<std::shared_ptr<TeamClass>>& teams, int pick, bool correct, bool markPicks)
{
    const TeamClass& team = teamAt(teams, pick);
    QString cell = Globals::PlainCellText(team.abbr);
    if (markPicks) {
        if (correct)
            cell += QLatin1String("#correct#");
        else if (team.eliminated)
            cell += QLatin1String("#strikethru#");
    }
    return cell + Globals::kTab;
}

} // namespace

QString EntryClass::GetDataSourceStandings(const QList<std::shared_ptr<TeamClass>>& teams, int teamsLeft,
                                           bool showPossibilities, bool markPicks, const QString& nameSuffix,
                                           bool compactFinalFour, const QString& numberFormat,
                                           const MovementImages& movement) const
{
    const QChar tab = Globals::kTab;
    QString row = rank + tab + GetMovement(movement) + tab;

    row += plainCell(name);
    if (bogus)
        row += QLatin1String("#cellitalic#");
    row += nameSuffix + tab;
    row += plainCell(email) + tab;
    for (int i = 0; i < 5; ++i)
        row += infoCell(info.value(i)) + tab;

    for (double value : {score, upsetsScore, std::max(bestScore, bestPossScore)})
        row += Globals::FormatNumber(value, numberFormat) + tab;
    for (int round = 0; round <= 6; ++round)
        row += Globals::FormatNumber(scores.value(round), numberFormat) + tab;

    if (compactFinalFour) {
        row += GetNewFinalFourFormat(teams, markPicks);
    } else {
        for (int game = 63; game >= 57; --game)
            row += pickCell(teams, picks(game), correctPicks.value(game), markPicks);
    }

    row += plainCell(tie) + tab;
    row += (paid ? QLatin1String("Paid") : QLatin1String("Not Paid")) + tab;
    if (!showPossibilities)
        return row;

    // With no team left there is no outcome to count; the cells stay empty as with many teams.
    if (teamsLeft > 16 || teamsLeft < 1) {
        row += QString(4, tab);
    } else {
        const double outcomes = std::ldexp(1.0, teamsLeft - 1);
        const int best = GetBestFinish();
        const int first = GetFirstPoss();
        const int money = GetMoneyPoss();
        row += (best == 0 ? QStringLiteral("--") : QString::number(best)) + tab;
        row += QString::number(first) + tab;
        row += Globals::FormatNumber(first / outcomes, kPercentPicture) + tab;
        row += QString::number(money) + tab;
        row += Globals::FormatNumber(money / outcomes, kPercentPicture);
    }
    return row + tab + correctPicksPct;
}

QString EntryClass::GetMovement(const MovementImages& movement) const
{
    const qsizetype last = base.size() - 1;
    if (last < 2)
        return QStringLiteral("--");
    const QString& earlier = base[last - 1];
    const QString& latest = base[last];
    if (!isRankNumber(earlier) || !isRankNumber(latest))
        return QStringLiteral("--");

    // A climb in the standings is a positive move.
    const int move = Globals::ValInt(earlier) - Globals::ValInt(latest);
    if (move == 0)
        return QStringLiteral("n/c");
    if (move > 0)
        return QStringLiteral("[+%1] #image#").arg(move) + movement.imgMoveUp;
    return QStringLiteral("[%1] #image#").arg(move) + movement.imgMoveDown;
}

QString EntryClass::GetNewFinalFourFormat(const QList<std::shared_ptr<TeamClass>>& teams,
                                          bool markPicks) const
{
    QString cells;
    for (int game = 67; game >= 65; --game)
        cells += pickCell(teams, picks(game), correctPicks.value(game), markPicks);

    // Champion, runner-up, then the other two final-four teams, each marked by the game that
    // the entry picked it to win last.
    const int champion = picks(63);
    const int runnerUpGame = picks(62) == champion ? 61 : 62;
    const int runnerUp = picks(runnerUpGame);
    int thirdGame = 57;
    while (thirdGame < 63 && (picks(thirdGame) == champion || picks(thirdGame) == runnerUp))
        ++thirdGame;
    const int third = picks(thirdGame);
    int fourthGame = 57;
    while (fourthGame < 63 &&
           (picks(fourthGame) == champion || picks(fourthGame) == runnerUp || picks(fourthGame) == third))
        ++fourthGame;

    cells += pickCell(teams, champion, correctPicks.value(63), markPicks);
    cells += pickCell(teams, runnerUp, correctPicks.value(runnerUpGame), markPicks);
    cells += pickCell(teams, third, correctPicks.value(thirdGame), markPicks);
    cells += pickCell(teams, picks(fourthGame), correctPicks.value(fourthGame), markPicks);
    return cells;
}
