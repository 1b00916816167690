// An entry's row of the standings table: cells with the markers the report table
// reads ("#cellitalic#", "#lnk#", "#correct#", "#strikethru#", "#image#").
#include "model/EntryClass.h"

#include "model/Globals.h"
#include "model/TeamClass.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

// The places an entry climbed between its last two rank snapshots (a fall is negative); none
// without two snapshots that are ranks.
std::optional<int> movementOf(const QStringList& base)
{
    const qsizetype last = base.size() - 1;
    if (last < 2)
        return std::nullopt;
    const QString& earlier = base[last - 1];
    const QString& latest = base[last];
    if (!isRankNumber(earlier) || !isRankNumber(latest))
        return std::nullopt;
    return Globals::ValInt(earlier) - Globals::ValInt(latest);
}

QString movementText(int move, const MovementImages& movement)
{
    if (move == 0)
        return QStringLiteral("n/c");
    if (move > 0)
        return QStringLiteral("[+%1] #image#").arg(move) + movement.imgMoveUp;
    return QStringLiteral("[%1] #image#").arg(move) + movement.imgMoveDown;
}

// The seven final-four cells of the compact form: First Four games 67, 66, 65, then champion,
// runner-up, third and fourth team, each marked by the game the entry picked it to win last.
template <typename Cell> void eachCompactFinalFourPick(const EntryClass& entry, Cell&& cell)
{
    for (int game = 67; game >= 65; --game)
        cell(game, entry.picks(game));

    const int champion = entry.picks(63);
    const int runnerUpGame = entry.picks(62) == champion ? 61 : 62;
    const int runnerUp = entry.picks(runnerUpGame);
    int thirdGame = 57;
    while (thirdGame < 63 && (entry.picks(thirdGame) == champion || entry.picks(thirdGame) == runnerUp))
        ++thirdGame;
    const int third = entry.picks(thirdGame);
    int fourthGame = 57;
    while (fourthGame < 63 && (entry.picks(fourthGame) == champion || entry.picks(fourthGame) == runnerUp ||
                               entry.picks(fourthGame) == third))
        ++fourthGame;

    cell(63, champion);
    cell(runnerUpGame, runnerUp);
    cell(thirdGame, third);
    cell(fourthGame, entry.picks(fourthGame));
}

constexpr int kRankCell = 0;
constexpr int kFirstScoreCell = 9;
constexpr int kTieCell = 26;

} // namespace

StandingsTexts::StandingsTexts(const QList<std::shared_ptr<TeamClass>>& teams, bool markPicks,
                               const QString& numberFormat, const MovementImages& movement,
                               QHash<double, QString>* numbers, QSet<QString>* pickTexts)
    : m_teams(teams), m_markPicks(markPicks), m_numberFormat(numberFormat), m_movement(movement),
      m_numbers(numbers ? *numbers : m_ownNumbers), m_pickTexts(pickTexts)
{}

const QString& StandingsTexts::Number(double value)
{
    constexpr int kSmallNumbers = 1024;
    // -0 is left to the hash: its text may differ from that of 0.
    const bool small = value >= 0 && value < kSmallNumbers && !std::signbit(value) && value == std::floor(value);
    if (small) {
        const auto at = size_t(value);
        if (m_smallNumbers.empty()) {
            m_smallNumbers.resize(kSmallNumbers);
            m_haveSmallNumber.resize(kSmallNumbers);
        }
        if (m_haveSmallNumber[at])
            return m_smallNumbers[at];
    }
    // NaN never equals itself: it would never be found again.
    if (std::isnan(value)) {
        m_notANumber = Globals::FormatNumber(value, m_numberFormat);
        return m_notANumber;
    }
    auto found = m_numbers.find(value);
    if (found == m_numbers.end())
        found = m_numbers.insert(value, Globals::FormatNumber(value, m_numberFormat));
    if (small) {
        const auto at = size_t(value);
        m_smallNumbers[at] = *found;
        m_haveSmallNumber[at] = true;
        return m_smallNumbers[at];
    }
    return *found;
}

const QString& StandingsTexts::Pick(int pick, bool correct)
{
    const qint64 key = qint64(pick) * 2 + (correct ? 1 : 0);
    const bool indexed = pick >= 0 && pick < m_teams.size();
    if (indexed) {
        if (m_pickCells.empty()) {
            m_pickCells.resize(size_t(m_teams.size()) * 2);
            m_havePickCell.resize(m_pickCells.size());
        }
        if (m_havePickCell[size_t(key)])
            return m_pickCells[size_t(key)];
    }
    auto found = m_picks.find(key);
    if (found != m_picks.end())
        return *found;
    const TeamClass& team = teamAt(m_teams, pick);
    QString cell = Globals::PlainCellText(team.abbr);
    if (m_markPicks) {
        if (correct)
            cell += QLatin1String("#correct#");
        else if (team.eliminated)
            cell += QLatin1String("#strikethru#");
    }
    if (m_pickTexts)
        cell = *m_pickTexts->insert(cell);
    const QString& made = *m_picks.insert(key, cell);
    if (!indexed)
        return made;
    m_pickCells[size_t(key)] = made;
    m_havePickCell[size_t(key)] = true;
    return m_pickCells[size_t(key)];
}

