#pragma once
// ccBracketControl: the bracket pane, page 0 of the pool window. It draws the whole tournament
// as 135 team slots over the pool's bracket topology, with the entry list beside it and the
// shown entry's fields, information panel and score above it, and carries the bracket commands.
// The slots show the pool's model and the shown entry's picks; the pool's topology, entries and
// teams stay the record that scoring reads. Every change goes through the pool, and the pane
// follows the pool's announcements, so a change made by any caller shows.

#include "bracket/BracketGeometry.h"
#include "bracket/ShownBracket.h"
#include "mainwindow/BracketPane.h"
#include "pool/PoolDocument.h"

#include <QImage>
#include <QList>
#include <QScopedValueRollback>
#include <QString>
#include <QWidget>

#include <memory>

class CanvasClass;
class EntryClass;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QProgressBar;
class QScrollBar;
class QToolButton;
class SmartSplitter;
class TeamClass;
class TypeSelectListbox;
class PoolWindowServices;
class WindowLayout;
class cButton;
class ccBracketInfo;
class Canvas;

class ccBracketControl : public QWidget, public BracketPane
{
    Q_OBJECT
    // The shown entry over the slot graph, and the pick entry on it; the slots show it.
    ShownBracket m_bracket;

public:
    explicit ccBracketControl(QWidget* parent = nullptr);
    ~ccBracketControl() override;

    // ---- What other subsystems read (and never write) ----------------------------------------
    // The slots: 1 to 135 in bracket order, 0 a hidden, locked spare.
    QList<CanvasClass*> bTeam;
    // The entry shown: its index in the pool's entries; 0 The Results, -1 none.
    int& currentIndex = m_bracket.currentIndex;
    int kNumberOfTeams = 0; // 68 once initialised
    int kNumberOfGames = 0; // 67 once the slots exist
    // The pool window, as its services; none until the pane binds to it.
    PoolWindowServices* wb = nullptr;
    // The slot that holds the winner of game 1 to 67, from the pool's bracket topology; 0 for
    // a First Four game not in use.
    int kGameIndexMap(int game) const;

    // ---- Controls ------------------------------------------------------------------------------
    QCheckBox* cbShowQPs() const;
    QCheckBox* cbShowMains() const;
    QScrollBar* yScroller() const;
    QScrollBar* xScroller() const;
    Canvas* cBackground() const;
    QLineEdit* efName() const;
    QLineEdit* efEmail() const;
    QLabel* stFld2() const;
    QLabel* stFld1() const;
    QLabel* stTiebreaker() const;
    QLabel* stGameLabel(int index) const; // 0 "Final Game", 1 "vs.", 2 "Champion"
    QLabel* stRegion(int index) const;    // the regions 0 to 3
    QLineEdit* efTiebreaker() const;
    CanvasClass* cTeam(int index) const;
    // The results download's status: a cause too long for its lines ends in "…", whole in the tool tip.
    QLabel* socket_status() const;
    QProgressBar* socket_pb() const;
    QToolButton* bbMoreInfo() const;
    QToolButton* bbUpdate() const;
    QCheckBox* cbViriRiv() const;
    QToolButton* bUploadResults() const;
    ccBracketInfo* ccInfo() const;
    Canvas* cScoreboard() const;
    QLabel* stBest() const;
    QLabel* stScore() const;
    SmartSplitter* SplitterBracket() const override;
    TypeSelectListbox* eLb() const override;
    QToolButton* bbSortBrackets() const;
    cButton* bAddEntry() const;
    cButton* bDeleteEntry() const;

    // ---- Public operations -----------------------------------------------------------------
    // Binds the pane to its pool window and the window's pool once, when the window opens:
    // creates the slots, rebuilds the bracket and follows the pool's announcements from then on.
    // A failure is reported and ends the binding.
    void Initialize(PoolWindowServices& window) override;
    QWidget* paneWidget() override { return this; }
    // Rebuilds the bracket from the pool: geometry, slot places, locks, the First Four wiring,
    // the fixed teams, region names, the game map, the backdrop and the stored splitter place.
    // It never writes into the shown entry's picks.
    void DrawTeamNames();
    // Shows that page of the pool window, unless it shows already.
    void GoToPanel(int page);
    // Keeps the splitter's place in the pool, as a save of the pool begins.
    void SavePrefs();
    void ToggleHelpTags(bool show) override;
    // Moves the entry list's selection to The Results when another entry is selected.
    void ShowResultsEntry();
    // Selects no row of the entry list (the shown entry is left as a change of selection leaves it).
    void ClearEntrySelection();
    // Refills the entry list from the pool's entries in the stored order and filters, selects
    // the same row number again and shows its entry.
    void PopulateListbox();
    // Shows no entry: the slots that take picks, the fields and the score are emptied and the
    // bracket takes no clicks.
    void ResetEntry() override;
    void SetDownloadStatus(const QString& text) override;
    void ShowDownloadProgress(bool shown) override;
    // Empties every pick of the shown entry and its tie-breaker answer.
    void ClearPicks();
    // Enables and captions the bracket menu items from the entry list's selection.
    void EnableMenuItems() override;

