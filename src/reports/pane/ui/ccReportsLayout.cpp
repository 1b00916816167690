// The Reports page's controls: the layout table, the settings the table's rows do not carry, the
// accessors, the controls' own Open handlers and the splitters.
#include "reports/pane/ui/ccReports.h"

#include "app/ShippedResources.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/SortingListbox.h"
#include "controls/ui/WindowLayout.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/RowDragReorder.h"
#include "reports/pane/ui/efStyledText.h"
#include "windows/ui/HTMLView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

// Declared ahead so the layout table can name it as efReport's maker, while its body needs the
// full ccReports type.
QWidget* MakeReportEditor(QWidget* parent);

namespace {

// The pane's design size, handed to WindowLayout with the rows below, whose geometry is given
// against it.
const QSize kDesignSize(996, 668);
// Shorthands for the anchor sets the rows use besides kAllEdges, kLeftTop and kRightBottom.
constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
constexpr Anchors kTopRight = Anchor::Top | Anchor::Right;
constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr int kHidden = LayoutRow::Hidden;
// Name of the canvas row: the template table and every table CreateListboxes adds name it as their
// parent, and BuildControls looks the canvas up by it.
const QString kCanvas = QStringLiteral("cReportParent");
// Name of the frame row that htmlPreview names as its parent; BuildControls also finds the frame
// by it.
const QString kFrame = QStringLiteral("htmlRectbox");

using ReportListView = ListboxTableView<SortingListbox>;
using FieldListView = ListboxTableView<Listbox>;

// The pane's controls in the order it builds them (the four timers are no layout controls);
// geometry in the pane's coordinates, also for the controls on the canvas and in the frame.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name               class                          left, top, width, height  anchors         caption
    {"cReportParent",     makeControl<Canvas>,           {202, 37, 784, 561},      kAllEdges},
    {"ReportsClone",      makeControl<ReportsClone>,     {202, 37, 774, 561},      kAllEdges,      {}, kCanvas, -1, kHidden},
    {"ssReportsVert",     makeControl<SmartSplitter>,    {186, 14, 12, 601},       kLeftTop},
    {"lbFields",          makeControl<FieldListView>,    {20, 249, 165, 369},      kLeftTopBottom},
    {"ssReportsHorz",     makeControl<SmartSplitter>,    {21, 236, 163, 15},       kLeftTop},
    {"lbReportList",      makeControl<ReportListView>,   {20, 37, 165, 200},       kLeftTop},
    {"bDuplicate",        makeControl<QToolButton>,      {20, 13, 80, 20},         kLeftTop,       "Duplicate"},
    {"bReportSaveAs",     makeControl<QToolButton>,      {324, 632, 80, 20},       kLeftBottom,    "Save As..."},
    {"bReportCreateWeb",  makeControl<QToolButton>,      {202, 632, 110, 20},      kLeftBottom,    "Build Website..."},
    {"bReportPrint",      makeControl<QToolButton>,      {416, 632, 80, 20},       kLeftBottom,    "Print..."},
    {"bPrintOptions",     makeControl<QToolButton>,      {896, 632, 80, 20},       kRightBottom,   "Options..."},
    {"bModifyStyles",     makeControl<QToolButton>,      {804, 632, 80, 20},       kRightBottom,   "Styles..."},
    {"efStyledText",      makeControl<efStyledText>,     {646, 632, 143, 20},      kLeftBottom,    {}, {}, -1, kHidden},
    {"cbHtmlPreview",     makeControl<QCheckBox>,        {202, 602, 108, 20},      kLeftBottom,    "HTML Preview"},
    {"bSumSeeds",         makeControl<QToolButton>,      {896, 13, 80, 20},        kTopRight,      "Sum Seeds", {}, -1, kHidden},
    {"stReportName",      makeControl<QLabel>,           {414, 11, 378, 20},       kLeftTopRight,  "Reports"},
    {"htmlRectbox",       makeControl<QFrame>,           {627, 545, 163, 69},      kAllEdges,      {}, {}, -1, kHidden},
    {"htmlPreview",       makeControl<HTMLView>,         {627, 545, 161, 67},      kAllEdges,      {}, kFrame, -1, kHidden},
    {"bAutoUpdate",       makeControl<QToolButton>,      {20, 630, 125, 22},       kLeftBottom,    "Auto Update..."},
    // Locked on all four sides: its Open handler lays it over the tables, before any resize.
    {"efReport",          MakeReportEditor,              {823, 529, 145, 86},      kAllEdges,      {}, {}, -1, kHidden | LayoutRow::Disabled},
    {"pmSubReport",       makeControl<QComboBox>,        {202, 14, 200, 20},       kLeftTop,       {}, {}, -1, kHidden},
    {"bCompare",          makeControl<QToolButton>,      {202, 13, 125, 20},       kLeftTop,       "Compare Brackets...", {}, -1, kHidden},
};
// clang-format on

