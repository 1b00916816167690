/*
 * Watches a list box's viewport for a left press, a move past the platform's drag distance and a
 * release, and turns that sequence into a row move. The press records the row and the point, and
 * the moves only decide whether a drag began. The release finishes the list's own click, asks the
 * host through DragReorderRows and, unless the host handled it, moves the row with MoveRow and
 * raises RowMoved.
 */
#include "reports/pane/ui/RowDragReorder.h"

#include "controls/ui/Listbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

RowDragReorder::RowDragReorder(Listbox* list) : QObject(list), m_list(list)
{
    // Mouse events over the rows arrive at the viewport, not at the list widget itself.
    list->viewport()->installEventFilter(this);
}

bool RowDragReorder::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // A press where rowAt gives a negative row starts no drag, because MouseMove passes such
        // presses through.
        m_pressedRow = m_list->rowAt(press->position().toPoint().y());
        m_pressedAt = press->position().toPoint();
        m_dragging = false;
        // Returning false lets the list handle the press and select as it usually does.
        return false;
    }
    case QEvent::MouseMove: {
        if (m_pressedRow < 0)
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // With a drag distance of 10, a move from (5,5) to (12,9) has a Manhattan length of 7+4 =
        // 11 and starts the drag.
        if (!m_dragging && (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = true;
        // While a row is dragged the list does not select the rows passed over.
        return m_dragging;
    }
    case QEvent::MouseButtonRelease: {
        // The state is cleared first, so the next press starts fresh even when this release
        // returns early.
        const int row = m_pressedRow;
        const bool dropped = m_dragging;
        m_pressedRow = -1;
        m_dragging = false;
        // A release without a drag reaches the list unchanged, as a plain click.
        if (!dropped)
            return false;
        const auto* release = static_cast<QMouseEvent*>(event);
        // The list ends its click where it began, so the press selects what a click there does.
        QMouseEvent finish(QEvent::MouseButtonRelease, m_pressedAt,
                           m_list->viewport()->mapToGlobal(m_pressedAt), Qt::LeftButton, Qt::NoButton,
                           release->modifiers());
        QCoreApplication::sendEvent(m_list->viewport(), &finish);
        // The host and the move both use the row under the release point, which DropRow clamps to
        // the list.
        const int newPosition = DropRow(release->position().toPoint());
        bool handled = false;
        emit DragReorderRows(newPosition, -1, &handled);
        // A host that sets handled keeps the list as it is; dropping a row on itself moves nothing
        // and raises no RowMoved.
        if (!handled && newPosition != row) {
            MoveRow(*m_list, row, newPosition);
            emit RowMoved(row, newPosition);
        }
        // The real release is consumed, because the synthesized release has already finished the
        // click.
        return true;
    }
    default:
        return false;
    }
}

int RowDragReorder::DropRow(const QPoint& point) const
{
    const int row = m_list->rowAt(point.y());
    if (row >= 0)
        return row;
    // With 5 rows, a point above the rows gives 0 and a point below gives 4; an empty list gives
    // 0.
    return point.y() < 0 ? 0 : std::max(0, m_list->ListCount() - 1);
}

void RowDragReorder::MoveRow(Listbox& list, int row, int newPosition)
{
    const int count = list.ListCount();
    // Invalid or equal positions leave the list untouched, so callers need not check them.
    if (row < 0 || row >= count || newPosition < 0 || newPosition >= count || row == newPosition)
        return;
    struct Cell
    {
        QString text;
        QVariant tag;
        Qt::CheckState state;
        int type;
        bool bold;
        bool italic;
    };
    QList<Cell> cells;
    QStringList texts;
    // Each cell's text, tag, check state, type, bold and italic are read before the row is
    // removed, because RemoveRow discards them.
    for (int c = 0; c < list.ColumnCount(); ++c) {
        cells.append({list.Cell(row, c), list.CellTag(row, c), list.CellState(row, c), list.CellType(row, c),
                      list.CellBold(row, c), list.CellItalic(row, c)});
        texts.append(cells.last().text);
    }
    const QVariant rowTag = list.RowTag(row);
    QList<bool> selected;
    for (int r = 0; r < count; ++r)
        selected.append(list.Selected(r));
    // QList::move shifts the flags as the rows shift: flags for rows 0..3 become the old 0, 2, 3,
    // 1 when row 1 moves to 3.
    selected.move(row, newPosition);

    // Signals stay blocked through the remove, insert and reselect, so the list announces nothing
    // while the row is rebuilt.
    const QSignalBlocker quiet(&list);
    list.RemoveRow(row);
    list.InsertRow(newPosition, texts);
    for (int c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        list.setCellTag(newPosition, c, cell.tag);
        list.setCellState(newPosition, c, cell.state);
        list.setCellType(newPosition, c, cell.type);
        list.setCellBold(newPosition, c, cell.bold);
        list.setCellItalic(newPosition, c, cell.italic);
    }
    list.setRowTag(newPosition, rowTag);
    // The whole selection is set again from the moved flags, row by row.
    for (int r = 0; r < count; ++r)
        list.setSelected(r, selected[r]);
}
