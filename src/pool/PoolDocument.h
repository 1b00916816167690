#pragma once
// PoolDocument: one open pool in memory, the model of a pool window. It owns every fact of the
// pool: the store, entries, teams, regions, reports, bracket and scoring, the look of its
// bracket and whether its results are being entered. It loads the pool from its file or starts a
// new one, converts and repairs older pools, keeps scores, eliminated teams and teams left
// current, saves the pool and decides whether its window may close.
//
// Every edit goes through the document: it is the only place that marks the pool unsaved and its
// scores, reports and counted outcomes stale (one table, PoolDocumentEdits.cpp), and it announces
// each change once. It shows nothing itself: it asks its window through PoolWindowView, so its
// rules run without a window.

#include "model/BracketLook.h"
#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileCipher.h"
#include "model/FileClass.h"
#include "model/PoolFileLock.h"
#include "model/PoolSettingsAccess.h"
#include "model/PoolSecrets.h"
#include "model/TeamClass.h"
#include "pool/PoolReportBuild.h"
#include "pool/PoolReportManager.h"
#include "scoring/PossibilitiesWindow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

struct ListBoxContents;
struct PoolKey;
class PoolWindowView;
class ScoreCheckpoint;
class ScoringSystemClass;

// What an edit changed. Every kind marks the pool unsaved; what else it makes stale and which
// change it announces is the table in PoolDocumentEdits.cpp.
enum class PoolEdit {
    View,               // a view state kept with the pool: page, splitters, bounds, help tags, list order
    NoChange,           // a command asked or ran and changed nothing; the pool still counts as edited
    Setting,            // a setting of the pool: the lock, the marks of correct picks
    Picks,              // a participant's picks
    Results,            // the results' picks
    EntryAdded,         // a new or copied entry
    EntriesRemoved,     // entries deleted or duplicates removed
    EntryText,          // an entry's name, e-mail address or information field
    Tiebreaker,         // an entry's tie-breaker answer
    QuickPickFlag,      // entries marked as quick picks or not
    Paid,               // entries marked paid
    Bogus,              // entries marked bogus or not
    FirstFourCorrected, // picks of entries made to match the First Four results
    QuickPicksAdded,    // a batch of quick picks
    Imported,           // entries brought in or updated from a file, an e-mail or the online database
    TeamsReplaced,      // the tournament's teams replaced from a team list, the results cleared
};

class PoolDocument : public QObject
{
    Q_OBJECT

public:
    // Creates the report manager first, before any other part of the model: the one the factory
    // makes, or one that keeps the report definitions as they are stored.
    explicit PoolDocument(PoolWindowView& view, const PoolReportManager::Factory& newReportManager = {});
    ~PoolDocument() override;
    PoolDocument(const PoolDocument&) = delete;
    PoolDocument& operator=(const PoolDocument&) = delete;

    // ---- The pool's facts, read here and changed through the methods below --------------------
    // The pool store: every setting and the flattened entries, teams and reports. Its theFile is
    // the pool file, none for a pool never saved. Not replaced once the window has opened.
    const FileClass& fc() const { return *m_fc; }
    // Element 0 is the results entry, "The Results"; 1 on are the participants.
    const QList<std::shared_ptr<EntryClass>>& poolEntries() const { return m_poolEntries; }
    // Element 0 stands for no team; 1 to 68 are the tournament's teams, ID equal to index.
    const QList<std::shared_ptr<TeamClass>>& poolTeams() const { return m_poolTeams; }
    // The four regions (0 to 3) and the final rounds (4).
    const QList<QString>& regionName() const { return m_regionName; }
    // The pool's report definitions; the report engine's manager, made with the pool.
    PoolReportManager& rc() const { return *m_rc; }
    // The bracket's slots, wired for the pool's teams and First Four; the bracket pane shows it.
    const BracketTopology& bTeam() const { return m_bTeam; }
    // The pool's scoring rules over its results and bracket; none before the window has opened.
    const ScoringSystemClass* ScoringSystem() const { return m_scoringSystem.get(); }
    // The pick colours and slot pictures of this pool's bracket, loaded with the pool.
    const BracketLook& look() const { return m_look; }
    // True while the results are being entered: the bracket pane's entry list has The Results'
    // row selected. Results entry is never locked, and the baseline prompt comes only then.
    bool theKey() const { return m_theKey; }
    void SetTheKey(bool enteringResults) { m_theKey = enteringResults; }
    // True from creation until the user first resizes the window.
    bool initializingFile() const { return m_initializingFile; }
    void FileInitialized() { m_initializingFile = false; }
    // Teams still in the tournament, as last counted.
    int Teams_Left() const { return m_teamsLeft; }
    // Counts the teams left again and keeps the count.
    int RecountTeamsLeft();
    // 0 none, 1 manual, 2 closest to a number, 3 pick percentage.
    int tiebreaker() const;

