/*
 * Wraps ListboxModel in a table view with columns laid out from width text, a cached reading of
 * the selected rows, sorting by column, one tracked cell editor, and host events raised as
 * signals. Widths are recomputed from m_widthEntries whenever the viewport width changes, and a
 * user's drag writes its pixels back into those entries. selectedRows() fills the selection cache
 * on demand, and the cache is dropped on every selection change and every row or column change in
 * the model. Sort takes a whole order from sortOrder when a subclass gives one, else it compares
 * pairs through Event_CompareRows. The delegate reports the open editor through editorOpened, and
 * closeEditor clears it.
 */
#include "controls/ui/Listbox.h"

#include "controls/ColumnWidths.h"
#include "controls/KeyText.h"
#include "controls/ui/ListboxDelegate.h"

#include "controls/ui/ModalRun.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>

#include <algorithm>

Listbox::Listbox(QWidget* parent) : QTableView(parent), m_model(new ListboxModel(this))
{
    setModel(m_model);
    m_delegate = new ListboxDelegate(this);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, editors open only through EditCell, which mousePressEvent calls for
    // editable cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // No horizontal scroll bar, since layoutColumns fits the columns to the viewport width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = horizontalHeader();
    header->hide();
    // A minimum of 0 keeps the header from raising the small widths the layout returns.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    // Fixed until setColumnsResizable makes the edges draggable.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    connect(header, &QHeaderView::sectionClicked, this, &Listbox::headerClicked);
    // sectionResized also fires for layoutColumns' own setColumnWidth calls; columnResizedByUser
    // tells them apart through m_layingOut.
    connect(header, &QHeaderView::sectionResized, this, &Listbox::columnResizedByUser);

    connect(m_model, &ListboxModel::cellEdited, this, &Listbox::CellAction);
    connect(m_model, &ListboxModel::cellToggled, this, &Listbox::CellAction);
    // Rows and columns that come, go or move change which rows count as selected.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &Listbox::forgetSelectedRows);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Listbox::forgetSelectedRows);
    // Sets the first row height from the initial font.
    updateRowHeight();
}

void Listbox::setColumnCount(int count)
{
    m_model->setColumnCount(count);
    // New columns get ascending (1); existing columns keep their directions.
    m_sortDirections.resize(ColumnCount(), 1);
    // A sorted column that no longer exists is dropped.
    if (m_sortedColumn >= ColumnCount())
        setSortedColumn(-1);
    layoutColumns();
}

int Listbox::AddRow(const QStringList& cells)
{
    m_lastIndex = m_model->AddRow(cells);
    return m_lastIndex;
}

void Listbox::AddRows(const QList<QStringList>& rows)
{
    m_model->AddRows(rows);
    // An empty batch leaves LastIndex unchanged.
    if (!rows.isEmpty())
        m_lastIndex = ListCount() - 1;
}

void Listbox::ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order)
{
    m_model->ShowCells(std::move(cells), std::move(order));
    // With no rows shown, LastIndex is left as it was.
    if (ListCount() > 0)
        m_lastIndex = ListCount() - 1;
}

void Listbox::InsertRow(int row, const QStringList& cells)
{
    // For example, row -3 inserts at the top, and a row past the end appends.
    row = std::clamp(row, 0, ListCount());
    m_model->InsertRow(row, cells);
    m_lastIndex = row;
}

bool Listbox::HasHeading() const
{
    return !horizontalHeader()->isHidden();
}

void Listbox::setHasHeading(bool shown)
{
    horizontalHeader()->setVisible(shown);
}

QString Listbox::ColumnWidths() const
{
    // Entries beyond the column count are kept but not reported; fewer entries than columns yield
    // a shorter text.
    return ColumnWidths::Join(m_widthEntries.mid(0, ColumnCount()));
}

void Listbox::setColumnWidths(const QString& text)
{
    m_widthEntries = ColumnWidths::Split(text);
    layoutColumns();
}

QString Listbox::ColumnWidthText(int column) const
{
    // value() gives an empty entry for a column with none.
    return m_widthEntries.value(column);
}

