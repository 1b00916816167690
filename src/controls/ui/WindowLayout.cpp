/*
 * Builds each control of a layout table under its Qt parent, keeps one ControlRecord per control
 * in a ControlTable, and places widgets from those records. Index i is shared by the table,
 * m_controls, m_applied and m_appliedVisible. The table's change handler calls apply() to move a
 * widget, and the event filter passes host resizes to the table and direct widget moves, shows and
 * hides back to it through followWidget().
 */
#include "controls/ui/WindowLayout.h"

#include "controls/SplitterGeometry.h"
#include "controls/ui/SmartSplitter.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QMetaClassInfo>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

namespace {

// Maps a ControlKind class-info name to its kind by exact string match; a name not listed, e.g.
// "Listbox", falls back to Other.
ControlKind kindNamed(const char* name)
{
    static const QList<std::pair<const char*, ControlKind>> kinds = {
        {"Other", ControlKind::Other},         {"Canvas", ControlKind::Canvas},
        {"Splitter", ControlKind::Splitter},   {"ListBox", ControlKind::ListBox},
        {"CheckBox", ControlKind::CheckBox},   {"RadioButton", ControlKind::RadioButton},
        {"PopupMenu", ControlKind::PopupMenu}, {"GroupBox", ControlKind::GroupBox},
        {"TabPanel", ControlKind::TabPanel},   {"PagePanel", ControlKind::PagePanel},
        {"Separator", ControlKind::Separator}, {"RectangleShape", ControlKind::RectangleShape},
    };
    for (const auto& [kindName, kind] : kinds) {
        if (qstrcmp(kindName, name) == 0)
            return kind;
    }
    return ControlKind::Other;
}

// A widget drawn by our own code: a class of ours (not one of Qt's) directly over QWidget.
bool isCustomDrawn(const QWidget* control)
{
    const QMetaObject* meta = control->metaObject();
    // Otherwise the walk stops at the ancestor whose superclass is QWidget: QFrame for a QLabel
    // (false), or the widget's own class when it derives straight from QWidget (true).
    if (meta == &QWidget::staticMetaObject)
        return true;
    while (meta->superClass() && meta->superClass() != &QWidget::staticMetaObject)
        meta = meta->superClass();
    return meta->superClass() && meta->className()[0] != 'Q';
}

// An empty caption changes nothing; a combo box gets one item per line, other widgets the first
// writable of the three properties, and a widget with none drops it.
void applyCaption(QWidget* control, const QString& caption)
{
    if (caption.isEmpty())
        return;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->addItems(caption.split(QLatin1Char('\n')));
        return;
    }
    const QMetaObject* meta = control->metaObject();
    for (const char* property : {"text", "title", "plainText"}) {
        const int index = meta->indexOfProperty(property);
        if (index >= 0 && meta->property(index).isWritable()) {
            control->setProperty(property, caption);
            return;
        }
    }
}

QSize shownSize(const QRect& geometry)
{
    // Qt shows no negative size, so a width of -30 in the table becomes 0 on the widget while the
    // record keeps -30.
    return {std::max(0, geometry.width()), std::max(0, geometry.height())};
}

} // namespace

WindowLayout::WindowLayout(QWidget* host, QSize windowSize, const QList<LayoutRow>& rows)
    : QObject(host), m_host(host), m_table(windowSize)
{
    m_host->resize(windowSize);
    m_host->installEventFilter(this);
    // Set before the rows are added, so any change the table reports through it re-places that
    // index's widget.
    m_table.setChangeHandler([this](int index) { apply(index); });
    for (const auto& row : rows)
        add(row);
}

WindowLayout::~WindowLayout()
{
    // The splitter models go before the table they work on.
    m_splitters.clear();
}