    // The time a save stamps into the pool and report pages show.
    QDateTime now() const { return m_clock(); }
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // How long a save waits for another copy of the program that is saving the same file.
    void SetSaveLockWait(std::chrono::milliseconds wait) { m_saveLockWait = wait; }
    // Modal windows of other subsystems that the pool opens: the tips at start-up and the
    // baselines at a baseline point. The window sets them once they exist; until then the step
    // is left out.
    void SetTipsWindow(std::function<void()> show) { m_showTipsWindow = std::move(show); }
    void SetBaselinesWindow(std::function<void()> show) { m_showBaselinesWindow = std::move(show); }

    // ---- Settings --------------------------------------------------------------------------------
    // A declared setting (PoolKeys) as its type reads it, its declared default while the pool has
    // none. By name: a declared key's name, without regard to letter case; an unknown name throws
    // std::out_of_range.
    QVariant Setting(const PoolKey& key) const;
    QVariant Setting(const QString& name) const;
    bool HasSetting(const PoolKey& key) const;
    // Stores the value and, when it differs from the value the pool had, applies the key's
    // effect (unsaved, stale scores, reports or outcomes, the bracket's look) and announces
    // settingsChanged(key) once. Where the pool stores none it had the declared default, unless
    // the key declares that its absence means something else (SettingAbsence::Meaning): then any
    // value stored is a change. A Window key takes a QRect; an empty one removes the record.
    // A value the key's declaration refuses (a number out of its range, an unsafe page extension)
    // is not stored: the answer is false and the pool is as it was.
    bool SetSetting(const PoolKey& key, const QVariant& value);
    bool SetSetting(const QString& name, const QVariant& value);
    // Removes the stored value, so the key reads its default again; the same effect as a change.
    void RemoveSetting(const PoolKey& key);
    // A ListBox key's rows; the same effect as a change.
    void SetListRecord(const PoolKey& key, const ListBoxContents& list);

    // ---- Saved state and what is stale --------------------------------------------------------
    bool Saved() const { return m_saved; }
    // The entries' scores may no longer match the results and the scoring rules.
    bool scoresNeedUpdating() const { return m_scoresNeedUpdating; }
    // The report tables may no longer match the scores.
    bool reportsNeedUpdating() const { return m_reportsNeedUpdating; }
    // The finish counts in the entries are those of the last outcome count, and still current.
    bool poss_calculated() const { return m_poss_calculated; }

    // ---- Edits ---------------------------------------------------------------------------------
    // Marks the pool unsaved and stale as the edit's kind says, and announces the change: for
    // one entry (index) or the whole pool (-1). The document's own methods call it; outside the
    // document only the tests of the staleness table do.
    void Edited(PoolEdit edit, int index = -1);