QTimer* newTimer(QObject* owner, const char* name, int period)
{
    // The pane is the QObject parent, so each timer is deleted along with the pane; only the
    // interval is set, and the timer does not run until it is started.
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(period);
    return timer;
}

void setBevel(QToolButton* button)
{
    // Every button of the pane shares the small system font and takes no keyboard focus, which
    // keeps the focus on the lists and the editor.
    button->setFont(DesignFonts::SmallSystem());
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// The two lists of the left column: the first column only, check boxes in it once opened.
void setUpList(Listbox* list, const QStringList& headings, const QString& widths)
{
    // The column count follows the headings; a widths string such as ",0,0,0" leaves the first
    // width empty and gives the other columns zero, so only the first column shows.
    list->setColumnCount(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c)
        list->setHeading(c, headings[c]);
    list->setHasHeading(true);
    list->setColumnWidths(widths);
    // Columns stay fixed and the horizontal bar stays off because the visible column fills the
    // list.
    list->setColumnsResizable(false);
    list->setTextSize(DesignFonts::Points(12));
    list->setDefaultRowHeight(18);
    list->setShowGrid(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

// A layout row makes its control through a plain function, given the pane as the parent: the
// pane makes its editor with the maker it was given.
QWidget* MakeReportEditor(QWidget* parent)
{
    // qobject_cast gives null when the parent is not a ccReports pane; both that and an unset
    // maker fall back to a plain FontEditField.
    const auto* pane = qobject_cast<ccReports*>(parent);
    if (pane && pane->m_makeEditor)
        return pane->m_makeEditor(parent);
    return new FontEditField(parent);
}

void ccReports::BuildControls()
{
    // The layout builds every row of kLayout; each control is then looked up by its row name and
    // kept in its member.
    m_layout = new WindowLayout(this, kDesignSize, kLayout);
    m_cReportParent = m_layout->required<Canvas>(kCanvas);
    m_template = m_layout->required<::ReportsClone>(QStringLiteral("ReportsClone"));
    m_ssReportsVert = m_layout->required<SmartSplitter>(QStringLiteral("ssReportsVert"));
    // The static casts hold because these rows were made with makeControl<FieldListView> and
    // makeControl<ReportListView>.
    m_lbFields = static_cast<FieldListView*>(m_layout->required<Listbox>(QStringLiteral("lbFields")));
    m_ssReportsHorz = m_layout->required<SmartSplitter>(QStringLiteral("ssReportsHorz"));
    m_lbReportList =
        static_cast<ReportListView*>(m_layout->required<SortingListbox>(QStringLiteral("lbReportList")));
    m_bDuplicate = m_layout->required<QToolButton>(QStringLiteral("bDuplicate"));
    m_bReportSaveAs = m_layout->required<QToolButton>(QStringLiteral("bReportSaveAs"));
    m_bReportCreateWeb = m_layout->required<QToolButton>(QStringLiteral("bReportCreateWeb"));
    m_bReportPrint = m_layout->required<QToolButton>(QStringLiteral("bReportPrint"));
    m_bPrintOptions = m_layout->required<QToolButton>(QStringLiteral("bPrintOptions"));
    m_bModifyStyles = m_layout->required<QToolButton>(QStringLiteral("bModifyStyles"));
    // The first styled-text holder takes index 0 in m_styledTexts; NewStyledText appends the later
    // ones after it.
    m_styledTexts.append(m_layout->required<::efStyledText>(QStringLiteral("efStyledText")));
    // The timers have no layout rows, so they are made directly with their names and intervals in
    // milliseconds.
    m_timerStopScript = newTimer(this, "timerStopScript", 1000);
    m_timerRunAutoUpdate = newTimer(this, "timerRunAutoUpdate", 1000);
    m_TimerSetFocus = newTimer(this, "TimerSetFocus", 20);
    m_cbHtmlPreview = m_layout->required<QCheckBox>(QStringLiteral("cbHtmlPreview"));
    m_bSumSeeds = m_layout->required<QToolButton>(QStringLiteral("bSumSeeds"));
    m_stReportName = m_layout->required<QLabel>(QStringLiteral("stReportName"));
    m_htmlRectbox = m_layout->required<QFrame>(kFrame);
    m_htmlPreview = m_layout->required<HTMLView>(QStringLiteral("htmlPreview"));
    m_bAutoUpdate = m_layout->required<QToolButton>(QStringLiteral("bAutoUpdate"));
    m_efReport = m_layout->required<FontEditField>(QStringLiteral("efReport"));
    m_pmSubReport = m_layout->required<QComboBox>(QStringLiteral("pmSubReport"));
    m_bCompare = m_layout->required<QToolButton>(QStringLiteral("bCompare"));
    m_timerStartScript = newTimer(this, "timerStartScript", 1000);

    // With the canvas at {202, 37, 784, 561} and the template at {202, 37, 774, 561}, this gives
    // margins of 0, 0, 10 and 0; FitFramedControls later subtracts them from wherever the canvas
    // has moved to.
    const QRect canvas = m_layout->geometry(m_cReportParent);
    const QRect table = m_layout->geometry(m_template);
    m_tableMargins = QMargins(table.left() - canvas.left(), table.top() - canvas.top(),
                              canvas.right() - table.right(), canvas.bottom() - table.bottom());
    // The view fills its frame inside the border.
    m_viewMargins = QMargins(1, 1, 1, 1);
}

// The properties of the layout's controls that the table's rows do not carry.
void ccReports::SetUpControls()
{
    // Neither the pane nor the canvas takes focus, so tabbing moves only through the chain set at
    // the end of this method.
    setFocusPolicy(Qt::NoFocus);
    cReportParent()->setFocusPolicy(Qt::NoFocus);

    // Six columns, of which only "Fields" shows; the zero-width columns carry the field's index,
    // alignment, width and source, and the editing code reads column 2 and writes column 4.
    setUpList(m_lbFields, {"Fields", "WebName", "index", "align", "width", "sourceID"}, ",0,0,0,0,0");
    // Several fields can be selected at once, but only one report.
    m_lbFields->setMultipleSelection(true);
    setUpList(m_lbReportList, {"Available Reports", "Report Name", "Index", "DataDourceID"}, ",0,0,0");
    m_lbReportList->setMultipleSelection(false);
    // Placeholders until the report manager first fills the list.
    m_lbReportList->AddRows({{"Standings", "", "Standings"},
                             {"Possibilities", "Possibilities"},
                             {"What If Scenarios", "What If Scenarios"}});

    // Every toolbar button gets the same look; bAutoUpdate then also becomes a toggle with its
    // text beside an icon.
    for (QToolButton* button : {bDuplicate(), bReportSaveAs(), bReportCreateWeb(), bReportPrint(),
                                bPrintOptions(), bModifyStyles(), bSumSeeds(), bCompare()})
        setBevel(button);
    setBevel(bAutoUpdate());
    bAutoUpdate()->setCheckable(true);
    bAutoUpdate()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The icon is set only when the shipped image can be had; otherwise the button shows its text
    // alone.
    if (const auto picture = ShippedResources::ftp_connect())
        bAutoUpdate()->setIcon(QPixmap::fromImage(*picture));
    // Without a style editor there is nothing to open.
    bModifyStyles()->setEnabled(false);

    cbHtmlPreview()->setFont(DesignFonts::SmallSystem());
    pmSubReport()->setFont(DesignFonts::SmallSystem());
    stReportName()->setFont(DesignFonts::System());
    // The label ignores clicks and text selection, so it only displays the report's name.
    stReportName()->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    stReportName()->setTextInteractionFlags(Qt::NoTextInteraction);
    // The title spans the report area's top row once opened; clicks go to the buttons under it.
    stReportName()->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A one-pixel border, which is why m_viewMargins is 1 on every side and the preview sits just
    // inside it.
    htmlRectbox()->setFrameShape(QFrame::Box);
    htmlRectbox()->setFrameShadow(QFrame::Plain);
    htmlRectbox()->setLineWidth(1);
    // A white fill with a light grey line; autoFillBackground is needed for the Window color to be
    // painted.
    QPalette frame = htmlRectbox()->palette();
    frame.setColor(QPalette::Window, Qt::white);
    frame.setColor(QPalette::WindowText, QColor(0xCC, 0xCC, 0xCC));
    htmlRectbox()->setPalette(frame);
    htmlRectbox()->setAutoFillBackground(true);

    // The editor holds custom report text, which the display code writes with setPlainText;
    // refusing rich text keeps pasted formatting out as well.
    FontEditField* editor = efReport();
    editor->setFont(DesignFonts::Font(QStringLiteral("Arial"), 11));
    editor->setAcceptRichText(false);
    // Tab leaves the editor instead of inserting a tab character, so the tab chain below still
    // works.
    editor->setTabChangesFocus(true);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette paper = editor->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    editor->setPalette(paper);

    // Tab moves from the report list to the fields, then to the first styled text, the preview
    // check box and the editor.
    setTabOrder(m_lbReportList, m_lbFields);
    setTabOrder(m_lbFields, efStyledText(0));
    setTabOrder(efStyledText(0), cbHtmlPreview());
    setTabOrder(cbHtmlPreview(), efReport());
}

void ccReports::ConnectControls()
{
    // The splitters' Open signals run the pane's attach code; moving the vertical bar refits the
    // tables and the preview to the canvas and frame that moved with it.
    connect(ssReportsVert(), &SmartSplitter::Open, this, &ccReports::ssReportsVert_Open);
    connect(ssReportsHorz(), &SmartSplitter::Open, this, &ccReports::ssReportsHorz_Open);
    connect(ssReportsVert(), &SmartSplitter::Moved, this, &ccReports::FitFramedControls);

    connect(m_lbReportList, &Listbox::Change, this, &ccReports::lbReportList_Change);
    connect(m_lbReportList, &Listbox::CellAction, this, &ccReports::lbReportList_CellAction);
    connect(m_lbReportList, &Listbox::DoubleClick, this, &ccReports::lbReportList_DoubleClick);
    connect(m_lbFields, &Listbox::Change, this, &ccReports::lbFields_Change);
    connect(m_lbFields, &Listbox::CellAction, this, &ccReports::lbFields_CellAction);
    connect(m_lbFields, &Listbox::DoubleClick, this, &ccReports::lbFields_DoubleClick);
    // Neither list sorts.
    for (Listbox* list : {static_cast<Listbox*>(m_lbReportList), static_cast<Listbox*>(m_lbFields)})
        connect(list, &Listbox::HeaderPressed, this, [](int, bool* handled) { *handled = true; });
    // Each list gets a drag helper whose request is answered through the handled flag; only the
    // report list also acts on the finished move.
    auto* reportDrag = new RowDragReorder(m_lbReportList);
    connect(reportDrag, &RowDragReorder::DragReorderRows, this,
            [this](int newPosition, int parent, bool* handled) {
                *handled = lbReportList_DragReorderRows(newPosition, parent);
            });
    connect(reportDrag, &RowDragReorder::RowMoved, this, &ccReports::lbReportList_RowMoved);
    auto* fieldDrag = new RowDragReorder(m_lbFields);
    connect(fieldDrag, &RowDragReorder::DragReorderRows, this,
            [this](int newPosition, int parent, bool* handled) {
                *handled = lbFields_DragReorderRows(newPosition, parent);
            });
    // Only the template table exists yet; CreateListboxes wires each table it adds later.
    WireTable(m_template);

    connect(cbHtmlPreview(), &QCheckBox::clicked, this, &ccReports::cbHtmlPreview_Action);
    connect(htmlPreview(), &HTMLView::DocumentComplete, this, &ccReports::htmlPreview_DocumentComplete);
    connect(TimerSetFocus(), &QTimer::timeout, this, &ccReports::TimerSetFocus_Action);
    connect(efReport(), &QTextEdit::textChanged, this, &ccReports::efReport_TextChange);
    // Fires only for changes made by the user or by unblocked code, since AddSubReport and
    // DeleteAllSubReports block the pop-up's signals.
    connect(pmSubReport(), &QComboBox::currentIndexChanged, this, &ccReports::pmSubReport_Change);
    // Pairs each button with its handler so one loop can connect all nine clicks.
    struct Button
    {
        QToolButton* button;
        void (ccReports::*action)();
    };
    const Button buttons[] = {
        {bDuplicate(), &ccReports::bDuplicate_Action},
        {bReportSaveAs(), &ccReports::bReportSaveAs_Action},
        {bReportCreateWeb(), &ccReports::bReportCreateWeb_Action},
        {bReportPrint(), &ccReports::bReportPrint_Action},
        {bPrintOptions(), &ccReports::bPrintOptions_Action},
        {bModifyStyles(), &ccReports::bModifyStyles_Action},
        {bCompare(), &ccReports::bCompare_Action},
        {bSumSeeds(), &ccReports::bSumSeeds_Action},
        {bAutoUpdate(), &ccReports::bAutoUpdate_Action},
    };
    for (const Button& b : buttons)
        connect(b.button, &QToolButton::clicked, this, b.action);
}

void ccReports::WireTable(::ReportsClone* table)
{
    // The lambda captures the table so the handler knows which of the tables was pressed; its
    // result becomes the handled flag.
    connect(table, &Listbox::HeaderPressed, this, [this, table](int column, bool* handled) {
        *handled = ReportsClone_HeaderPressed(table, column);
    });
}

// ---- Accessors -----------------------------------------------------------------------------

Canvas* ccReports::cReportParent() const
{
    return m_cReportParent;
}

// Index 0 is the template; index n from 1 up is m_tables[n - 1], matching the index
// CreateListboxes gives each table, and an index beyond them returns null.
ReportListbox* ccReports::ReportsClone(int index) const
{
    if (index == 0)
        return m_template;
    return m_tables.value(index - 1);
}

SmartSplitter* ccReports::ssReportsVert() const
{
    return m_ssReportsVert;
}

Listbox* ccReports::lbFields() const
{
    return m_lbFields;
}

SmartSplitter* ccReports::ssReportsHorz() const
{
    return m_ssReportsHorz;
}

SortingListbox* ccReports::lbReportList() const
{
    return m_lbReportList;
}

QToolButton* ccReports::bDuplicate() const
{
    return m_bDuplicate;
}

QToolButton* ccReports::bReportSaveAs() const
{
    return m_bReportSaveAs;
}

QToolButton* ccReports::bReportCreateWeb() const
{
    return m_bReportCreateWeb;
}

QToolButton* ccReports::bReportPrint() const
{
    return m_bReportPrint;
}

QToolButton* ccReports::bPrintOptions() const
{
    return m_bPrintOptions;
}

QToolButton* ccReports::bModifyStyles() const
{
    return m_bModifyStyles;
}

// An index past the holders made so far returns null through QList::value.
HTMLField* ccReports::efStyledText(int index) const
{
    return m_styledTexts.value(index);
}

QTimer* ccReports::timerStopScript() const
{
    return m_timerStopScript;
}

QTimer* ccReports::timerRunAutoUpdate() const
{
    return m_timerRunAutoUpdate;
}

QTimer* ccReports::TimerSetFocus() const
{
    return m_TimerSetFocus;
}

QCheckBox* ccReports::cbHtmlPreview() const
{
    return m_cbHtmlPreview;
}

QToolButton* ccReports::bSumSeeds() const
{
    return m_bSumSeeds;
}

QLabel* ccReports::stReportName() const
{
    return m_stReportName;
}

QFrame* ccReports::htmlRectbox() const
{
    return m_htmlRectbox;
}

HTMLView* ccReports::htmlPreview() const
{
    return m_htmlPreview;
}

QToolButton* ccReports::bAutoUpdate() const
{
    return m_bAutoUpdate;
}

FontEditField* ccReports::efReport() const
{
    return m_efReport;
}

QComboBox* ccReports::pmSubReport() const
{
    return m_pmSubReport;
}

QToolButton* ccReports::bCompare() const
{
    return m_bCompare;
}

QTimer* ccReports::timerStartScript() const
{
    return m_timerStartScript;
}

// ---- Control arrays ----------------------------------------------------------------------

void ccReports::CreateListboxes()
{
    // Adds only the tables still missing: with five reports and three tables in lbReports, i runs
    // from 3 to 4 and two tables are made.
    const int last = int(rc->Reports.size()) - 1;
    for (int i = int(lbReports.size()); i <= last; ++i) {
        // Each new table copies the template's current geometry, lies on the canvas, is anchored
        // on all sides and starts hidden.
        LayoutRow row(QStringLiteral("ReportsClone"), makeControl<::ReportsClone>,
                      m_layout->geometry(m_template), kAllEdges, {}, kCanvas, -1, kHidden);
        auto* table = static_cast<::ReportsClone*>(m_layout->add(row));
        // Numbered from 1 because index 0 means the template in ReportsClone(int).
        table->index = int(m_tables.size()) + 1;
        WireTable(table);
        m_tables.append(table);
        lbReports.append(table);
    }
}

HTMLField* ccReports::NewStyledText()
{
    // A new holder copies the first holder's geometry and starts hidden.
    LayoutRow row(QStringLiteral("efStyledText"), makeControl<::efStyledText>,
                  m_layout->geometry(efStyledText(0)), kLeftBottom, {}, {}, -1, kHidden);
    auto* holder = static_cast<::efStyledText*>(m_layout->add(row));
    // Its index equals its position in m_styledTexts, so efStyledText(index) returns it.
    holder->index = int(m_styledTexts.size());
    m_styledTexts.append(holder);
    return holder;
}

// ---- Open handlers -------------------------------------------------------------------------

void ccReports::OpenControls()
{
    // Runs each control's Open handler; htmlRectbox_Open uses the margins BuildControls works out,
    // so BuildControls has to run before this.
    lbReportList_Open();
    lbFields_Open();
    stReportName_Open();
    htmlRectbox_Open();
    efReport_Open();
    bCompare_Open();
    bSumSeeds_Open();
}

void ccReports::lbReportList_Open()
{
    // The check boxes of the first column carry the web-site mark that ReportListMarkChanged sets.
    m_lbReportList->setColumnType(0, ListboxModel::TypeCheckBox);
}

void ccReports::lbFields_Open()
{
    m_lbFields->setColumnType(0, ListboxModel::TypeCheckBox);
}

// The overlaid controls take the table area's place and size from the layout's table.
void ccReports::stReportName_Open()
{
    // The title keeps its own top and height but takes the table's span: with the template at left
    // 202 and width 774, it covers x 202 to 975.
    const QRect table = m_layout->geometry(m_template);
    QRect title = m_layout->geometry(stReportName());
    title.setLeft(table.left());
    title.setWidth(table.width());
    m_layout->setGeometry(stReportName(), title);
}

void ccReports::htmlRectbox_Open()
{
    // The frame is laid over the table area first, and the preview is then fitted one pixel inside
    // it.
    m_layout->setGeometry(htmlRectbox(), m_layout->geometry(m_template));
    FitFramedControls();
}

void ccReports::efReport_Open()
{
    // The editor takes the table area's exact place, so it covers the table when it shows.
    m_layout->setGeometry(efReport(), m_layout->geometry(m_template));
}

void ccReports::ssReportsVert_Open()
{
    // Attaches the left column's lists and every control of the report area, so all of them move
    // or resize when the bar is dragged.
    SmartSplitter* bar = ssReportsVert();
    for (QWidget* control : {static_cast<QWidget*>(m_lbReportList), static_cast<QWidget*>(m_lbFields),
                             static_cast<QWidget*>(ssReportsHorz()), static_cast<QWidget*>(bCompare()),
                             static_cast<QWidget*>(pmSubReport()), static_cast<QWidget*>(cbHtmlPreview()),
                             static_cast<QWidget*>(htmlRectbox()), static_cast<QWidget*>(cReportParent()),
                             static_cast<QWidget*>(efReport()), static_cast<QWidget*>(stReportName()),
                             static_cast<QWidget*>(bReportCreateWeb()),
                             static_cast<QWidget*>(bReportSaveAs()), static_cast<QWidget*>(bReportPrint())})
        bar->attach(control);
    bar->setHandleType(1);
}

// The bar attaches the lists above and below it itself.
void ccReports::ssReportsHorz_Open()
{
    ssReportsHorz()->setHandleType(1);
}

void ccReports::Event_Resized()
{
    // Both bars reapply their layout after the resize; the tables and the preview are then fitted
    // to the canvas and frame in their new place.
    ssReportsHorz()->behave();
    ssReportsVert()->behave();
    FitFramedControls();
}

void ccReports::FitFramedControls()
{
    // Every table, the template and the added ones alike, gets the canvas minus the same margins:
    // a canvas at {202, 37, 784, 561} gives {202, 37, 774, 561}.
    const QRect canvas = m_layout->geometry(cReportParent());
    m_layout->setGeometry(m_template, canvas - m_tableMargins);
    for (::ReportsClone* table : std::as_const(m_tables))
        m_layout->setGeometry(table, canvas - m_tableMargins);
    // The preview sits one pixel inside the frame on each side, just inside its border.
    m_layout->setGeometry(htmlPreview(), m_layout->geometry(htmlRectbox()) - m_viewMargins);
    // The bar hides a view that stuck out of its frame for a moment.
    if (m_previewShown)
        htmlPreview()->setVisible(true);
}
