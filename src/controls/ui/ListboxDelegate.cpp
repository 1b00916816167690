/*
 * Draws and edits the cells of a Listbox through Qt's item-delegate hooks, and lets the host list
 * take over parts of the drawing. When the list paints neither the background nor the text, paint
 * hands the cell to the stock delegate. Otherwise it builds the style option, which carries the
 * bold and italic roles added by initStyleOption. It then offers the host the background in cell
 * coordinates, draws the item without its text, and offers the host the text at the computed
 * baseline. createEditor gives the list a frameless QLineEdit and relays each user edit as
 * CellTextChange; eventFilter lets the list claim the editor's key presses first, and setModelData
 * writes back only changed text.
 */
#include "controls/ui/ListboxDelegate.h"

#include "controls/ui/Listbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

ListboxDelegate::ListboxDelegate(Listbox* listbox) : QStyledItemDelegate(listbox), m_listbox(listbox)
{}

// The editor is parented to the view's widget, so Qt owns and deletes it. The relayed
// CellTextChange carries the list's active row and column at the moment of each keystroke, not the
// index passed here.
QWidget* ListboxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    Listbox* listbox = m_listbox;
    connect(editor, &QLineEdit::textEdited, listbox,
            [listbox] { emit listbox->CellTextChange(listbox->ActiveRow(), listbox->ActiveColumn()); });
    // The list learns of the editor before the view fills it with setEditorData, so the editor is
    // still empty when the list sees it.
    listbox->editorOpened(editor, index);
    return editor;
}

void ListboxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Only a changed text counts as an edit.
    const auto* line = qobject_cast<QLineEdit*>(editor);
    // For example, a cell reading "abc" that is retyped as "abc" leaves the model untouched. An
    // editor that is not a QLineEdit writes nothing.
    if (line && line->text() != index.data(Qt::EditRole).toString())
        model->setData(index, line->text(), Qt::EditRole);
}

void ListboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const bool hostBackground = m_listbox->PaintsCellBackground();
    const bool hostText = m_listbox->PaintsCellText();
    // With neither hook active, the cell is drawn exactly as a plain QStyledItemDelegate would
    // draw it.
    if (!hostBackground && !hostText) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The option is copied and filled here, rather than left to the base paint, because its brush,
    // state and text are altered below.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // The host is asked only when it paints backgrounds. If it declines, the list's fill and
    // selection highlight stay as they were.
    if (hostBackground && paintHostBackground(painter, cell.rect, index)) {
        // The host's background stands in for the list's own: no row fill, no highlight.
        cell.backgroundBrush = Qt::NoBrush;
        cell.state &= ~QStyle::State_Selected;
        cell.features &= ~QStyleOptionViewItem::Alternate;
    }
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Only the background was the host's, so the stock item drawing does the rest, text included.
    if (!hostText) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    // The cell without its text first, then the text in the pen the host leaves.
    const QString text = cell.text;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    // The text area is inset by the focus-frame margin plus one pixel on each side. For example, a
    // metric of 2 trims 3 pixels from the left and 3 from the right.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setFont(cell.font);
    // Selection decides between HighlightedText and Text. Where the host background cleared
    // State_Selected, plain Text is used even on a selected row.
    const QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const bool selected = cell.state & QStyle::State_Selected;
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(cell.font);
    const QString shown = metrics.elidedText(text, cell.textElideMode, area.width());
    // Places a box the width of the elided text and one line high inside the area, following the
    // cell's alignment and layout direction. The baseline is its top plus the font's ascent.
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                             QSize(metrics.horizontalAdvance(shown), metrics.height()), area);
    // The host gets the painter with font and pen already set, plus the baseline origin. It
    // returns true when it drew the text itself; save and restore keep this pen and font out of
    // later cells.
    if (!m_listbox->Event_CellTextPaint(*painter, index.row(), index.column(), placed.left(),
                                        placed.top() + metrics.ascent()))
        painter->drawText(placed.left(), placed.top() + metrics.ascent(), shown);
    painter->restore();
}

// The clip stops the host from painting outside the cell. The window and viewport mapping puts
// (0,0) at the cell's top-left: a cell at (40,100) sized 80×20 is drawn by the host in 0..80 ×
// 0..20.
bool ListboxDelegate::paintHostBackground(QPainter* painter, const QRect& rect,
                                          const QModelIndex& index) const
{
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    // The list paints its viewport unscaled, so the cell's area maps one to one.
    painter->setViewport(rect);
    painter->setWindow(QRect(QPoint(0, 0), rect.size()));
    const bool handled = m_listbox->Event_CellBackgroundPaint(*painter, index.row(), index.column());
    // Restoring undoes the clip and the mapping whatever the host answered.
    painter->restore();
    return handled;
}

// The roles only ever add bold or italic. A font already made bold by the stock roles stays bold
// when CellBoldRole is false.
void ListboxDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(ListboxModel::CellBoldRole).toBool())
        option->font.setBold(true);
    if (index.data(ListboxModel::CellItalicRole).toBool())
        option->font.setItalic(true);
}

// The view installs the delegate as a filter on the editors it creates, so key presses reach the
// list before the QLineEdit does.
bool ListboxDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key the list handles is swallowed: the editor neither sees it nor closes.
        if (m_listbox->editorKeyPressed(key))
            return true;
        // Tab ends the edit in place rather than wandering to the next cell.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Commit comes before close so setModelData stores the text, and stores it only when
            // it changed. NoHint keeps the view on the current cell.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    // Every other event, Enter and Escape among them, follows the stock delegate's handling.
    return QStyledItemDelegate::eventFilter(object, event);
}