    // A new entry, not yet in the pool: the pool's next ID, the quick-pick flag as given, the name
    // "New Entry" and as many finish counts as The Results.
    std::shared_ptr<EntryClass> NewEntry(bool viriRiv);
    // Appends such a new entry. Answers its index.
    int AddEntry(bool viriRiv);
    // Appends a copy of the entry of that index (flags, scores, picks, fields and all) under the
    // pool's next ID and the given name. Answers the copy's index; -1 when there is no such entry.
    int DuplicateEntry(int source, const QString& name);
    // Removes the participants' entries of these indexes (0 and indexes the pool does not have
    // are passed over). Answers how many were removed.
    int DeleteEntries(const QList<int>& indexes);
    // Removes every participant's entry whose key, compared without letter case, equals that of
    // an earlier one in key order, where entries of equal keys keep their pool order: the content
    // signature, or with byEmail the e-mail address (entries without an address are kept). The
    // rest go back behind The Results in ID order. Answers how many were removed.
    int RemoveDuplicateEntries(bool byEmail);
    // The fields of one entry.
    void SetEntryName(int index, const QString& name);
    void SetEntryEmail(int index, const QString& email);
    void SetEntryInfo(int index, int field, const QString& text);
    void SetEntryTiebreaker(int index, const QString& answer);
    void SetEntryBogus(int index, bool bogus);
    // The quick-pick flag of every entry of these indexes.
    void SetQuickPick(const QList<int>& indexes, bool viriRiv);
    // Marks the participants' entries paid (never clears the mark).
    void MarkPaid(const QList<int>& indexes);
    // Marks the participants' entries bogus and paid, or neither when the first of them is
    // bogus. Answers the bogus mark they now carry.
    bool MarkBogus(const QList<int>& indexes);
    // Appends a batch of quick picks made with NewEntry, then rescores every entry.
    void AddQuickPicks(const QList<std::shared_ptr<EntryClass>>& entries);
    // Numbers the participants' entries 0, 1, 2 ... in their pool order, and the pool's ID counter
    // after them. A renumbering that changes an ID leaves the pool unsaved; it announces nothing,
    // as the entries stay where they are.
    void ReAssignIDs();
    // The pool's bracket lock (PoolKeys::LockEntries): locked brackets take no picks; The Results always do.
    bool Locked() const;
    void SetLocked(bool locked);

    // ---- Picks, results and the bracket's entries ----
    // The team an entry picks to win the game: a team ID, -ID a "don't count" pick, 0 none; a game
    // beyond the entry's picks is passed over. A pick of The Results (index 0) is a result. It
    // counts as an edit also when the pick stays as it was. The eliminated flags do not follow:
    // SetTeamEliminated, or SetEliminatedForTeams for the whole walk.
    void SetPick(int index, int game, int teamID);
    // Empties every pick of the entry; for The Results every result.
    void ClearPicks(int index);
    // The team (by ID; a "don't count" sign is ignored) is out of the tournament or back in: a
    // change of the results. Nothing happens when the flag stays as it was.
    void SetTeamEliminated(int teamID, bool eliminated);
    // The First Four correction: each entry of the map takes that whole bracket of picks (element
    // 0 unused, as the entry keeps them). One change of the entries; with none, the pool counts
    // as edited all the same.
    void CorrectFirstFourPicks(const QHash<int, QList<int>>& picks);
    // Brings the entry's scores up to date with the results and the scoring rules (the point
    // tables first, for The Results, where they depend on the results). No edit: it announces
    // nothing.
    void RescoreEntry(int index);
    // Wires the pool's bracket again for its teams and First Four setting, which is stored
    // repaired first (",,," unless it has four fields). No pick changes.
    void RebuildBracket();
    // A command that asked the user and was declined: the pool counts as edited all the same.
    void CommandDeclined();
    // Asks the panes that show entries to show The Results, so that what follows is seen on the
    // actual winners.
    void RequestResultsEntry();
    // Asks the panes that show entries to choose none, while a job works on the entries or the
    // results under them.
    void RequestNoEntry();
    // Writes The Results and the entries of the indexes (0 and indexes the pool does not have
    // are passed over) as a pool file that holds nothing else, in the pool file's framing, with
    // the progress window over the pool's window. False (after the cipher's message) when the
    // file cannot be written; an older file then stays whole.
    bool ExportEntries(const QList<int>& indexes, const FolderItem& file) const;

    // ---- Mail ----
    // Clears the paid mark of the participants' entries, as one change of the entries
    // (MarkPaid sets it).
    void MarkUnpaid(const QList<int>& indexes);

    // ---- Interchange ----
    // How entries brought in from outside the pool take their IDs.
    enum class ImportIDs {
        New,      // each the pool's next ID, in order
        KeepFree, // its own ID where no entry of the pool, nor an earlier one of the batch, has it;
                  // otherwise the next ID. "Next ID" ends at least at the largest ID kept.
    };
    // Appends the entries behind the participants, or with overwrite in place of all of them
    // (The Results stay; the IDs are then always new), as one change of the entries that leaves
    // scores, reports and counted outcomes stale. The pool counts as changed also when there is
    // none. A pick whose team ID names no team of the pool becomes no pick, and each entry gets
    // The Results' number of finish counts. Answers the upper bound of the entries before the
    // entries were added: the imported ones follow it.
    int ImportEntries(const QList<std::shared_ptr<EntryClass>>& entries, bool overwrite, ImportIDs ids);
    // Gives the entries of these indexes (The Results included) the fields of the given copies:
    // name, e-mail, information fields, paid, quick-pick and bogus flags, tie-breaker and picks;
    // IDs and scores stay. One change of the entries, as ImportEntries; the pool counts as
    // changed also when there is none.
    void UpdateEntries(const QHash<int, std::shared_ptr<EntryClass>>& updated);

signals:
    // The panes that show entries are asked to show The Results.
    void resultsEntryRequested();
    // The panes that show entries are asked to choose none.
    void noEntryRequested();

public:
    // Edits made while a batch lives are announced once, when the last batch ends.
    class EditBatch
    {
    public:
        explicit EditBatch(PoolDocument& pool) : m_pool(pool) { ++m_pool.m_batches; }
        ~EditBatch();
        EditBatch(const EditBatch&) = delete;
        EditBatch& operator=(const EditBatch&) = delete;

