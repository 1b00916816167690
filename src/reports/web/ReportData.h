#pragma once
// ReportData: the data of a pool's built-in reports, from the scored pool to the report tables:
// the standings of the regular and of the quick-pick entries with a bracket link in every row,
// the per-team pick summaries, the comparison of chosen entries and the what-if standings while
// four or two teams are left. One per pool, in the pool's report build (ReportBuild).
//
// Table positions follow the order of the build: 0 and 1 the standings, 2 and 3 the summaries,
// 4 the comparison, then the what-if tables of report 5 and of report 6. Every step adds exactly
// its tables, so a later table never lands in an earlier one's place.

#include "reports/engine/DataSourceClass.h"
#include "scoring/RankTexts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

class EntryClass;
class FileClass;
class PoolDocument;
class ProgressWindow;
class ReportManager;
struct MovementImages;

class ReportData
{
public:
    // The built-in reports that the build fills.
    static constexpr int kCompareReport = 4;
    static constexpr int kWhatIfReport = 5;
    static constexpr int kViriRivWhatIfReport = 6;
    static constexpr int kResultsReport = 8;
    // The most entries the comparison shows side by side.
    static constexpr int kMostCompared = 61;

    ReportData(PoolDocument& window, ReportManager& manager);
    virtual ~ReportData() = default;
    ReportData(const ReportData&) = delete;
    ReportData& operator=(const ReportData&) = delete;

    // The pool and its report manager.
    PoolDocument& w;
    ReportManager& rc;

    // Rebuilds every table of the built-in reports, as one long job on the pool: offers to count
    // the outcomes (2 to 16 teams left), builds the tables in their order, loads them into the
    // report lists and marks the reports current (the pool then announces reportsRebuilt). A
    // failure that escapes a step ends the build with a message naming the step, and the reports
    // stay out of date; so does a report list without the built-in reports, which the user is
    // told to reset. Does nothing while an outcome count or another build runs on the pool.
    void CreateDataSources();

    // Appends one standings table for the report: the regular or the quick-pick entries ranked by
    // score, the key row (the results) among them when the pool wants it, each name linked to
    // its bracket; with possibilities the finish columns and the pick percentage follow. The
    // pool's entries are never reordered; copies are ranked.
    virtual void CreateDSstandings(int reportIndex, bool viriRivEntries, bool showPossibilities,
                                   ProgressWindow* progress = nullptr);
    // Appends the pick summary of the regular or the quick-pick entries: a row per team with its
    // picks per round and their share of the counted entries. A failure is shown and leaves an
    // empty table.
    virtual void CreateDSsummary(bool viriRiv, ProgressWindow* progress = nullptr);
    // Gives the comparison report a column per entry of the stored choice that still exists (at
    // most the first kMostCompared) and answers its rows, CR between them; the empty text after
    // a failure, which is shown.
    virtual QString CreateDScompare();
    // CreateDScompare's rows as the comparison's table takes them; none after a failure.
    QStringList CompareTableRows();
    // The comparison's rows for the entries of these indexes, all of which must exist: a row per
    // game 1 to 63, the abbreviation each entry picked in its column.
    QString CompareReportCreateDS(const QList<int>& indexes) const;
    // Appends the what-if tables of report 5 (regular entries) or 6 (quick picks): with four or
    // two teams left one standings table per outcome of the games still to play, named after
    // it; otherwise one empty table. The results and every score are put back as they were,
    // also when a scenario fails. With BuildEveryTable the last table may still be loading on
    // return: FinishTablesLoadedAside (the build's) waits for it.
    virtual void CreateDSwhatIfs(bool viriRiv, ProgressWindow* progress = nullptr);

    // The link of an entry's name cell: the script-driven bracket page with the entry's picks in
    // its query, or the entry's own page ("bracket" + ID; for the results' key row the results
    // bracket report's page), wrapped in a pop-up script when the pool wants a new window.
    QString GetBracketWebLink(const EntryClass& entry, QStringList& linkWarnings,
                              bool resultsRow = false) const;
    // The script-driven page's link: the picks packed into 18 hexadecimal digits and the not-made
    // games into 18 more, with the name, e-mail, information fields and tie-breaker answer
    // percent-encoded. A code of any other length adds the entry's name to the warnings.
    QString GetBracketJavaLink(const EntryClass& entry, QStringList& linkWarnings) const;

