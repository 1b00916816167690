// The bracket pane's controls: the layout table, the accessors and the handlers that finish the
// controls once they exist.
#include "bracket/ui/ccBracketControl.h"

#include "app/ShippedResources.h"
#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/SplitterGeometry.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cButton.h"
#include "controls/ui/cElidedLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Anchor sets shared by the table rows below; each row names the edges of the pane that its
// control stays tied to.
constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
// The pane size that the table's rectangles are written against, handed to WindowLayout with the
// table. For example, yScroller at left 952 is 16 wide and so ends at 968, at the right edge.
const QSize kDesignSize(967, 724);
// The parent names that canvas rows give in the table. The constructor also looks the controls up
// by these names, so they must stay equal to the "cBackground" and "cScoreboard" rows.
const QString kCanvas = QStringLiteral("cBackground");
const QString kScoreboard = QStringLiteral("cScoreboard");

// A factory for the table, because a scroll bar needs its orientation at construction and
// makeControl<T> passes only the parent.
QWidget* makeVerticalScrollBar(QWidget* parent)
{
    return new QScrollBar(Qt::Vertical, parent);
}

QWidget* makeHorizontalScrollBar(QWidget* parent)
{
    return new QScrollBar(Qt::Horizontal, parent);
}

// Builds the table's names for indexed controls. For example, arrayName("stRegion", 3) gives
// "stRegion(3)", which matches that row exactly.
QString arrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

constexpr int kHidden = LayoutRow::Hidden;
constexpr Anchors kTopRightBottom = Anchor::Top | Anchor::Right | Anchor::Bottom;
constexpr Anchors kLeftRightBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;

// The pane's controls in the order it creates them; geometry in the pane's coordinates, also for
// the controls on the bracket canvas.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name              class                            left, top, width, height  anchors
    {"cbShowQPs",        makeControl<QCheckBox>,          {14, 690, 75, 20},        kLeftBottom,      "ViriRivs"},
    {"cbShowMains",      makeControl<QCheckBox>,          {14, 669, 75, 20},        kLeftBottom,      "Main Picks"},
    {"yScroller",        makeVerticalScrollBar,           {952, 0, 16, 710},        kTopRightBottom,  {}, {}, -1, kHidden},
    {"xScroller",        makeHorizontalScrollBar,         {150, 710, 801, 16},      kLeftRightBottom, {}, {}, -1, kHidden},
    {"cBackground",      makeControl<Canvas>,             {150, 0, 801, 710},       kAllEdges},
    {"efName",           makeControl<QLineEdit>,          {483, 10, 150, 22},       kLeftTop, {},             kCanvas},
    {"efEmail",          makeControl<QLineEdit>,          {483, 39, 150, 22},       kLeftTop, {},             kCanvas},
    {"stFld2",           makeControl<QLabel>,             {381, 42, 97, 16},        kLeftTop, "E-mail",       kCanvas},
    {"stFld1",           makeControl<QLabel>,             {373, 13, 105, 16},       kLeftTop, "Display Name", kCanvas},
    {"stTiebreaker",     makeControl<QLabel>,             {512, 411, 81, 16},       kLeftTop, "Tiebreaker",   kCanvas, -1, kHidden},
    {"stGameLabel(2)",   makeControl<QLabel>,             {510, 345, 89, 20},       kLeftTop, "Champion",     kCanvas},
    {"stGameLabel(0)",   makeControl<QLabel>,             {509, 270, 89, 20},       kLeftTop, "Final Game",   kCanvas},
    {"stGameLabel(1)",   makeControl<QLabel>,             {542, 304, 25, 16},       kLeftTop, "vs.",          kCanvas},
    {"stRegion(0)",      makeControl<QLabel>,             {356, 192, 81, 20},       kLeftTop, "Region1",      kCanvas},
    {"stRegion(1)",      makeControl<QLabel>,             {356, 539, 81, 20},       kLeftTop, "Region1",      kCanvas},
    {"stRegion(2)",      makeControl<QLabel>,             {665, 192, 81, 20},       kLeftTop, "Region1",      kCanvas},
    {"stRegion(3)",      makeControl<QLabel>,             {665, 538, 81, 20},       kLeftTop, "Region1",      kCanvas},
    {"efTiebreaker",     makeControl<QLineEdit>,          {531, 430, 45, 18},       kLeftTop, {},             kCanvas, -1, kHidden},
    {"cTeam",            makeControl<CanvasClass>,        {180, 64, 95, 16},        kLeftTop, {},             kCanvas, -1, kHidden},
    {"socket_status",    makeControl<cElidedLabel>,       {646, 40, 100, 50},       kLeftTop, "Status",       kCanvas},
    {"socket_pb",        makeControl<QProgressBar>,       {645, 43, 80, 12},        kLeftTop, {},             kCanvas, -1, kHidden},
    {"bbMoreInfo",       makeControl<QToolButton>,        {483, 68, 75, 22},        kLeftTop, "More Info...", kCanvas},
    {"bbUpdate",         makeControl<QToolButton>,        {645, 10, 80, 22},        kLeftTop, "Results",      kCanvas},
    {"cbViriRiv",        makeControl<QCheckBox>,          {568, 70, 65, 16},        kLeftTop, "ViriRiv",      kCanvas},
    {"bUploadResults",   makeControl<QToolButton>,        {646, 68, 91, 22},        kLeftTop, "Upload Results", kCanvas, -1, kHidden},
    {"ccInfo",           makeControl<ccBracketInfo>,      {381, 99, 344, 270},      kLeftTop, {},             kCanvas, -1, kHidden},
    {"cScoreboard",      makeControl<Canvas>,             {801, 10, 130, 50},       kLeftTop, {},             kCanvas},
    {"stBest",           makeControl<QLabel>,             {882, 39, 47, 16},        kLeftTop, "00",           kScoreboard, -1, kHidden},
    {"stScore",          makeControl<QLabel>,             {882, 15, 47, 18},        kLeftTop, "00",           kScoreboard, -1, kHidden},
    {"SplitterBracket",  makeControl<SmartSplitter>,      {140, 0, 12, 716},        kLeftTopBottom},
    {"eLb",              makeControl<TypeSelectListbox>,  {14, 29, 126, 603},       kLeftTopBottom},
    {"bbSortBrackets",   makeControl<QToolButton>,        {14, 10, 126, 20},        kLeftTop,         "Brackets"},
    {"bAddEntry",        makeControl<cButton>,            {14, 637, 23, 20},        kLeftBottom},
    {"bDeleteEntry",     makeControl<cButton>,            {37, 637, 23, 20},        kLeftBottom,      {}, {}, -1, LayoutRow::Disabled},
};
// clang-format on