    private:
        PoolDocument& m_pool;
    };

    // ---- Teams, regions, First Four, payouts and scoring rules ----
    // What the settings window's Teams page edits, applied in one step.
    struct TeamsEdit
    {
        QList<QString> regions;                  // the names of regions 0 to 3
        QList<std::shared_ptr<TeamClass>> teams; // edited copies by ID: seed, name, record, abbreviation
        QString firstFour;                       // the new First Four list (FirstFourIndexes)
        bool firstFourOnTop = true;
        // The picks the new First Four leaves, by entry index, for the entries whose picks change.
        QHash<int, QList<int>> picks;
    };
    // Gives the pool's regions and teams the edits and stores them, rewrites the entries' picks,
    // stores the First Four and rewires the bracket for it, then finds the eliminated teams
    // again. The scores are stale, and the counted outcomes too where a pick changed; announced
    // as PoolTeams, RegionNames and FirstFourIndexes, once.
    void SetTeams(const TeamsEdit& edit);
    // The paying places' percentages, first place first, and their number; every entry's finish
    // counts get that many places. The counted outcomes no longer hold.
    void SetPayouts(const QList<double>& percentages, int places);
    // The scoring rules' settings, each with its key's effect, announced once. The next scoring
    // (CalculateAllScores) scores the entries by them.
    void SetScoringRules(const QList<std::pair<PoolKey, QVariant>>& rules);
    // Writes the key's declared default into a pool that stores none, so its file holds what the
    // pool reads. The pool reads the same: nothing is marked or announced.
    void StoreDefault(const PoolKey& key);
    // A pick colour (CorrectPickColor or DontCountPickColor) another open pool chose: this pool's
    // bracket draws with it from now on while the pool keeps its own setting, and stays as saved
    // as it was. Announced as the key, so the bracket redraws.
    void ShowPickColor(const PoolKey& key, const QColor& colour);

    // ---- Life of the window ------------------------------------------------------------------
    // Opens the pool file and then the window; false when the window is dropped (nothing shown,
    // the Open Recent list unchanged), after telling the user why.
    bool OpenPoolFile(const FolderItem& file);
    // Starts a new pool from the default preferences and the given team list and opens the
    // window, untitled and unsaved; false when the window is dropped. The settings already in the
    // pool's store (those the new-pool wizard wrote) are kept.
    bool OpenNewPool(const QString& startTeams);

    // What the new-pool wizard leaves once it has ended.
    struct WizardChoice
    {
        enum class Ending { Cancelled, OpenExistingFile, NewPool };
        Ending ending = Ending::Cancelled;
        FolderItem file;    // the pool file to open instead of a new pool
        QString startTeams; // the text of the team list of the new pool
    };
    enum class WizardOutcome { Opened, Cancelled, NotOpened };
    // A new pool through the wizard: gives the pool a new, empty store, runs the wizard over it
    // and acts on its ending. Cancelled: nothing opens. A pool file chosen: it opens saved, in
    // place of the settings the wizard made; a file another window holds comes to the front
    // instead. Otherwise the new pool opens with the wizard's settings and teams.
    WizardOutcome OpenNewStartupWizard(const std::function<WizardChoice()>& runWizard);
    // The opening step: the panes bind, the pool is scored, the window placed and shown.
    void SuperWindowOnOpen();
    // The window title: the file's name without its extension, "Untitled" without a file.
    void SetMyWindowTitle(const FolderItem& file);
    void InitializeSplitters();
    // True while a long job (opening, saving, scoring all entries, an outcome count, a rebuild of
    // the report data) runs on this pool; the window neither closes nor saves meanwhile.
    bool JobRunning() const;
    // Counts one long job on the pool for its lifetime.
    class JobScope
    {
    public:
        explicit JobScope(PoolDocument& pool) : m_pool(pool) { ++m_pool.m_jobs; }
        ~JobScope() { --m_pool.m_jobs; }
        JobScope(const JobScope&) = delete;
        JobScope& operator=(const JobScope&) = delete;

