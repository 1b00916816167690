// Building a window's controls from its layout table and keeping their anchors on resize.
#include "controls/ui/WindowLayout.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/cRectangle.h"

#include "UiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Each row gives a name, a factory, the rectangle in the window's coordinates, the anchors, a
// caption (newlines split combo items and tab pages), an optional parent control's name with a
// page index, and flags such as Hidden or Disabled.
const QList<LayoutRow> kLayout = {
    {"stTitle", makeControl<QLabel>, {10, 10, 200, 20}, kLeftTop, "Title"},
    {"efName", makeControl<QLineEdit>, {10, 40, 380, 22}, kLeftTop | Anchor::Right, "Smith"},
    {"bOK", makeControl<QPushButton>, {310, 260, 80, 24}, kRightBottom, "OK"},
    {"bHidden",
     makeControl<QPushButton>,
     {220, 260, 80, 24},
     kRightBottom,
     "Later",
     {},
     -1,
     LayoutRow::Hidden},
    {"pmKind",
     makeControl<QComboBox>,
     {10, 70, 120, 22},
     kLeftTop,
     "One\nTwo\nThree",
     {},
     -1,
     LayoutRow::Disabled},
    {"gbOptions", makeControl<QGroupBox>, {10, 100, 380, 60}, kLeftTop | Anchor::Right, "Options"},
    {"cbAll", makeControl<QCheckBox>, {20, 125, 100, 20}, kLeftTop, "All", "gbOptions"},
    {"efNote", makeControl<QLineEdit>, {130, 125, 250, 20}, kLeftTop | Anchor::Right, {}, "gbOptions"},
    {"tpPages", makeControl<QTabWidget>, {10, 170, 200, 80}, kLeftTop, "First\nSecond"},
    {"stOnSecond", makeControl<QLabel>, {20, 210, 100, 20}, kLeftTop, "Second page", "tpPages", 1},
};

// A window of 400 x 300 built from the table above.
struct Window
{
    // host is declared before layout, so it exists when the layout is built on it.
    QWidget host;
    WindowLayout* layout = new WindowLayout(&host, QSize(400, 300), kLayout);

    // Where the control is, in the window's coordinates.
    QRect placed(const QString& name) const
    {
        // mapTo the host gives window coordinates even for controls nested in group boxes or tab
        // pages; the name must be in the table, because control() answers null for unknown names.
        QWidget* control = layout->control(name);
        return QRect(control->mapTo(&host, QPoint()), control->size());
    }
};

} // namespace

TEST(WindowLayout, BuildsTheTablesControlsWithTheirNamesCaptionsAndState)
{
    Window w;
    EXPECT_EQ(w.host.size(), QSize(400, 300));
    EXPECT_EQ(w.layout->control<QLabel>("stTitle")->text(), "Title");
    EXPECT_EQ(w.layout->control<QLineEdit>("efName")->text(), "Smith");
    EXPECT_EQ(w.layout->control<QGroupBox>("gbOptions")->title(), "Options");
    auto* kinds = w.layout->control<QComboBox>("pmKind");
    EXPECT_EQ(kinds->count(), 3);
    EXPECT_EQ(kinds->itemText(2), "Three");
    EXPECT_FALSE(kinds->isEnabled());
    auto* tabs = w.layout->control<QTabWidget>("tpPages");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Second");
    EXPECT_EQ(w.layout->control("stOnSecond")->parentWidget(), tabs->widget(1));
    EXPECT_EQ(w.layout->control("cbAll")->parentWidget(), w.layout->control("gbOptions"));
    EXPECT_EQ(w.layout->control("bOK")->objectName(), "bOK");
    // The typed lookup answers null when the control's class differs from the one asked for, just
    // as it does for an unknown name.
    EXPECT_EQ(w.layout->control<QLabel>("bOK"), nullptr); // wrong class asked for
    EXPECT_EQ(w.layout->control("nothing"), nullptr);

    // Visibility is checked only after show, because before that no control reports itself
    // visible.
    w.host.show();
    EXPECT_TRUE(w.layout->control("bOK")->isVisible());
    EXPECT_FALSE(w.layout->control("bHidden")->isVisible());
    // The Hidden flag is kept in the layout's own record, not only in the widget.
    EXPECT_FALSE(w.layout->table().at(w.layout->indexOf(w.layout->control("bHidden"))).visible);
}

