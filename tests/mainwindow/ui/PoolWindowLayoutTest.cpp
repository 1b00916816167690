// The pool window's frame offscreen: the layout's controls with their geometry, anchors and pages,
// how they follow a resize, the panes in their spots, the import page and the splitters.
#include "PoolWindowFixture.h"

#include "controls/ui/cRectangle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// One row for each named control of the window layout. It holds the rectangle and anchors the
// layout table keeps at the 976×725 content size the layout was drawn for, and the ppWindow page
// index the control must sit inside.
struct ControlRow
{
    const char* name;
    QRect geometry;
    Anchors anchors;
    int page; // -1: on no page
};

// Anchor sets used by rows that the fixture's kLeftTop and kAllEdges don't cover. A control
// anchored left, top and bottom keeps its width and stretches only with the height, as GroupBox1
// does when the window grows.
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
// Left, top and right keep the height and stretch only with the width, as StaticText1(7) does
// across its group box.
constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;

// clang-format off
const ControlRow kControls[] = {
    {"ppWindow",           {-6, 2, 994, 750},    kAllEdges,                   -1},
    {"cWebFormBack",       {15, 20, 610, 426},   kLeftTop,                    4},
    {"cclWebEntryForm",    {36, 37, 571, 390},   kLeftTop,                    4},
    {"GroupBox1",          {8, 17, 398, 702},    kLeftTopBottom,              3},
    {"StaticText1(7)",     {32, 186, 205, 42},   kLeftTopRight,               3},
    {"efWebEntryContents", {32, 229, 350, 200},  kAllEdges,                   3},
    {"rbEmailImport(2)",   {36, 145, 170, 20},   kLeftTop,                    3},
    {"rbEmailImport(1)",   {35, 113, 170, 20},   kLeftTop,                    3},
    {"rbEmailImport(0)",   {35, 81, 170, 20},    kLeftTop,                    3},
    {"StaticText1(8)",     {21, 49, 361, 31},    Anchor::Left | Anchor::Right, 3},
    {"bImportEmail",       {282, 81, 100, 24},   Anchor::Top | Anchor::Right, 3},
    {"bImportContents",    {242, 186, 140, 24},  Anchor::Top | Anchor::Right, 3},
    {"Splitterdatabase",   {407, 37, 10, 682},   kLeftTop,                    3},
    {"GroupBox2",          {420, 17, 539, 702},  kAllEdges,                   3},
    {"cclDatabase",        {418, 37, 541, 682},  kAllEdges,                   3},
    {"cclEmailManager",    {0, 17, 969, 711},    kAllEdges,                   2},
    {"cclReports",         {0, 5, 976, 723},     kAllEdges,                   1},
    {"cclFTP",             {1, 15, 977, 711},    kAllEdges,                   5},
    {"ccBracket",          {0, 0, 975, 724},     kAllEdges,                   0},
};
// clang-format on

// Where the widget really is, in the window's content coordinates.
QRect placed(const wMainWin& window, const QWidget* control)
{
    // mapTo adds up the offsets of every parent between the control and the central widget. A
    // control nested in a page and a group box is therefore compared in the same coordinates as
    // the layout table, not in its parent's.
    return QRect(control->mapTo(window.centralWidget(), QPoint()), control->size());
}

// Resizes the window, as the user does, to the content size the layout was drawn for plus extra.
void resizeContent(wMainWin& window, QSize extra = QSize(0, 0))
{
    // The frame around the central widget (menu, toolbar and the like) is measured rather than
    // assumed, so the content lands on the exact size on any style.
    const QSize chrome = window.size() - window.centralWidget()->size();
    // resize sets the outer size, so the chrome is added back. With extra (100, 80) the content
    // becomes 1076×805, as the resize test asserts.
    window.resize(QSize(976, 725) + chrome + extra);
}

