/*
 * Moves a splitter bar between limits and carries its attached controls with it, by moving,
 * resizing, re-centring, hiding or showing them. Every geometry read and write goes through the
 * window's ControlTable along one axis, which is horizontal movement when the bar is narrower than
 * it is tall. initialize runs lazily from the public operations. It lets the host attach controls
 * in onOpen, or attaches neighbouring ones, and then assignLimits fixes the proportion range.
 * Drags, setPosition, setProportion and behave's relayouts all reach moveDistance.
 * m_proportionValue keeps the bar's place within that range, so a relayout after a window resize
 * can restore it.
 */
#include "controls/SplitterGeometry.h"

#include "model/MessageSeam.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A Double brought back to a whole pixel: the nearest one, halves away from zero.
int toPixel(double value)
{
    // NaN has no nearest pixel. Clamping first keeps the rounded result inside int, so 2.5 gives 3
    // and -2.5 gives -3.
    if (std::isnan(value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return int(std::lround(std::clamp(value, -limit, limit)));
}

// Divided by 100 in scaled. The -1 corners stay negative there, so they remain undrawn.
constexpr SplitterGeometry::DimpleTable kDimpleShades = {{
    {-1, 49, 9, 48, -1},
    {48, 2, 22, 29, 56},
    {11, 37, 64, 75, 65},
    {57, 64, 100, 100, 83},
    {-1, 75, 96, 84, -1},
}};
constexpr SplitterGeometry::DimpleTable kDimpleShadesDisabled = {{
    {-1, 62, 42, 62, -1},
    {61, 38, 48, 51, 65},
    {44, 57, 71, 76, 72},
    {67, 70, 88, 89, 80},
    {-1, 77, 87, 81, -1},
}};

// With factor 1.1, a shade of 50 becomes 0.55, and -1 becomes -0.011, which is still skipped when
// drawn.
SplitterGeometry::DimpleTable scaled(const SplitterGeometry::DimpleTable& shades, double factor)
{
    SplitterGeometry::DimpleTable result = shades;
    for (auto& row : result) {
        for (double& value : row)
            value = value / 100 * factor;
    }
    return result;
}

} // namespace

// Registering under the bar's index lets adjustAttachedControls find this bar through
// m_table.splitter when it is attached to another bar. The destructor clears the entry so no
// pointer to a destroyed object stays in the table.
SplitterGeometry::SplitterGeometry(ControlTable& table, int bar) : m_table(table), m_bar(bar)
{
    m_table.setSplitter(m_bar, this);
}

SplitterGeometry::~SplitterGeometry()
{
    m_table.setSplitter(m_bar, nullptr);
}

// Geometry along the axis of movement: Left and Width for a vertical bar, Top and Height for a
// horizontal one.
int SplitterGeometry::start(int control) const
{
    const QRect& g = m_table.at(control).geometry;
    return m_isVertical ? g.left() : g.top();
}

int SplitterGeometry::size(int control) const
{
    const QRect& g = m_table.at(control).geometry;
    return m_isVertical ? g.width() : g.height();
}

int SplitterGeometry::crossStart(int control) const
{
    const QRect& g = m_table.at(control).geometry;
    return m_isVertical ? g.top() : g.left();
}

int SplitterGeometry::crossSize(int control) const
{
    const QRect& g = m_table.at(control).geometry;
    return m_isVertical ? g.height() : g.width();
}

int SplitterGeometry::windowSize() const
{
    return m_isVertical ? m_table.windowSize().width() : m_table.windowSize().height();
}

// Only the position changes and the size is kept. The edited copy is written back through
// setGeometry.
void SplitterGeometry::setStart(int control, int value)
{
    QRect g = m_table.at(control).geometry;
    if (m_isVertical)
        g.moveLeft(value);
    else
        g.moveTop(value);
    m_table.setGeometry(control, g);
}

// Only the size changes and the start is kept, written back through setGeometry like setStart.
void SplitterGeometry::setSize(int control, int value)
{
    QRect g = m_table.at(control).geometry;
    if (m_isVertical)
        g.setWidth(value);
    else
        g.setHeight(value);
    m_table.setGeometry(control, g);
}

// Uses the same test as initialize, so a square control counts as a horizontal bar.
bool SplitterGeometry::isVerticalBar(int control) const
{
    const QRect& g = m_table.at(control).geometry;
    return g.width() < g.height();
}

// With a range of 100 to 300, position 150 gives 0.25. A zero span returns 0 rather than dividing
// by zero. Results outside 0 to 1 are left for moveDistance to clamp.
double SplitterGeometry::proportionAt(int position) const
{
    const int span = m_proportionMax - m_proportionMin;
    if (span == 0)
        return 0;
    return double(position - m_proportionMin) / span;
}

// Calls made from inside (setHandleType, the host's attach calls in onOpen) call initialize again,
// and m_initializing makes them return at once. m_isVertical must be set before anything reads
// start or size.
void SplitterGeometry::initialize()
{
    if (m_initialized || m_initializing)
        return;
    m_initializing = true;
    const QRect& bar = m_table.at(m_bar).geometry;
    m_isVertical = bar.width() < bar.height();
    // Zero counts as not given. Only nonzero settings made before this point keep assignLimits and
    // attach from overwriting them.
    m_maxLimitPropSet = MaxLimit != 0;
    m_minLimitPropSet = MinLimit != 0;
    m_maxLimitOffsetPropSet = MaxLimitOffset != 0;
    m_minLimitOffsetPropSet = MinLimitOffset != 0;
    m_positionAtOpen = start(m_bar);
    m_windowSizeAtOpen = windowSize();
    m_windowSizeLast = m_windowSizeAtOpen;
    showWarningsDialogs = false;
    MaxLimitOffset = std::max(MaxLimitOffset, 0);
    MinLimitOffset = std::max(MinLimitOffset, 0);
    m_atMaxLimit = false;
    m_atMinLimit = false;
    doNotAttachEmbeddedControls = false;

    const int container = m_table.at(m_bar).container;
    // The background counts as dark when the window is textured and the bar's direct container is
    // not a tab panel.
    const bool inTabPanel = container >= 0 && m_table.at(container).kind == ControlKind::TabPanel;
    m_backgroundDark = m_table.textured && !inTabPanel;
    m_greys =
        m_backgroundDark ? Greys{0.58, 0.63, 0.5, 0.55, 0.42, 0.5} : Greys{0.75, 0.87, 0.62, 0.82, 0.55, 0.7};
    // The default puts the bar's far edge at the window edge: a window of 800 and a bar of 6 give
    // 794.
    if (!m_maxLimitPropSet)
        MaxLimit = windowSize() - size(m_bar);
    setHandleType(0);
    const double factor = m_backgroundDark ? 1.0 : 1.1;
    m_dimple = scaled(kDimpleShades, factor);
    m_dimpleDisabled = scaled(kDimpleShadesDisabled, factor);

    // The host's attach calls in onOpen start from an empty list. If it attaches nothing, the
    // bar's neighbours are attached instead.
    unAttachAllControls();
    if (onOpen)
        onOpen();
    if (m_attached.isEmpty())
        attachNearbyControls();
    assignLimits();
    // Captured after the limits exist, so resetPosition can return to it.
    m_proportionValue = proportionAt(start(m_bar));
    m_proportionAtOpen = m_proportionValue;
    m_initialized = true;
    m_initializing = false;
}

// The range runs from the start of the earliest min-side control, less the bar's thickness, to the
// end of the farthest max-side control. Limits the host did not give follow that range.
void SplitterGeometry::assignLimits()
{
    if (m_minAttachedControl >= 0) {
        m_proportionMin = start(m_minAttachedControl) - size(m_bar);
        if (!m_minLimitPropSet)
            MinLimit = m_proportionMin;
    }
    if (m_maxAttachedControl >= 0) {
        m_proportionMax = end(m_maxAttachedControl);
    } else {
        // A MaxLimit that was not given follows every change of the window size.
        m_proportionMax = windowSize() + MaxLimit - m_windowSizeLast;
    }
    if (!m_maxLimitPropSet)
        MaxLimit = m_proportionMax;
    // Recorded last, so the next call measures only the change since this one.
    m_windowSizeLast = windowSize();
}

// The only place the bar itself moves. It snaps to a limit when the target comes within half that
// side's offset, and otherwise stops at the offset. The proportion is updated before the early
// return, so a clamped zero move still records it.
void SplitterGeometry::moveDistance(int distance, bool relayout)
{
    initialize();
    const int p = start(m_bar);
    // During a proportional relayout the requested distance is replaced: with a range of 0 to 400,
    // proportion 0.25 and the bar at 50, the distance becomes 50.
    if (relayout && StayProportional)
        distance =
            toPixel(m_proportionMin + double(m_proportionMax - m_proportionMin) * m_proportionValue - p);

    int n = p + distance;
    // With MinLimit 0 and an offset of 100, a target of 40 snaps to 0 and a target of 70 is pushed
    // to 100. During a relayout a bar already at the limit stays there.
    const bool minSnaps = n < MinLimit + MinLimitOffset / 2.0 || (relayout && m_atMinLimit);
    if (minSnaps && !StopAtMinOffset) {
        m_atMinLimit = true;
        distance = MinLimit - p;
    } else {
        m_atMinLimit = false;
        if (n < MinLimit + MinLimitOffset)
            distance = MinLimit + MinLimitOffset - p;
    }

    // Measured from the result of the min-side step, so the max side is applied to the already
    // corrected target.
    n = p + distance;
    const bool maxSnaps = n > MaxLimit - MaxLimitOffset / 2.0 || (relayout && m_atMaxLimit);
    if (maxSnaps && !StopAtMaxOffset) {
        m_atMaxLimit = true;
        distance = MaxLimit - p;
    } else {
        m_atMaxLimit = false;
        if (n > MaxLimit - MaxLimitOffset)
            distance = MaxLimit - MaxLimitOffset - p;
    }

    // When the limits cross, MaxLimit wins.
    if (p + distance < MinLimit)
        distance = MinLimit - p;
    if (p + distance > MaxLimit)
        distance = MaxLimit - p;

    m_proportionValue = std::clamp(proportionAt(p + distance), 0.0, 1.0);

    // A user move that ends where it began changes nothing. A relayout goes on so that the
    // attached controls are laid out again.
    if (distance == 0 && !relayout)
        return;
    setStart(m_bar, p + distance);
    // With live drag disabled only the bar follows the pointer. The controls catch up in mouseUp,
    // or in setPosition.
    if (!DisableLiveDrag) {
        adjustAttachedControls(distance, relayout);
        if (onMoved)
            onMoved(distance);
    } else if (relayout) {
        adjustAttachedControls(distance, relayout);
    }
}

// Min-side controls move and grow with the bar, and max-side ones move with it and shrink. A
// centred control is instead placed midway in the gap between its limit and the bar.
void SplitterGeometry::adjustAttachedControls(int distance, bool relayout)
{
    const int p = start(m_bar);
    const int b = size(m_bar);
    for (const Attached& a : std::as_const(m_attached)) {
        const int c = a.control;
        int q = start(c);
        int s = size(c);
        if (a.behind) {
            if (a.shouldCenter) {
                // With MinLimit 0, bar at 200, thickness 6 and control size 50, the control starts
                // at 0 + 3 + 100 - 25 = 78.
                q = toPixel(MinLimit + b / 2.0 + (p - MinLimit) / 2.0 - s / 2.0);
            } else {
                if (a.shouldMove)
                    q += distance;
                if (a.shouldResize)
                    s += distance;
            }
        } else {
            if (a.shouldCenter) {
                // With the bar at 200, thickness 6, MaxLimit 794 and control size 50, the control
                // starts at 206 + 294 - 25 = 475.
                q = toPixel(p + b + (MaxLimit - p - b) / 2.0 - s / 2.0);
            } else {
                if (a.shouldMove)
                    q += distance;
                if (a.shouldResize)
                    s -= distance;
            }
        }
        // The control is hidden before it is resized below one pixel.
        if (s < 1 && m_table.at(c).visible)
            m_table.setVisible(c, false);
        if (s != size(c))
            setSize(c, s);
        if (q != start(c))
            setStart(c, q);

        // Shown only when it is at least its minimum visible size, not under the bar and inside
        // its container. It reappears only if the host marked it normally visible.
        bool show = s >= a.minSizeVisible && s >= 1;
        if (!a.shouldMove && !a.shouldResize && coveredByBar(c, a.behind))
            show = false;
        if (sticksOutOfContainer(c))
            show = false;
        if (show) {
            if (!m_table.at(c).visible && a.normallyVisible)
                m_table.setVisible(c, true);
        } else if (m_table.at(c).visible) {
            m_table.setVisible(c, false);
        }
    }

    // Nested bars relay out with relayout set, so this loop does not run again inside them.
    if (relayout)
        return;
    // A bar of the same orientation sharing this bar's controls lays its own side out again.
    for (const Attached& a : std::as_const(m_attached)) {
        SplitterGeometry* nested = m_table.splitter(a.control);
        if (nested && isVerticalBar(a.control) == m_isVertical)
            nested->behave();
    }
}

// A control that neither moves nor resizes hides while the bar lies over it; a vertical bar
// tolerates one pixel of overlap, a horizontal bar two.
bool SplitterGeometry::coveredByBar(int control, bool behind) const
{
    // With a vertical bar at left 100 and a min-side control at left 50, a width of 52 reaches 102
    // and is covered, while a width of 51 is not.
    const QRect& bar = m_table.at(m_bar).geometry;
    const QRect& g = m_table.at(control).geometry;
    if (m_isVertical) {
        return behind ? bar.left() + 1 < g.left() + g.width() : g.left() < bar.left() + bar.width() - 1;
    }
    return behind ? bar.top() + 2 < g.top() + g.height() : g.top() < bar.top() + bar.height() - 2;
}

// Splitters and controls without a container are never hidden this way. Any edge past the
// container's rectangle is enough.
bool SplitterGeometry::sticksOutOfContainer(int control) const
{
    const ControlRecord& record = m_table.at(control);
    if (record.kind == ControlKind::Splitter || record.container < 0)
        return false;
    const QRect& g = record.geometry;
    const QRect& parent = m_table.at(record.container).geometry;
    return g.left() < parent.left() || parent.left() + parent.width() < g.left() + g.width() ||
           g.top() < parent.top() || parent.top() + parent.height() < g.top() + g.height();
}

// Refreshes the limits for the current window, then relays out with zero distance so a
// proportional or snapped bar is placed again.
void SplitterGeometry::behave()
{
    initialize();
    assignLimits();
    moveDistance(0, true);
}

int SplitterGeometry::position()
{
    initialize();
    return start(m_bar);
}

double SplitterGeometry::proportion()
{
    initialize();
    return m_proportionValue;
}

// Nothing happens while no control is attached. The absolute target becomes a distance from the
// current start.
void SplitterGeometry::setPosition(int position)
{
    initialize();
    if (warningIfNonAttached(QStringLiteral("setPosition")))
        return;
    const int before = start(m_bar);
    moveDistance(position - before, false);
    // With live drag disabled moveDistance left the controls in place. They follow here with
    // relayout set, so nested bars are not laid out again from this call.
    if (DisableLiveDrag)
        adjustAttachedControls(start(m_bar) - before, true);
}

// The value takes effect by making the next relayout proportional for one behave, after which the
// host's StayProportional setting is restored.
void SplitterGeometry::setProportion(const QVariant& value)
{
    initialize();
    if (warningIfNonAttached(QStringLiteral("setProportion")))
        return;
    const int type = value.typeId();
    const bool floating = type == QMetaType::Double || type == QMetaType::Float;
    if (showWarningsDialogs && !floating && value.toInt() != 0 && value.toInt() != 1) {
        warn(QStringLiteral("The value type passed to the SmartSplitter '") + name() +
             QStringLiteral("' method 'setProportion' is not a single or double.\n\nProportion must be "
                            "referenced as a single or double - double is preferred as that is how it is "
                            "referenced internally."));
        return;
    }
    m_proportionValue = value.toDouble();
    // Cleared so a bar that was resting at a limit is not held there by the relayout.
    m_atMinLimit = false;
    m_atMaxLimit = false;
    const bool stayProportional = StayProportional;
    StayProportional = true;
    behave();
    StayProportional = stayProportional;
}

// A bar anchored to the far edge keeps its distance from that edge: opened at 600 in a window of
// 800, it resets to 800 once the window is 1000.
void SplitterGeometry::resetPosition()
{
    initialize();
    const Anchor farLock = m_isVertical ? Anchor::Right : Anchor::Bottom;
    if (StayProportional)
        setProportion(m_proportionAtOpen);
    else if (m_table.at(m_bar).anchors.testFlag(farLock))
        setPosition(windowSize() + m_positionAtOpen - m_windowSizeAtOpen);
    else
        setPosition(m_positionAtOpen);
}

// Clearing the attached control stops assignLimits from deriving this side's range from a control.
void SplitterGeometry::setMinLimit(int value)
{
    initialize();
    MinLimit = value;
    m_minAttachedControl = -1;
}

void SplitterGeometry::setMaxLimit(int value)
{
    initialize();
    MaxLimit = value;
    m_maxAttachedControl = -1;
}

void SplitterGeometry::setMinLimitOffset(int value)
{
    initialize();
    MinLimitOffset = std::max(value, 0);
}

void SplitterGeometry::setMaxLimitOffset(int value)
{
    initialize();
    MaxLimitOffset = std::max(value, 0);
}

// Limits are refreshed first so the offset is measured from the current MinLimit: with MinLimit 0
// and a control ending at 150, the offset is 150.
void SplitterGeometry::setMinLimitOffsetToControl(int control)
{
    initialize();
    assignLimits();
    if (control < 0)
        return;
    MinLimitOffset = end(control) - MinLimit;
}

// With MaxLimit 794, a bar of 6 and a control starting at 600, the offset is 200. The bar stops at
// 594, where its far edge meets the control.
void SplitterGeometry::setMaxLimitOffsetToControl(int control)
{
    initialize();
    assignLimits();
    if (control < 0)
        return;
    MaxLimitOffset = MaxLimit + size(m_bar) - start(control);
}

// Limits are refreshed because the window may have changed since the last relayout. The start is
// kept so mouseUp can report the whole drag.
bool SplitterGeometry::mouseDown(int x, int y)
{
    initialize();
    if (m_conceal)
        return false;
    assignLimits();
    m_mouseDownTriggered = true;
    m_mouseDownX = x;
    m_mouseDownY = y;
    m_positionAtMouseDown = start(m_bar);
    return true;
}

void SplitterGeometry::mouseDrag(int x, int y)
{
    // The bar follows the pointer, so the offset from the grabbed point is this step's move.
    moveDistance(m_isVertical ? x - m_mouseDownX : y - m_mouseDownY, false);
}

// With live drag disabled the controls catch up once here, by the whole drag distance and with
// relayout off, so nested bars follow as well.
void SplitterGeometry::mouseUp(int x, int y)
{
    if (DisableLiveDrag) {
        const int distance = start(m_bar) - m_positionAtMouseDown;
        adjustAttachedControls(distance, false);
        if (onMoved)
            onMoved(distance);
    }
    m_mouseDownTriggered = false;
}

// Type 0 picks a style from the background and the bar's size. With dimples, a bar thicker than 5
// and longer than 20 gets one large dimple. Without them, thickness 14 and length 200 give two
// large grips, thickness 8 gives two small ones, and otherwise three. Types outside 0 to 4 draw no
// grips.
void SplitterGeometry::setHandleType(int type)
{
    initialize();
    switch (type) {
    case 0: {
        const int container = m_table.at(m_bar).container;
        const bool inTabPanel = container >= 0 && m_table.at(container).kind == ControlKind::TabPanel;
        const QRect& bar = m_table.at(m_bar).geometry;
        const int thickness = m_isVertical ? bar.width() : bar.height();
        const int length = m_isVertical ? bar.height() : bar.width();
        handleDimple = m_table.textured && !inTabPanel;
        handleLarge = false;
        handleCount = 3;
        if (handleDimple) {
            if (thickness > 5 && length > 20) {
                handleLarge = true;
                handleCount = 1;
            }
        } else if (thickness > 12 && length > 120) {
            handleLarge = true;
            handleCount = 2;
        } else if (thickness < 10) {
            handleCount = 2;
        }
        break;
    }
    case 1:
        handleDimple = false, handleLarge = false, handleCount = 3;
        break;
    case 2:
        handleDimple = false, handleLarge = true, handleCount = 2;
        break;
    case 3:
        handleDimple = true, handleLarge = false, handleCount = 3;
        break;
    case 4:
        handleDimple = true, handleLarge = true, handleCount = 1;
        break;
    default:
        handleCount = 0;
        break;
    }
    if (onRepaint)
        onRepaint();
}

// Besides the repaint, a concealed bar makes mouseDown decline the press.
void SplitterGeometry::setConceal(bool value)
{
    initialize();
    m_conceal = value;
    if (onRepaint)
        onRepaint();
}

void SplitterGeometry::setDebug(bool value)
{
    // There is no debug view to connect to.
    if (value) {
        MessageSeam::inform(QStringLiteral("SmartSplitter '") + name() +
                            QStringLiteral("' enableDebugCanvasCode is set to False so it cannot connect to "
                                           "CanvasSmartSplitterDebugger."));
    }
}
