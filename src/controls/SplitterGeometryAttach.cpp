// Attaching controls to a splitter bar: which side each lies on, whether it moves, resizes or
// hides with the bar, and how far the snap zone of its side reaches.
#include "controls/SplitterGeometry.h"

#include "model/MessageSeam.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Attaching looks this many pixels around the bar; an embedded control on the min side resizes
// only when its far edge lies this close to its container's.
constexpr int kTolerance = 5;
} // namespace

// A linear search in attach order. The pointer is valid only until m_attached next changes.
const SplitterGeometry::Attached* SplitterGeometry::attachment(int control) const
{
    for (const Attached& a : m_attached) {
        if (a.control == control)
            return &a;
    }
    return nullptr;
}

// The record lies in this object's non-const list, so removing const gives a pointer that may be
// written.
SplitterGeometry::Attached* SplitterGeometry::findAttached(int control)
{
    return const_cast<Attached*>(std::as_const(*this).attachment(control));
}

// The side is decided by the starts alone, so a control starting exactly where the bar starts
// counts as max side. A duplicate is refused, with a warning only when warnings are on.
void SplitterGeometry::attach(int control)
{
    initialize();
    if (control < 0 || control == m_bar)
        return;
    const int container = m_table.at(control).container;
    bool containerAttached = false;
    for (const Attached& a : std::as_const(m_attached)) {
        if (container >= 0 && a.control == container)
            containerAttached = true;
        if (a.control == control) {
            if (showWarningsDialogs) {
                warn(QStringLiteral("The control '") + m_table.at(control).name +
                     QStringLiteral("' is already attached to smartSplitter '") + name() +
                     QStringLiteral("'.   This attach request will be ignored."));
            }
            return;
        }
    }

    Attached a;
    a.control = control;
    a.normallyVisible = m_table.at(control).visible;
    a.shouldCenter = false;
    a.minSizeVisible = suggestMinSizeControlShouldBeVisible(control);
    a.behind = start(control) < start(m_bar);
    if (a.behind) {
        a.shouldResize = suggestWhetherControlShouldResize(control);
        // A min-side child whose far edge lies 5 or more pixels from its attached container's
        // stops resizing. For example, with the container ending at 300, a child ending at 296
        // still resizes and one ending at 290 does not.
        if (containerAttached && std::abs(end(container) - end(control)) >= kTolerance)
            a.shouldResize = false;
        a.shouldMove = false;
    } else if (containerAttached) {
        // It travels with its container.
        a.shouldResize = false;
        a.shouldMove = false;
    } else {
        a.shouldResize = suggestWhetherControlShouldResize(control);
        a.shouldMove = true;
    }
    m_attached.append(a);
    // Keeps the earliest-starting control on the min side and the farthest-ending one on the max
    // side, which assignLimits reads.
    if (a.behind)
        setMinAttachedControl(control, true);
    else
        setMaxAttachedControl(control, true);

    // Offsets only grow, so each side keeps the largest suggestion among its controls unless the
    // host gave one.
    const int offset = suggestOffsetSizeForControl(control);
    if (a.behind && !m_minLimitOffsetPropSet)
        MinLimitOffset = std::max(MinLimitOffset, offset);
    if (!a.behind && !m_maxLimitOffsetPropSet)
        MaxLimitOffset = std::max(MaxLimitOffset, offset);

    if (doNotAttachEmbeddedControls || !controlCommonlyHasEmbeddedControls(control))
        return;
    // Children are attached after their container, so containerAttached is already true when they
    // are placed.
    for (int i = 0; i < m_table.count(); ++i) {
        if (m_table.at(i).container == control)
            attach(i);
    }
}

