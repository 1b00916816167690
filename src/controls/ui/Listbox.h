#pragma once
// Listbox: the one multi-column list box of the system, on which every list of every window and
// pane is built. A thin view over ListboxModel (rows, cells, tags, check boxes, bold and italic
// cells, headings, alignments) that adds what needs a window: the column-widths text, selection,
// sorting by column, cell editing and the list's events.
//
// Rows, columns and cells
//   ListCount, LastIndex (the row added or inserted last), ColumnCount / setColumnCount,
//   AddRow, AddRows (thousands of rows in one step), ShowCells (a table's cells shown where they
//   stand, no copy), InsertRow, RemoveRow, DeleteAllRows,
//   Cell, CellTag, RowTag, CellCheck / CellState, CellBold, CellItalic, CellType and ColumnType
//   (ListboxModel::TypeNormal, TypeCheckBox, TypeEditable; a cell of TypeDefault takes its
//   column's type). Cells outside the list read as empty and ignore writes.
// Columns
//   Heading (shown while HasHeading), ColumnAlignment (0 default, 1 left, 2 centre, 3 right),
//   ColumnWidths: the column-widths text (see ColumnWidths.h): read back as the entries of the
//   columns joined by ", "; ColumnWidthText for one column's entry; ColumnActualWidth in
//   pixels (0 for a hidden column). Widths follow the list's width as it is resized. With
//   setColumnsResizable the user may drag column edges; the column's entry becomes its pixels.
// Selection
//   ListIndex (the first selected row, -1 for none; setting it selects that row alone, -1
//   clears), Selected(row), SelCount, setMultipleSelection. setSelectedRows selects any number of
//   rows in one step. Every change of selection raises Change, also one made by code. The
//   selected rows are read from the selection once per change, so reading them costs the same
//   however many rows are selected and however scattered they are.
// Sorting
//   SortedColumn (-1 none) and ColumnSortDirection (1 ascending, -1 descending) per column;
//   Sort() orders the rows, stably, by the sorted column. The typed and report list boxes find
//   the whole order from keys read once per row (sortOrder); otherwise each pair is offered to
//   Event_CompareRows, whose default raises CompareRows to the host, and a pair nobody decides
//   goes by the case-insensitive text order. Descending reverses every outcome.
//   A click on a heading makes that column the sorted one (a second click on the sorted column
//   reverses its direction), raises HeaderPressed, and sorts unless the host handled it.
// Editing
//   EditCell(row, column) opens any cell in the cell editor (a click opens cells of
//   TypeEditable); ActiveCell is the open editor, and ActiveCell* read and set its text and
//   selection; FocusList() gives the list the focus, which commits and closes an open editor.
//   Keys typed into the editor go to Event_CellKeyDown first (true consumes them); Return
//   commits, Escape reverts, Tab commits unless consumed. Each keystroke raises CellTextChange;
//   a committed change of the text, or a click on a check box, raises CellAction.
// The store's list records
//   Contents() describes the list as ListBoxContents (columns, widths text, cells with their
//   tags, selected rows, sort); setContents() replaces the list's columns, rows and selection
//   with a description and sorts as it says. A list restored from the store:
//     ListBoxContents list = lb->Contents(); store.GetListBox(key, list); lb->setContents(list);
// Text
//   TextFont, TextSize (points; 0 the default size), DefaultRowHeight (pixels; 0 or less follows
//   the text size).
//
// Drawing
//   CellBackgroundPaint lets the host paint a cell's background (a colour swatch, a row tint)
//   before the list draws the cell; CellTextPaint lets it colour a cell's text or draw it itself.
// Contextual menu and drops
//   A contextual click (the right button, the menu key) raises ConstructContextualMenu: the host
//   builds its rows into the given menu and answers whether to show it; the row chosen goes to
//   ContextualMenuAction. With setAcceptFileDrops, local files dropped on the list raise
//   DropObject with their paths.
//
// Events: each Event_ method is the list's own handling, which subclasses override and which by
// default raises the signal of the same name to the host. Signals that carry "handled" let the
// host answer (set it to true to consume).

#include "controls/ListboxModel.h"
#include "model/ListBoxContents.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include <vector>

class QAction;
class QMenu;

class ListboxDelegate;

