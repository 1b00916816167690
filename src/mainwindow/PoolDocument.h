#pragma once
// PoolDocument: one open pool in memory, the model of a pool window. It loads the pool from its
// file or starts a new one, converts and repairs older pools, keeps scores, eliminated teams and
// teams left current, saves the pool and decides whether its window may close. It shows nothing
// itself: it asks its window through PoolWindowView, so its rules run without a window.

#include "mainwindow/PoolReportManager.h"
#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class BracketPaneLink;
class FtpPaneLink;
class PoolWindowView;
class ReportsPaneLink;
class ScoringSystemClass;

class PoolDocument
{
public:
    // Creates the report manager first, before any other part of the model.
    explicit PoolDocument(PoolWindowView& view);
    ~PoolDocument();
    PoolDocument(const PoolDocument&) = delete;
    PoolDocument& operator=(const PoolDocument&) = delete;

    // The pool store: every setting and the flattened entries, teams and reports. Its theFile is
    // the pool file, none for a pool never saved. Not replaced once the window has opened.
    std::shared_ptr<FileClass> fc;
    // Element 0 is the results entry, "The Results"; 1 on are the participants.
    QList<std::shared_ptr<EntryClass>> poolEntries;
    // Element 0 stands for no team; 1 to 68 are the tournament's teams, ID equal to index.
    QList<std::shared_ptr<TeamClass>> poolTeams{std::make_shared<TeamClass>()};
    // The four regions (0 to 3) and the final rounds (4).
    QList<QString> regionName = QList<QString>(5);
    std::unique_ptr<PoolReportManager> rc;
    // The bracket's slots, wired for the pool's First Four; the bracket pane shows it.
    BracketTopology bTeam;
    std::unique_ptr<ScoringSystemClass> ScoringSystem;

    bool Saved = false;
    bool scoresNeedUpdating = true;
    bool reportsNeedUpdating = true;
    // True from creation until the user first resizes the window.
    bool initializingFile = false;
    int Teams_Left = 0;
    int tiebreaker = 0; // 0 none, 1 manual, 2 closest to a number, 3 pick percentage
    QHash<int, int> idToIndexMap;
    QHash<QString, int> teamNameIdMap;

    // The panes, once they have bound to the window; none before.
    BracketPaneLink* ccBracket = nullptr;
    ReportsPaneLink* cclReports = nullptr;
    FtpPaneLink* cclFTP = nullptr;

    // The time that a save stamps into the pool.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Modal windows of other subsystems that the pool opens: the tips at start-up and the
    // baselines at a baseline point. The window sets them once they exist; until then the step
    // is left out.
    std::function<void()> showTipsWindow;
    std::function<void()> showBaselinesWindow;

    // ---- Life of the window ------------------------------------------------------------------
    // Opens the pool file and then the window; false when the window is dropped (nothing shown,
    // the Open Recent list unchanged), after telling the user why.
    bool OpenPoolFile(const FolderItem& file);
    // Starts a new pool from the default preferences and the given team list and opens the
    // window, untitled and unsaved; false when the window is dropped.
    bool OpenNewPool(const QString& startTeams);
    // The opening step: the panes bind, the pool is scored, the window placed and shown.
    void SuperWindowOnOpen();
    void SetSaved(bool saved);
    // The window title: the file's name without its extension, "Untitled" without a file.
    void SetMyWindowTitle(const FolderItem& file);
    void InitializeSplitters();
    // True while a long job (opening, saving, scoring all entries, an outcome count) runs; the
    // window neither closes nor saves meanwhile. An outcome count holds every pool, since it
    // works on the application's one list of working copies.
    bool JobRunning() const;

    // ---- Opening ---------------------------------------------------------------------------
    enum class OpenResult { Opened, NotAPool, Failed };
    // Reads the file into a new store and loads the model. NotAPool: the text is no pool (no
    // message); Failed: the file could not be read or its model not loaded (after a message).
    OpenResult OpenFileData(const FolderItem& file);
    // Turns the store into the model; false (after a message) when the pool is damaged.
    bool InitializeAndLoadControls();

    // ---- Older pools -------------------------------------------------------------------------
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

    // ---- Scores, eliminated teams and report status -----------------------------------------
    void CalculateAllScores();
    void CheckReportStatus();
    void SetEliminatedForTeams();
    // Teams still in the tournament: placed in the bracket and not eliminated.
    int UpdateTeamsLeft() const;
    void Check_Baselines();
    bool ConfirmDelete(const QString& what);
    void AbortTransfer();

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

    // The window kept within the main screen's usable area: after opening (78 pixels below its
    // top) and for a new pool (50 pixels).
    static QRect KeepOnMainScreen(QRect bounds, const QRect& available);
    static QRect KeepNewOnMainScreen(QRect bounds, const QRect& available);

private:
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

    void OpenNewFile();
    void EnsureResultsEntry();
    void LoadBracketPictures();
    void ConvertOldPlayIn();
    void CopyStateIntoStore();
    bool WritePool(const FolderItem& file);
    QObject* parentWindow() const;

    PoolWindowView& m_view;
    int m_jobs = 0;
    bool m_shown = false;
};
