#pragma once
// EntryClass: one bracket: the actual results (element 0 of the pool's entries, "The Results")
// or one participant's picks, with the scores, finish counts and rank history derived from them.

#include "model/BracketTopology.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class ScoringTables;
class TeamClass;

// The HTML the standings' movement column shows after an upward and after a downward move. Each
// build of the report data takes them from its pool's settings.
struct MovementImages
{
    QString imgMoveUp;
    QString imgMoveDown;
};

// What every row of one standings table shares, made once for the table rather than once per
// cell: the number texts in the table's format, the teams' pick cells with their marks as the
// teams stand, and the movement pictures.
class StandingsTexts
{
public:
    // The number texts go into numbers when given, to serve later tables of the same format.
    // The pick texts are taken from pickTexts when given, so that a later table's equal text is
    // the same shared one.
    StandingsTexts(const QList<std::shared_ptr<TeamClass>>& teams, bool markPicks,
                   const QString& numberFormat, const MovementImages& movement,
                   QHash<double, QString>* numbers = nullptr, QSet<QString>* pickTexts = nullptr);

    // The value in the number format.
    const QString& Number(double value);
    // A final-four or First Four cell: the picked team's abbreviation, marked as a correct pick
    // or, failing that, as a pick of a team already out. A pick beyond the team array throws
    // std::out_of_range.
    const QString& Pick(int pick, bool correct);
    // The movement cell of an entry that climbed by move places (a fall is negative).
    const QString& Movement(int move);

private:
    const QList<std::shared_ptr<TeamClass>>& m_teams;
    bool m_markPicks;
    QString m_numberFormat;
    MovementImages m_movement;
    QHash<double, QString> m_ownNumbers;
    QHash<double, QString>& m_numbers;
    QString m_notANumber;
    QHash<qint64, QString> m_picks;
    QHash<int, QString> m_movements;
    QSet<QString>* m_pickTexts;
    // The texts of this table found so far by index, read before the hashes: a row asks for
    // seventeen of them, from a few small whole numbers and the teams.
    std::vector<QString> m_smallNumbers;
    std::vector<bool> m_haveSmallNumber;
    std::vector<QString> m_pickCells;
    std::vector<bool> m_havePickCell;
};

// The running totals of scoring an entry game by game, over the games before game next: where
// a later scoring whose results and tables agree on those games can start, adding the same
// points in the same order. next 0 marks a scoring that failed before it got there.
struct ScoreTally
{
    int next = 1;
    double score = 0;
    double upsetsScore = 0;
    double bestScore = 0;
    std::array<double, 7> scores{};
    int counted = 0;
    int correct = 0;
    std::array<bool, BracketTopology::kNumberOfGames + 1> correctPicks{};
};

class EntryClass
{
public:
    // Round scores 0 to 6; picks and correct-pick flags for games 0 to games: 67, or 64 for an
    // entry of an older 64-game pool being read.
    explicit EntryClass(int games = BracketTopology::kNumberOfGames);

    QList<QString> base{QString()}; // rank history: element 0 a placeholder, then oldest first
    double bestPossScore = 0;       // best score over the outcomes tried by the enumeration
    double bestScore = 0;           // best score still reachable from the results so far
    bool bogus = false;             // takes no place in the ranking
    QList<bool> correctPicks;       // per game
    QString correctPicksPct;
    QString email;
    QList<int> finish = QList<int>(6, 0); // element p: outcomes finishing in paying place p
    int ID = 0;
    QList<QString> info = QList<QString>(5);
    QString name;
    bool paid = false;
    // Per game the team ID picked; 0 = no pick; -ID = a "don't count" pick of team ID, which
    // never scores. Element 0 belongs to no game.
    QList<int> picksArray;
    bool viriRiv = false; // a quick pick, filled in at random
    QString rank;
    double score = 0;
    QList<double> scores; // per round: 0 First Four, 1 first round ... 6 final
    QString tie;          // the tie-breaker answer as typed
    double upsetsScore = 0;

