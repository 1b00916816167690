#pragma once
// PayoutLB: the list of paid places on the settings window's Payouts page: one row per place,
// its caption ("1st", "2nd", ...) and its percentage of the pot, which the user edits in place.
// Rows are never sorted or moved: row k is always place k + 1.

#include "controls/ui/EditListbox.h"

class PayoutLB : public EditListbox
{
    Q_OBJECT
public:
    explicit PayoutLB(QWidget* parent = nullptr);

    // Makes the rows as many as the places text's whole number: new places come with an empty
    // percentage, the places kept keep theirs.
    void changePayouts(const QString& places);
    // The ordinal suffix of a place number written in decimal.
    static QString getSuffix(const QString& number);
    // The sum of the column's cells read as numbers, the text being typed into one included.
    double SumColumn(int column) const;
    // The text of a row's cell as it stands, the text being typed into it included.
    QString CurrentText(int row, int column) const;
};
