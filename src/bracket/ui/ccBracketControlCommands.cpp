// The bracket pane's entry commands: new, duplicate and delete, the removal of duplicates, the
// paid and bogus marks and the lock, with the entry list kept in step.
#include "bracket/ui/ccBracketControl.h"

#include "app/MenuItems.h"
#include "bracket/EntryList.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "pool/PoolDocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

#include <utility>

using namespace EntryList;

namespace {

// Yes and No, with the caution icon.
constexpr int kYesNoCaution = 52;

} // namespace

QList<int> ccBracketControl::SelectedEntries(bool withResults) const
{
    QList<int> indexes;
    const TypeSelectListbox* list = eLb();
    for (int row = withResults ? 0 : 1; row < list->ListCount(); ++row) {
        if (list->Selected(row))
            indexes.append(EntryIndexOfRow(row));
    }
    return indexes;
}

void ccBracketControl::SelectEntriesAfter(int previousUpperBound)
{
    TypeSelectListbox* list = eLb();
    QList<int> rows;
    for (int row = 1; row < list->ListCount(); ++row) {
        if (EntryIndexOfRow(row) > previousUpperBound)
            rows.append(row);
    }
    // One change of the selection, however many entries came: the first becomes the list's
    // current row, which shows its entry, and the rest join it.
    if (!rows.isEmpty())
        list->setSelectedRows(rows);
}

void ccBracketControl::AppendEntryRow(int index)
{
    const std::shared_ptr<EntryClass> entry = poolEntries().value(index);
    if (!entry)
        return;
    const Row row = RowFor(*entry, index, entry->viriRiv ? kQuickPickMark : QString());
    const int at = eLb()->AddRow(row.cells);
    eLb()->setCellItalic(at, kNameColumn, row.italic);
    bbSortBrackets()->setText(Caption(eLb()->ListCount()));
}

void ccBracketControl::AddEntryToPool(bool viriRiv)
{
    GoToPanel(0);
    // Left without the completeness check: no entry is shown when the new row is chosen.
    ResetEntry();
    {
        QScopedValueRollback<bool> loading(entryIsLoading, true);
        OwnEdit own(*this);
        AppendEntryRow(m_pool->AddEntry(viriRiv));
        cBackground()->setEnabled(true);
    }
    eLb()->setListIndex(eLb()->ListCount() - 1);
    efName()->setFocus();
    efName()->selectAll();
}

void ccBracketControl::Duplicate_Entry()
{
    GoToPanel(0);
    if (currentIndex < 0)
        return;
    {
        QScopedValueRollback<bool> loading(entryIsLoading, true);
        OwnEdit own(*this);
        AppendEntryRow(m_pool->DuplicateEntry(currentIndex, efName()->text() + QStringLiteral(" copy")));
        cBackground()->setEnabled(true);
    }
    eLb()->setListIndex(eLb()->ListCount() - 1);
    efName()->setFocus();
}

void ccBracketControl::Delete_Entry_Action()
{
    GoToPanel(0);
    const int answer = HarborvaleGlobals::MsgBoxPC(
        QStringLiteral("Are you sure you want to delete the selected entries?"), parentWindow(),
        kYesNoCaution, QStringLiteral("This action can not be undone."));
    if (answer != 1) {
        // Asked, the pool counts as changed whatever the answer.
        m_pool->CommandDeclined();
        return;
    }
    {
        OwnEdit own(*this);
        m_pool->DeleteEntries(SelectedEntries(false));
    }
    // Nothing of the pane may point at a removed entry.
    currentIndex = -1;
    SetListSelection(-1);
    ResetEntry();
    PopulateListbox();
}

void ccBracketControl::RemoveDuplicates(bool byEmail)
{
    GoToPanel(0);
    const MessageDialog question = MessageDialog::YesNoSheet(
        parentWindow(),
        byEmail
            ? QStringLiteral("Are you sure you want to delete all duplicate brackets based ONLY on emails?")
            : QStringLiteral("Are you sure you want to delete all duplicate brackets?"));
    if (MessageSeam::present(question) != MessageDialog::Button::Action) {
        // Asked, the pool counts as changed whatever the answer.
        m_pool->CommandDeclined();
        return;
    }
    int removed = 0;
    {
        OwnEdit own(*this);
        removed = m_pool->RemoveDuplicateEntries(byEmail);
    }
    currentIndex = -1;
    SetListSelection(-1);
    ResetEntry();
    PopulateListbox();
    HarborvaleGlobals::MsgBoxPC(QString::number(removed) +
                                    QStringLiteral(" Brackets were removed from the file."),
                                parentWindow(), QString());
}

void ccBracketControl::bAddEntry_Action()
{
    AddEntryToPool(false);
}

void ccBracketControl::bDeleteEntry_Action()
{
    Delete_Entry_Action();
}

bool ccBracketControl::BracketsNewEntry_Action()
{
    AddEntryToPool(false);
    return true;
}

bool ccBracketControl::EditDuplicateEntry_Action()
{
    if (efName()->text().isEmpty())
        HarborvaleGlobals::MsgBoxPC(QStringLiteral(" The NAME field can not be blank"), parentWindow(),
                                    QString());
    else
        Duplicate_Entry();
    return true;
}

bool ccBracketControl::BracketsDeleteEntry_Action()
{
    Delete_Entry_Action();
    return true;
}

bool ccBracketControl::BracketsRemoveDuplicates_Action()
{
    RemoveDuplicates(false);
    return true;
}

bool ccBracketControl::BracketsRemoveDuplicatesbyEmail_Action()
{
    RemoveDuplicates(true);
    return true;
}

bool ccBracketControl::BracketsMarkAsPaid_Action()
{
    GoToPanel(0);
    OwnEdit own(*this);
    m_pool->MarkPaid(SelectedEntries(false));
    return true;
}

bool ccBracketControl::BracketsMarkasBogus_Action()
{
    GoToPanel(0);
    OwnEdit own(*this);
    const bool bogus = m_pool->MarkBogus(SelectedEntries(false));
    TypeSelectListbox* list = eLb();
    for (int row = 1; row < list->ListCount(); ++row) {
        if (list->Selected(row))
            list->setCellItalic(row, kNameColumn, bogus);
    }
    return true;
}

bool ccBracketControl::BracketsLockBrackets_Action()
{
    GoToPanel(0);
    // The lock is this pool's; the menu's check mark shows it while this window is in front.
    m_pool->SetLocked(!m_pool->Locked());
    MenuItems::BracketsLockBrackets()->SetChecked(m_pool->Locked());
    // Left and shown again, the entry takes the new lock state.
    const int row = eLb()->ListIndex();
    eLb()->setListIndex(-1);
    eLb()->setListIndex(row);
    return true;
}
