#include "controls/ui/ListboxDelegate.h"

#include "controls/ui/Listbox.h"

#include <QKeyEvent>
#include <QLineEdit>

ListboxDelegate::ListboxDelegate(Listbox* listbox) : QStyledItemDelegate(listbox), m_listbox(listbox)
{}

QWidget* ListboxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    Listbox* listbox = m_listbox;
    connect(editor, &QLineEdit::textEdited, listbox,
            [listbox] { emit listbox->CellTextChange(listbox->ActiveRow(), listbox->ActiveColumn()); });
    listbox->editorOpened(editor, index);
    return editor;
}

void ListboxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Only a changed text counts as an edit.
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->text() != index.data(Qt::EditRole).toString())
        model->setData(index, line->text(), Qt::EditRole);
}

void ListboxDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(ListboxModel::CellBoldRole).toBool())
        option->font.setBold(true);
    if (index.data(ListboxModel::CellItalicRole).toBool())
        option->font.setItalic(true);
}

bool ListboxDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_listbox->editorKeyPressed(key))
            return true;
        // Tab ends the edit in place rather than wandering to the next cell.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