QWidget* WindowLayout::add(const LayoutRow& row)
{
    // A named container not found (unknown or listed later) is warned about and treated as -1, so
    // the control goes onto the host.
    const int container = row.container.isEmpty() ? -1 : m_table.indexOf(row.container);
    if (!row.container.isEmpty() && container < 0)
        qWarning("Layout row %s: container %s must come earlier in the table", qPrintable(row.name),
                 qPrintable(row.container));
    QWidget* parent = qtParentFor(row, container);
    QWidget* control = row.make(parent);
    control->setObjectName(row.name);
    applyCaption(control, row.caption);
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        for (const QString& title : row.caption.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            tabs->addTab(new QWidget, title);
    }
    if (row.flags & LayoutRow::Disabled)
        control->setEnabled(false);

    ControlRecord record;
    record.name = row.name;
    record.kind = kindOf(control);
    record.geometry = row.geometry;
    record.anchors = row.anchors;
    record.container = container;
    record.page = row.page;
    record.visible = !(row.flags & LayoutRow::Hidden);
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        record.horizontalScrollBar = view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int index = m_table.add(record);
    m_controls.append(control);
    // These lists grow before apply(), which writes m_applied and m_appliedVisible at index; index
    // must equal the position just appended.
    m_applied.append(QRect());
    m_appliedVisible.append(record.visible);
    apply(index);
    // Explicitly, so that a hidden control stays hidden when its window is shown.
    control->setVisible(record.visible);
    control->installEventFilter(this);
    // Watched so that when the panel moves this page, eventFilter re-places the controls on it.
    if (parent != m_host && indexOf(parent) < 0)
        parent->installEventFilter(this); // a page of a tab or page panel

    if (auto* bar = qobject_cast<SmartSplitter*>(control)) {
        m_splitters.push_back(std::make_unique<SplitterGeometry>(m_table, index));
        bar->bind(this, m_splitters.back().get());
    }
    return control;
}

QWidget* WindowLayout::qtParentFor(const LayoutRow& row, int container) const
{
    if (container < 0)
        return m_host;
    QWidget* widget = m_controls[container];
    // A negative page means page 0. Pages are appended until it exists: page 2 of a tab panel with
    // one tab adds two untitled tabs. A group box or other container is itself the parent.
    const int page = std::max(row.page, 0);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        while (tabs->count() <= page)
            tabs->addTab(new QWidget, QString());
        return tabs->widget(page);
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        while (stack->count() <= page)
            stack->addWidget(new QWidget);
        return stack->widget(page);
    }
    return widget;
}

QWidget* WindowLayout::control(const QString& name) const
{
    const int index = m_table.indexOf(name);
    // nullptr for an unknown name, and also when the widget has since been deleted, as m_controls
    // holds guarded pointers.
    return index >= 0 ? m_controls[index].data() : nullptr;
}

void WindowLayout::missingControl(const QString& name) const
{
    const QString host = m_host ? QString::fromLatin1(m_host->metaObject()->className()) : QString();
    throw std::logic_error(QStringLiteral("%1 has no control \"%2\" of the class its code expects")
                               .arg(host, name)
                               .toStdString());
}

int WindowLayout::indexOf(const QWidget* control) const
{
    for (int i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i] == control)
            return i;
    }
    return -1;
}

QWidget* WindowLayout::controlAt(int index) const
{
    return m_controls.value(index);
}

QRect WindowLayout::geometry(const QWidget* control) const
{
    const int index = indexOf(control);
    return index >= 0 ? m_table.at(index).geometry : QRect();
}

void WindowLayout::setGeometry(QWidget* control, const QRect& geometry)
{
    const int index = indexOf(control);
    if (index >= 0)
        m_table.setGeometry(index, geometry);
}

WindowLayout* WindowLayout::of(const QWidget* control)
{
    // Starts at the parent and goes up, so a control in a group box or tab page is found through
    // the host's layout.
    for (QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        for (auto* layout : ancestor->findChildren<WindowLayout*>(Qt::FindDirectChildrenOnly)) {
            if (layout->indexOf(control) >= 0)
                return layout;
        }
    }
    return nullptr;
}

