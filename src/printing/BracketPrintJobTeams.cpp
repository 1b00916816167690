// BracketPrintJob: the 64 first-round slots of a printed bracket, each team's name and record in its
// box and its seed beside it, with the First Four winners in the slots they feed.
#include "printing/BracketPrintJob.h"

#include "mainwindow/PoolWindowServices.h"
#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "printing/PrintPageText.h"

namespace {

// The team a pick names; the no-team placeholder (team 0) for a pick beyond the team array.
const TeamClass& pickedTeam(const QList<std::shared_ptr<TeamClass>>& teams, int pick)
{
    const std::shared_ptr<TeamClass> team = TeamForPick(teams, pick);
    return team ? *team : *teams.value(0);
}

} // namespace

void BracketPrintJob::initializeTeams(const EntryClass* entry)
{
    const PoolDocument& pool = wb.pool();
    const QList<std::shared_ptr<TeamClass>>& teams = pool.poolTeams();
    const auto setSlot = [this](int k, const TeamClass& team) {
        t[size_t(k)] = team.name;
        ts[size_t(k)] = QString::number(team.seed);
        rc[size_t(k)] = QStringLiteral(" (") + team.record + QStringLiteral(")");
    };
    for (int k = 1; k <= 64; ++k)
        setSlot(k, pickedTeam(teams, k));

    // Read as the bracket pane wires it: only distinct first-round slots take a play-in winner.
    const std::array<int, 4> targets =
        BracketTopology::FirstFourTargets(pool.Setting(PoolKeys::FirstFourIndexes).toString());
    for (int i = 0; i < 4; ++i) {
        const int s = targets[size_t(i)];
        if (s == 0)
            continue;
        if (entry) {
            // An entry of a pool without the First Four has no pick for the play-in games.
            const int game = 64 + i;
            setSlot(s, pickedTeam(teams, game <= entry->UBoundPicks() ? entry->picks(game) : 0));
        } else {
            t[size_t(s)].clear();
            rc[size_t(s)].clear();
            ts[size_t(s)] = QStringLiteral("--");
        }
    }
}

void BracketPrintJob::PrintTeams(QPainter& g, int x, int y, const EntryClass* entry)
{
    using namespace PrintPageText;
    QFont font = arial(7);
    font.setBold(g.font().bold());
    font.setItalic(g.font().italic());
    g.setFont(font);
    initializeTeams(entry);

    const int top = y + by[1] - 3;
    const int bottom = top + by[2];
    const auto baseline = [&](int k, int first) {
        const int r = (k - first) / 2;
        return ((k - first) % 2 == 0 ? top : bottom) + by[3] * r;
    };
    // Fixed page columns: they do not follow x.
    const int rightNames = bx[1] + 9 * bx[2] + 2 * bx[3] + 12;
    const int rightSeeds = 2 * bx[1] + 9 * bx[2] + 2 * bx[3] + 12;
    // Names start 1 point inside a left box and 2 inside a right one, and keep 1 point clear of
    // the box's right edge, so the right half's seeds stand apart from the records.
    const double leftRoom = bx[1] - 2;
    const double rightRoom = bx[1] - 3;
    for (int k = 1; k <= 32; ++k) {
        const size_t s = size_t(k);
        drawRightAligned(g, ts[s], 8, baseline(k, 1));
        drawFitted(g, t[s], rc[s], x + 1, baseline(k, 1), leftRoom);
    }
    for (int k = 33; k <= 64; ++k) {
        const size_t s = size_t(k);
        drawFitted(g, t[s], rc[s], rightNames, baseline(k, 33), rightRoom);
        draw(g, ts[s], rightSeeds, baseline(k, 33));
    }
}