void Listbox::setColumnWidthText(int column, const QString& entry)
{
    if (column < 0)
        return;
    // Pads with empty entries so any column can be set; with 2 entries, column 4 appends three.
    while (m_widthEntries.size() <= column)
        m_widthEntries.append(QString());
    m_widthEntries[column] = entry.trimmed();
    layoutColumns();
}

int Listbox::ColumnActualWidth(int column) const
{
    // Hidden or nonexistent columns report 0 rather than the section's stored width.
    if (column < 0 || column >= ColumnCount() || isColumnHidden(column))
        return 0;
    return columnWidth(column);
}

void Listbox::setColumnsResizable(bool resizable)
{
    horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void Listbox::layoutColumns()
{
    const int available = viewport()->width();
    // The recorded width lets updateGeometries skip a relayout when the width has not moved.
    m_laidOutWidth = available;
    // Layout yields one width per column, 0 meaning hidden; the loop reads ColumnCount entries
    // from it.
    const QList<int> widths = ColumnWidths::Layout(m_widthEntries, ColumnCount(), available);
    // Guards the setColumnWidth calls below so they are not taken for user drags.
    m_layingOut = true;
    for (int c = 0; c < ColumnCount(); ++c) {
        setColumnHidden(c, widths[c] == 0);
        // A hidden column's section width is left as it was.
        if (widths[c] > 0)
            setColumnWidth(c, widths[c]);
    }
    m_layingOut = false;
}

void Listbox::updateGeometries()
{
    QTableView::updateGeometries();
    // Other geometry updates leave the widths as they are.
    if (viewport()->width() != m_laidOutWidth)
        layoutColumns();
}

void Listbox::columnResizedByUser(int column, int oldSize, int newSize)
{
    // A size of 0 is a column being hidden, not a width to keep.
    if (m_layingOut || newSize == 0)
        return;
    // A drag to 137 pixels stores the entry "137", and setColumnWidthText lays the columns out
    // again.
    setColumnWidthText(column, QString::number(newSize));
}

const Listbox::SelectedRows& Listbox::selectedRows() const
{
    // Valid until forgetSelectedRows, so repeated reads cost nothing.
    if (m_selectedRows.known)
        return m_selectedRows;
    SelectedRows found;
    found.known = true;
    // One flag per row; std::max keeps a negative count from becoming a huge size.
    found.rows.assign(size_t(std::max(ListCount(), 0)), false);
    const int lastColumn = ColumnCount() - 1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // A row counts when its every column is selected, as the selection model counts it.
        if (!range.isValid() || range.left() > 0 || range.right() < lastColumn)
            continue;
        // Ranges can overlap, so rows already counted are skipped; ranges over rows 2–5 and 4–7
        // give count 6 and first 2.
        for (int row = std::max(range.top(), 0); row <= range.bottom() && row < ListCount(); ++row) {
            if (found.rows[size_t(row)])
                continue;
            found.rows[size_t(row)] = true;
            ++found.count;
            // Ranges come in no set order, so the smallest row is kept.
            if (found.first < 0 || row < found.first)
                found.first = row;
        }
    }
    // The cache is mutable, so this const reader can store it.
    m_selectedRows = std::move(found);
    return m_selectedRows;
}

int Listbox::ListIndex() const
{
    return selectedRows().first;
}

