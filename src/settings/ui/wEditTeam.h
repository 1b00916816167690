#pragma once
// wEditTeam: the "Edit Team" sheet: a team's seed, name, win-loss record and abbreviation. The
// record shows as two short number fields, wins and losses.

#include "settings/ui/PrefsSheet.h"

class QLabel;
class QLineEdit;
class numberTextField;

class wEditTeam : public PrefsSheet
{
    Q_OBJECT
public:
    explicit wEditTeam(QWidget* parent = nullptr);

    QLineEdit* efSeed() const;
    QLineEdit* efTeam() const;
    numberTextField* efRecordW() const;
    numberTextField* efRecordL() const;
    QLineEdit* efAbbr() const;
    QLabel* StaticText1(int index) const; // 1 to 4: "Seed", "Team", "Record", "Abbr"
    QLabel* StaticText5() const;          // the dash between the record's fields

    // A key typed into the Team field; true keeps it out: a name never takes a double quote,
    // which would end the name in the pages and scripts built from it.
    static bool efTeam_KeyDown(const QString& key);

protected:
    // A seed is a whole number from 1 to 16; wins and losses are empty or whole numbers to 99.
    QString Problem() const override;
};
