// The bracket pane's fills of whole brackets: quick picks made in a batch, the favourites, the
// most-picked bracket, and the First Four correction of the entries' picks.
#include "bracket/ui/ccBracketControl.h"

#include "bracket/EntryList.h"
#include "bracket/Favorites.h"
#include "bracket/FirstFourCorrection.h"
#include "bracket/QuickPicks.h"
#include "bracket/ui/wViriRiv.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/numberTextField.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace EntryList;

// ---- Quick picks -------------------------------------------------------------------------------------

bool ccBracketControl::BracketsGenerateViriRivs_Action()
{
    // The panel is switched before the sheet opens; returning true reports the command handled.
    GoToPanel(0);
    GenerateViriRivs();
    return true;
}

void ccBracketControl::GenerateViriRivs()
{
    wViriRiv sheet(parentWindow());
    const QList<int> selected = SelectedEntries(true);
    const int count = int(selected.size());
    // With one selected entry the sheet starts from the shown entry's name and address.
    if (count == 1) {
        sheet.efName()->setText(efName()->text());
        sheet.efEmail()->setText(efEmail()->text());
    } else if (count > 1) {
        // Each quick pick takes the name and address of the entry it is made from.
        sheet.efName()->setText(QStringLiteral("[") + QString::number(count) +
                                QStringLiteral(" Entries Selected...]"));
        // With several, the fields hold placeholders and are locked.
        sheet.efEmail()->setText(QStringLiteral(" ... "));
        sheet.efName()->setEnabled(false);
        sheet.efEmail()->setEnabled(false);
    }
    // The number field takes focus only when some entry is selected.
    if (count > 0)
        sheet.efNumber()->setFocus();
    sheet.cbFormat()->setCurrentText(m_pool->Setting(PoolKeys::QuickPickNameFormat).toString());
    sheet.ShowModalWithin(parentWindow());
    // Cancelling changes nothing in the pool or the list.
    if (!sheet.saved) {
        sheet.close();
        return;
    }
    QuickPicks::Request request;
    request.bases = QuickPicks::BaseEntries(selected);
    request.name = sheet.efName()->text();
    request.email = sheet.efEmail()->text();
    // The number field's text is parsed, then narrowed to a 32-bit int.
    request.number = Globals::ToInt32(Globals::Val(sheet.efNumber()->text()));
    request.format = sheet.cbFormat()->currentText();
    request.randomizeAll = sheet.rbRandom(0)->isChecked();
    sheet.close();

    // The last row before any rows are added; before + 1 is the first new row. For example, 10
    // rows (0 to 9) give 9, so row 10 is selected.
    const int before = eLb()->ListCount() - 1;
    if (request.number > 0) {
        // Left without the completeness check, as a new entry leaves it.
        ResetEntry();
        SetListSelection(-1);
    }
    // The canvas stays hidden while the picks are made and comes back whether or not any were
    // made.
    cBackground()->setVisible(false);
    QList<int> made;
    {
        // The pool's change notices are ignored during the batch; the rows are added below instead
        // of refilling the list.
        OwnEdit own(*this);
        made = QuickPicks::Generate(*m_pool, request, this);
    }
    if (!made.isEmpty()) {
        // The rows go at the end, whatever the list's order and filters, and are listed at once.
        QList<QStringList> rows;
        rows.reserve(made.size());
        for (int index : made)
            rows.append(RowFor(*poolEntries().at(index), index, kQuickPickMark).cells);
        eLb()->AddRows(rows);
        bbSortBrackets()->setText(Caption(eLb()->ListCount()));
        eLb()->setListIndex(before + 1);
    }
    cBackground()->setVisible(true);
}

// ---- Favourites and the most-picked bracket ------------------------------------------------------------