    private:
        PoolDocument& m_pool;
    };

    // ---- Opening ---------------------------------------------------------------------------
    enum class OpenResult { Opened, NotAPool, Damaged, Failed };
    // What the file is read for: a pool to show (it must name the program in "Application
    // Name"), or the entries another pool takes in, from any file that holds them.
    enum class OpenFor { Pool, Entries };
    // Reads the file into a new store and loads the model. NotAPool: the text is no pool (no
    // message); Damaged: the pool text ends early (no message; nothing of it is loaded); Failed:
    // the file could not be read or its model not loaded (after a message).
    OpenResult OpenFileData(const FolderItem& file, OpenFor purpose = OpenFor::Pool);
    // Turns the store into the model; false (after a message) when the pool is damaged.
    bool InitializeAndLoadControls();

    // ---- Older pools -------------------------------------------------------------------------
    // A pool from before the First Four: 65 teams and 64 games.
    static constexpr int kOldTeamCount = 65;
    static constexpr int kOldGameCount = 64;
    // Converts a pool from before the First Four (65 teams, 64 games) to 68 teams and 67 games.
    void Check2011Compatibility();
    // The First Four field string for the old opening-round winner's slot, and the First Four
    // team that stands for it (teamIndex unchanged for a slot outside 1 to 64).
    static QString SetFirstFourFor2011(int seed, int& teamIndex);
    // Offers to make "don't count" picks match the results; true when picks were changed.
    bool CheckFillToResultsBug();

    // ---- Saving and closing ------------------------------------------------------------------
    // Save: in place for a file of the current pool type, otherwise Save As. True when written.
    bool MenuAction_SaveFile();
    bool SaveFileAs();
    // Copies the window's state into the store and writes the pool to the file. True when the
    // pool was written (to this file, or to one chosen after this one was refused).
    bool SaveFile(const FolderItem& file);
    // Before the window closes: records the pool to reopen, writes the preferences and asks
    // about unsaved changes. True keeps the window open.
    bool Event_CancelClose(bool appQuitting);

    // ---- Scores, eliminated teams, outcomes and report status -------------------------------
    void CalculateAllScores();
    void CheckReportStatus();
    // CheckReportStatus for pages that leave the pool (the web site, its upload, the mailed
    // standings): tables built without the outcome count of the pool as it stands (its question
    // was declined) are built again, which offers the count again; not when it was declined
    // within the command that publishes (CommandScope): the tables were just built without it.
    void CheckReportStatusToPublish();
    // 2 to 16 teams are left and their outcomes are not counted for the pool as it stands: the
    // finish counts the entries hold are none of its own, and no page shows them.
    bool OutcomesUncounted() const;
    // True while a job runs with no one at the keyboard (the automatic update): it asks nothing,
    // and counts the outcomes without asking.
    bool Unattended() const { return m_unattended > 0; }
    class UnattendedScope
    {
    public:
        explicit UnattendedScope(PoolDocument& pool) : m_pool(pool) { ++m_pool.m_unattended; }
        ~UnattendedScope() { --m_pool.m_unattended; }
        UnattendedScope(const UnattendedScope&) = delete;
        UnattendedScope& operator=(const UnattendedScope&) = delete;

