// The bracket pane's entry list and shown entry: the list's rows, order, filters and what a change
// of selection does; showing an entry or none, its fields, the information panel, the scoreboard
// and the completeness check before an entry is left; and what the pane does when the pool
// announces a change.
#include "bracket/ui/ccBracketControl.h"

#include "bracket/EntryList.h"
#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cButton.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

#include <numeric>
#include <vector>

using namespace EntryList;

namespace {

const QColor kResultsColor(0xCC, 0x00, 0x00);
const QString kMoreInfo = QStringLiteral("More Info...");
// The width of the index column when Shift+Control+click shows it.
const QString kIndexColumnShown = QStringLiteral("30");

} // namespace

// ---- The entry list --------------------------------------------------------------------------------

void ccBracketControl::PopulateListbox()
{
    TypeSelectListbox* list = eLb();
    try {
        {
            // The flag is raised only in this inner block. While it is set, eLb_Change returns at
            // once, so refilling and restoring the row switch no entry. It falls back before
            // eLb_Change below, which then handles the final selection once.
            QScopedValueRollback<bool> changing(m_listChanging, true);
            // A row number, not an entry: after a refill with other filters the same row may hold
            // another entry, and eLb_Change then sees an index different from currentIndex and
            // switches to it.
            const int remembered = list->ListIndex();
            FillEntryList();
            // A row number the shorter list no longer has selects nothing.
            list->setListIndex(remembered);
        }
        // If the row now holds the entry already shown, this returns without doing anything.
        eLb_Change();
    } catch (...) {
        // Anything thrown by the fill or the change handling ends here and is only reported; the
        // rollback has already restored m_listChanging.
        MessageSeam::inform(
            QStringLiteral("Problem encountered adding entries to Listbox. Please report this error."),
            parentWindow());
    }
}

// Raises m_listChanging itself because Pool_EntriesChanged calls it directly, outside
// PopulateListbox's guard.
void ccBracketControl::FillEntryList()
{
    TypeSelectListbox* list = eLb();
    QScopedValueRollback<bool> changing(m_listChanging, true);
    // The filters are read from the two check boxes, not from the stored settings, so the callers
    // may store the settings after refilling.
    auto listed = std::make_shared<const ListedEntries>(poolEntries(), cbShowMains()->isChecked(),
                                                        cbShowQPs()->isChecked());
    // The order is found from what the list shows of the entries, and the list shows them where
    // they stand, in that order: no row or text is made per entry.
    const int sorted = SetListOrder();
    // With no sorted column the order stays empty and is passed on as such.
    std::vector<int> order;
    if (sorted >= 0)
        order = listed->SortedOrder(sorted, list->ColumnSortDirection(sorted));
    list->ShowCells(std::move(listed), std::move(order));
    // The sort button's caption follows the new row count.
    bbSortBrackets()->setText(Caption(list->ListCount()));
}

int ccBracketControl::SetListOrder()
{
    TypeSelectListbox* list = eLb();
    // The stored setting picks the order; SortedColumnFor maps it to a column, and a negative
    // column leaves the list's current sorted column and direction as they are.
    const int order = m_pool->Setting(PoolKeys::ListSortIndex).toInt();
    const int column = SortedColumnFor(order);
    // Ordering by pool ID needs the IDs reassigned before the list reads them.
    if (order == ByPoolID)
        m_pool->ReAssignIDs();
    if (column >= 0) {
        list->setColumnSortDirection(column, 1);
        list->setSortedColumn(column);
    }
    // This is the list's column, not the mapped one, so it may be an earlier choice or -1.
    return list->SortedColumn();
}

void ccBracketControl::Sort_Listbox()
{
    const int sorted = SetListOrder();
    // With no sorted column the rows keep their present order.
    if (sorted < 0)
        return;
    TypeSelectListbox* list = eLb();
    // Sorts the rows already in the list in place by their cell texts, without rebuilding them
    // from the pool.
    ListboxModel& cells = *list->table();
    cells.SortInOrder(SortedOrder(list->ListCount(), sorted, list->ColumnSortDirection(sorted),
                                  [&cells, sorted](int row) { return cells.CellView(row, sorted); }));
}

// The index column holds the entry's pool index as text; ValInt turns it back into a number.
int ccBracketControl::EntryIndexOfRow(int row) const
{
    // Read where it stands: the list shows the listed entries' own texts, and a text made per
    // row would cost an allocation each on a pass over the list.
    return Globals::ValInt(eLb()->table()->CellView(row, kIndexColumn));
}