// At the design size nothing has stretched, so both the layout's table entry and the control's
// real placement must equal the drawn rectangle for every row.
TEST_F(PoolWindowTest, TheLayoutsControlsSitOnTheirPagesWithTheirGeometryAndAnchors)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    resizeContent(*window);
    ASSERT_EQ(window->centralWidget()->size(), QSize(976, 725));
    const WindowLayout& layout = *window->windowLayout();
    for (const ControlRow& row : kControls) {
        QWidget* control = layout.control(QLatin1String(row.name));
        ASSERT_TRUE(control) << row.name;
        // The table is read by index, so the control must be one the layout holds.
        const int index = layout.indexOf(control);
        EXPECT_EQ(layout.table().at(index).geometry, row.geometry) << row.name;
        EXPECT_EQ(layout.table().at(index).anchors, row.anchors) << row.name;
        EXPECT_EQ(placed(*window, control), row.geometry) << row.name;
        if (row.page >= 0) {
            // isAncestorOf also accepts controls nested deeper, such as efWebEntryContents inside
            // GroupBox1 on page 3.
            EXPECT_TRUE(window->ppWindow()->widget(row.page)->isAncestorOf(control)) << row.name;
        }
    }
    // Six pages, one for each page index the rows use (0 through 5).
    EXPECT_EQ(window->ppWindow()->count(), 6);
    EXPECT_EQ(window->GroupBox1()->title(), "Import from Emails");
    EXPECT_EQ(window->GroupBox2()->title(), "Import from Online Database");
    EXPECT_EQ(window->StaticText1(7)->text(), "Copy the SOURCE of Email and Paste it into the field below.");
    EXPECT_EQ(window->StaticText1(8)->text(), "Select one of the options below:");
    EXPECT_EQ(window->bImportEmail()->text(), "Import Emails...");
    EXPECT_EQ(window->bImportContents()->text(), "Import Email Contents");
    EXPECT_EQ(window->rbEmailImport(0)->text(), "Import Directory of Emails");
    EXPECT_TRUE(window->rbEmailImport(0)->isChecked());
    // At start exactly the first import source is chosen.
    EXPECT_FALSE(window->rbEmailImport(1)->isChecked() || window->rbEmailImport(2)->isChecked());
    EXPECT_TRUE(window->efWebEntryContents()->tabChangesFocus());
    EXPECT_EQ(window->centralWidget()->minimumSize(), QSize(550, 400));
}

// Content grows by 100×80, and each anchor set is traced in the comments below. For example
// ppWindow goes from 994×750 to 1094×830, GroupBox1's height from 702 to 782 with its width
// unchanged, and cclDatabase from 541×682 to 641×762.
TEST_F(PoolWindowTest, ControlsFollowTheWindowsEdgesTheirAnchorsName)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    resizeContent(*window, QSize(100, 80));
    ASSERT_EQ(window->centralWidget()->size(), QSize(1076, 805));
    const struct
    {
        const char* name;
        QRect geometry;
    } expected[] = {
        {"ppWindow", {-6, 2, 1094, 830}},            // all edges: grows both ways
        {"GroupBox1", {8, 17, 398, 782}},            // left, top, bottom: grows down only
        {"efWebEntryContents", {32, 229, 350, 280}}, // all edges of its group box
        {"bImportEmail", {282, 81, 100, 24}},        // top, right of a group box that keeps its width
        {"GroupBox2", {420, 17, 639, 782}},
        {"cclDatabase", {418, 37, 641, 762}},
        {"Splitterdatabase", {407, 37, 10, 682}}, // left, top: stays
        {"cWebFormBack", {15, 20, 610, 426}},
        {"ccBracket", {0, 0, 1075, 804}},
        {"cclReports", {0, 5, 1076, 803}},
    };
    for (const auto& row : expected) {
        QWidget* control = window->windowLayout()->control(QLatin1String(row.name));
        // The layout's recorded geometry and the widget's real placement must agree after the
        // resize, not just at the design size.
        EXPECT_EQ(window->windowLayout()->geometry(control), row.geometry) << row.name;
        EXPECT_EQ(placed(*window, control), row.geometry) << row.name;
    }
}

// installPanes supplies one pane per spot. Each page is made current before its pane is checked,
// so the pane's parent and geometry are compared while that page is showing.
TEST_F(PoolWindowTest, EachPaneFillsItsSpotAndBindsOnceWhenTheWindowOpens)
{
    parts.installPanes();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    const struct
    {
        QWidget* pane;
        QWidget* spot;
        int page;
    } panes[] = {
        {parts.bracket, window->ccBracket(), 0},       {parts.reports, window->cclReports(), 1},
        {parts.email, window->cclEmailManager(), 2},   {parts.database, window->cclDatabase(), 3},
        {parts.webForm, window->cclWebEntryForm(), 4}, {parts.ftp, window->cclFTP(), 5},
    };
    // The page number doubles as the failure message, which identifies the pane.
    for (const auto& [pane, spot, page] : panes) {
        ASSERT_TRUE(pane);
        window->ppWindow()->setCurrentIndex(page);
        EXPECT_EQ(pane->parentWidget(), spot) << page;
        EXPECT_EQ(pane->geometry(), spot->rect()) << page;
    }
    // Only these three panes' init counters are checked; each must show exactly one
    // initialization.
    EXPECT_EQ(parts.bracket->initialized, 1);
    EXPECT_EQ(parts.reports->initialized, 1);
    EXPECT_EQ(parts.ftp->initialized, 1);
    // bound records the window the bracket pane was bound to.
    EXPECT_EQ(parts.bracket->bound, window);
    EXPECT_EQ(window->bracketPane(), parts.bracket.data());
    // The bracket pane binds to the document before the pool is scored, which shows the results.
    EXPECT_EQ(parts.bracket->entries->ListIndex(), 0);
}

