#pragma once
// ControlTable: the controls of one window or pane as plain descriptions (layout name, kind,
// geometry, anchors, container, page, visibility). The anchor rules and the splitter read and
// change these records; the window's widgets follow them (ui/WindowLayout). A record keeps the
// exact geometry even where a widget cannot take it (a size of 0 or less), so a control that a
// splitter or a small window squeezed to nothing comes back at the same size.

#include <QFlags>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class SplitterGeometry;

// The window edges a control is locked to. A control locked to two opposite edges grows with
// its container; locked to the far edge only, it moves with it; otherwise it stays put.
enum class Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// The kinds of control the splitter tells apart. A splitter is also a canvas; a tab panel is
// also a page panel (see the predicates below).
enum class ControlKind {
    Other, // text fields, labels, push buttons, rounded rectangles ...
    Canvas,
    Splitter,
    ListBox,
    CheckBox,
    RadioButton,
    PopupMenu,
    GroupBox,
    TabPanel,
    PagePanel,
    Separator,
    RectangleShape,
};

inline bool isCanvasKind(ControlKind kind)
{
    return kind == ControlKind::Canvas || kind == ControlKind::Splitter;
}
inline bool isPagePanelKind(ControlKind kind)
{
    return kind == ControlKind::PagePanel || kind == ControlKind::TabPanel;
}

struct ControlRecord
{
    QString name;
    ControlKind kind = ControlKind::Other;
    QRect geometry; // in the window's coordinates, also inside a container; sizes may be <= 0
    Anchors anchors = Anchor::Left | Anchor::Top;
    int container = -1; // index of the control it is embedded in; -1: placed on the window
    int page = -1;      // page of its tab or page panel; -1: none
    bool visible = true;
    bool horizontalScrollBar = false; // list boxes only
};

class ControlTable
{
public:
    explicit ControlTable(QSize windowSize = {}) : m_windowSize(windowSize) {}

    // Appends a record; its container must already be in the table. Answers its index.
    int add(const ControlRecord& record);
    int count() const { return int(m_records.size()); }
    const ControlRecord& at(int index) const { return m_records.at(index); }
    int indexOf(const QString& name) const;
    // Whether control lies inside container, at any depth.
    bool isInside(int control, int container) const;

    QSize windowSize() const { return m_windowSize; }
    // The window was resized: every control follows its anchors, relative to its container
    // (the window for a control placed on it).
    void resizeWindow(QSize windowSize);

    // Moving a container moves the controls embedded in it; resizing it does not resize them.
    void setGeometry(int index, const QRect& geometry);
    void setVisible(int index, bool visible);

    // Told the index of every record that changed, after the change.
    using ChangeHandler = std::function<void(int index)>;
    void setChangeHandler(ChangeHandler handler) { m_changed = std::move(handler); }

    // The window has the textured (metal) frame, which darkens splitter grips. Qt windows have
    // no such frame, so it stays false in the application.
    bool textured = false;

    // Splitters register their own record, so that a bar can re-lay a nested bar.
    void setSplitter(int index, SplitterGeometry* splitter);
    SplitterGeometry* splitter(int index) const;

    // The geometry a control takes when its container changes size by growth (anchors).
    static QRect anchored(const QRect& geometry, Anchors anchors, QSize growth);

private:
    void notify(int index) const;

    QList<ControlRecord> m_records;
    QList<SplitterGeometry*> m_splitters;
    QSize m_windowSize;
    ChangeHandler m_changed;
};