TEST(WindowLayout, ARequiredControlIsThereOrTheWindowFailsLoudly)
{
    Window w;
    EXPECT_EQ(w.layout->required<QLineEdit>("efName"), w.layout->control("efName"));
    // A typo and a control of another class than the code expects are both caught at once.
    for (const char* name : {"efNmae", "bOK"}) {
        // required throws std::logic_error naming the control, both for a misspelt name and for a
        // class mismatch (bOK is a push button).
        try {
            w.layout->required<QLineEdit>(name);
            ADD_FAILURE() << name << " was taken";
        } catch (const std::logic_error& fault) {
            EXPECT_THAT(fault.what(), ::testing::HasSubstr(name));
        }
    }
}

TEST(WindowLayout, GeometryIsInTheWindowsCoordinatesAlsoInsideContainers)
{
    Window w;
    w.host.show();
    for (const auto& row : kLayout) {
        if (row.name == "stOnSecond")
            continue; // on a page not shown
        EXPECT_EQ(w.placed(row.name), row.geometry) << row.name.toStdString();
    }
    // Once its page is current, the label sits at its table rectangle, measured in the window's
    // coordinates.
    w.layout->control<QTabWidget>("tpPages")->setCurrentIndex(1);
    EXPECT_EQ(w.placed("stOnSecond"), QRect(20, 210, 100, 20));
}

TEST(WindowLayout, ControlsFollowTheirAnchorsWhenTheWindowResizes)
{
    Window w;
    w.host.show();
    // The window grows by 50 x 30: efName, anchored left and right, widens 380 → 430; bOK,
    // anchored right and bottom, moves 310,260 → 360,290; stTitle stays put.
    w.host.resize(450, 330);
    EXPECT_EQ(w.placed("stTitle"), QRect(10, 10, 200, 20));
    EXPECT_EQ(w.placed("efName"), QRect(10, 40, 430, 22));
    EXPECT_EQ(w.placed("bOK"), QRect(360, 290, 80, 24));
    EXPECT_EQ(w.placed("gbOptions"), QRect(10, 100, 430, 60));
    EXPECT_EQ(w.placed("cbAll"), QRect(20, 125, 100, 20));
    // efNote is anchored to the right edge of its group box, which grew by 50, so 250 → 300.
    EXPECT_EQ(w.placed("efNote"), QRect(130, 125, 300, 20)); // grows with its group box
    // A hidden control is still tracked: 220 + 50 gives x 270 and 260 + 30 gives y 290.
    EXPECT_EQ(w.layout->geometry(w.layout->control("bHidden")), QRect(270, 290, 80, 24));
}

TEST(WindowLayout, AControlSqueezedToNothingComesBackAtItsSize)
{
    Window w;
    w.host.show();
    QWidget* name = w.layout->control("efName");
    // Width follows 380 + (new − 400): at 20 it is 0, at 5 it is −15. The widget is clamped to 0,
    // but the layout keeps −15, so the full width returns when the window is widened again.
    w.host.resize(20, 300); // efName 0 wide, then less
    w.host.resize(5, 300);
    EXPECT_EQ(name->width(), 0);
    EXPECT_EQ(w.layout->geometry(name).width(), -15);
    w.host.resize(400, 300);
    EXPECT_EQ(w.placed("efName"), QRect(10, 40, 380, 22));
}