    // The team picked in the game, "don't count" or not; 0 = no pick. A game outside the picks
    // throws std::out_of_range.
    int picks(int game) const;
    // Stores the value as given; a negative value marks a "don't count" pick.
    void setPicks(int game, int value);
    // One more game with no pick; used when an older pool grows to the First Four games.
    void picksAppend();
    int UBoundPicks() const { return int(picksArray.size()) - 1; }
    void ZeroPicksArray();

    // Finish counts, read after the outcome enumeration. Place 0 takes no part.
    int GetBestFinish() const; // smallest place with a count; 0 when there is none
    int GetFirstPoss() const;  // outcomes in first place; 0 with no paying place
    int GetMoneyPoss() const;  // outcomes in any paying place

    // The signature by which duplicate entries are found: name, e-mail, tie-breaker answer,
    // bogus and quick-pick flags, the information fields and every pick's team, joined by the
    // unit separator so that text moved from one field into the next still tells them apart.
    // ID, paid flag and scores take no part; neither do "don't count" marks.
    QString ToString() const;

    // Scores the entry against the results of the scoring system, whose tables must be current:
    // total, round and upset scores, the best score still reachable, the correct-pick flags and
    // the pick percentage. A failure shows a message and keeps what was computed so far.
    void UpdateScores(const ScoringTables& system);
    // The same, starting from the tally of an earlier scoring of this entry instead of game 1
    // (the results and tables of the games before from.next must be those it was made with),
    // and keeping in kept, when given, the totals before game kept->next (past the last game:
    // all of them; next 0 when the scoring failed before that game).
    void UpdateScores(const ScoringTables& system, const ScoreTally& from, ScoreTally* kept);

    // The entry's row of the standings table, cells 0 to 27 (rank, movement, name with the
    // suffix, e-mail, five information cells, scores, round scores, seven final-four cells,
    // tie-breaker, paid), then, with possibilities, the finish cells 28 to 32 and the pick
    // percentage, else one empty cell. teamsLeft is the number the finish counts were made for;
    // outside 1 to 16 (0: none made for the results as they stand) the finish cells are empty.
    // The best-score cell is the larger of the best reachable score and the best over the counted
    // outcomes where the finish cells show counts; elsewhere, and without possibilities (a what-if
    // table, whose games are all decided, while the outcomes were counted from the true results),
    // it is the best reachable score alone. Participant text cannot add cells, lines or markers.
    // A pick beyond the team array throws std::out_of_range.
    QStringList GetDataSourceStandings(const QList<std::shared_ptr<TeamClass>>& teams, int teamsLeft,
                                       bool showPossibilities, bool markPicks, const QString& nameSuffix,
                                       bool compactFinalFour, const QString& numberFormat,
                                       const MovementImages& movement) const;
    // The same with the texts the rows of one table share.
    QStringList GetDataSourceStandings(StandingsTexts& texts, int teamsLeft, bool showPossibilities,
                                       const QString& nameSuffix, bool compactFinalFour) const;
    // Rewrites the cells of a what-if row of this entry (one without possibilities) that follow
    // from the results, when the entry was scored for another outcome: the rank, the scores and
    // round scores, the final-four cells.
    void UpdateStandingsCells(QStringList& cells, StandingsTexts& texts, bool compactFinalFour) const;
    // The row without possibilities (cells 0 to 27 and the empty last cell) of a row made with
    // them, as a list of its own.
    static QStringList StandingsCellsWithoutPossibilities(const QStringList& cells);
    // The move between the last two baselines: "--", "n/c", or "[+n] " / "[-n] " with the
    // marker and picture of the direction.
    QString GetMovement(const MovementImages& movement) const;
    // The seven compact final-four cells, each ended by a TAB: First Four games 67, 66, 65,
    // then champion, runner-up, third and fourth team.
    QString GetNewFinalFourFormat(const QList<std::shared_ptr<TeamClass>>& teams, bool markPicks) const;

private:
    // The cells of a standings row that follow from the results; the best-score cell takes in the
    // counted outcomes' best only when told to (a row with possibilities, counted for its results).
    void setResultCells(QStringList& cells, StandingsTexts& texts, bool compactFinalFour,
                        bool withCountedBest) const;
};
