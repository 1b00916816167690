#pragma once
// wRegion: the "Rename Region" sheet: the region's new name, taken as typed.

#include "settings/ui/PrefsSheet.h"

class QLabel;
class QLineEdit;

class wRegion : public PrefsSheet
{
    Q_OBJECT
public:
    explicit wRegion(QWidget* parent = nullptr);

    QLabel* StaticText1() const;
    QLineEdit* efRegion() const;
};
