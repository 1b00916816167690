// ccPrefs: the Payouts page: the two fees, stored as they are typed, and the paid places with
// their percentages and total, stored when the window is confirmed.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/numberTextField.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/Payouts.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/wPrefsWin.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Place is column 0 and Pct is column 1; ccPrefsSave reads the percentages through its own
// constant, which must stay equal to kPctColumn.
enum : int { kPlaceColumn, kPctColumn };

const QString kLoadProblem = QStringLiteral("Problem in determining Payouts. Please report this error.");

} // namespace

// Both a cell edit and a cell action refresh the total. A header press goes to the sort handler,
// whose result is written back through the handled pointer.
void ccPrefs::SetUpPayouts()
{
    PayoutLB* list = lbPayoutPct();
    list->setColumnCount(2);
    list->setHasHeading(true);
    list->setHeading(kPlaceColumn, QStringLiteral("Place"));
    list->setHeading(kPctColumn, QStringLiteral("Pct"));
    list->setToolTip(QStringLiteral("Double-click on a cell to get into edit mode"));
    m_stTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(m_efEntryFee, &QLineEdit::textChanged, this, &ccPrefs::efEntryFee_TextChange);
    connect(m_efViriRivFee, &QLineEdit::textChanged, this, &ccPrefs::efViriRivFee_TextChange);
    connect(efPayoutPlaces(), &QLineEdit::textChanged, this, &ccPrefs::efPayoutPlaces_TextChange);
    connect(list, &Listbox::CellTextChange, this, &ccPrefs::lbPayoutPct_CellTextChange);
    connect(list, &Listbox::CellAction, this, &ccPrefs::lbPayoutPct_CellTextChange);
    connect(list, &Listbox::HeaderPressed, this,
            [this](int column, bool* handled) { *handled = lbPayoutPct_SortColumn(column); });
}

// The fees are shown first. The list must be initialised before efPayoutPlaces_Open builds and
// fills its rows.
void ccPrefs::OpenPayouts()
{
    // The pool's file holds the fees the page shows from now on; showing them changes nothing.
    for (const PoolKey* fee : {&PoolKeys::EntryFee, &PoolKeys::ViriRivEntryFee})
        pool().StoreDefault(*fee);
    m_efEntryFee->setText(pool().Setting(PoolKeys::EntryFee).toString());
    m_efViriRivFee->setText(pool().Setting(PoolKeys::ViriRivEntryFee).toString());
    lbPayoutPct_Open();
    efPayoutPlaces_Open();
}

// Each keystroke is stored in the pool at once, unlike the percentages, which wait for the save.
void ccPrefs::efEntryFee_TextChange()
{
    pool().SetSetting(PoolKeys::EntryFee, m_efEntryFee->text());
}

void ccPrefs::efViriRivFee_TextChange()
{
    pool().SetSetting(PoolKeys::ViriRivEntryFee, m_efViriRivFee->text());
}

void ccPrefs::lbPayoutPct_Open()
{
    PayoutLB* list = lbPayoutPct();
    list->Initialize();
    list->ColumnIsEditable[kPlaceColumn] = false;
    list->ColumnIsEditable[kPctColumn] = true;
    list->editMode = true;
}

// Clearing the sorted column and reporting the press as handled keeps the rows in place order
// whatever header is clicked.
bool ccPrefs::lbPayoutPct_SortColumn(int)
{
    // Row k is always place k + 1.
    lbPayoutPct()->setSortedColumn(-1);
    return true;
}

void ccPrefs::lbPayoutPct_CellTextChange()
{
    ShowPayoutTotal();
}

void ccPrefs::efPayoutPlaces_Open()
{
    // Load gives one percentage per paid place. For example, {50, 30, 20} sets places to "3",
    // builds three rows, fills their Pct cells in order, then shows their sum. On any failure a
    // message is shown and the page keeps whatever was filled so far.
    try {
        const QList<double> percentages = Payouts::Load(pool());
        const QString places = Globals::Str(int(percentages.size()));
        efPayoutPlaces()->setText(places);
        // The same text raises no change; the list is built all the same.
        efPayoutPlaces_TextChange();
        // Stops at whichever is shorter, the loaded list or the rows that changePayouts built.
        for (int row = 0; row < percentages.size() && row < lbPayoutPct()->ListCount(); ++row)
            lbPayoutPct()->setCell(row, kPctColumn, Globals::Str(percentages[row]));
        ShowPayoutTotal();
    } catch (const std::exception& failure) {
        HarborvaleGlobals::MsgBoxPC(kLoadProblem, cw, QString::fromUtf8(failure.what()));
    }
}

void ccPrefs::efPayoutPlaces_TextChange()
{
    const QString places = efPayoutPlaces()->text();
    // Clearing the field leaves the rows and the changed flag as they are.
    if (places.isEmpty())
        return;
    // Set on every non-empty text, including the call from efPayoutPlaces_Open, so opening the
    // page alone makes the save store the payouts.
    PayoutsChanged = true;
    lbPayoutPct()->changePayouts(places);
    ShowPayoutTotal();
}

void ccPrefs::ShowPayoutTotal()
{
    m_stTotal->setText(Globals::Str(lbPayoutPct()->SumColumn(kPctColumn)));
}