    private:
        PoolDocument& m_pool;
    };
    // One command of the user's that may meet the outcome question twice (Build Website from
    // another page: showing the Reports page rebuilds the tables, then the site is published): a
    // "No" given within it stands until it ends, so the question is asked once.
    class CommandScope
    {
    public:
        explicit CommandScope(PoolDocument& pool) : m_pool(pool) { ++m_pool.m_commands; }
        ~CommandScope()
        {
            if (--m_pool.m_commands == 0)
                m_pool.m_outcomesDeclined = false;
        }
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        PoolDocument& m_pool;
    };
    // The outcome question was answered "No"; within a command, publishing does not ask again.
    void OutcomeCountDeclined() { m_outcomesDeclined = m_commands > 0; }
    // The report data has been rebuilt from the entries: reports are current.
    void ReportsUpdated();
    void SetEliminatedForTeams();
    // Teams still in the tournament: placed in the bracket and not eliminated.
    int UpdateTeamsLeft() const;
    void Check_Baselines();
    // ---- Baselines and the window's own state ----
    // The pool's list of baselines (PoolKeys::BaselineList), one row per baseline taken, in step
    // with every participant's rank history (EntryClass::base). The methods that change it store
    // the list and mark what its key declares.
    ListBoxContents BaselineList() const;
    // Takes a baseline at the teams left: every participant's place joins its history and the
    // list gains the row "N Teams Left". False, after telling the user over messageParent, when
    // the places could not be worked out; nothing changes then.
    bool CreateBaseline(QObject* messageParent = nullptr);
    // Removes the baselines of these rows of the list from the list and from every history.
    void RemoveSelectedBaselines(const QList<int>& rows);
    // Empties the list and cuts every participant's history back to its placeholder.
    void ResetBaselines();
    // Brings the histories in step with the list: an entry that joined after some baselines gets
    // "--" for each one it missed; when they still disagree, everything is reset. False after a
    // reset.
    bool CheckBaselines();
    // Rescores the pool and opens the Baselines window; the pool is unsaved afterwards, whatever
    // was done in it.
    void OpenBaselinesWindow();
    // The window's own state kept with the pool changed where no one setting records it (its
    // splitters put back, the tips or a notice it showed): the pool is unsaved.
    void WindowStateChanged();
    // The pool's settings for a window below the pool (the tips, the HTML viewer): Setting and
    // SetSetting of this pool, which outlives the window.
    PoolSettingsAccess SettingsAccess();
    // What a possible-outcomes run (Possibilities::Get_Possibilities) reads and writes of this
    // pool: its entries (announced as changed once the run has reordered them), teams left,
    // store and scoring, its own run guard and poss_calculated.
    PossibilitiesWindow& possibilities() { return m_outcomes; }
    bool ConfirmDelete(const QString& what);
    // Asks the FTP page to stop the transfer under way (transferAbortRequested).
    void AbortTransfer();

    // ---- Report definitions and the report build ----
    // Makes the pool's report build with the factory, once the report manager exists; without
    // one (a pool window without the report engine) nothing builds the report tables.
    void SetReportBuild(const PoolReportBuild::Factory& newBuild);
    PoolReportBuild* reportBuild() const { return m_reportBuild.get(); }
    // The window over which the report build asks, shows its progress and tells of failures.
    QObject* dialogParent() const;
    // Whether the window shows its Reports page (page 1).
    bool ReportsPageShown() const;
    // The report definitions (rc().Reports) were changed in place: stores them under "Reports",
    // marks the pool unsaved and its report tables stale, and announces the key once.
    void ReportDefinitionsEdited();
    // The what-if standings' scoring: for each scenario in turn (the winner it gives each of its
    // games, as game and team ID), writes its winners into the results, rescores every entry and
    // runs step with the scenario's number. The results and every score are put back as they
    // were however the steps end. Nothing is announced, as nothing stays changed; the bracket
    // pane's entry list loses its selection first, as no entry may be shown while the results
    // change under it.
    void ScoreScenarios(const QList<QList<std::pair<int, int>>>& scenarios,
                        const std::function<void(int scenario)>& step);

signals:
    // The report tables were rebuilt from the entries and are current (ReportsUpdated).
    void reportsRebuilt();

private:
    std::unique_ptr<PoolReportBuild> m_reportBuild;

public:
    // ---- The web entry form ----
    // The manager changed a choice of the web entry form wizard, stored or not (a method the
    // wizard stores only when its page is left, a game limit it refused): the pool is unsaved.
    void WebEntryFormEdited();