    // The slots' help tag while help tags are on.
    static const QString kClearPickHelpTag;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- The pool ------------------------------------------------------------------------------
    const QList<std::shared_ptr<EntryClass>>& poolEntries() const;
    const QList<std::shared_ptr<TeamClass>>& poolTeams() const;
    const QList<QString>& regionName() const;
    const FileClass& fc() const;
    // The pool window, as the parent of the pane's dialogs and messages.
    QWidget* parentWindow() const;

    // A change of the pool the pane makes itself: it shows it as it makes it, so the pool's
    // announcements of it are not followed. They come once, when the change is done.
    class OwnEdit
    {
    public:
        explicit OwnEdit(ccBracketControl& pane) : m_own(pane.m_ownEdit, true), m_batch(*pane.m_pool) {}

    private:
        QScopedValueRollback<bool> m_own;
        PoolDocument::EditBatch m_batch; // ends first, while the change is still the pane's own
    };

    // ---- Following the pool (ccBracketControlEntries.cpp) ------------------------------------------
    // Entries added, removed or reordered: the list is filled again, and the entry shown stays
    // shown wherever it now stands (nothing is shown once it is gone).
    void Pool_EntriesChanged();
    // One entry changed: its row, and the fields, picks and score when it is the one shown.
    void Pool_EntryChanged(int index);
    // The results changed: the shown entry's new score and marks.
    void Pool_ResultsChanged();
    // A setting changed: what it shows in the pane is drawn again.
    void Pool_SettingsChanged(const QString& key);
    // The rows of the entry list from the pool's entries in the stored order and filters,
    // nothing selected.
    void FillEntryList();
    // The entry's row shows its mark, name and bogus look again.
    void RefreshEntryRow(int index);
    // The shown entry drawn again from the pool: score, picks and fields.
    void RedrawShownEntry();
    // The shown entry's fields; a field that shows its text already keeps its cursor.
    void ShowEntryFields(const std::shared_ptr<EntryClass>& entry);
    // The tie-breaker answer is asked only for a manual answer or one closest to a number.
    void ShowTiebreaker();

    // ---- The slots and the slot graph --------------------------------------------------------
    void CreateBracketControls();
    void InitializeBracketButtons();
    void SetButtonLockValues();
    void SetGameIndexMap();
    void ShowSlot(int s);
    void cTeam_TeamIDhasChanged(CanvasClass* slot);

    // ---- Pick entry (ccBracketControlPicks.cpp) --------------------------------------------------
    void cTeam_MouseDown(CanvasClass* slot, Qt::MouseButton button, bool* handled);
    void cTeam_MouseUp(CanvasClass* slot, int x, int y, Qt::KeyboardModifiers modifiers);
    void cTeam_ConstructContextualMenu(CanvasClass* slot, QMenu* base, bool* show);
    void cTeam_ContextualMenuAction(CanvasClass* slot, QAction* item, bool* handled);
    bool EntriesLocked() const;

    // ---- The entry list (ccBracketControlEntries.cpp) ----------------------------------------------
    // Sets the stored order on the list (an order that names no column keeps the list's own),
    // reassigning the pool's IDs when sorted by them; the list's sorted column, -1 for none.
    int SetListOrder();
    // Sorts the list's rows in the stored order.
    void Sort_Listbox();
    // The entry of a list row, from its index column.
    int EntryIndexOfRow(int row) const;
    // The row that lists the entry; -1 when none does.
    int RowOfEntry(int index) const;
    // Selects the row without the list's change handling.
    void SetListSelection(int row);
    void eLb_CellTextPaint(QPainter* g, int row, int column, int x, int y, bool* handled);
    void eLb_Change();
    void eLb_MouseDown(Qt::KeyboardModifiers modifiers);
    void bbSortBrackets_Action(QAction* chosen);
    void cbShowMains_Action();
    void cbShowQPs_Action();

    // ---- The shown entry (ccBracketControlEntries.cpp) ---------------------------------------------
    void GotoEntry(int index);
    bool Verify_Bracket();
    void ShowScore();
    // A field that takes the focus scrolls the bracket so that it shows.
    void KeepFieldInView(const QWidget* field);
    void efName_TextChange();
    void efEmail_TextChange();
    void efTiebreaker_TextChange();
    void cbViriRiv_Action(bool checked);
    void ccInfo_InfoChanged(int index, const QString& text);
    void bbMoreInfo_Action();
    void cScoreboard_Paint(QPainter* g);

    // ---- Menu commands (ccBracketControlMenus.cpp) -----------------------------------------------
    void AddMenuHandlers(PoolWindowServices& window);
    bool BracketsEnterResults_Action();
    bool BracketsShowIncorrects_Action();
    bool EditClearAll_Action();

