#pragma once
// ListboxDelegate: draws the list box's cells (bold and italic marks, and the background and the
// text as the list's host paints them) and gives it its one-line cell editor, whose keys the list
// box sees before the editor does.

#include <QStyledItemDelegate>

class Listbox;

class ListboxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ListboxDelegate(Listbox* listbox);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Lets the host paint the cell's background in the cell's own coordinates; true when the
    // host answered that it stands for the list's background.
    bool paintHostBackground(QPainter* painter, const QRect& rect, const QModelIndex& index) const;

    Listbox* m_listbox;
};
