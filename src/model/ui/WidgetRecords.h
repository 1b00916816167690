#pragma once
// WidgetRecords: Qt's table, combo box and window widgets to and from the plain descriptions that
// the store's list box, pop-up menu and window records read and write.

#include "model/ListBoxContents.h"
#include "model/PopupMenuContents.h"

#include <QRect>
#include <QString>

class FileClass;
class QComboBox;
class QTableWidget;
class QWidget;

namespace WidgetRecords {

// The role under which a table cell keeps its tag.
inline constexpr int kCellTagRole = Qt::UserRole;

// Column widths are written as pixel widths ("40,120,80"); on applying, plain numbers set the
// widths and any other notation leaves a column as it is.
ListBoxContents contents(const QTableWidget& table);
void apply(const ListBoxContents& list, QTableWidget& table);

PopupMenuContents contents(const QComboBox& menu);
void apply(const PopupMenuContents& menu, QComboBox& comboBox);

// A window's bounds as its record keeps them: the value of a Window setting, which the caller
// stores (PoolDocument::SetSetting).
QRect WindowRecord(const QWidget& window);
// Moves and sizes the window from a record when its place lies on a screen; where the platform
// places windows itself, only sizes it. An empty record (none kept) leaves the window as it is.
void PlaceWindow(QWidget& window, const QRect& record);
// The same from the record under the key of a store.
void GetWindow(const FileClass& store, const QString& key, QWidget& window);

} // namespace WidgetRecords