class Listbox : public QTableView
{
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);

    ListboxModel* table() const { return m_model; }

    // Rows, columns and cells.
    int ListCount() const { return m_model->ListCount(); }
    int LastIndex() const { return m_lastIndex; }
    int ColumnCount() const { return m_model->ColumnCount(); }
    void setColumnCount(int count);
    int AddRow(const QStringList& cells = {});
    void AddRows(const QList<QStringList>& rows);
    void InsertRow(int row, const QStringList& cells = {});
    // Shows a table's cells where they stand, in that order of their rows (ListboxModel::ShowCells).
    void ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order = {});
    const ListboxCells* ShownCells() const { return m_model->ShownCells(); }
    const std::vector<int>& RowOrder() const { return m_model->RowOrder(); }
    void RemoveRow(int row) { m_model->RemoveRow(row); }
    void DeleteAllRows() { m_model->DeleteAllRows(); }
    QString Cell(int row, int column) const { return m_model->Cell(row, column); }
    void setCell(int row, int column, const QString& text) { m_model->setCell(row, column, text); }
    QVariant CellTag(int row, int column) const { return m_model->CellTag(row, column); }
    void setCellTag(int row, int column, const QVariant& tag) { m_model->setCellTag(row, column, tag); }
    QVariant RowTag(int row) const { return m_model->RowTag(row); }
    void setRowTag(int row, const QVariant& tag) { m_model->setRowTag(row, tag); }
    bool CellCheck(int row, int column) const { return m_model->CellCheck(row, column); }
    void setCellCheck(int row, int column, bool checked) { m_model->setCellCheck(row, column, checked); }
    Qt::CheckState CellState(int row, int column) const { return m_model->CellState(row, column); }
    void setCellState(int row, int column, Qt::CheckState s) { m_model->setCellState(row, column, s); }
    bool CellBold(int row, int column) const { return m_model->CellBold(row, column); }
    void setCellBold(int row, int column, bool bold) { m_model->setCellBold(row, column, bold); }
    bool CellItalic(int row, int column) const { return m_model->CellItalic(row, column); }
    void setCellItalic(int row, int column, bool italic) { m_model->setCellItalic(row, column, italic); }
    int CellType(int row, int column) const { return m_model->CellType(row, column); }
    void setCellType(int row, int column, int type) { m_model->setCellType(row, column, type); }
    int ColumnType(int column) const { return m_model->ColumnType(column); }
    void setColumnType(int column, int type) { m_model->setColumnType(column, type); }

    // Columns.
    QString Heading(int column) const { return m_model->Heading(column); }
    void setHeading(int column, const QString& text) { m_model->setHeading(column, text); }
    bool HasHeading() const;
    void setHasHeading(bool shown);
    int ColumnAlignment(int column) const { return m_model->ColumnAlignment(column); }
    void setColumnAlignment(int column, int alignment) { m_model->setColumnAlignment(column, alignment); }
    QString ColumnWidths() const;
    void setColumnWidths(const QString& text);
    QString ColumnWidthText(int column) const;
    void setColumnWidthText(int column, const QString& entry);
    int ColumnActualWidth(int column) const;
    void setColumnsResizable(bool resizable);

    // Selection.
    int ListIndex() const;
    void setListIndex(int row);
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    // Selects exactly these rows (in any order; rows the list does not have are passed over) and
    // makes the first of them the current row, shown: one change of the selection. With single
    // selection only that first row is selected; with no rows the selection is cleared.
    void setSelectedRows(QList<int> rows);
    int SelCount() const;
    void setMultipleSelection(bool multiple);

    // Sorting.
    int SortedColumn() const { return m_sortedColumn; }
    void setSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void Sort();

    // Editing.
    void EditCell(int row, int column);
    bool HasActiveCell() const { return m_editor; }
    // The open cell editor; none while no cell is open.
    QLineEdit* ActiveCell() const { return m_editor; }
    int ActiveRow() const;
    int ActiveColumn() const;
    QString ActiveCellText() const;
    void setActiveCellText(const QString& text);
    int ActiveCellSelStart() const;
    int ActiveCellSelLength() const;
    void setActiveCellSelection(int start, int length);
    void SelectActiveCellText();
    void FocusList();

    // The store's list records.
    ListBoxContents Contents() const;
    void setContents(const ListBoxContents& list);

    // Text.
    QString TextFont() const;
    void setTextFont(const QString& family);
    double TextSize() const { return m_textSize; }
    void setTextSize(double points);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int pixels);

    // The list's own handling of its events; see the class comment.
    virtual bool Event_CompareRows(int row1, int row2, int column, int& result);
    virtual bool Event_CellClick(int row, int column, int x, int y);
    virtual bool Event_CellKeyDown(int row, int column, const QString& key);
    virtual bool Event_KeyDown(const QString& key);
    virtual bool Event_HeaderPressed(int column);
    virtual void Event_Change();
    virtual void Event_DoubleClick();
    // Before a cell's text is drawn, with the painter's pen in the text's colour and (x, y) where
    // the text starts (its baseline): the host may change the pen, or draw the text itself and
    // answer true. Raised only while a host listens to CellTextPaint.
    virtual bool Event_CellTextPaint(QPainter& g, int row, int column, int x, int y);
    bool PaintsCellText() const;
    // Before a cell is drawn, with the painter's window set to the cell's area from (0, 0) and
    // clipped to it: the host may paint there. Answering true replaces the list's own background
    // of the cell (its row fill and selection highlight); false leaves it to be drawn over what
    // the host painted. The text is drawn afterwards either way. Raised only while a host
    // listens to CellBackgroundPaint.
    virtual bool Event_CellBackgroundPaint(QPainter& g, int row, int column);
    bool PaintsCellBackground() const;
    // Builds the contextual menu at (x, y), in the list's viewport, into base; true shows it.
    // Nothing is shown while no host listens to ConstructContextualMenu.
    virtual bool Event_ConstructContextualMenu(QMenu& base, int x, int y);
    // The row chosen from the contextual menu; none when it was dismissed. True: handled.
    virtual bool Event_ContextualMenuAction(QAction* hitItem);
    // Local files dropped on the list, in the drag's order.
    virtual void Event_DropObject(const QStringList& paths);
    // Whether the list takes local files dropped on it (none by default).
    void setAcceptFileDrops(bool accept);