void Listbox::setListIndex(int row)
{
    // Any row outside the list, -1 included, clears the selection.
    if (row < 0 || row >= ListCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // One call selects the whole row and makes it current, so the selection changes only once.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool Listbox::Selected(int row) const
{
    const SelectedRows& selected = selectedRows();
    // Rows outside the cached range read as not selected.
    return row >= 0 && size_t(row) < selected.rows.size() && selected.rows[size_t(row)];
}

void Listbox::setSelected(int row, bool selected)
{
    if (row < 0 || row >= ListCount())
        return;
    // In single mode, selecting means replacing the selection; deselecting still goes through
    // Deselect below.
    if (selected && selectionMode() == QAbstractItemView::SingleSelection) {
        setListIndex(row);
        return;
    }
    // Rows widens the one index to its full row, which selectedRows needs in order to count it.
    selectionModel()->select(m_model->index(row, 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

void Listbox::setSelectedRows(QList<int> rows)
{
    // Rows outside the list are removed first, so the current row is the first valid one in the
    // given order.
    rows.removeIf([this](int row) { return row < 0 || row >= ListCount(); });
    if (rows.isEmpty()) {
        selectionModel()->clearSelection();
        return;
    }
    const int current = rows.first();
    if (selectionMode() == QAbstractItemView::SingleSelection)
        rows = {current};
    // Sorting lets neighbours form runs, and the <= test also folds duplicates: {7,3,4,4,9} gives
    // ranges 3–4, 7 and 9.
    std::sort(rows.begin(), rows.end());
    // Neighbouring rows make one range, so the selection holds as few ranges as it can.
    const int lastColumn = std::max(ColumnCount() - 1, 0);
    QItemSelection selection;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i;
        while (end + 1 < rows.size() && rows[end + 1] <= rows[end] + 1)
            ++end;
        // Each range spans columns 0 to the last, matching what selectedRows counts as a row.
        selection.append(QItemSelectionRange(m_model->index(rows[i], 0), m_model->index(rows[end], lastColumn)));
        i = end + 1;
    }
    const QModelIndex shown = m_model->index(current, 0);
    // NoUpdate moves the current index without touching the selection, so the select below is the
    // only change.
    selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
    // The ranges span every column already: asked to widen them to rows, the selection model
    // would merge them one by one, at a cost that grows with the square of their number.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    scrollTo(shown);
}

int Listbox::SelCount() const
{
    return selectedRows().count;
}

void Listbox::setMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void Listbox::setSortedColumn(int column)
{
    // Any column outside the list becomes -1, meaning not sorted.
    m_sortedColumn = column >= 0 && column < ColumnCount() ? column : -1;
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(m_sortedColumn >= 0);
    if (m_sortedColumn >= 0) {
        header->setSortIndicator(m_sortedColumn, ColumnSortDirection(m_sortedColumn) < 0
                                                     ? Qt::DescendingOrder
                                                     : Qt::AscendingOrder);
    }
}

int Listbox::ColumnSortDirection(int column) const
{
    // Columns without a stored direction read as ascending.
    return m_sortDirections.value(column, 1);
}

void Listbox::setColumnSortDirection(int column, int direction)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // The size may lag the column count, so it is grown before writing.
    m_sortDirections.resize(ColumnCount(), 1);
    // Any negative value becomes -1; zero and positive values become 1.
    m_sortDirections[column] = direction < 0 ? -1 : 1;
    // Refreshes the header's sort indicator for the new direction.
    if (column == m_sortedColumn)
        setSortedColumn(column);
}

void Listbox::Sort()
{
    const int column = m_sortedColumn;
    if (column < 0 || column >= ColumnCount())
        return;
    // Checked once per sort so that Event_CompareRows can skip emitting for every pair when no
    // host listens.
    m_askHost = isSignalConnected(QMetaMethod::fromSignal(&Listbox::CompareRows));
    const bool ascending = ColumnSortDirection(column) >= 0;
    std::vector<int> order;
    // A subclass that gives the whole order is used instead of pairwise comparison.
    if (sortOrder(column, ascending, order)) {
        m_model->SortInOrder(order);
    } else {
        // The callback returns false for pairs nobody decided, leaving them to the model's own
        // ordering.
        m_model->Sort(column, ascending, [this](int row1, int row2, int c, int& result) {
            return Event_CompareRows(row1, row2, c, result);
        });
    }
}

void Listbox::headerClicked(int column)
{
    // A click on the sorted column flips its direction; a click on another column keeps that
    // column's stored direction.
    if (column == m_sortedColumn)
        setColumnSortDirection(column, -ColumnSortDirection(column));
    setSortedColumn(column);
    // A host that handles HeaderPressed takes over the sort.
    if (!Event_HeaderPressed(column))
        Sort();
}

void Listbox::EditCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return;
    // Only one editor is open at a time: the same cell is left open, and another cell first
    // commits and closes the old editor so its text is kept.
    if (m_editor) {
        if (m_editIndex == index)
            return;
        QWidget* open = m_editor;
        commitData(open);
        QTableView::closeEditor(open, QAbstractItemDelegate::NoHint);
    }
    // Makes the cell current without changing the selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
    // An explicit edit() opens the editor even though the view has no edit triggers.
    edit(index);
}

void Listbox::editorOpened(QLineEdit* editor, const QModelIndex& index)
{
    // Called by the delegate when it creates an editor; the ActiveCell methods read this state.
    m_editor = editor;
    m_editIndex = index;
}

void Listbox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Only the tracked editor clears the state; other editors pass straight to the base.
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editIndex = QPersistentModelIndex();
    }
    QTableView::closeEditor(editor, hint);
}