    // The first-round positions where the winners of the First Four games 64 to 67 enter: the
    // pool's PoolKeys::FirstFourIndexes read field by field; a missing field, and a number
    // that is no first-round position, reads as 0 (that game not in use).
    static std::array<int, 4> FirstFourPositions(const FileClass& poolStore);

private:
    // What every bracket link of one table reads from the pool, read once for the table.
    struct LinkSettings
    {
        bool script = false;
        bool newWindow = false;
        bool email = false;
        bool tiebreaker = false;
        std::array<bool, 5> info{};
        QString width;
        QString height;
        QString extension;
        std::array<int, 4> firstFour{};
        std::array<int, 69> teamIds{}; // 1 to 68: the team in each slot, 0 for none
    };
    LinkSettings CurrentLinkSettings() const;
    // A link in two pieces, around the entry's score when the link carries it (the script-driven
    // page's link), else whole in the head; with whether the entry's picks gave a warning.
    struct LinkParts
    {
        QString head;
        QString tail;
        bool scored = false;
        bool warned = false;
        QString Text(double score) const;
        // The text of a scored link after that start (the name cell up to the score).
        QString Text(QStringView start, double score) const;
    };
    LinkParts BracketWebLink(const LinkSettings& settings, const EntryClass& entry, bool resultsRow) const;
    LinkParts BracketJavaLink(const LinkSettings& settings, const EntryClass& entry) const;

    // What one build keeps between its tables: the link settings, and of each entry (by the
    // pool's own entry) its link and its last what-if row, whose cells that do not follow from
    // the results the next what-if table takes over. The results' row is never kept: its picks
    // change from one outcome to the next.
    struct KeptRow
    {
        LinkParts link; // without its head once whatIfRow is made: the name cell holds it
        QStringList whatIfRow;
        qsizetype scorePlace = -1; // where the score starts in whatIfRow's name cell
        double linkScore = 0; // the score in whatIfRow's name cell, when its link carries one
        int lastPlace = -1;   // whatIfRow's place in the table it was last written for
    };
    struct BuildMemory
    {
        explicit BuildMemory(LinkSettings settings) : links(std::move(settings)) {}
        LinkSettings links;
        std::unordered_map<const EntryClass*, KeptRow> rows;
        QHash<double, QString> numbers; // the scores' texts
        QSet<QString> pickTexts;        // the final-four cells' texts
        HarborvaleGlobals::RankTexts rankTexts;
    };
    std::unique_ptr<BuildMemory> m_memory; // while CreateDataSources runs
    // What the last build kept, for the what-if tables made after it while nothing changed.
    std::unique_ptr<BuildMemory> m_keptMemory;

    // The rows of the what-if tables at these positions (the first outcome's at first), each
    // outcome scored afresh; none while the pool is counted or built or once its results differ
    // from those decided (games 1 to 67) when the tables were planned.
    std::optional<QList<ReportRows>> WhatIfRows(int reportIndex, bool viriRiv, int first,
                                                const QList<QList<std::pair<int, int>>>& winners,
                                                const QList<int>& decided, const QList<int>& positions);

    // Asks (while the window shows the Reports page, unless the pool says not to or no one is at
    // the keyboard) and counts the outcomes of the games left, with 2 to 16 teams left, unless
    // they are counted already for the pool as it is.
    void CountOutcomes();
    // The teams left that the entries' finish counts were made for: the pool's while its
    // outcomes are counted; 0 otherwise, and the standings leave the finish cells empty.
    int CountedTeamsLeft() const;
    QStringList SummaryRows(bool viriRiv, ProgressWindow* progress) const;
    // The pictures after a movement, as the pool sets them.
    MovementImages MovementPictures() const;

    bool m_building = false;
    // A standings table's rows: a new table of the report, or while what-if tables are made
    // after the build, the next of their rows.
    void AddStandingsRows(ReportRows rows, int reportIndex);
    QList<ReportRows>* m_whatIfRows = nullptr;
    // Gone with this build: a table planned by it and read later is no longer made.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