TEST(WindowLayout, MovingOrHidingAControlDirectlyIsFollowed)
{
    Window w;
    w.host.show();
    QWidget* ok = w.layout->control("bOK");
    // Moving and hiding the widget directly updates its record.
    ok->move(300, 250);
    ok->hide();
    const ControlRecord& record = w.layout->table().at(w.layout->indexOf(ok));
    EXPECT_EQ(record.geometry, QRect(300, 250, 80, 24));
    EXPECT_FALSE(record.visible);
    // A control inside a group box is followed in the window's coordinates.
    w.layout->control("cbAll")->move(30, 5);
    // cbAll moved to (30, 5) inside the group box at (10, 100) is recorded as (40, 105).
    EXPECT_EQ(w.layout->geometry(w.layout->control("cbAll")), QRect(40, 105, 100, 20));
    // And the anchors go on from where the control is now.
    w.host.resize(410, 310);
    EXPECT_EQ(w.placed("bOK"), QRect(310, 260, 80, 24));
}

TEST(WindowLayout, FindsTheLayoutOfAControl)
{
    Window w;
    // of() finds the layout even from a control nested on a tab page.
    EXPECT_EQ(WindowLayout::of(w.layout->control("stOnSecond")), w.layout);
    EXPECT_EQ(WindowLayout::of(w.layout->control("bOK")), w.layout);
    // A widget that is a child of the host but not in the table belongs to no layout and has index
    // −1.
    QLabel stranger(&w.host);
    EXPECT_EQ(WindowLayout::of(&stranger), nullptr);
    EXPECT_EQ(w.layout->indexOf(&stranger), -1);
}

TEST(WindowLayout, KindsTheSplitterTellsApart)
{
    struct Case
    {
        const char* what;
        QWidget* widget;
        ControlKind kind;
    };
    // Each case widget is a child of parent, which deletes them all when it goes.
    QWidget parent;
    auto* hline = new QFrame(&parent);
    hline->setFrameShape(QFrame::HLine);
    auto* box = new QFrame(&parent);
    box->setFrameShape(QFrame::Box);
    auto* scrolled = new QTableView(&parent);
    // A table view with a horizontal scroll bar counts as a list box; a plain QWidget and
    // cRectangle count as canvases, and a QFrame's kind follows its frame shape.
    scrolled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QList<Case> cases = {
        {"the list box", new Listbox(&parent), ControlKind::ListBox},
        {"list widget", new QListWidget(&parent), ControlKind::ListBox},
        {"table view", scrolled, ControlKind::ListBox},
        {"check box", new QCheckBox(&parent), ControlKind::CheckBox},
        {"radio button", new QRadioButton(&parent), ControlKind::RadioButton},
        {"combo box", new QComboBox(&parent), ControlKind::PopupMenu},
        {"group box", new QGroupBox(&parent), ControlKind::GroupBox},
        {"tab widget", new QTabWidget(&parent), ControlKind::TabPanel},
        {"stacked widget", new QStackedWidget(&parent), ControlKind::PagePanel},
        {"line", hline, ControlKind::Separator},
        {"box", box, ControlKind::RectangleShape},
        {"plain frame", new QFrame(&parent), ControlKind::Other},
        {"label", new QLabel(&parent), ControlKind::Other},
        {"line edit", new QLineEdit(&parent), ControlKind::Other},
        {"text edit", new QTextEdit(&parent), ControlKind::Other},
        {"push button", new QPushButton(&parent), ControlKind::Other},
        {"plain widget", new QWidget(&parent), ControlKind::Canvas},
        {"rounded rectangle", new cRectangle(&parent), ControlKind::Canvas},
        {"splitter", new SmartSplitter(&parent), ControlKind::Splitter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowLayout::kindOf(c.widget), c.kind) << c.what;

    QWidget host;
    WindowLayout layout(&host, QSize(100, 100));
    // add() builds the control from the factory and returns it; its record notes the horizontal
    // scroll bar that the factory turned on.
    auto* view = layout.add({"lb",
                             [](QWidget* p) -> QWidget* {
                                 auto* v = new QTableView(p);
                                 v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                                 return v;
                             },
                             {0, 0, 50, 50}});
    EXPECT_TRUE(layout.table().at(layout.indexOf(view)).horizontalScrollBar);
}
