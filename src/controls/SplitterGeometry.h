#pragma once
// SplitterGeometry: everything a SmartSplitter bar knows and decides, without a window: its
// limits and snapping, its moves, the controls attached on either side and how they move,
// grow, re-centre, hide and reappear with it, and the grip style it draws. It works on the
// records of its window's ControlTable; the widget (ui/SmartSplitter) only forwards mouse and
// paint events and raises the host's events.

#include "controls/ControlTable.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class SplitterGeometry
{
public:
    // The bar is the record at index bar of the table; both outlive nothing but each other.
    SplitterGeometry(ControlTable& table, int bar);
    ~SplitterGeometry();
    SplitterGeometry(const SplitterGeometry&) = delete;
    SplitterGeometry& operator=(const SplitterGeometry&) = delete;

    // Settings a host may give before the bar initialises (0 and false: not given).
    int MinLimit = 0;
    int MaxLimit = 0;
    int MinLimitOffset = 0;
    int MaxLimitOffset = 0;
    bool StopAtMinOffset = false;
    bool StopAtMaxOffset = false;
    bool StayProportional = false;
    bool DisableLiveDrag = false;
    bool showWarningsDialogs = false;
    bool doNotAttachEmbeddedControls = false;
    int handleCount = 0;
    bool handleDimple = false;
    bool handleLarge = false;

    // The host's events. Open comes once, inside the first initialisation, before the limits
    // are assigned: hosts attach their controls there.
    std::function<void()> onOpen;
    std::function<void(int distance)> onMoved;
    // The grip's look changed (style or concealing).
    std::function<void()> onRepaint;

    // Runs once; the first initialising operation or the widget's first showing calls it.
    void initialize();
    bool initialized() const { return m_initialized; }

    // Moves and layout.
    void moveDistance(int distance, bool relayout);
    void behave();
    int position();
    double proportion();
    void setPosition(int position);
    // Any numeric value; with warnings on, a value that is neither a floating-point number nor
    // 0 or 1 is refused.
    void setProportion(const QVariant& value);
    void resetPosition();
    void setMinLimit(int value);
    void setMaxLimit(int value);
    void setMinLimitOffset(int value);
    void setMaxLimitOffset(int value);
    // Stops the bar at the far edge of control (min side) or with its far edge at control's
    // near edge (max side).
    void setMinLimitOffsetToControl(int control);
    void setMaxLimitOffsetToControl(int control);

    // Attaching (controls are record indexes; -1 stands for no control).
    void attach(int control);
    void attachNearbyControls();
    void unAttach(int control, bool silent);
    void unAttachAllControls();
    void setAttachedControlMinSizeVisible(int control, int size);
    void setAttachedControlNormallyVisible(int control, bool value);
    void setAttachedControlShouldCenter(int control, bool value);
    void setAttachedControlShouldMove(int control, bool value);
    void setAttachedControlShouldResize(int control, bool value);
    void setMinAttachedControl(int control, bool compare);
    void setMaxAttachedControl(int control, bool compare);

    // Mouse, in the bar's own coordinates. A concealed bar declines the press (false).
    bool mouseDown(int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp(int x, int y);

    // Look.
    void setHandleType(int type);
    void setConceal(bool value);
    void setDebug(bool value);

    // State the widget and tests read.
    bool isVertical() const { return m_isVertical; }
    bool atMinLimit() const { return m_atMinLimit; }
    bool atMaxLimit() const { return m_atMaxLimit; }
    bool conceal() const { return m_conceal; }
    bool mouseDownTriggered() const { return m_mouseDownTriggered; }
    bool backgroundDark() const { return m_backgroundDark; }
    int proportionMin() const { return m_proportionMin; }
    int proportionMax() const { return m_proportionMax; }
    int positionAtOpen() const { return m_positionAtOpen; }
    double proportionAtOpen() const { return m_proportionAtOpen; }
    int minAttachedControl() const { return m_minAttachedControl; }
    int maxAttachedControl() const { return m_maxAttachedControl; }
    QString name() const { return m_table.at(m_bar).name; }

    // One attached control's record, in attach order.
    struct Attached
    {
        int control = -1;
        bool behind = false; // on the min side
        int minSizeVisible = 0;
        bool normallyVisible = true;
        bool shouldCenter = false;
        bool shouldMove = false;
        bool shouldResize = false;
    };
    const QList<Attached>& attached() const { return m_attached; }
    // The record of control, or nullptr when it is not attached.
    const Attached* attachment(int control) const;

    // Greys of the grip (brightness 0 to 1) and the 5 by 5 dimple shades, [row][column];
    // a negative shade is not drawn.
    struct Greys
    {
        double light, lightDisabled, medium, mediumDisabled, dark, darkDisabled;
    };
    using DimpleTable = std::array<std::array<double, 5>, 5>;
    const Greys& greys() const { return m_greys; }
    const DimpleTable& dimplePixelValue() const { return m_dimple; }
    const DimpleTable& dimplePixelValueDisabled() const { return m_dimpleDisabled; }

private:
    void assignLimits();
    void adjustAttachedControls(int distance, bool relayout);
    bool coveredByBar(int control, bool behind) const;
    bool sticksOutOfContainer(int control) const;
    double proportionAt(int position) const;

    bool controlCommonlyHasEmbeddedControls(int control) const;
    bool suggestWhetherControlShouldResize(int control) const;
    int suggestMinSizeControlShouldBeVisible(int control) const;
    int suggestOffsetSizeForControl(int control) const;
    bool warningIfNonAttached(const QString& operationName);
    void warningForControlNotAttached(int control, const QString& operationName);
    void warn(const QString& message) const;
    Attached* findAttached(int control);

    // Geometry along the bar's axis of movement (start, size) and across it.
    int start(int control) const;
    int size(int control) const;
    int end(int control) const { return start(control) + size(control); }
    int crossStart(int control) const;
    int crossSize(int control) const;
    int windowSize() const;
    void setStart(int control, int value);
    void setSize(int control, int value);
    bool isVerticalBar(int control) const;

    ControlTable& m_table;
    const int m_bar;

    bool m_isVertical = false;
    bool m_initialized = false;
    bool m_initializing = false;
    bool m_minLimitPropSet = false;
    bool m_maxLimitPropSet = false;
    bool m_minLimitOffsetPropSet = false;
    bool m_maxLimitOffsetPropSet = false;
    int m_minAttachedControl = -1;
    int m_maxAttachedControl = -1;
    bool m_atMinLimit = false;
    bool m_atMaxLimit = false;
    int m_proportionMin = 0;
    int m_proportionMax = 0;
    double m_proportionValue = 0;
    double m_proportionAtOpen = 0;
    int m_positionAtOpen = 0;
    int m_windowSizeAtOpen = 0;
    int m_windowSizeLast = 0;
    bool m_mouseDownTriggered = false;
    int m_mouseDownX = 0;
    int m_mouseDownY = 0;
    int m_positionAtMouseDown = 0;
    bool m_conceal = false;
    bool m_backgroundDark = false;
    Greys m_greys{};
    DimpleTable m_dimple{};
    DimpleTable m_dimpleDisabled{};
    QList<Attached> m_attached;
};