// Linear search over the rows by the index column's text, e.g. entry 7 is looked for as "7".
// Returns -1 when a filter hides the entry or no row carries it.
int ccBracketControl::RowOfEntry(int index) const
{
    const QString wanted = QString::number(index);
    const ListboxModel& cells = *eLb()->table();
    for (int row = 0; row < cells.ListCount(); ++row) {
        if (cells.CellView(row, kIndexColumn) == wanted)
            return row;
    }
    return -1;
}

// Moves the selection without eLb_Change acting on it: no completeness check and no entry switch.
// Row -1 clears the selection.
void ccBracketControl::SetListSelection(int row)
{
    QScopedValueRollback<bool> changing(m_listChanging, true);
    eLb()->setListIndex(row);
}

// Only the pen is changed, for the name cell of row 0, so that name is drawn in kResultsColor;
// every other cell keeps the default pen.
void ccBracketControl::eLb_CellTextPaint(QPainter* g, int row, int column, int, int, bool*)
{
    if (row == 0 && column == kNameColumn)
        g->setPen(kResultsColor);
}

// The order of steps matters. The completeness check runs before anything changes. The key flag
// follows row 0. The entry is then shown or cleared. Row 0 can never be deleted, and only row 0
// offers the update button.
void ccBracketControl::eLb_Change()
{
    if (m_listChanging)
        return;
    const int row = eLb()->ListIndex();
    // No selection counts as index -1, so with nothing shown and nothing selected the next test
    // returns.
    const int chosen = row < 0 ? -1 : EntryIndexOfRow(row);
    if (chosen == currentIndex)
        return;
    if (!Verify_Bracket()) {
        // The user completes the shown bracket: the list points at it again, so every command
        // acts on the entry shown.
        SetListSelection(RowOfEntry(currentIndex));
        return;
    }
    // The pool is told whether the row being shown is row 0.
    m_pool->SetTheKey(row == 0);
    if (row < 0)
        ResetEntry();
    else
        GotoEntry(chosen);
    // Deleting is enabled only for rows above 0.
    bDeleteEntry()->setEnabled(row > 0);
    bbUpdate()->setVisible(row == 0);
    socket_status()->clear();
}

// Called from eventFilter for each press on the list's viewport; it acts only when Shift and
// Control are both held.
void ccBracketControl::eLb_MouseDown(Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::ShiftModifier) || !modifiers.testFlag(Qt::ControlModifier))
        return;
    // A visible index column is collapsed to width 0, and a collapsed one is widened to
    // kIndexColumnShown.
    eLb()->setColumnWidthText(kIndexColumn, eLb()->ColumnActualWidth(kIndexColumn) != 0 ? QStringLiteral("0")
                                                                                        : kIndexColumnShown);
}

void ccBracketControl::bbSortBrackets_Action(QAction* chosen)
{
    // The chosen action's place in the menu. An action not found gives -1, and like places 0 or
    // above 3 it is ignored.
    const int row = int(bbSortBrackets()->menu()->actions().indexOf(chosen));
    if (row < 1 || row > 3)
        return;
    // Places 1 to 3 are stored as sort settings 0 to 2; e.g. the second menu item stores 1.
    m_pool->SetSetting(PoolKeys::ListSortIndex, row - 1);
    Sort_Listbox();
}

void ccBracketControl::cbShowMains_Action()
{
    PopulateListbox();
    m_pool->SetSetting(PoolKeys::ShowMainsInList, cbShowMains()->isChecked());
}

void ccBracketControl::cbShowQPs_Action()
{
    PopulateListbox();
    m_pool->SetSetting(PoolKeys::ShowQuickPicksInList, cbShowQPs()->isChecked());
}

// ---- The shown entry ---------------------------------------------------------------------------------

void ccBracketControl::GotoEntry(int index)
{
    // While entryIsLoading is set, the field handlers below return early, so filling the fields
    // writes nothing back to the pool.
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    m_bracket.Show(index);
    const std::shared_ptr<EntryClass> entry = m_bracket.ShownEntry();
    // An index with no entry behind it leaves the pane as if nothing were selected.
    if (!entry) {
        ResetEntry();
        return;
    }
    // Entering results is never locked.
    cBackground()->setEnabled(m_pool->theKey() || !EntriesLocked());
    ShowEntryFields(entry);
}