int Listbox::ActiveRow() const
{
    // -1 while no editor is open; ActiveColumn follows the same rule.
    return m_editor ? m_editIndex.row() : -1;
}

int Listbox::ActiveColumn() const
{
    return m_editor ? m_editIndex.column() : -1;
}

QString Listbox::ActiveCellText() const
{
    return m_editor ? m_editor->text() : QString();
}

void Listbox::setActiveCellText(const QString& text)
{
    if (m_editor)
        m_editor->setText(text);
}

int Listbox::ActiveCellSelStart() const
{
    if (!m_editor)
        return 0;
    // Without a selection, the start is the caret position and the length is 0.
    return m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition();
}

int Listbox::ActiveCellSelLength() const
{
    return m_editor ? int(m_editor->selectedText().size()) : 0;
}

void Listbox::setActiveCellSelection(int start, int length)
{
    if (m_editor)
        m_editor->setSelection(start, length);
}

void Listbox::SelectActiveCellText()
{
    if (m_editor)
        m_editor->selectAll();
}

void Listbox::FocusList()
{
    if (m_editor) {
        QWidget* open = m_editor;
        // Commits before closing so the typed text reaches the model; the override clears the
        // editor state.
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
    setFocus();
}

ListBoxContents Listbox::Contents() const
{
    ListBoxContents list;
    list.columnCount = ColumnCount();
    list.columnWidths = ColumnWidths();
    list.rows.reserve(ListCount());
    // Reads every cell with its tag, so the cost grows with rows times columns.
    for (int r = 0; r < ListCount(); ++r) {
        ListBoxContents::Row row;
        row.cells.reserve(ColumnCount());
        for (int c = 0; c < ColumnCount(); ++c)
            row.cells.append({Cell(r, c), CellTag(r, c)});
        row.selected = Selected(r);
        list.rows.append(row);
    }
    // No sort is written when no column is sorted.
    if (m_sortedColumn >= 0) {
        list.sortColumn = m_sortedColumn;
        list.sortDirection = ColumnSortDirection(m_sortedColumn);
    }
    return list;
}

void Listbox::setContents(const ListBoxContents& list)
{
    // The order matters: rows are cleared before the columns change, tags and selection need the
    // rows to exist, and the sort runs last on the filled list.
    DeleteAllRows();
    setColumnCount(list.columnCount);
    setColumnWidths(list.columnWidths);
    QList<QStringList> texts;
    texts.reserve(list.rows.size());
    for (int r = 0; r < list.rows.size(); ++r) {
        QStringList cells;
        for (int c = 0; c < list.columnCount; ++c)
            cells.append(list.cellText(r, c));
        texts.append(cells);
    }
    AddRows(texts);
    QItemSelection selection;
    for (int r = 0; r < list.rows.size(); ++r) {
        for (int c = 0; c < list.columnCount; ++c) {
            const QVariant tag = list.cellTag(r, c);
            // Invalid tags are skipped, leaving the new cells untagged.
            if (tag.isValid())
                setCellTag(r, c, tag);
        }
        if (list.rows[r].selected)
            selection.select(m_model->index(r, 0), m_model->index(r, 0));
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A direction of 0, or a column outside the list, means no sort.
    if (list.sortColumn >= 0 && list.sortColumn < list.columnCount && list.sortDirection != 0) {
        setColumnSortDirection(list.sortColumn, list.sortDirection);
        setSortedColumn(list.sortColumn);
        Sort();
    } else {
        setSortedColumn(-1);
    }
}

QString Listbox::TextFont() const
{
    return font().family();
}

void Listbox::setTextFont(const QString& family)
{
    QFont f = font();
    // The system fonts are the application's own.
    const bool system =
        family.isEmpty() || family == QLatin1String("System") || family == QLatin1String("SmallSystem");
    // "System", "SmallSystem" or an empty name all give the application's font family.
    f.setFamily(system ? QApplication::font(this).family() : family);
    setFont(f);
}

void Listbox::setTextSize(double points)
{
    // Zero or negative sizes store 0, meaning the application's default size.
    m_textSize = points > 0 ? points : 0;
    QFont f = font();
    f.setPointSizeF(m_textSize > 0 ? m_textSize : QApplication::font(this).pointSizeF());
    setFont(f);
}

void Listbox::setDefaultRowHeight(int pixels)
{
    m_defaultRowHeight = pixels;
    updateRowHeight();
}

void Listbox::updateRowHeight()
{
    // Without a set height, the row is the font height plus 4; a 13-pixel font gives 17.
    const int height = m_defaultRowHeight > 0 ? m_defaultRowHeight : fontMetrics().height() + 4;
    // A minimum of 1 lets small set heights take effect.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
}

void Listbox::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A font change rebuilds the row height unless a fixed height is set.
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}

bool Listbox::Event_CompareRows(int row1, int row2, int column, int& result)
{
    // m_askHost is set by Sort; without a listener, every pair falls back to the model's order.
    if (!m_askHost)
        return false;
    bool handled = false;
    int answer = 0;
    emit CompareRows(row1, row2, column, &answer, &handled);
    // result is left untouched unless a host handled the pair.
    if (handled)
        result = answer;
    return handled;
}

bool Listbox::Event_CellClick(int row, int column, int x, int y)
{
    bool handled = false;
    // Each handled flag starts false, so without a listener the list does its own handling; the
    // Event_ methods below follow the same pattern.
    emit CellClick(row, column, x, y, &handled);
    return handled;
}

bool Listbox::Event_CellKeyDown(int row, int column, const QString& key)
{
    bool handled = false;
    emit CellKeyDown(row, column, key, &handled);
    return handled;
}

bool Listbox::Event_KeyDown(const QString& key)
{
    bool handled = false;
    emit KeyDown(key, &handled);
    return handled;
}

bool Listbox::Event_HeaderPressed(int column)
{
    bool handled = false;
    emit HeaderPressed(column, &handled);
    return handled;
}

void Listbox::Event_Change()
{
    emit Change();
}

void Listbox::Event_DoubleClick()
{
    emit DoubleClick();
}

bool Listbox::Event_CellTextPaint(QPainter& g, int row, int column, int x, int y)
{
    bool handled = false;
    emit CellTextPaint(&g, row, column, x, y, &handled);
    return handled;
}

bool Listbox::PaintsCellText() const
{
    // Lets the drawing code skip the signal when nobody listens; PaintsCellBackground works the
    // same way.
    return isSignalConnected(QMetaMethod::fromSignal(&Listbox::CellTextPaint));
}

bool Listbox::Event_CellBackgroundPaint(QPainter& g, int row, int column)
{
    bool handled = false;
    emit CellBackgroundPaint(&g, row, column, &handled);
    return handled;
}

bool Listbox::PaintsCellBackground() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Listbox::CellBackgroundPaint));
}