signals:
    void CompareRows(int row1, int row2, int column, int* result, bool* handled);
    void CellClick(int row, int column, int x, int y, bool* handled);
    void CellKeyDown(int row, int column, const QString& key, bool* handled);
    void KeyDown(const QString& key, bool* handled);
    void HeaderPressed(int column, bool* handled);
    void Change();
    void DoubleClick();
    void CellAction(int row, int column);
    void CellTextPaint(QPainter* g, int row, int column, int x, int y, bool* handled);
    void CellBackgroundPaint(QPainter* g, int row, int column, bool* handled);
    void CellTextChange(int row, int column);
    void ConstructContextualMenu(QMenu* base, int x, int y, bool* show);
    void ContextualMenuAction(QAction* hitItem, bool* handled);
    void DropObject(const QStringList& paths);

protected:
    // The whole order of a sort of the column (see ListboxModel::SortInOrder), for subclasses
    // that find it without comparing rows pair by pair; false sorts through Event_CompareRows.
    virtual bool sortOrder(int column, bool ascending, std::vector<int>& order) { return false; }
    // The modifiers held with the key being handled.
    Qt::KeyboardModifiers keyModifiers() const { return m_keyModifiers; }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ListboxDelegate;
    // From the delegate: an editor opened, and a key typed into it.
    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    bool editorKeyPressed(QKeyEvent* event);

    void layoutColumns();
    void updateRowHeight();
    // The selected rows as the selection model holds them, found again after every change of the
    // selection or of the rows.
    struct SelectedRows
    {
        bool known = false;
        std::vector<bool> rows;
        int count = 0;
        int first = -1;
    };
    const SelectedRows& selectedRows() const;
    void forgetSelectedRows() { m_selectedRows.known = false; }
    void headerClicked(int column);
    void columnResizedByUser(int column, int oldSize, int newSize);
    bool clickCell(QMouseEvent* event, QModelIndex& index);

    ListboxModel* m_model;
    ListboxDelegate* m_delegate;
    int m_lastIndex = -1;
    QStringList m_widthEntries;
    bool m_layingOut = false;
    int m_laidOutWidth = -1;
    int m_sortedColumn = -1;
    QList<int> m_sortDirections;
    bool m_askHost = false;
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_editIndex;
    double m_textSize = 0;
    int m_defaultRowHeight = 0;
    Qt::KeyboardModifiers m_keyModifiers;
    bool m_acceptFileDrops = false;
    mutable SelectedRows m_selectedRows;
};