void ccBracketControl::ShowEntryFields(const std::shared_ptr<EntryClass>& entry)
{
    // Raised here too because RedrawShownEntry calls this directly.
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    // A field is set only when its text differs, so a field whose text is unchanged is not set
    // again.
    const auto show = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(efName(), entry->name);
    show(efEmail(), entry->email);
    ccInfo()->SetInfoFields(entry, true);
    // Setting the box while loading leaves the pool's flags untouched, since cbViriRiv_Action
    // returns while entryIsLoading is set.
    cbViriRiv()->setChecked(entry->viriRiv);
    show(efTiebreaker(), entry->tie);
}

void ccBracketControl::ResetEntry()
{
    // Clearing the fields under this flag keeps the handlers from storing empty texts.
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    m_bracket.Reset();
    efTiebreaker()->clear();
    efName()->clear();
    efEmail()->clear();
    ccInfo()->ResetInfoFields();
    stScore()->clear();
    stBest()->clear();
    // The scoreboard repaints from the now empty score labels.
    cScoreboard()->update();
    // With nothing shown there is nothing for typed text or a click to go into: the bracket and
    // its fields take no input rather than take it and drop it.
    cBackground()->setEnabled(false);
}

bool ccBracketControl::Verify_Bracket()
{
    const int row = eLb()->ListIndex();
    // MustVerify receives the entry about to be shown, -1 for none; when it declines, the entry
    // may be left unchecked.
    if (!m_bracket.MustVerify(row < 0 ? -1 : EntryIndexOfRow(row)))
        return true;
    const std::shared_ptr<EntryClass> shown = m_bracket.ShownEntry();
    // With no shown entry or a complete bracket there is nothing to ask.
    if (!shown || ShownBracket::IsComplete(*shown, BracketTopology::FirstFourIndexes(fc())))
        return true;
    MessageDialog question = MessageDialog::YesNoSheet(
        parentWindow(), QStringLiteral("This Bracket is not complete. Would you like to complete it?"));
    question.dontShowAgainCaption = QStringLiteral("Don't check brackets anymore");
    const MessageAnswer answer = MessageSeam::ask(question);
    // Ticking the box stores false, so the setting turns bracket checks off.
    m_pool->SetSetting(PoolKeys::VerifyBrackets, !answer.dontShowAgain);
    // Only the action button keeps the user on this entry; any other answer lets the caller move
    // on.
    return answer.button != MessageDialog::Button::Action;
}

// The shown entry's score and best score still possible, in the scoreboard.
void ccBracketControl::ShowScore()
{
    const std::shared_ptr<EntryClass> entry = m_bracket.ShownEntry();
    // With no shown entry the labels keep what they hold; ResetEntry is what clears them.
    if (!entry)
        return;
    stScore()->setText(Globals::Str(entry->score));
    stBest()->setText(Globals::Str(entry->bestScore));
    cScoreboard()->update();
}

void ccBracketControl::cScoreboard_Paint(QPainter* g)
{
    // Draws a raised frame, with white lines at the top and left and grey lines at the right and
    // bottom, then fills the inside.
    const int w = cScoreboard()->width();
    const int h = cScoreboard()->height();
    g->setPen(QColor(255, 255, 255));
    g->drawLine(1, 1, w, 1);
    g->drawLine(1, h - 1, 1, 1);
    g->setPen(QColor(140, 140, 140));
    g->drawLine(w - 1, 2, w - 1, h);
    g->drawLine(1, h - 1, w, h - 1);
    g->fillRect(2, 2, w - 3, h - 3, QColor(239, 239, 239));

    g->setPen(Qt::black);
    QFont font = DesignFonts::System();
    g->setFont(font);
    const QString score = QStringLiteral("Score:");
    // Labels end at x = 70 and values start at x = 80, on baselines 20 and 40. The values are the
    // texts of stScore and stBest, which act as the scoreboard's store.
    g->drawText(70 - g->fontMetrics().horizontalAdvance(score), 20, score);
    font.setBold(true);
    g->setFont(font);
    g->drawText(80, 20, stScore()->text());
    g->setFont(DesignFonts::SmallSystem());
    const QString best = QStringLiteral("Best Poss:");
    g->drawText(70 - g->fontMetrics().horizontalAdvance(best), 40, best);
    g->drawText(80, 40, stBest()->text());
}

// ---- Fields ---------------------------------------------------------------------------------------------

