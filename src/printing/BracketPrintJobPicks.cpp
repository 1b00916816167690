// BracketPrintJob: an entry's picks on the printed bracket, each game's winner on its line of the
// grid, the finalists, the champion, and the entry's name, e-mail, score, tie-breaker and
// quick-pick mark under the centre.
#include "printing/BracketPrintJob.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "printing/PrintPageText.h"

namespace {

// The name of the team the entry picked to win the game; team 0's for no pick or a pick beyond
// the team array.
QString pickName(const QList<std::shared_ptr<TeamClass>>& teams, const EntryClass& entry, int game)
{
    const int pick = game <= entry.UBoundPicks() ? entry.picks(game) : 0;
    const std::shared_ptr<TeamClass> team = TeamForPick(teams, pick);
    return team ? team->name : teams.value(0)->name;
}

// The games of one region's fifteen lines: eight first-round winners, four second-round, two
// third-round and the regional final.
std::array<int, 16> regionGames(int firstRound, int secondRound, int thirdRound, int regionalFinal)
{
    std::array<int, 16> games{};
    for (int i = 1; i <= 8; ++i)
        games[size_t(i)] = firstRound + i - 1;
    for (int i = 1; i <= 4; ++i)
        games[size_t(8 + i)] = secondRound + i - 1;
    games[13] = thirdRound;
    games[14] = thirdRound + 1;
    games[15] = regionalFinal;
    return games;
}

// Draws one region's fifteen names; step is the column step (+ round width on the left, - on
// the right, where each text ends at its column's x), pitch the first-round game pitch.
void regionPicks(QPainter& g, int x, int y, int step, int pitch, const std::array<int, 16>& games,
                 const QList<std::shared_ptr<TeamClass>>& teams, const EntryClass& entry)
{
    std::array<QString, 16> n;
    for (int i = 1; i <= 15; ++i)
        n[size_t(i)] = pickName(teams, entry, games[size_t(i)]);
    const auto put = [&g, step](const QString& text, int atX, int atY) {
        if (step > 0)
            PrintPageText::draw(g, text, atX, atY);
        else
            PrintPageText::drawRightAligned(g, text, atX, atY);
    };

    for (int i = 1; i <= 8; ++i)
        put(n[size_t(i)], x, y + pitch * (i - 1));
    x += step;
    int y2 = int(y + pitch / 2.0);
    for (int i = 1; i <= 4; ++i)
        put(n[size_t(8 + i)], x, y2 + 2 * pitch * (i - 1));
    x += step;
    y2 += pitch;
    for (int i = 1; i <= 2; ++i)
        put(n[size_t(12 + i)], x, y2 + 4 * pitch * (i - 1));
    put(n[15], x + step, y2 + 2 * pitch);
}

} // namespace

void BracketPrintJob::leftPicks(QPainter& g, int x, int y, int region, const EntryClass& entry)
{
    const int c = region;
    regionPicks(g, x, y, bx[2], by[3], regionGames(8 * c + 1, 4 * c + 33, 2 * c + 49, c + 57),
                wb.pool().poolTeams(), entry);
}

void BracketPrintJob::rightPicks(QPainter& g, int x, int y, int region, const EntryClass& entry)
{
    const int c = region;
    regionPicks(g, x, y, -bx[2], by[3], regionGames(8 * c + 17, 4 * c + 41, 2 * c + 53, c + 59),
                wb.pool().poolTeams(), entry);
}

void BracketPrintJob::PrintPicks(QPainter& g, int x, int y, const EntryClass& entry)
{
    using namespace PrintPageText;
    const int leftX = x + bx[1] + bx[3] + 3;
    const int rightX = x + 9 * bx[2] + bx[1] + bx[3] - 3;
    const int firstY = int(y + by[1] + (by[2] - by[1]) / 2.0 - 1);
    leftPicks(g, leftX, firstY, 0, entry);
    leftPicks(g, leftX, firstY + 8 * by[3], 1, entry);
    rightPicks(g, rightX, firstY, 0, entry);
    rightPicks(g, rightX, firstY + 8 * by[3], 1, entry);

    const PoolDocument& pool = wb.pool();
    const QList<std::shared_ptr<TeamClass>>& teams = pool.poolTeams();
    const int leftFinalistY = int(6.5 * by[3] + 0.5 * by[2] + 0.5 * by[1] + y - 3);
    draw(g, pickName(teams, entry, 61), x + bx[1] + bx[3] + 4 * bx[2] - 17, leftFinalistY);
    drawRightAligned(g, pickName(teams, entry, 62), x + bx[1] + bx[3] + 5 * bx[2] + 17,
                     leftFinalistY + 2 * by[3] + by[1]);

    // The entry's texts stay within the free space they stand in, each centred between the two
    // connectors that bound its line: the semi-final ones for the tie-breaker, the regional
    // final's for the name, the fourth round's for the lines below it. Each keeps 2 points clear.
    const int centre = int(x + bx[1] + bx[3] + 4.5 * bx[2]);
    const auto between = [&](int round, int middle) {
        return 2.0 * (middle - (x + bx[1] + bx[3] + round * bx[2])) - 4;
    };
    const int tiebreaker = pool.tiebreaker();
    if (tiebreaker == 1 || tiebreaker == 2)
        drawFitted(g, QStringLiteral("Tiebreaker: ") + entry.tie, QString(), centre,
                   int(y + 8 * by[3] + 1.5 * by[1]), between(4, centre), Anchor::Centre);

    QFont champion = g.font();
    champion.setPixelSize(12);
    g.setFont(champion);
    drawCentred(g, pickName(teams, entry, 63), centre, y + 8 * by[3] + 2);

    g.setFont(printFont(14));
    int lineY = y + 14 * by[3];
    drawFitted(g, entry.name, QString(), xCenter, lineY, between(3, xCenter), Anchor::Centre);
    const double detailsRoom = between(2, xCenter);
    if (pool.Setting(PoolKeys::PrintEmail).toBool()) {
        g.setFont(printFont(10, false, true));
        lineY += 13;
        drawFitted(g, entry.email, QString(), xCenter, lineY, detailsRoom, Anchor::Centre);
    }
    g.setFont(printFont(10, true));
    drawFitted(g, QStringLiteral("Current Score: "), Globals::Str(entry.score), xCenter, lineY + 13,
               detailsRoom, Anchor::Centre);
    g.setFont(printFont(10));
    if (entry.viriRiv)
        drawCentred(g, QStringLiteral("(ViriRiv)"), xCenter, lineY + 26);
}
