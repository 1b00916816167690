#pragma once
// WindowLayout: the one helper every window and pane builds its controls with. It creates the
// controls of the host's layout table, places them, and keeps each one locked to the edges its
// anchors name whenever the host is resized. A SmartSplitter placed through it finds its
// window's controls here.
//
// How a window or pane uses it:
//
//   const QList<LayoutRow> kLayout = {
//       // name        class                            left, top, width, height  anchors     caption
//       {"stMessage", makeControl<QLabel>,              {20, 14, 312, 20},        kLeftTop,   "Saving..."},
//       {"bOK",       makeControl<QPushButton>,         {252, 70, 80, 24},        kRightBottom, "OK"},
//       {"gbOptions", makeControl<QGroupBox>,           {20, 40, 200, 100},       kLeftTop,   "Options"},
//       {"cbAll",     makeControl<QCheckBox>,           {30, 60, 180, 20},        kLeftTop,   "All",
//        "gbOptions"},
//   };
//   m_layout = new WindowLayout(this, QSize(352, 110), kLayout);
//   m_bOK = m_layout->required<QPushButton>(QStringLiteral("bOK"));
//
// - Geometry is in the host's coordinates, also for a control inside a group box, tab panel or
//   any other container; the container is named by its layout name and must come earlier in the
//   table. A control in a tab panel (QTabWidget) or page panel (QStackedWidget) gives its page;
//   pages are made as rows name them, and a tab panel's caption lists its tab titles, one a line.
// - Anchors lock a control to the edges of its container (the host for a control placed on
//   it): locked to two opposite edges it grows with the container, to the far edge only it
//   moves with it, otherwise it stays where it is.
// - The caption goes to the control's "text" property, or "title", or "plainText"; a combo
//   box takes one item per line.
// - The table keeps the exact geometry, also a size of 0 or less that a splitter or a small
//   window gives a control: the widget shows no size then, and the control comes back at the
//   same size when there is room again. Move controls with setGeometry() to keep that; moving
//   or showing and hiding a widget directly is followed too.
// - The kind a splitter sees comes from the Qt class (see kindOf()); a custom widget class can
//   name its own with Q_CLASSINFO("ControlKind", "Canvas"), or "ListBox", "CheckBox" and so on.

#include "controls/ControlTable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

// Makes one control of a layout table under its Qt parent.
using ControlMaker = QWidget* (*)(QWidget* parent);
template <class W> QWidget* makeControl(QWidget* parent)
{
    return new W(parent);
}

inline constexpr Anchors kLeftTop = Anchor::Left | Anchor::Top;
inline constexpr Anchors kRightBottom = Anchor::Right | Anchor::Bottom;
inline constexpr Anchors kAllEdges = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;

// One row of a layout table.
struct LayoutRow
{
    enum Flag { Hidden = 1, Disabled = 2 };

    LayoutRow(QString name, ControlMaker make, QRect geometry, Anchors anchors = kLeftTop,
              QString caption = {}, QString container = {}, int page = -1, int flags = 0)
        : name(std::move(name)), make(make), geometry(geometry), anchors(anchors),
          caption(std::move(caption)), container(std::move(container)), page(page), flags(flags)
    {}

    QString name; // the control's layout name, also its objectName
    ControlMaker make;
    QRect geometry; // left, top, width, height in the host's coordinates
    Anchors anchors;
    QString caption;
    QString container; // layout name of the control it sits in; empty: the host
    int page;          // its page when the container is a tab or page panel
    int flags;
};

class SplitterGeometry;

class WindowLayout : public QObject
{
    Q_OBJECT
public:
    // Sizes the host to windowSize (the size the table was drawn for) and builds the rows.
    WindowLayout(QWidget* host, QSize windowSize, const QList<LayoutRow>& rows = {});
    ~WindowLayout() override;

    // Builds one more control; answers it.
    QWidget* add(const LayoutRow& row);

    QWidget* control(const QString& name) const;
    template <class W> W* control(const QString& name) const { return qobject_cast<W*>(control(name)); }
    // The control of that name and class, for a window to keep in a member once its layout is
    // built. A name the table does not hold, or a control of another class, is a fault of the
    // window's code: it throws std::logic_error naming the control, so the window never opens.
    template <class W> W* required(const QString& name) const
    {
        W* found = control<W>(name);
        if (!found)
            missingControl(name);
        return found;
    }
    // The control's index in the table, -1 when it is not one of the table's controls.
    int indexOf(const QWidget* control) const;
    QWidget* controlAt(int index) const;
    QWidget* host() const { return m_host; }
    ControlTable& table() { return m_table; }
    const ControlTable& table() const { return m_table; }

    // A control's exact geometry in the host's coordinates, and moving it there.
    QRect geometry(const QWidget* control) const;
    void setGeometry(QWidget* control, const QRect& geometry);

    // The splitter model of a SmartSplitter placed through this layout.
    SplitterGeometry* splitterAt(int index) const { return m_table.splitter(index); }

    // The layout that placed control, looked for among its ancestors; nullptr when none did.
    static WindowLayout* of(const QWidget* control);
    // The kind of control a splitter sees in a widget.
    static ControlKind kindOf(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] void missingControl(const QString& name) const;
    QWidget* qtParentFor(const LayoutRow& row, int container) const;
    void apply(int index);
    void followWidget(int index);
    void reapplyChildrenOf(QWidget* parent);

    QWidget* m_host;
    ControlTable m_table;
    QList<QPointer<QWidget>> m_controls;
    QList<QRect> m_applied; // what each widget was last given, to tell our own changes apart
    QList<bool> m_appliedVisible;
    std::vector<std::unique_ptr<SplitterGeometry>> m_splitters;
};
