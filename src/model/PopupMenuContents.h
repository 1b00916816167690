#pragma once
// PopupMenuContents: the rows of a pop-up menu and its chosen row, as plain data. The store's
// pop-up records read and write it; a pop-up widget converts to and from it.

#include <QString>
#include <QStringList>

struct PopupMenuContents
{
    QStringList items;      // row texts, row 0 first
    int selectedIndex = -1; // -1: no row chosen
};