// Attaches controls in the bar's own container, and on the same page when that container is a page
// panel. A control qualifies when it overlaps the bar across the axis within 5 pixels and an edge
// lies within 5 pixels of the bar's opposite edge.
void SplitterGeometry::attachNearbyControls()
{
    initialize();
    const ControlRecord& bar = m_table.at(m_bar);
    const int s = crossStart(m_bar);
    const int e = s + crossSize(m_bar);
    const int t = kTolerance;
    const bool onPanel = bar.container >= 0 && isPagePanelKind(m_table.at(bar.container).kind);
    for (int i = 0; i < m_table.count(); ++i) {
        const ControlRecord& record = m_table.at(i);
        if (record.container != bar.container)
            continue;
        if (onPanel && record.page != bar.page)
            continue;
        const int cs = crossStart(i);
        const int ce = cs + crossSize(i);
        const bool overlaps =
            (s - t < cs && cs < e + t) || (s - t < ce && ce < e + t) || (cs - t < s && e < ce + t);
        // For a vertical bar at 200 with thickness 6, a control ending at 197 touches, and one
        // starting at 212 does not (6 apart). The bar can pass these tests itself, and attach
        // ignores it.
        const bool touches = std::abs(start(m_bar) - end(i)) < t || std::abs(end(m_bar) - start(i)) < t;
        if (overlaps && touches)
            attach(i);
    }
}

// Children are removed silently, since they may never have been attached.
void SplitterGeometry::unAttach(int control, bool silent)
{
    const auto found = std::find_if(m_attached.begin(), m_attached.end(),
                                    [control](const Attached& a) { return a.control == control; });
    if (control < 0 || found == m_attached.end()) {
        if (!silent)
            warningForControlNotAttached(control, QStringLiteral("unAttach"));
        return;
    }
    m_attached.erase(found);
    if (!controlCommonlyHasEmbeddedControls(control))
        return;
    for (int i = 0; i < m_table.count(); ++i) {
        if (m_table.at(i).container == control)
            unAttach(i, true);
    }
}

// With no attached controls on either side, assignLimits falls back to the window for the max
// side.
void SplitterGeometry::unAttachAllControls()
{
    m_attached.clear();
    m_minAttachedControl = -1;
    m_maxAttachedControl = -1;
}

void SplitterGeometry::setAttachedControlMinSizeVisible(int control, int size)
{
    if (Attached* a = findAttached(control))
        a->minSizeVisible = size;
    else
        warningForControlNotAttached(control, QStringLiteral("setAttachedControlMinSizeVisible"));
}

void SplitterGeometry::setAttachedControlNormallyVisible(int control, bool value)
{
    if (Attached* a = findAttached(control))
        a->normallyVisible = value;
    else
        warningForControlNotAttached(control, QStringLiteral("setAttachedControlNormallyVisible"));
}

// Centring and resizing exclude each other. The change applies at once with a zero-distance
// layout, which moves only the centred controls and updates visibility.
void SplitterGeometry::setAttachedControlShouldCenter(int control, bool value)
{
    Attached* a = findAttached(control);
    if (!a) {
        warningForControlNotAttached(control, QStringLiteral("setAttachedControlShouldCenter"));
        return;
    }
    a->shouldCenter = value;
    if (value)
        a->shouldResize = false;
    assignLimits();
    adjustAttachedControls(0, false);
}

void SplitterGeometry::setAttachedControlShouldMove(int control, bool value)
{
    if (Attached* a = findAttached(control))
        a->shouldMove = value;
    else
        warningForControlNotAttached(control, QStringLiteral("setAttachedControlShouldMove"));
}

// Unlike centring, the new setting takes effect only on the next move.
void SplitterGeometry::setAttachedControlShouldResize(int control, bool value)
{
    Attached* a = findAttached(control);
    if (!a) {
        warningForControlNotAttached(control, QStringLiteral("setAttachedControlShouldResize"));
        return;
    }
    a->shouldResize = value;
    if (value)
        a->shouldCenter = false;
}

// With compare false the control is taken whatever its position, and with compare true only if it
// starts earlier than the current one.
void SplitterGeometry::setMinAttachedControl(int control, bool compare)
{
    initialize();
    if (!compare || m_minAttachedControl < 0 || start(control) < start(m_minAttachedControl))
        m_minAttachedControl = control;
}

void SplitterGeometry::setMaxAttachedControl(int control, bool compare)
{
    initialize();
    if (!compare || m_maxAttachedControl < 0 || end(control) > end(m_maxAttachedControl))
        m_maxAttachedControl = control;
}

