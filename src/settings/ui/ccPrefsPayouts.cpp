// ccPrefs: the Payouts page: the two fees, stored as they are typed, and the paid places with
// their percentages and total, stored when the window is confirmed.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/numberTextField.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "settings/Payouts.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/wPrefsWin.h"

#include <QLabel>
#include <QLineEdit>

namespace {

enum : int { kPlaceColumn, kPctColumn };

const QString kLoadProblem = QStringLiteral("Problem in determining Payouts. Please report this error.");

} // namespace

void ccPrefs::SetUpPayouts()
{
    PayoutLB* list = lbPayoutPct();
    list->setColumnCount(2);
    list->setHasHeading(true);
    list->setHeading(kPlaceColumn, QStringLiteral("Place"));
    list->setHeading(kPctColumn, QStringLiteral("Pct"));
    list->setToolTip(QStringLiteral("Double-click on a cell to get into edit mode"));
    control<QLabel>(QStringLiteral("stTotal"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(control<QLineEdit>(QStringLiteral("efEntryFee")), &QLineEdit::textChanged, this,
            &ccPrefs::efEntryFee_TextChange);
    connect(control<QLineEdit>(QStringLiteral("efViriRivFee")), &QLineEdit::textChanged, this,
            &ccPrefs::efViriRivFee_TextChange);
    connect(efPayoutPlaces(), &QLineEdit::textChanged, this, &ccPrefs::efPayoutPlaces_TextChange);
    connect(list, &Listbox::CellTextChange, this, &ccPrefs::lbPayoutPct_CellTextChange);
    connect(list, &Listbox::CellAction, this, &ccPrefs::lbPayoutPct_CellTextChange);
    connect(list, &Listbox::HeaderPressed, this,
            [this](int column, bool* handled) { *handled = lbPayoutPct_SortColumn(column); });
}

void ccPrefs::OpenPayouts()
{
    // A text equal to the field's own raises no change; it is stored all the same.
    control<QLineEdit>(QStringLiteral("efEntryFee"))
        ->setText(fc->GetString(Payouts::kEntryFeeKey, Payouts::kEntryFeeDefault));
    efEntryFee_TextChange();
    control<QLineEdit>(QStringLiteral("efViriRivFee"))
        ->setText(fc->GetString(Payouts::kViriRivFeeKey, Payouts::kViriRivFeeDefault));
    efViriRivFee_TextChange();
    lbPayoutPct_Open();
    efPayoutPlaces_Open();
}

void ccPrefs::efEntryFee_TextChange()
{
    fc->SetString(Payouts::kEntryFeeKey, control<QLineEdit>(QStringLiteral("efEntryFee"))->text());
}

void ccPrefs::efViriRivFee_TextChange()
{
    fc->SetString(Payouts::kViriRivFeeKey, control<QLineEdit>(QStringLiteral("efViriRivFee"))->text());
}

void ccPrefs::lbPayoutPct_Open()
{
    PayoutLB* list = lbPayoutPct();
    list->Initialize();
    list->ColumnIsEditable[kPlaceColumn] = false;
    list->ColumnIsEditable[kPctColumn] = true;
    list->editMode = true;
}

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
    try {
        const QList<double> percentages = Payouts::Load(*fc);
        const QString places = Globals::Str(int(percentages.size()));
        efPayoutPlaces()->setText(places);
        // The same text raises no change; the list is built all the same.
        efPayoutPlaces_TextChange();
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
    if (places.isEmpty())
        return;
    PayoutsChanged = true;
    lbPayoutPct()->changePayouts(places);
    ShowPayoutTotal();
}

void ccPrefs::ShowPayoutTotal()
{
    control<QLabel>(QStringLiteral("stTotal"))->setText(Globals::Str(lbPayoutPct()->SumColumn(kPctColumn)));
}