bool Listbox::Event_ConstructContextualMenu(QMenu& base, int x, int y)
{
    bool show = false;
    // show starts false, so no menu appears without a listener.
    emit ConstructContextualMenu(&base, x, y, &show);
    return show;
}

bool Listbox::Event_ContextualMenuAction(QAction* hitItem)
{
    bool handled = false;
    emit ContextualMenuAction(hitItem, &handled);
    return handled;
}

void Listbox::Event_DropObject(const QStringList& paths)
{
    emit DropObject(paths);
}

void Listbox::setAcceptFileDrops(bool accept)
{
    m_acceptFileDrops = accept;
    // Both the view and its viewport must accept drops; the indicator is off because drops have no
    // row position.
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
    setDropIndicatorShown(false);
}

void Listbox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The scroll area hands on its viewport's event as it came: in the viewport's coordinates.
    const QPoint at = event->pos();
    // A refused or empty menu falls back to the view's own contextual handling.
    if (!Event_ConstructContextualMenu(menu, at.x(), at.y()) || menu.isEmpty()) {
        QTableView::contextMenuEvent(event);
        return;
    }
    event->accept();
    // The chosen action, or none when the menu was dismissed, goes to the host.
    Event_ContextualMenuAction(ModalRun::execMenu(menu, event->globalPos()));
}