void ccBracketControl::PickTheFavorites(int lastGame)
{
    // A locked pool only beeps.
    if (EntriesLocked()) {
        QApplication::beep();
        return;
    }
    if (!m_bracket.ShownEntry())
        return;
    OwnEdit own(*this);
    // The favourites fill the shown bracket up to lastGame; the commands below each pass their own
    // value, and -1 for all games.
    Favorites::PickTheFavorites(m_bracket, *m_pool, lastGame);
}

bool ccBracketControl::PickFavoritesAll_Action()
{
    GoToPanel(0);
    PickTheFavorites(-1);
    return true;
}

bool ccBracketControl::PickFavoritesRndOf32_Action()
{
    GoToPanel(0);
    PickTheFavorites(32);
    return true;
}

bool ccBracketControl::PickFavoritesSweet16_Action()
{
    GoToPanel(0);
    PickTheFavorites(48);
    return true;
}

bool ccBracketControl::PickFavoritesGreat8_Action()
{
    GoToPanel(0);
    PickTheFavorites(56);
    return true;
}

bool ccBracketControl::PickFavoritesFinalFour_Action()
{
    GoToPanel(0);
    PickTheFavorites(60);
    return true;
}

bool ccBracketControl::BracketsCreateFromMostPicked_Action()
{
    GoToPanel(0);
    MakeEntryFromMostPicked(false);
    return true;
}

void ccBracketControl::MakeEntryFromMostPicked(bool viriRiv)
{
    // Counted before the new entry is added, so the new entry does not count itself.
    const Favorites::PickCounts counts = Favorites::MostPickedCounts(poolEntries(), viriRiv);
    // One change of the pool: a new entry, named, marked and filled.
    OwnEdit own(*this);
    AddEntryToPool(false);
    efName()->setText(QStringLiteral("Most Picked"));
    const int row = eLb()->ListIndex();
    // The entry behind the selected row is marked as not real, and its name is shown in italics.
    const int index = EntryIndexOfRow(row);
    if (poolEntries().value(index)) {
        m_pool->SetEntryBogus(index, true);
        eLb()->setCellItalic(row, kNameColumn, true);
    }
    Favorites::FillMostPicked(m_bracket, counts);
}

// ---- The First Four correction ------------------------------------------------------------------------

bool ccBracketControl::BracketsMakeFirstFourCorrect_Action()
{
    MakeFirstFourCorrect();
    return true;
}

void ccBracketControl::MakeFirstFourCorrect()
{
    MessageDialog question;
    question.parent = parentWindow();
    question.message = FirstFourCorrection::kQuestion;
    question.explanation = FirstFourCorrection::kWarning;
    question.icon = MessageDialog::Icon::Caution;
    question.actionCaption = FirstFourCorrection::kAllBrackets;
    question.cancelCaption = QStringLiteral("Cancel");
    // The choice of the selected brackets is offered only while a row is selected.
    if (eLb()->ListIndex() >= 0)
        question.alternateCaption = FirstFourCorrection::kSelectedBrackets;
    QList<int> entries;
    switch (MessageSeam::present(question)) {
    case MessageDialog::Button::Action:
        // All brackets means every entry from index 1; entry 0 is left out.
        for (int index = 1; index < poolEntries().size(); ++index)
            entries.append(index);
        break;
    case MessageDialog::Button::Alternate:
        entries = SelectedEntries(false);
        break;
    // Cancel, or any other button, leaves every entry as it is.
    default:
        return;
    }
    int count = 0;
    {
        OwnEdit own(*this);
        // The pool's change notices are ignored during the correction, which is why the shown
        // entry is redrawn directly below.
        count = FirstFourCorrection::Correct(*m_pool, entries);
    }
    // The entry of the selected row shows its corrected picks.
    const int row = eLb()->ListIndex();
    if (row >= 0)
        GotoEntry(EntryIndexOfRow(row));
    // The count returned by Correct is reported after its caption.
    HarborvaleGlobals::MsgBoxPC(FirstFourCorrection::kUpdatedCount + QString::number(count), parentWindow(),
                                QString());
}