    // ---- Data server ----
    // A results download has begun: the pool is unsaved and its scores stale, as for results
    // entered by hand, however the download ends.
    void ResultsDownloadStarted();
    // The downloaded winners of games 1 to winners.size() (64 or 67; checked against the teams
    // by the reader), as one change of the results. The panes showing entries let go of theirs
    // first; the caller then shows The Results. Eliminated teams do not follow:
    // SetEliminatedForTeams.
    void StoreDownloadedResults(const QList<int>& winners);
    // A team list in place of the pool's teams (importPoolTeams), with every result cleared and
    // the eliminated teams found again, as one change that leaves scores, reports and counted
    // outcomes stale; the bracket redraws its teams, and the caller shows the empty results.
    // False (after the reader's message) when the text is no team list: nothing changed.
    bool ReplaceTeams(const QString& text);

public:
    // ---- Passwords --------------------------------------------------------------------------
    // The pool's password in the secret store, filed under the server and user its keys hold now
    // (set those first); empty when none is known, as after a restart without a keyring.
    QString Secret(PoolSecret which) const;
    // Files it there; the pool itself does not change. An empty one removes it.
    void SetSecret(PoolSecret which, const QString& secret) const;
    // A pool saved before kept its passwords in clear: they move to the secret store and out of
    // the pool, which is then unsaved. True when one moved.
    bool MoveSecretsToStore();

    // ---- The look of the bracket ---------------------------------------------------------------
    // Sets the slot pictures behind empty and filled slots from the places the application
    // preferences store, kept within the pictures loaded with the pool.
    void SetBracketPictures();

    // ---- Scoring from a checkpoint ------------------------------------------------------------
    // CalculateAllScores with each entry scored through the checkpoint: from what the games
    // before its game gave the entry, when the results and rules of those games are unchanged.
    // The scores are those of CalculateAllScores().
    void CalculateAllScores(ScoreCheckpoint& checkpoint);

    // ---- Tables made when first shown -----------------------------------------------------------
    // ScoreScenarios for a table made after its build (a what-if outcome shown later): the
    // reports stay as current, or as stale, as they were before, since nothing stays changed.
    void ScoreScenariosForShownTable(const QList<QList<std::pair<int, int>>>& scenarios,
                                     const std::function<void(int scenario)>& step);

    // ---- Default preferences and teams ------------------------------------------------------
    // Applies the shipped reports and style sheets to the pool.
    void GetDefaultPreferences();
    // The same from a defaults text in store form.
    void ApplyDefaultPreferences(const QString& defaultsText);
    // The defaults text made from this pool's reports and style sheets.
    QString DefaultPreferencesText() const;
    // Puts that text on the clipboard.
    void CopyDefaultPreferences() const;
    // Reads a team list into the pool's teams, regions and team-list keys; false (after a
    // message) when the text is no team list.
    bool importPoolTeams(const QString& text);
    // Every setting importPoolTeams writes, so a replacement of the teams can announce them all.
    static const std::array<const PoolKey*, 7>& TeamListSettings();

    // The window kept within the main screen's usable area: after opening (78 pixels below its
    // top) and for a new pool (50 pixels).
    static QRect KeepOnMainScreen(QRect bounds, const QRect& available);
    static QRect KeepNewOnMainScreen(QRect bounds, const QRect& available);
    // A window whose top-left corner another pool window has moves down and right until it has
    // a corner of its own, and stays within the available area.
    static QRect Cascade(QRect bounds, const QList<QPoint>& taken, const QRect& available);
    // "Untitled", or "Untitled 2", 3 ... where another window has that title.
    static QString UntitledName(const QStringList& takenTitles);

signals:
    // The pool went from saved to unsaved or back.
    void savedChanged(bool saved);
    // Entries were added, removed or reordered, or several entries changed.
    void entriesChanged();
    // One entry changed: its picks, a field or a mark.
    void entryChanged(int index);
    // The results' picks changed.
    void resultsChanged();
    // A setting of the pool changed: the key's name as declared.
    void settingsChanged(const QString& key);
    // A save is about to copy the pool into its store: panes keep their own state now (the FTP
    // page its server fields and check boxes).
    void aboutToSave();
    // The transfer under way, if any, should stop.
    void transferAbortRequested();

private:
    // What the possible-outcomes run reads and writes of this pool.
    class OutcomeRun : public PossibilitiesWindow
    {
    public:
        explicit OutcomeRun(PoolDocument& pool) : m_pool(pool) {}
        QObject* window() override;
        QList<std::shared_ptr<EntryClass>>& poolEntries() override { return m_pool.m_poolEntries; }
        int Teams_Left() const override { return m_pool.m_teamsLeft; }
        const FileClass& fc() const override { return *m_pool.m_fc; }
        ScoringSystemClass& ScoringSystem() override;
        void EntriesAboutToChange() override;
        void EntriesReordered() override;
        bool RunInProgress() const override { return m_running; }
        void SetRunInProgress(bool running) override { m_running = running; }
        void OutcomesCounted() override { m_pool.m_poss_calculated = true; }