namespace {

// The local files a drag carries, in its order.
QStringList localFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls()) {
        // Non-local URLs are skipped, so a drag of only web links is not accepted.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void Listbox::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only when it carries at least one local file.
    if (m_acceptFileDrops && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QTableView::dragEnterEvent(event);
}

void Listbox::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_acceptFileDrops && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QTableView::dragMoveEvent(event);
}

void Listbox::dropEvent(QDropEvent* event)
{
    // With file drops off, the paths stay empty and the base view handles the drop.
    const QStringList paths = m_acceptFileDrops ? localFiles(event->mimeData()) : QStringList();
    if (paths.isEmpty()) {
        QTableView::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    Event_DropObject(paths);
}

void Listbox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The cache is dropped before Change is raised, so a host reading the selection in its handler
    // sees the new rows.
    forgetSelectedRows();
    QTableView::selectionChanged(selected, deselected);
    Event_Change();
}

void Listbox::keyPressEvent(QKeyEvent* event)
{
    // Stored so that keyModifiers() can report them while the host handles the key.
    m_keyModifiers = event->modifiers();
    if (Event_KeyDown(KeyText::FromKey(event->key(), event->text()))) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool Listbox::editorKeyPressed(QKeyEvent* event)
{
    // With no editor open, the key is not consumed.
    if (!m_editor)
        return false;
    m_keyModifiers = event->modifiers();
    return Event_CellKeyDown(m_editIndex.row(), m_editIndex.column(),
                             KeyText::FromKey(event->key(), event->text()));
}

bool Listbox::clickCell(QMouseEvent* event, QModelIndex& index)
{
    // index is filled even when the click is not handled, so the caller can still use it.
    index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    const QRect cell = visualRect(index);
    const QPoint at = event->position().toPoint();
    // The point is relative to the cell's top-left: a click at (130,45) in a cell at (100,40)
    // gives (30,5).
    return Event_CellClick(index.row(), index.column(), at.x() - cell.x(), at.y() - cell.y());
}

void Listbox::mousePressEvent(QMouseEvent* event)
{
    QModelIndex index;
    // A click the host handled neither selects nor opens an editor.
    if (clickCell(event, index))
        return;
    QTableView::mousePressEvent(event);
    // After the base has selected the row, a left click on an editable cell opens its editor.
    if (index.isValid() && event->button() == Qt::LeftButton &&
        m_model->EffectiveCellType(index.row(), index.column()) == ListboxModel::TypeEditable)
        EditCell(index.row(), index.column());
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a click like the first, then the double click.
    QModelIndex index;
    // DoubleClick is raised even when the host handled the press.
    if (!clickCell(event, index))
        QTableView::mousePressEvent(event);
    Event_DoubleClick();
}

// The empty override turns off the view's built-in type-ahead search.
void Listbox::keyboardSearch(const QString&)
{
    // Type-ahead is TypeSelectListbox's alone.
}