    // ---- Entry commands (ccBracketControlCommands.cpp) -------------------------------------------
    // The participants' entries of the selected rows in row order; The Results too when its row
    // is selected and withResults is set.
    QList<int> SelectedEntries(bool withResults) const override;
    void SelectEntriesAfter(int previousUpperBound) override;
    // Appends the entry's row at the end of the list, whatever its order and filters, and counts
    // it in the sort button's caption.
    void AppendEntryRow(int index);
    void AddEntryToPool(bool viriRiv);
    void Duplicate_Entry();
    void Delete_Entry_Action();
    // Asks, removes the duplicates and tells how many went.
    void RemoveDuplicates(bool byEmail);
    void bAddEntry_Action();
    void bDeleteEntry_Action();
    bool BracketsNewEntry_Action();
    bool EditDuplicateEntry_Action();
    bool BracketsDeleteEntry_Action();
    bool BracketsRemoveDuplicates_Action();
    bool BracketsRemoveDuplicatesbyEmail_Action();
    bool BracketsMarkAsPaid_Action();
    bool BracketsMarkasBogus_Action();
    bool BracketsLockBrackets_Action();

    // ---- Quick picks, favourites, First Four (ccBracketControlFills.cpp) ---------------------------
    bool BracketsGenerateViriRivs_Action();
    void GenerateViriRivs();
    void PickTheFavorites(int lastGame);
    bool PickFavoritesAll_Action();
    bool PickFavoritesRndOf32_Action();
    bool PickFavoritesSweet16_Action();
    bool PickFavoritesGreat8_Action();
    bool PickFavoritesFinalFour_Action();
    bool BracketsCreateFromMostPicked_Action();
    void MakeEntryFromMostPicked(bool viriRiv);
    bool BracketsMakeFirstFourCorrect_Action();
    void MakeFirstFourCorrect();

    // ---- Find, export and the results on the data server (ccBracketControlFind.cpp) ---------------
    bool BracketsFindBracket_Action();
    void FindBracket();
    bool FileExportSelectedBrackets_Action();
    void ExportBrackets();
    void bUploadResults_Action();
    void bbUpdate_Action();

    // ---- Geometry, backdrop and drawing ------------------------------------------------------
    void AssignBracketAttributes();
    void PositionBracketButtons();
    void CreateTransparentPict();
    void DrawSeeds16(QPainter& g, const QPoint& origin, int region);
    void DrawTeamBackgrounds();
    bool IsControlWithinInfoArea(const QWidget* ctl) const;
    void ResizeWindow();
    void placeOnCanvas(QWidget* control, const QPoint& bracketTopLeft);
    void cBackground_Paint(QPainter* g);
    void yScroller_ValueChanged(int value);
    void xScroller_ValueChanged(int value);
    void SplitterBracket_MouseUp();

    // ---- Open handlers -------------------------------------------------------------------------
    void SetUpControls();
    void cScoreboard_Open();
    void SplitterBracket_Open();
    void eLb_Open();
    void bbSortBrackets_Open();
    void bAddEntry_Open();
    void bDeleteEntry_Open();

    WindowLayout* m_layout = nullptr;
    PoolDocument* m_pool = nullptr;
    // The layout's controls, resolved once it is built.
    QCheckBox* m_cbShowQPs = nullptr;
    QCheckBox* m_cbShowMains = nullptr;
    QScrollBar* m_yScroller = nullptr;
    QScrollBar* m_xScroller = nullptr;
    Canvas* m_cBackground = nullptr;
    QLineEdit* m_efName = nullptr;
    QLineEdit* m_efEmail = nullptr;
    QLabel* m_stFld2 = nullptr;
    QLabel* m_stFld1 = nullptr;
    QLabel* m_stTiebreaker = nullptr;
    QLineEdit* m_efTiebreaker = nullptr;
    QLabel* m_socket_status = nullptr;
    QProgressBar* m_socket_pb = nullptr;
    QToolButton* m_bbMoreInfo = nullptr;
    QToolButton* m_bbUpdate = nullptr;
    QCheckBox* m_cbViriRiv = nullptr;
    QToolButton* m_bUploadResults = nullptr;
    ccBracketInfo* m_ccInfo = nullptr;
    Canvas* m_cScoreboard = nullptr;
    QLabel* m_stBest = nullptr;
    QLabel* m_stScore = nullptr;
    SmartSplitter* m_SplitterBracket = nullptr;
    TypeSelectListbox* m_eLb = nullptr;
    QToolButton* m_bbSortBrackets = nullptr;
    cButton* m_bAddEntry = nullptr;
    cButton* m_bDeleteEntry = nullptr;
    CanvasClass* m_cTeam = nullptr;
    QList<QLabel*> m_stGameLabel;
    QList<QLabel*> m_stRegion;
    // True while the pane fills its own controls from the model: slot and field changes are
    // then no edits of the shown entry.
    bool& entryIsLoading = m_bracket.entryIsLoading;
    // True while a refill or the pane's own selection changes the entry list's rows: the list's
    // change handling runs once, when the pane asks for it.
    bool m_listChanging = false;
    // True while the pane changes the pool itself (OwnEdit).
    bool m_ownEdit = false;

    // The columns of the geometry table chosen by the last rebuild.
    BracketGeometry::BracketColumns m_columns;
    QImage TransparentPict;
    int lastX = 0;
    int lastY = 0;
};