    private:
        PoolDocument& m_pool;
        bool m_running = false;
    };

    // The announcements an edit owes, held while a batch lives.
    struct Pending
    {
        bool entries = false;
        bool results = false;
        QList<QString> settings; // in the order first changed
        QSet<int> entry;
    };

    void SetSaved(bool saved);
    void Announce(const Pending& pending);
    // Tells the user why the file was not opened: it is no pool, or it is damaged. A file that
    // could not be read has said so already.
    void ReportNotOpened(const FolderItem& file, OpenResult result);
    // The pool file chosen in the wizard, opened without the steps of a file opened by itself:
    // no Open Recent entry, no tips, no repair of "don't count" picks.
    bool OpenWizardFile(const FolderItem& file);
    void OpenNewFile();
    void EnsureResultsEntry();
    void LoadBracketPictures();
    void ConvertOldPlayIn();
    void CopyStateIntoStore();
    bool WritePool(const FolderItem& file);
    // Before a save over the file this pool read or last wrote: when another program (or another
    // copy of this one) has changed it since, asks whether to save over it, save elsewhere or not
    // save. Answers whether to write the file, and sets saveElsewhere for "Save As...".
    bool MaySaveOver(const FolderItem& file, bool& saveElsewhere);
    // Takes the file's save lock for the check and the write that follow; when another copy of
    // the program holds it past the wait, says the pool is being saved elsewhere, and when no
    // lock can be named for the file, that its name is too long: false.
    bool LockForSave(PoolFileLock& saving, const FolderItem& file);
    // The steps every opening of a pool file takes: asks first when another copy of the program
    // has it open, loads it (telling why it could not), holds its open lock and opens the window.
    // False when the pool was not opened.
    bool OpenFileInWindow(const FolderItem& file);
    // Before the file is opened: when another running copy of the program has it open, says so
    // and asks whether to open it all the same. Takes the file's open lock where it is free.
    bool MayOpenBesideAnotherCopy(const FolderItem& file, PoolFileLock& marker);
    // Holds the open lock of the pool's file from now on (none where another copy holds it).
    void KeepOpenLock(std::unique_ptr<PoolFileLock> marker);
    // Another pool window holds the file: says so, naming that window; true when one does.
    bool OpenInAnotherWindow(const FolderItem& file);
    QObject* parentWindow() const;
    int AppendEntry(std::shared_ptr<EntryClass> entry);


    // Marks what the setting's change makes stale and announces it.
    void SettingEdited(const PoolKey& key);
    // The look's pick colours from the pool's settings.
    void LoadPickColors();

    PoolWindowView& m_view;
    std::shared_ptr<FileClass> m_fc;
    QList<std::shared_ptr<EntryClass>> m_poolEntries;
    QList<std::shared_ptr<TeamClass>> m_poolTeams{std::make_shared<TeamClass>()};
    QList<QString> m_regionName = QList<QString>(5);
    std::unique_ptr<PoolReportManager> m_rc;
    BracketTopology m_bTeam;
    std::unique_ptr<ScoringSystemClass> m_scoringSystem;
    BracketLook m_look;
    bool m_theKey = false;
    bool m_initializingFile = true;
    int m_teamsLeft = 0;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    std::function<void()> m_showTipsWindow;
    std::function<void()> m_showBaselinesWindow;
    OutcomeRun m_outcomes{*this};
    // The pool file as this pool last read or wrote it.
    FileCipher::FileStamp m_onDisk;
    // What this pool has seen of other copies' locks on its files, across its saves and opens.
    PoolFileLock::Sightings m_lockSightings;
    // Held while the pool is open, so other copies of the program know of it.
    std::unique_ptr<PoolFileLock> m_openLock;
    std::chrono::milliseconds m_saveLockWait{10000};
    int m_jobs = 0;
    int m_unattended = 0;
    int m_commands = 0;
    int m_batches = 0;
    Pending m_pending;
    bool m_shown = false;
    bool m_saved = false;
    bool m_scoresNeedUpdating = true;
    bool m_reportsNeedUpdating = true;
    bool m_poss_calculated = false;
    // The outcome question was declined within the command under way.
    bool m_outcomesDeclined = false;
    // A setting the scoring rules read has changed since they last read them.
    bool m_scoringRulesChanged = false;
};