void ccBracketControl::efName_TextChange()
{
    // Ignored while an entry is being loaded and when no entry is shown, so only typing by the
    // user reaches the pool.
    if (entryIsLoading || !m_bracket.ShownEntry())
        return;
    const int row = eLb()->ListIndex();
    // The row's name cell is updated directly, so the list shows the new name without a refill.
    if (row >= 0)
        eLb()->setCell(row, kNameColumn, efName()->text());
    // Held around each change the pane makes to the pool; the Pool_ handlers return while
    // m_ownEdit is set, so the pane does not redraw in answer to its own edit.
    OwnEdit own(*this);
    // The edit goes to currentIndex, the entry shown, not to whatever row is selected.
    m_pool->SetEntryName(currentIndex, efName()->text());
}

void ccBracketControl::efEmail_TextChange()
{
    if (entryIsLoading || !m_bracket.ShownEntry())
        return;
    OwnEdit own(*this);
    m_pool->SetEntryEmail(currentIndex, efEmail()->text());
}

void ccBracketControl::efTiebreaker_TextChange()
{
    if (entryIsLoading || !m_bracket.ShownEntry())
        return;
    OwnEdit own(*this);
    m_pool->SetEntryTiebreaker(currentIndex, efTiebreaker()->text());
}

void ccBracketControl::ccInfo_InfoChanged(int index, const QString& text)
{
    if (entryIsLoading || !m_bracket.ShownEntry())
        return;
    OwnEdit own(*this);
    m_pool->SetEntryInfo(currentIndex, index, text);
}

// Every selected row's entry takes the flag, not only the shown one.
void ccBracketControl::cbViriRiv_Action(bool checked)
{
    // Needs a pool; loading the shown entry also sets the box, and that is ignored here.
    if (entryIsLoading || !m_pool)
        return;
    TypeSelectListbox* list = eLb();
    QList<int> entries;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (!list->Selected(row))
            continue;
        entries.append(EntryIndexOfRow(row));
        // The mark column is set row by row in the list, while the pool takes every chosen entry
        // in one call.
        list->setCell(row, kMarkColumn, checked ? kQuickPickMark : QString());
    }
    OwnEdit own(*this);
    m_pool->SetQuickPick(entries, checked);
}

void ccBracketControl::KeepFieldInView(const QWidget* field)
{
    // The field's rectangle in the pane's coordinates, compared with the canvas's geometry.
    const QRect at(field->mapTo(this, QPoint(0, 0)), field->size());
    const QRect canvas = cBackground()->geometry();
    // A field reaching past the canvas height sets the scroller to one page step. For example,
    // canvas height 400 and a field at top 380 with height 22 gives 402 > 400. The value is set,
    // not added to.
    if (canvas.height() < at.top() + at.height())
        yScroller()->setValue(yScroller()->pageStep());
    else if (at.top() < canvas.top())
        yScroller()->setValue(-yScroller()->pageStep());
    // The same test is made across, with the horizontal scroller.
    if (canvas.width() < at.left() + at.width())
        xScroller()->setValue(xScroller()->pageStep());
    else if (at.left() < canvas.left())
        xScroller()->setValue(-xScroller()->pageStep());
}

void ccBracketControl::bbMoreInfo_Action()
{
    // The caption tells the state: while it reads kMoreInfo (in any case) the panel is hidden, and
    // this click shows it.
    const bool show = bbMoreInfo()->text().compare(kMoreInfo, Qt::CaseInsensitive) == 0;
    ccInfo()->setVisible(show);
    bbMoreInfo()->setText(show ? QStringLiteral("Hide Fields") : kMoreInfo);
    // Slot 0 is skipped. Team buttons inside the information area are hidden while the panel
    // shows, and otherwise return to their slot's visibility.
    for (int s = 1; s < bTeam.size(); ++s) {
        if (IsControlWithinInfoArea(bTeam[s]))
            bTeam[s]->setVisible(!show && m_bracket.slot(s).visible);
    }
    const auto labels = {stGameLabel(0), stGameLabel(1), stGameLabel(2), stRegion(0),
                         stRegion(1),    stRegion(2),    stRegion(3)};
    // Labels outside the information area stay visible either way.
    for (QLabel* label : labels)
        label->setVisible(!show || !IsControlWithinInfoArea(label));
    cScoreboard()->setVisible(!show);
}

bool ccBracketControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == efName() || watched == efEmail()))
        KeepFieldInView(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::MouseButtonPress && watched == eLb()->viewport())
        eLb_MouseDown(static_cast<QMouseEvent*>(event)->modifiers());
    // The event is always passed on, so the list and fields still get their own handling.
    return QWidget::eventFilter(watched, event);
}

// ---- Following the pool ------------------------------------------------------------------------------