// Attaching or unattaching one of these kinds also does the same for every record contained in it.
bool SplitterGeometry::controlCommonlyHasEmbeddedControls(int control) const
{
    switch (m_table.at(control).kind) {
    case ControlKind::TabPanel:
    case ControlKind::PagePanel:
    case ControlKind::GroupBox:
    case ControlKind::Canvas:
    case ControlKind::Splitter:
    case ControlKind::RectangleShape:
    case ControlKind::ListBox:
        return true;
    default:
        return false;
    }
}

// A bar of the same orientation never resizes, because it lays its own side out again through
// behave. Anchors at both ends along the axis always mean resize.
bool SplitterGeometry::suggestWhetherControlShouldResize(int control) const
{
    const ControlRecord& record = m_table.at(control);
    if (record.kind == ControlKind::Splitter && isVerticalBar(control) == m_isVertical)
        return false;
    const Anchors bothEnds = m_isVertical ? (Anchor::Left | Anchor::Right) : (Anchor::Top | Anchor::Bottom);
    if ((record.anchors & bothEnds) == bothEnds)
        return true;
    switch (record.kind) {
    case ControlKind::Separator:
    case ControlKind::RectangleShape:
    case ControlKind::Canvas:
    case ControlKind::Splitter:
    case ControlKind::ListBox:
    case ControlKind::GroupBox:
    case ControlKind::PagePanel:
    case ControlKind::TabPanel:
        return true;
    case ControlKind::PopupMenu:
        return m_isVertical;
    default:
        return false;
    }
}

// A control smaller than this along the axis is hidden by adjustAttachedControls.
int SplitterGeometry::suggestMinSizeControlShouldBeVisible(int control) const
{
    switch (m_table.at(control).kind) {
    case ControlKind::ListBox:
        return 20;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PopupMenu:
        return m_isVertical ? 18 : 2;
    case ControlKind::GroupBox:
    case ControlKind::PagePanel:
    case ControlKind::TabPanel:
        return 28;
    default:
        return 2;
    }
}

// Feeds MinLimitOffset or MaxLimitOffset in attach. A list box with a horizontal scroll bar gets
// more room from a horizontal bar.
int SplitterGeometry::suggestOffsetSizeForControl(int control) const
{
    const ControlRecord& record = m_table.at(control);
    switch (record.kind) {
    case ControlKind::TabPanel:
        return 140;
    case ControlKind::GroupBox:
    case ControlKind::PagePanel:
        return 100;
    case ControlKind::ListBox:
        return m_isVertical ? 86 : (record.horizontalScrollBar ? 66 : 30);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return m_isVertical ? 60 : 30;
    case ControlKind::PopupMenu:
        return m_isVertical ? 40 : 30;
    default:
        return 30;
    }
}

// True tells the caller to ignore the call because nothing is attached. The warning itself shows
// only when enabled.
bool SplitterGeometry::warningIfNonAttached(const QString& operationName)
{
    if (!m_attached.isEmpty())
        return false;
    if (showWarningsDialogs) {
        warn(QStringLiteral("SmartSplitter '") + name() + QStringLiteral("' method '") + operationName +
             QStringLiteral("' WARNING:\n\nAll controls should be attached BEFORE calling this method.   "
                            "Call will be ignored."));
    }
    return true;
}

// A negative control has no record to name, so it gets its own message.
void SplitterGeometry::warningForControlNotAttached(int control, const QString& operationName)
{
    if (!showWarningsDialogs)
        return;
    if (control < 0) {
        warn(QStringLiteral("The control passed to the SmartSplitter '") + name() +
             QStringLiteral("' method '") + operationName +
             QStringLiteral("' is NIL.\n\nDon't go calling this method with nonexistent controls!"));
        return;
    }
    warn(QStringLiteral("The control '") + m_table.at(control).name +
         QStringLiteral("' passed to the SmartSplitter '") + name() + QStringLiteral("' method '") +
         operationName +
         QStringLiteral("' has not been attached.\n\nControl must be attached BEFORE calling this method."));
}

void SplitterGeometry::warn(const QString& message) const
{
    MessageSeam::inform(message);
}
