// The bracket pane's state, its binding to the pool window, its small services and the slots
// over the pool's bracket topology.
#include "bracket/ui/ccBracketControl.h"

#include "app/MenuItems.h"
#include "app/ShippedResources.h"
#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>

const QString ccBracketControl::kClearPickHelpTag = QStringLiteral(
    "To clear a pick, hold down the Option (Mac) key or ALT (Win) key and click on the button to clear");

ccBracketControl::~ccBracketControl() = default;

int ccBracketControl::kGameIndexMap(int game) const
{
    return m_pool ? m_pool->bTeam().kGameIndexMap(game) : 0;
}

const QList<std::shared_ptr<EntryClass>>& ccBracketControl::poolEntries() const
{
    return m_pool->poolEntries();
}

const QList<std::shared_ptr<TeamClass>>& ccBracketControl::poolTeams() const
{
    return m_pool->poolTeams();
}

const QList<QString>& ccBracketControl::regionName() const
{
    return m_pool->regionName();
}

const FileClass& ccBracketControl::fc() const
{
    return m_pool->fc();
}

QWidget* ccBracketControl::parentWindow() const
{
    return wb ? wb->dialogParent() : window();
}

void ccBracketControl::Initialize(PoolWindowServices& window)
{
    try {
        wb = &window;
        PoolDocument& pool = window.pool();
        m_pool = &pool;
        m_bracket.Bind(pool);
        currentIndex = -1;
        stFld1()->setText(pool.Setting(PoolKeys::EntryFieldName(0)).toString());
        stFld2()->setText(pool.Setting(PoolKeys::EntryFieldName(1)).toString());
        if (const auto download = ShippedResources::download())
            bbUpdate()->setIcon(QPixmap::fromImage(*download));
        // No maximum: the download shows that it runs, not how far it is.
        socket_pb()->setRange(0, 0);
        kNumberOfTeams = BracketTopology::kNumberOfTeams;
        CreateBracketControls();
        InitializeBracketButtons();
        DrawTeamNames();
        bUploadResults()->setVisible(pool.Setting(PoolKeys::UpdateTheResults).toBool());
        // The download is the interchange's: without it the button has nothing to start.
        bbUpdate()->setEnabled(window.CanDownloadResults());
        cbShowMains()->setChecked(pool.Setting(PoolKeys::ShowMainsInList).toBool());
        cbShowQPs()->setChecked(pool.Setting(PoolKeys::ShowQuickPicksInList).toBool());
        ShowTiebreaker();
        // The new window comes to the front: the menu's check marks show its pool.
        MenuItems::BracketsLockBrackets()->SetChecked(pool.Locked());
        MenuItems::BracketsShowIncorrects()->SetChecked(pool.Setting(PoolKeys::ShowCorrectPicks).toBool());
        ccInfo()->Initialize(pool.fc());
        AddMenuHandlers(window);
        // Nothing is shown until an entry is chosen; the layout's placeholder captions go too.
        ResetEntry();
        socket_status()->clear();
        // The filters are set without a click, so the list is filled here once.
        PopulateListbox();
        connect(&pool, &PoolDocument::entriesChanged, this, &ccBracketControl::Pool_EntriesChanged);
        connect(&pool, &PoolDocument::entryChanged, this, &ccBracketControl::Pool_EntryChanged);
        connect(&pool, &PoolDocument::resultsChanged, this, &ccBracketControl::Pool_ResultsChanged);
        connect(&pool, &PoolDocument::settingsChanged, this, &ccBracketControl::Pool_SettingsChanged);
        connect(&pool, &PoolDocument::resultsEntryRequested, this, &ccBracketControl::ShowResultsEntry);
        connect(&pool, &PoolDocument::noEntryRequested, this, &ccBracketControl::ClearEntrySelection);
        connect(&pool, &PoolDocument::aboutToSave, this, &ccBracketControl::SavePrefs);
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem initializing ccBracketControl"), parentWindow());
    }
}

void ccBracketControl::GoToPanel(int page)
{
    if (wb->CurrentPage() != page)
        wb->GoToPanel(page);
}

void ccBracketControl::SavePrefs()
{
    m_pool->SetSetting(PoolKeys::BracketSplitter, SplitterBracket()->position());
}