ControlKind WindowLayout::kindOf(const QWidget* control)
{
    const QMetaObject* meta = control->metaObject();
    const int info = meta->indexOfClassInfo("ControlKind");
    // A ControlKind class info overrides every Qt class test below; SmartSplitter uses it to
    // report Splitter.
    if (info >= 0)
        return kindNamed(meta->classInfo(info).value());
    if (qobject_cast<const QTabWidget*>(control))
        return ControlKind::TabPanel;
    if (qobject_cast<const QStackedWidget*>(control))
        return ControlKind::PagePanel;
    if (qobject_cast<const QGroupBox*>(control))
        return ControlKind::GroupBox;
    if (qobject_cast<const QAbstractItemView*>(control))
        return ControlKind::ListBox;
    if (qobject_cast<const QCheckBox*>(control))
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton*>(control))
        return ControlKind::RadioButton;
    if (qobject_cast<const QComboBox*>(control))
        return ControlKind::PopupMenu;
    // Only an exact QFrame counts as a shape, so subclasses such as QLabel fall through; a frame
    // of shape Box becomes a RectangleShape.
    if (control->metaObject() == &QFrame::staticMetaObject) {
        switch (static_cast<const QFrame*>(control)->frameShape()) {
        case QFrame::HLine:
        case QFrame::VLine:
            return ControlKind::Separator;
        case QFrame::NoFrame:
            return ControlKind::Other;
        default:
            return ControlKind::RectangleShape;
        }
    }
    return isCustomDrawn(control) ? ControlKind::Canvas : ControlKind::Other;
}

void WindowLayout::apply(int index)
{
    QWidget* control = m_controls[index];
    if (!control)
        return;
    const ControlRecord& record = m_table.at(index);
    QWidget* parent = control->parentWidget();
    // Geometry is in host coordinates: a record at (30, 60) whose parent sits at (20, 40) in the
    // host is placed at (10, 20).
    const QPoint origin = parent == m_host ? QPoint() : parent->mapTo(m_host, QPoint());
    const QRect local(record.geometry.topLeft() - origin, shownSize(record.geometry));
    // Recorded before setGeometry so the Move and Resize events it sends are seen by followWidget
    // as changes this class made.
    m_applied[index] = local;
    m_appliedVisible[index] = record.visible;
    if (control->geometry() != local) {
        control->setGeometry(local);
        // Read back, as setGeometry keeps the widget within its minimum and maximum size, and
        // followWidget compares against what it really got.
        m_applied[index] = control->geometry();
    }
    if (control->isHidden() == record.visible)
        control->setVisible(record.visible);
}

// Someone moved, resized, showed or hid a control directly: the table follows.
void WindowLayout::followWidget(int index)
{
    QWidget* control = m_controls[index];
    // Only a geometry differing from what apply() gave is written back, converted to host
    // coordinates; a size below 0 in the table is then replaced by the widget's.
    if (control->geometry() != m_applied[index]) {
        QWidget* parent = control->parentWidget();
        const QPoint origin = parent == m_host ? QPoint() : parent->mapTo(m_host, QPoint());
        m_table.setGeometry(index, QRect(control->pos() + origin, control->size()));
    }
    if (control->isHidden() == m_appliedVisible[index])
        m_table.setVisible(index, !control->isHidden());
}

void WindowLayout::reapplyChildrenOf(QWidget* parent)
{
    // Only direct children of parent: their host coordinates are unchanged but the page's offset
    // moved, so each is placed again.
    for (int i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i] && m_controls[i]->parentWidget() == parent)
            apply(i);
    }
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_host) {
        // A Resize to the size the table already holds is not passed on.
        if (type == QEvent::Resize && m_host->size() != m_table.windowSize())
            m_table.resizeWindow(m_host->size());
        return false;
    }
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::ShowToParent &&
        type != QEvent::HideToParent)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const int index = indexOf(widget);
    if (index >= 0)
        followWidget(index);
    else if (type == QEvent::Move)
        reapplyChildrenOf(widget); // a tab or page panel laid its page out
    return false;
}
