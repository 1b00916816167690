#pragma once
// RowDragReorder: lets the user drag a row of a list box to another place. Before the list moves
// the row it asks its host (DragReorderRows), which may take the drop over; then it moves the row
// with its cells, check boxes, marks and tags, and the selection goes with the rows without a
// change of selection being raised. The reports pane's report and field lists reorder this way.

#include <QObject>
#include <QPoint>

class Listbox;

class RowDragReorder : public QObject
{
    Q_OBJECT
public:
    // Watches the list's rows for drags; the list owns it.
    explicit RowDragReorder(Listbox* list);

    // Moves the row to the place newPosition, as a drop there does.
    static void MoveRow(Listbox& list, int row, int newPosition);

signals:
    // A row was dropped at newPosition (the row it takes once moved); parentRow is -1, the lists
    // have no hierarchy. handled true keeps the list as it is.
    void DragReorderRows(int newPosition, int parentRow, bool* handled);
    // The list moved the row.
    void RowMoved(int row, int newPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row a drop at the point takes: the row under it, the last row below them all, the first
    // above them.
    int DropRow(const QPoint& point) const;

    Listbox* m_list;
    int m_pressedRow = -1;
    QPoint m_pressedAt;
    bool m_dragging = false;
};