QStringList EntryClass::GetDataSourceStandings(const QList<std::shared_ptr<TeamClass>>& teams, int teamsLeft,
                                               bool showPossibilities, bool markPicks,
                                               const QString& nameSuffix, bool compactFinalFour,
                                               const QString& numberFormat,
                                               const MovementImages& movement) const
{
    StandingsTexts texts(teams, markPicks, numberFormat, movement);
    return GetDataSourceStandings(texts, teamsLeft, showPossibilities, nameSuffix, compactFinalFour);
}

QStringList EntryClass::GetDataSourceStandings(StandingsTexts& texts, int teamsLeft, bool showPossibilities,
                                               const QString& nameSuffix, bool compactFinalFour) const
{
    // The cells that follow from the results are left empty here and written by
    // setResultCells, which UpdateStandingsCells shares, so that both make them alike.
    // Room for the whole row at once, in one allocation: a kept what-if row holds no slack.
    QStringList cells;
    cells.reserve(kTieCell + (showPossibilities ? 8 : 3));
    cells.resize(kTieCell);
    const std::optional<int> move = movementOf(base);
    cells[1] = move ? texts.Movement(*move) : QStringLiteral("--");
    QString& nameCell = cells[2];
    nameCell = plainCell(name);
    if (bogus)
        nameCell += QLatin1String("#cellitalic#");
    nameCell += nameSuffix;
    cells[3] = plainCell(email);
    for (int i = 0; i < 5; ++i)
        cells[4 + i] = infoCell(info.value(i));
    // The finish counts and the counted best hold only where the caller gives the teams left they
    // were counted for; 0 when they were counted for other results, or never.
    const bool counted = teamsLeft >= 1 && teamsLeft <= 16;
    setResultCells(cells, texts, compactFinalFour, showPossibilities && counted);

    cells.append(plainCell(tie));
    cells.append(paid ? QStringLiteral("Paid") : QStringLiteral("Not Paid"));
    if (!showPossibilities) {
        // The row as it was once written, each cell ended by a TAB: an empty last cell.
        cells.append(QString());
        return cells;
    }

    // With no team left there is no outcome to count; the cells stay empty as with many teams.
    if (!counted) {
        for (int i = 0; i < 5; ++i)
            cells.append(QString());
    } else {
        const double outcomes = std::ldexp(1.0, teamsLeft - 1);
        const int best = GetBestFinish();
        const int first = GetFirstPoss();
        const int money = GetMoneyPoss();
        cells.append(best == 0 ? QStringLiteral("--") : QString::number(best));
        cells.append(QString::number(first));
        cells.append(Globals::FormatNumber(first / outcomes, kPercentPicture));
        cells.append(QString::number(money));
        cells.append(Globals::FormatNumber(money / outcomes, kPercentPicture));
    }
    cells.append(correctPicksPct);
    return cells;
}

const QString& StandingsTexts::Movement(int move)
{
    auto known = m_movements.constFind(move);
    if (known == m_movements.cend())
        known = m_movements.insert(move, movementText(move, m_movement));
    return *known;
}

QStringList EntryClass::StandingsCellsWithoutPossibilities(const QStringList& cells)
{
    const qsizetype kept = std::min<qsizetype>(cells.size(), kTieCell + 2);
    QStringList row;
    row.reserve(kept + 1);
    for (qsizetype c = 0; c < kept; ++c)
        row.append(cells[c]);
    row.append(QString());
    return row;
}

void EntryClass::UpdateStandingsCells(QStringList& cells, StandingsTexts& texts, bool compactFinalFour) const
{
    setResultCells(cells, texts, compactFinalFour, false);
}

void EntryClass::setResultCells(QStringList& cells, StandingsTexts& texts, bool compactFinalFour,
                                bool withCountedBest) const
{
    if (cells.size() < kTieCell)
        cells.resize(kTieCell);
    // Most cells keep their text from one outcome to the next: taking the same shared text
    // again would still cost a count up and down.
    QString* const row = cells.data();
    const auto set = [](QString& cell, const QString& text) {
        if (!(cell.isSharedWith(text) && cell.size() == text.size()))
            cell = text;
    };
    set(row[kRankCell], rank);
    int at = kFirstScoreCell;
    // The counted outcomes start from the true results: in an outcome of a what-if table every
    // game is decided, and its best is the score it reached.
    const double best = withCountedBest ? std::max(bestScore, bestPossScore) : bestScore;
    for (double value : {score, upsetsScore, best})
        set(row[at++], texts.Number(value));
    for (int round = 0; round <= 6; ++round)
        set(row[at++], texts.Number(scores.value(round)));

    const auto pickCell = [&](int game, int pick) {
        set(row[at++], texts.Pick(pick, correctPicks.value(game)));
    };
    if (compactFinalFour) {
        eachCompactFinalFourPick(*this, pickCell);
    } else {
        for (int game = 63; game >= 57; --game)
            pickCell(game, picks(game));
    }
}

QString EntryClass::GetMovement(const MovementImages& movement) const
{
    const std::optional<int> move = movementOf(base);
    return move ? movementText(*move, movement) : QStringLiteral("--");
}

QString EntryClass::GetNewFinalFourFormat(const QList<std::shared_ptr<TeamClass>>& teams,
                                          bool markPicks) const
{
    StandingsTexts texts(teams, markPicks, QString(), {});
    QString cells;
    eachCompactFinalFourPick(*this, [&](int game, int pick) {
        cells += texts.Pick(pick, correctPicks.value(game)) + Globals::kTab;
    });
    return cells;
}