void setLabel(QLabel* label, const QFont& font, Qt::Alignment alignment)
{
    // The vertical centring is always added, so callers pass only the horizontal part of the
    // alignment.
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
}

// Takes the font by value, so the caller's font stays as it was and only the returned copy is
// bold.
QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

void setBevel(QToolButton* button, const QFont& font)
{
    // The button does not take focus, so clicking it leaves the caret in the field being typed in.
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// Controls are fetched by name right after the layout creates them. Every member has to be set
// before SetUpControls and the _Open handlers run, because those reach the controls only through
// the accessors.
ccBracketControl::ccBracketControl(QWidget* parent) : QWidget(parent)
{
    // Creates every control in kLayout and keeps each one's design rectangle. All later geometry
    // changes in this class go through this object.
    m_layout = new WindowLayout(this, kDesignSize, kLayout);
    m_cbShowQPs = m_layout->required<QCheckBox>(QStringLiteral("cbShowQPs"));
    m_cbShowMains = m_layout->required<QCheckBox>(QStringLiteral("cbShowMains"));
    m_yScroller = m_layout->required<QScrollBar>(QStringLiteral("yScroller"));
    m_xScroller = m_layout->required<QScrollBar>(QStringLiteral("xScroller"));
    m_cBackground = m_layout->required<Canvas>(kCanvas);
    m_efName = m_layout->required<QLineEdit>(QStringLiteral("efName"));
    m_efEmail = m_layout->required<QLineEdit>(QStringLiteral("efEmail"));
    m_stFld2 = m_layout->required<QLabel>(QStringLiteral("stFld2"));
    m_stFld1 = m_layout->required<QLabel>(QStringLiteral("stFld1"));
    m_stTiebreaker = m_layout->required<QLabel>(QStringLiteral("stTiebreaker"));
    m_efTiebreaker = m_layout->required<QLineEdit>(QStringLiteral("efTiebreaker"));
    m_socket_status = m_layout->required<QLabel>(QStringLiteral("socket_status"));
    m_socket_pb = m_layout->required<QProgressBar>(QStringLiteral("socket_pb"));
    m_bbMoreInfo = m_layout->required<QToolButton>(QStringLiteral("bbMoreInfo"));
    m_bbUpdate = m_layout->required<QToolButton>(QStringLiteral("bbUpdate"));
    m_cbViriRiv = m_layout->required<QCheckBox>(QStringLiteral("cbViriRiv"));
    m_bUploadResults = m_layout->required<QToolButton>(QStringLiteral("bUploadResults"));
    m_ccInfo = m_layout->required<ccBracketInfo>(QStringLiteral("ccInfo"));
    m_cScoreboard = m_layout->required<Canvas>(kScoreboard);
    m_stBest = m_layout->required<QLabel>(QStringLiteral("stBest"));
    m_stScore = m_layout->required<QLabel>(QStringLiteral("stScore"));
    m_SplitterBracket = m_layout->required<SmartSplitter>(QStringLiteral("SplitterBracket"));
    m_eLb = m_layout->required<TypeSelectListbox>(QStringLiteral("eLb"));
    m_bbSortBrackets = m_layout->required<QToolButton>(QStringLiteral("bbSortBrackets"));
    m_bAddEntry = m_layout->required<cButton>(QStringLiteral("bAddEntry"));
    m_bDeleteEntry = m_layout->required<cButton>(QStringLiteral("bDeleteEntry"));
    m_cTeam = m_layout->required<CanvasClass>(QStringLiteral("cTeam"));
    // The table rows are named "stGameLabel(0)" to "(2)" and "stRegion(0)" to "(3)", so these
    // counts must match the table.
    for (int i = 0; i < 3; ++i)
        m_stGameLabel.append(m_layout->required<QLabel>(arrayName("stGameLabel", i)));
    for (int i = 0; i < 4; ++i)
        m_stRegion.append(m_layout->required<QLabel>(arrayName("stRegion", i)));
    SetUpControls();
    // Makes bTeam's member 0 the template slot. Indices stored later in bTeam then line up with
    // cTeam(index).
    bTeam.append(cTeam(0));

    // These run after SetUpControls. cScoreboard_Open reads rectangles from the layout's record,
    // not from the live widgets.
    cScoreboard_Open();
    eLb_Open();
    bbSortBrackets_Open();
    bAddEntry_Open();
    bDeleteEntry_Open();
    // SplitterBracket_Open is not called here. It runs when the splitter emits Open.
    connect(SplitterBracket(), &SmartSplitter::Open, this, &ccBracketControl::SplitterBracket_Open);
    connect(SplitterBracket(), &SmartSplitter::MouseUp, this, &ccBracketControl::SplitterBracket_MouseUp);
    connect(cBackground(), &Canvas::Paint, this, &ccBracketControl::cBackground_Paint);
    // With tracking turned off in SetUpControls, these fire when the slider is released, not while
    // it is dragged.
    connect(yScroller(), &QScrollBar::valueChanged, this, &ccBracketControl::yScroller_ValueChanged);
    connect(xScroller(), &QScrollBar::valueChanged, this, &ccBracketControl::xScroller_ValueChanged);

    TypeSelectListbox* list = eLb();
    // CellTextPaint and Change are declared on Listbox and connected through the TypeSelectListbox
    // pointer.
    connect(list, &Listbox::CellTextPaint, this, &ccBracketControl::eLb_CellTextPaint);
    connect(list, &Listbox::Change, this, &ccBracketControl::eLb_Change);
    // The filter is on the viewport, where the list's mouse events arrive, not on the list widget
    // itself.
    list->viewport()->installEventFilter(this);
    // bbSortBrackets_Open must already have run. Before it, menu() has no menu to connect to.
    connect(bbSortBrackets()->menu(), &QMenu::triggered, this, &ccBracketControl::bbSortBrackets_Action);
    // clicked comes only from the user, so the setChecked(true) calls in SetUpControls do not
    // reach these handlers. cbViriRiv at 176 uses toggled instead, which also fires on
    // programmatic changes.
    connect(cbShowMains(), &QCheckBox::clicked, this, &ccBracketControl::cbShowMains_Action);
    connect(cbShowQPs(), &QCheckBox::clicked, this, &ccBracketControl::cbShowQPs_Action);

    // textChanged also fires when code sets the text, not only when the user types.
    connect(efName(), &QLineEdit::textChanged, this, &ccBracketControl::efName_TextChange);
    connect(efEmail(), &QLineEdit::textChanged, this, &ccBracketControl::efEmail_TextChange);
    connect(efTiebreaker(), &QLineEdit::textChanged, this, &ccBracketControl::efTiebreaker_TextChange);
    efName()->installEventFilter(this);
    efEmail()->installEventFilter(this);
    connect(cbViriRiv(), &QCheckBox::toggled, this, &ccBracketControl::cbViriRiv_Action);
    connect(ccInfo(), &ccBracketInfo::InfoChanged, this, &ccBracketControl::ccInfo_InfoChanged);
    connect(bbMoreInfo(), &QToolButton::clicked, this, &ccBracketControl::bbMoreInfo_Action);
    connect(cScoreboard(), &Canvas::Paint, this, &ccBracketControl::cScoreboard_Paint);
    connect(bAddEntry(), &cButton::Action, this, &ccBracketControl::bAddEntry_Action);
    connect(bDeleteEntry(), &cButton::Action, this, &ccBracketControl::bDeleteEntry_Action);
    connect(bUploadResults(), &QToolButton::clicked, this, &ccBracketControl::bUploadResults_Action);
    connect(bbUpdate(), &QToolButton::clicked, this, &ccBracketControl::bbUpdate_Action);
}

// The properties of the layout table that the table's rows do not carry.
void ccBracketControl::SetUpControls()
{
    // The small system font is fetched once and reused for most of the pane's small controls.
    const QFont small = DesignFonts::SmallSystem();
    cbShowQPs()->setFont(small);
    cbShowQPs()->setChecked(true);
    cbShowMains()->setFont(small);
    cbShowMains()->setChecked(true);

    for (QScrollBar* bar : {yScroller(), xScroller()}) {
        // A placeholder range of 0 to 1 until the bracket's real extent is set. Each arrow click
        // moves 25, and each page click moves 100.
        bar->setRange(0, 1);
        bar->setSingleStep(25);
        bar->setPageStep(100);
        // valueChanged is sent only once the user lets go of the slider.
        bar->setTracking(false);
    }
    cBackground()->setFocusPolicy(Qt::NoFocus);

    for (QLineEdit* field : {efName(), efEmail()})
        field->setFont(DesignFonts::System(12));
    efTiebreaker()->setFont(DesignFonts::Font(QStringLiteral("Arial"), 10));
    setLabel(stFld1(), DesignFonts::System(), Qt::AlignRight);
    setLabel(stFld2(), DesignFonts::System(), Qt::AlignRight);
    setLabel(stTiebreaker(), DesignFonts::System(), Qt::AlignHCenter);
    setLabel(stGameLabel(0), bold(DesignFonts::System()), Qt::AlignHCenter);
    setLabel(stGameLabel(1), DesignFonts::System(12), Qt::AlignHCenter);
    setLabel(stGameLabel(2), bold(DesignFonts::System()), Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i)
        setLabel(stRegion(i), bold(small), Qt::AlignHCenter);

    QLabel* status = socket_status();
    status->setFont(small);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setWordWrap(true);
    // A copy of the label's palette with only the text colour changed, so its other roles stay as
    // they were.
    QPalette blue = status->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    status->setPalette(blue);
    // With range 0 to 10 and value 0 the bar starts empty, and no percentage text is drawn.
    socket_pb()->setRange(0, 10);
    socket_pb()->setValue(0);
    socket_pb()->setTextVisible(false);

    setBevel(bbMoreInfo(), small);
    setBevel(bbUpdate(), small);
    bbUpdate()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setBevel(bUploadResults(), small);
    cbViriRiv()->setFont(DesignFonts::SmallSystem(10));
    ccInfo()->setFocusPolicy(Qt::NoFocus);
    cScoreboard()->setFocusPolicy(Qt::NoFocus);
    stBest()->setFont(small);
    stScore()->setFont(bold(DesignFonts::System(12)));

    SplitterBracket()->setFocusPolicy(Qt::NoFocus);

    TypeSelectListbox* list = eLb();
    // Three columns, headed "*", "Idx" and "Entry". Column 2 is the one eLb_Open makes the
    // type-select column. The headings are set but not shown, because setHasHeading is false.
    list->setColumnCount(3);
    list->setHeading(0, QStringLiteral("*"));
    list->setHeading(1, QStringLiteral("Idx"));
    list->setHeading(2, QStringLiteral("Entry"));
    list->setHasHeading(false);
    // eLb_Open replaces this width string with its own.
    list->setColumnWidths(QStringLiteral("12,0"));
    list->setMultipleSelection(true);
    list->setTextFont(QStringLiteral("Arial"));
    list->setTextSize(DesignFonts::Points(11));
    list->setDefaultRowHeight(16);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setShowGrid(false);

    setBevel(bbSortBrackets(), DesignFonts::Font(QStringLiteral("Arial"), 10));
    bbSortBrackets()->setAutoRaise(true);
    bAddEntry()->setToolTip(QStringLiteral("Add Blank Bracket"));
    bDeleteEntry()->setToolTip(QStringLiteral("Remove Bracket"));
}

// ---- Accessors -------------------------------------------------------------------------------

QCheckBox* ccBracketControl::cbShowQPs() const
{
    return m_cbShowQPs;
}

QCheckBox* ccBracketControl::cbShowMains() const
{
    return m_cbShowMains;
}

QScrollBar* ccBracketControl::yScroller() const
{
    return m_yScroller;
}

QScrollBar* ccBracketControl::xScroller() const
{
    return m_xScroller;
}

Canvas* ccBracketControl::cBackground() const
{
    return m_cBackground;
}

QLineEdit* ccBracketControl::efName() const
{
    return m_efName;
}

QLineEdit* ccBracketControl::efEmail() const
{
    return m_efEmail;
}

QLabel* ccBracketControl::stFld2() const
{
    return m_stFld2;
}

QLabel* ccBracketControl::stFld1() const
{
    return m_stFld1;
}

QLabel* ccBracketControl::stTiebreaker() const
{
    return m_stTiebreaker;
}

QLabel* ccBracketControl::stGameLabel(int index) const
{
    // QList::value returns null for an index outside 0 to 2 instead of failing.
    return m_stGameLabel.value(index);
}

QLabel* ccBracketControl::stRegion(int index) const
{
    // Valid indices are 0 to 3. Any other index gives null.
    return m_stRegion.value(index);
}

QLineEdit* ccBracketControl::efTiebreaker() const
{
    return m_efTiebreaker;
}

CanvasClass* ccBracketControl::cTeam(int index) const
{
    // Member 0 is the layout's template, kept hidden and locked as the spare slot.
    if (index == 0)
        return m_cTeam;
    // Indices not yet stored in bTeam give null.
    return bTeam.value(index);
}

QLabel* ccBracketControl::socket_status() const
{
    return m_socket_status;
}

QProgressBar* ccBracketControl::socket_pb() const
{
    return m_socket_pb;
}

QToolButton* ccBracketControl::bbMoreInfo() const
{
    return m_bbMoreInfo;
}

QToolButton* ccBracketControl::bbUpdate() const
{
    return m_bbUpdate;
}

QCheckBox* ccBracketControl::cbViriRiv() const
{
    return m_cbViriRiv;
}

QToolButton* ccBracketControl::bUploadResults() const
{
    return m_bUploadResults;
}

ccBracketInfo* ccBracketControl::ccInfo() const
{
    return m_ccInfo;
}

Canvas* ccBracketControl::cScoreboard() const
{
    return m_cScoreboard;
}

QLabel* ccBracketControl::stBest() const
{
    return m_stBest;
}

QLabel* ccBracketControl::stScore() const
{
    return m_stScore;
}

SmartSplitter* ccBracketControl::SplitterBracket() const
{
    return m_SplitterBracket;
}

TypeSelectListbox* ccBracketControl::eLb() const
{
    return m_eLb;
}

QToolButton* ccBracketControl::bbSortBrackets() const
{
    return m_bbSortBrackets;
}

cButton* ccBracketControl::bAddEntry() const
{
    return m_bAddEntry;
}

cButton* ccBracketControl::bDeleteEntry() const
{
    return m_bDeleteEntry;
}

// ---- Open handlers ---------------------------------------------------------------------------

// The scoreboard sits under the "More Info..." button, the upload button centred under it.
void ccBracketControl::cScoreboard_Open()
{
    // Works on the layout's recorded rectangles and writes through setGeometry, so the layout
    // keeps the moved positions. For example, with More Info at (483, 68), the scoreboard moves to
    // (490, 98). The 91-wide upload button then goes to left 490 + (130 - 91) / 2 = 509 and top 98
    // + 50 + 5 = 153.
    const QRect moreInfo = m_layout->geometry(bbMoreInfo());
    QRect scoreboard = m_layout->geometry(cScoreboard());
    scoreboard.moveTopLeft(moreInfo.topLeft() + QPoint(7, 30));
    m_layout->setGeometry(cScoreboard(), scoreboard);
    QRect upload = m_layout->geometry(bUploadResults());
    upload.moveTopLeft(QPoint(scoreboard.left() + (scoreboard.width() - upload.width()) / 2,
                              scoreboard.top() + scoreboard.height() + 5));
    m_layout->setGeometry(bUploadResults(), upload);
}

// The entry list and its buttons on one side of the bar, the bracket on the other.
void ccBracketControl::SplitterBracket_Open()
{
    SmartSplitter* bar = SplitterBracket();
    // Set before any control is attached.
    bar->model()->doNotAttachEmbeddedControls = true;
    // The list and its buttons go on one side. Only the sort button and the two checkboxes stretch
    // with the bar.
    for (QWidget* control : std::initializer_list<QWidget*>{eLb(), bbSortBrackets(), cbShowMains(),
                                                            cbShowQPs(), bAddEntry(), bDeleteEntry()})
        bar->attach(control);
    for (QWidget* control : std::initializer_list<QWidget*>{bbSortBrackets(), cbShowMains(), cbShowQPs()})
        bar->setAttachedControlShouldResize(control, true);
    // The add and delete buttons keep their 23 by 20 size.
    bar->setAttachedControlShouldResize(bAddEntry(), false);
    bar->setAttachedControlShouldResize(bDeleteEntry(), false);
    // The canvas and the horizontal scroll bar are attached after the first group.
    bar->attach(cBackground());
    bar->attach(xScroller());
    bar->setHandleType(1);
}

void ccBracketControl::eLb_Open()
{
    // Column 2 is the "Entry" column from SetUpControls.
    eLb()->TypeSelectColumn = 2;
    eLb()->setColumnWidths(QStringLiteral("12,0,"));
}

void ccBracketControl::bbSortBrackets_Open()
{
    // The menu is owned by the button and deleted with it. Every row, including the "Sort by... "
    // heading, is a triggerable action handled by bbSortBrackets_Action.
    auto* menu = new QMenu(bbSortBrackets());
    for (const char* row :
         {"Sort by... ", "   Display Name", "   Type (Main | ViriRivs)", "   Pool ID (Created order)"})
        menu->addAction(QString::fromLatin1(row));
    bbSortBrackets()->setMenu(menu);
    // A plain click opens the menu; the button has no separate arrow.
    bbSortBrackets()->setPopupMode(QToolButton::InstantPopup);
}

void ccBracketControl::bAddEntry_Open()
{
    // One image each for the up, pressed and disabled states of the button.
    bAddEntry()->PicUp = ShippedResources::PicAdd();
    bAddEntry()->PicDown = ShippedResources::PicAddPressed();
    bAddEntry()->PicDisabled = ShippedResources::PicAddDisabled();
}

void ccBracketControl::bDeleteEntry_Open()
{
    bDeleteEntry()->PicUp = ShippedResources::PicRemove();
    bDeleteEntry()->PicDown = ShippedResources::PicRemovePressed();
    bDeleteEntry()->PicDisabled = ShippedResources::PicRemoveDisabled();
}
