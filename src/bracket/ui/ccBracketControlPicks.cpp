// The bracket pane's pick entry: clicks and the contextual menu of the slots, handed to the shown
// bracket, whose slots the widgets then show.
#include "bracket/ui/ccBracketControl.h"

#include "bracket/ui/CanvasClass.h"
#include "controls/ui/TypeSelectListbox.h"
#include "pool/PoolDocument.h"

#include <QLineEdit>
#include <QMenu>

namespace {

const QString kClearPick = QStringLiteral("Clear Pick");
const QString kDontCountPick = QStringLiteral("Don't Count Pick");

} // namespace

bool ccBracketControl::EntriesLocked() const
{
    return m_pool && m_pool->Locked();
}

void ccBracketControl::cTeam_MouseDown(CanvasClass* slot, Qt::MouseButton button, bool* handled)
{
    // A contextual click is left to the slot's contextual menu.
    if (button != Qt::LeftButton)
        return;
    slot->PaintDown();
    *handled = true;
}

void ccBracketControl::cTeam_MouseUp(CanvasClass* slot, int x, int y, Qt::KeyboardModifiers modifiers)
{
    if (x >= 0 && y >= 0 && x <= slot->width() && y <= slot->height()) {
        OwnEdit own(*this);
        m_bracket.Click(slot->Index(), modifiers.testFlag(Qt::AltModifier));
    }
    slot->Paint();
}

void ccBracketControl::cTeam_ConstructContextualMenu(CanvasClass* slot, QMenu* base, bool* show)
{
    const ShownBracket::SlotMenu menu = m_bracket.ContextualMenu(slot->Index(), EntriesLocked());
    if (!menu.offered)
        return;
    QAction* clear = base->addAction(kClearPick);
    clear->setEnabled(menu.clearEnabled);
    QAction* dontCount = base->addAction(kDontCountPick);
    dontCount->setEnabled(menu.dontCountEnabled);
    dontCount->setCheckable(true);
    dontCount->setChecked(menu.dontCountChecked);
    *show = true;
}

void ccBracketControl::cTeam_ContextualMenuAction(CanvasClass* slot, QAction* item, bool* handled)
{
    OwnEdit own(*this);
    if (item->text() == kClearPick)
        m_bracket.ClearPick(slot->Index());
    else if (item->text() == kDontCountPick)
        m_bracket.DontCountPick(slot->Index());
    slot->Paint();
    *handled = true;
}

void ccBracketControl::ClearPicks()
{
    if (eLb()->ListIndex() < 0)
        return;
    // One change of the pool: the answer and the picks.
    OwnEdit own(*this);
    // The answer goes first, so the recomputed scores of The Results are the last word.
    efTiebreaker()->clear();
    m_bracket.ClearPicks();
    DrawTeamBackgrounds();
}