void ccBracketControl::Pool_EntriesChanged()
{
    if (m_ownEdit)
        return;
    // Taken before the refill, which may move the entry to another row.
    const int shown = m_bracket.IndexOfShown();
    // FillEntryList and SetListSelection both hold m_listChanging, so the pane switches no entry
    // and runs no completeness check here.
    FillEntryList();
    // Found by the entry itself: its index and row may both have moved.
    const int row = RowOfEntry(shown);
    SetListSelection(row);
    m_pool->SetTheKey(row == 0);
    // -1 when the entry was removed or a filter now hides it; the pane then shows nothing.
    if (row < 0) {
        ResetEntry();
    } else {
        currentIndex = shown;
        RedrawShownEntry();
    }
    bDeleteEntry()->setEnabled(row > 0);
    bbUpdate()->setVisible(row == 0);
}

void ccBracketControl::Pool_EntryChanged(int index)
{
    if (m_ownEdit)
        return;
    // Only that entry's row is rewritten, and the bracket is redrawn only when that entry is the
    // one shown.
    RefreshEntryRow(index);
    if (index == currentIndex)
        RedrawShownEntry();
}

void ccBracketControl::Pool_ResultsChanged()
{
    // With nothing shown (currentIndex -1) there is nothing to redraw.
    if (m_ownEdit || currentIndex < 0)
        return;
    // Away from The Results every score follows the results at once, as when they are left.
    if (currentIndex != 0 && m_pool->scoresNeedUpdating())
        m_pool->CalculateAllScores();
    RedrawShownEntry();
}

void ccBracketControl::Pool_SettingsChanged(const QString& key)
{
    if (m_ownEdit)
        return;
    // Compares the changed key with a declared key's name; the first matching branch is the only
    // one taken.
    const auto is = [&key](const PoolKey& declared) { return key == declared.name; };
    if (is(PoolKeys::CorrectPickColor) || is(PoolKeys::DontCountPickColor)) {
        DrawTeamBackgrounds();
    } else if (is(PoolKeys::ShowCorrectPicks)) {
        RedrawShownEntry();
    } else if (is(PoolKeys::PoolTeams) || is(PoolKeys::RegionNames) || is(PoolKeys::FirstFourIndexes) ||
               is(PoolKeys::FirstFourOnTop)) {
        DrawTeamNames();
    } else if (is(PoolKeys::EntryFieldName(0))) {
        // Fields 0 and 1 have their own labels in the pane.
        stFld1()->setText(m_pool->Setting(PoolKeys::EntryFieldName(0)).toString());
    } else if (is(PoolKeys::EntryFieldName(1))) {
        stFld2()->setText(m_pool->Setting(PoolKeys::EntryFieldName(1)).toString());
    } else if (is(PoolKeys::Tiebreaker)) {
        ShowTiebreaker();
    } else if (is(PoolKeys::UpdateTheResults)) {
        bUploadResults()->setVisible(m_pool->Setting(PoolKeys::UpdateTheResults).toBool());
    } else {
        // The information fields are the entry's fields 2 to 6.
        for (int field = 2; field < PoolKeys::EntryFieldName.count; ++field) {
            if (is(PoolKeys::EntryFieldName(field)) || is(PoolKeys::EntryFieldMultiLine(field))) {
                ccInfo()->UpdateAttributes();
                return;
            }
        }
    }
}

void ccBracketControl::RefreshEntryRow(int index)
{
    // value() gives an empty pointer for an index outside the list, and RowOfEntry gives -1 for a
    // hidden entry; either way no row is touched.
    const std::shared_ptr<EntryClass> entry = poolEntries().value(index);
    const int row = RowOfEntry(index);
    if (!entry || row < 0)
        return;
    // Entry 0 never gets the quick-pick mark. Only the mark and name cells and the name's italics
    // are rewritten; other columns keep their text.
    const Row shown = RowFor(*entry, index, index != 0 && entry->viriRiv ? kQuickPickMark : QString());
    eLb()->setCell(row, kMarkColumn, shown.cells[kMarkColumn]);
    eLb()->setCell(row, kNameColumn, shown.cells[kNameColumn]);
    eLb()->setCellItalic(row, kNameColumn, shown.italic);
}

void ccBracketControl::RedrawShownEntry()
{
    const std::shared_ptr<EntryClass> entry = m_bracket.ShownEntry();
    if (!entry)
        return;
    // The bracket is drawn again from the entry before the fields are refilled.
    m_bracket.ShowAgain();
    ShowEntryFields(entry);
}