// The first window is opened without installed commands, so there is no interchange: both buttons
// stay disabled whatever source is chosen or text pasted.
TEST_F(PoolWindowTest, TheImportPagesButtonsNeedTheInterchangeAndFollowTheChosenSource)
{
    {
        wMainWin* window = openPool();
        ASSERT_TRUE(window);
        // Pasting contents switches the chosen source to rbEmailImport(2) by itself.
        window->efWebEntryContents()->setPlainText(QStringLiteral("JavaName:Ann:END"));
        EXPECT_TRUE(window->rbEmailImport(2)->isChecked());
        EXPECT_FALSE(window->bImportEmail()->isEnabled());
        EXPECT_FALSE(window->bImportContents()->isEnabled());
        window->rbEmailImport(1)->setChecked(true);
        EXPECT_FALSE(window->bImportEmail()->isEnabled());
        // The first window is closed before commands are installed, so the second one is built
        // with the interchange.
        window->close();
    }
    parts.installCommands();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    // With the interchange, the default source (rbEmailImport(0)) enables bImportEmail.
    // bImportContents still needs pasted text.
    EXPECT_TRUE(window->bImportEmail()->isEnabled());
    EXPECT_FALSE(window->bImportContents()->isEnabled());
    // Source 2 means pasted contents, so the e-mail button turns off; source 1 turns it back on.
    window->rbEmailImport(2)->setChecked(true);
    EXPECT_FALSE(window->bImportEmail()->isEnabled());
    window->rbEmailImport(1)->setChecked(true);
    EXPECT_TRUE(window->bImportEmail()->isEnabled());
    window->bImportEmail()->click();

    window->efWebEntryContents()->setPlainText(QStringLiteral("JavaName:Ann:END"));
    EXPECT_TRUE(window->rbEmailImport(2)->isChecked());
    EXPECT_FALSE(window->bImportEmail()->isEnabled());
    EXPECT_TRUE(window->bImportContents()->isEnabled());
    window->bImportContents()->click();
    // Emptying the field disables the contents button again.
    window->efWebEntryContents()->clear();
    EXPECT_FALSE(window->bImportContents()->isEnabled());
    // Each click reached the interchange once, in click order.
    EXPECT_EQ(parts.interchange->calls, QStringList({"import e-mails", "import contents"}));
}

TEST_F(PoolWindowTest, ResetSplitterViewsPutsEverySplitterBackAndMarksThePoolUnsaved)
{
    parts.installPanes();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    resizeContent(*window);
    // The pool is settled first, so the unsaved state checked afterwards comes from the command
    // alone.
    settle(window->pool());
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ViewResetSplitterViews")));
    EXPECT_FALSE(window->pool().Saved());
    // Each pane splitter and the import page's own splitter return to fixed positions.
    EXPECT_EQ(parts.bracket->splitter()->position(), 150);
    EXPECT_EQ(parts.reports->splitter()->position(), 190);
    EXPECT_EQ(parts.email->splitter()->position(), 240);
    EXPECT_EQ(window->Splitterdatabase()->position(), 285);
    // The bar trades width between the two halves of the import page.
    const WindowLayout& layout = *window->windowLayout();
    // QRect::right() is left + width - 1. With the bar at 285, GroupBox1 ends at 283; the 10-wide
    // bar ends before 295; GroupBox2 starts at 298 and cclDatabase at 296. At the design bar
    // position 407 the same gaps give 405, 420 and 418, matching kControls.
    EXPECT_EQ(layout.geometry(window->GroupBox1()).right(), 285 - 2);
    EXPECT_EQ(layout.geometry(window->GroupBox2()).left(), 285 + 10 + 3);
    EXPECT_EQ(layout.geometry(window->cclDatabase()).left(), 285 + 10 + 1);
    // cclDatabase's right edge stays at 418 + 541 - 1 = 958; only its left edge moves with the
    // bar.
    EXPECT_EQ(layout.geometry(window->cclDatabase()).right(), 958);

    // Again with nothing to move: still a change.
    settle(window->pool());
    // Running the reset again with nothing to move still reports a change.
    EXPECT_TRUE(window->RunMenuHandler(QStringLiteral("ViewResetSplitterViews")));
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(PoolWindowTest, TheImportPagesSplitterIsSavedWithThePool)
{
    const FolderItem file = poolFile(QStringLiteral("splitter.hvl"));
    {
        // The window is built straight from the file, so the splitter position comes from what was
        // saved in it.
        wMainWin* window = wMainWin::Constructor(parts, file);
        ASSERT_TRUE(window);
        // 407 is the bar's x in the drawn layout.
        EXPECT_EQ(window->Splitterdatabase()->position(), 407);
        window->Splitterdatabase()->setPosition(330);
        ASSERT_TRUE(window->pool().SaveFile(file));
        window->close();
        // Deferred deletes run so the first window is gone before the same file is opened again.
        flushDeletes();
    }
    wMainWin* window = wMainWin::Constructor(parts, file);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Splitterdatabase()->position(), 330);
    // The layout follows the restored bar: 330 - 2 = 328.
    EXPECT_EQ(window->windowLayout()->geometry(window->GroupBox1()).right(), 330 - 2);
}

} // namespace