void ccBracketControl::ToggleHelpTags(bool show)
{
    for (int s = 1; s < bTeam.size(); ++s)
        bTeam[s]->SetHelpTag(show ? kClearPickHelpTag : QString());
}

void ccBracketControl::ShowTiebreaker()
{
    const int tiebreaker = m_pool->tiebreaker();
    const bool asked = tiebreaker == 1 || tiebreaker == 2;
    efTiebreaker()->setVisible(asked);
    stTiebreaker()->setVisible(asked);
}

void ccBracketControl::ShowResultsEntry()
{
    if (eLb()->ListIndex() > 0)
        eLb()->setListIndex(0);
}

void ccBracketControl::ClearEntrySelection()
{
    eLb()->setListIndex(-1);
}

// ---- The slots -------------------------------------------------------------------------------

void ccBracketControl::CreateBracketControls()
{
    kNumberOfGames = BracketTopology::kNumberOfGames;
    for (int s = 1; s <= BracketGeometry::kLastSlot; ++s) {
        bTeam.append(new CanvasClass(cBackground(), s, &m_pool->look()));
        bTeam[s]->show();
    }
    bTeam[0]->locked = true;
    for (CanvasClass* slot : std::as_const(bTeam)) {
        connect(slot, &CanvasClass::TeamIDhasChanged, this, [this, slot] { cTeam_TeamIDhasChanged(slot); });
        connect(slot, &CanvasClass::MouseDown, this,
                [this, slot](int, int, Qt::MouseButton button, Qt::KeyboardModifiers, bool* handled) {
                    cTeam_MouseDown(slot, button, handled);
                });
        connect(slot, &CanvasClass::MouseUp, this,
                [this, slot](int x, int y, Qt::KeyboardModifiers modifiers) {
                    cTeam_MouseUp(slot, x, y, modifiers);
                });
        connect(slot, &CanvasClass::ConstructContextualMenu, this,
                [this, slot](QMenu* base, int, int, bool* show) {
                    cTeam_ConstructContextualMenu(slot, base, show);
                });
        connect(slot, &CanvasClass::ContextualMenuAction, this, [this, slot](QAction* item, bool* handled) {
            cTeam_ContextualMenuAction(slot, item, handled);
        });
    }
    m_bracket.SlotChanged = [this](int s) { ShowSlot(s); };
    m_bracket.ScoreChanged = [this] { ShowScore(); };
    // The information panel stays above the slots it covers.
    ccInfo()->raise();
}

// The slots' wiring from the shown bracket: where each team moves and which slots feed each
// winner slot.
void ccBracketControl::InitializeBracketButtons()
{
    for (int s = 0; s <= BracketGeometry::kLastSlot; ++s) {
        const BracketSlot& model = m_bracket.slot(s);
        bTeam[s]->nextTeamIdx = model.nextTeamIdx;
        bTeam[s]->highSeed = model.highSeed;
        bTeam[s]->lowSeed = model.lowSeed;
    }
}

// Which slots hold fixed teams and which First Four pairs are shown.
void ccBracketControl::SetButtonLockValues()
{
    for (int s = 1; s <= BracketGeometry::kLastSlot; ++s) {
        bTeam[s]->locked = m_bracket.slot(s).locked;
        bTeam[s]->setVisible(m_bracket.slot(s).visible);
    }
}

void ccBracketControl::SetGameIndexMap()
{
    for (int s = 0; s <= BracketGeometry::kLastSlot; ++s)
        bTeam[s]->pickIndex = m_bracket.slot(s).pickIndex;
}

// The slot widget shows the slot of the shown bracket: its team, name and look.
void ccBracketControl::ShowSlot(int s)
{
    CanvasClass* slot = bTeam.value(s);
    if (!slot)
        return;
    slot->teamID = m_bracket.GetTeamID(s);
    slot->SetText(m_bracket.Text(s), m_bracket.PickState(s));
}

// A team set in a slot widget from code is set in the shown bracket, which writes the pick.
void ccBracketControl::cTeam_TeamIDhasChanged(CanvasClass* slot)
{
    OwnEdit own(*this);
    m_bracket.SetTeamID(slot->Index(), slot->GetTeamID(), slot->pickState);
}
