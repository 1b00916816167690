/*
 * Holds the control records and keeps them in step. resizeWindow applies each record's anchors to
 * its container's change, setGeometry carries a moved container's contents along, and each changed
 * record is reported to the change handler. Both rely on containers coming before their contents,
 * which add asserts by requiring the container's index to exist already.
 */
#include "controls/ControlTable.h"

int ControlTable::add(const ControlRecord& record)
{
    // A container index of -1 (on the window) passes; any other index must be lower than the new
    // record's.
    Q_ASSERT(record.container < count());
    m_records.append(record);
    m_splitters.append(nullptr);
    return count() - 1;
}

int ControlTable::indexOf(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_records[i].name == name)
            return i;
    }
    return -1;
}

bool ControlTable::isInside(int control, int container) const
{
    // The walk starts at the control's container and climbs until it reaches -1, so a control is
    // not counted as inside itself.
    for (int c = m_records[control].container; c >= 0; c = m_records[c].container) {
        if (c == container)
            return true;
    }
    return false;
}

QRect ControlTable::anchored(const QRect& geometry, Anchors anchors, QSize growth)
{
    QRect result = geometry;
    // With Left and Right and a growth of 30, a width of 100 becomes 130; with Right only, a left
    // edge of 10 moves to 40.
    if (anchors.testFlag(Anchor::Right)) {
        if (anchors.testFlag(Anchor::Left))
            result.setWidth(geometry.width() + growth.width());
        else
            result.moveLeft(geometry.left() + growth.width());
    }
    if (anchors.testFlag(Anchor::Bottom)) {
        if (anchors.testFlag(Anchor::Top))
            result.setHeight(geometry.height() + growth.height());
        else
            result.moveTop(geometry.top() + growth.height());
    }
    return result;
}

void ControlTable::resizeWindow(QSize windowSize)
{
    const QSize growth = windowSize - m_windowSize;
    m_windowSize = windowSize;
    if (growth.isNull())
        return;
    // Containers come before what they hold, so each control sees its container's new place.
    QList<QRect> before;
    before.reserve(count());
    for (const auto& record : m_records)
        before.append(record.geometry);
    for (int i = 0; i < count(); ++i) {
        ControlRecord& record = m_records[i];
        QSize containerGrowth = growth;
        QPoint containerShift;
        if (record.container >= 0) {
            const QRect& old = before[record.container];
            const QRect& now = m_records[record.container].geometry;
            // A contained control follows its container's change, not the window's. If the
            // container grew by 20 and moved 5 to the right, anchors apply the 20 and then
            // everything shifts by 5.
            containerGrowth = now.size() - old.size();
            containerShift = now.topLeft() - old.topLeft();
        }
        const QRect geometry =
            anchored(record.geometry, record.anchors, containerGrowth).translated(containerShift);
        if (geometry != record.geometry) {
            record.geometry = geometry;
            notify(i);
        }
    }
}

void ControlTable::setGeometry(int index, const QRect& geometry)
{
    // The shift is taken before the record is overwritten.
    const QPoint shift = geometry.topLeft() - m_records[index].geometry.topLeft();
    if (geometry == m_records[index].geometry)
        return;
    m_records[index].geometry = geometry;
    notify(index);
    if (shift.isNull())
        return;
    // Only later indices can lie inside this control. Each one, at any depth, is translated once
    // by the full shift; sizes are unchanged.
    for (int i = index + 1; i < count(); ++i) {
        if (isInside(i, index)) {
            m_records[i].geometry.translate(shift);
            notify(i);
        }
    }
}

void ControlTable::setVisible(int index, bool visible)
{
    if (m_records[index].visible == visible)
        return;
    m_records[index].visible = visible;
    notify(index);
}

void ControlTable::setSplitter(int index, SplitterGeometry* splitter)
{
    m_splitters[index] = splitter;
}

SplitterGeometry* ControlTable::splitter(int index) const
{
    // An out-of-range index answers null instead of failing.
    return index >= 0 && index < count() ? m_splitters[index] : nullptr;
}

void ControlTable::notify(int index) const
{
    if (m_changed)
        m_changed(index);
}
