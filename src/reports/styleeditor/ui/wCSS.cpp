/*
 * Builds and drives the style editor window: it creates its controls from a fixed design table,
 * wires their signals to handlers, and sends every edit through the CSSEditorModel in m_editing,
 * which holds both sheets, the shown sheet and the Apply state. The constructor resolves and sets
 * up the controls before connecting them, so set-up changes start no handler, and it hands the
 * model its sheets only after the window's own opening steps. Handlers read the selected rule from
 * the style list, change the model, refill the lists and call ShowApplyState to mirror the model's
 * Apply flag. Closing takes two steps: CloseMe turns the first close request into a hide, and only
 * the opener's later close stores the splitter position and the colour picker choice in the pool.
 */
#include "reports/styleeditor/ui/wCSS.h"

#include "app/ShippedResources.h"
#include "controls/KeyText.h"
#include "controls/ListboxModel.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cButton.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/ColorSeam.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ui/WindowPlacer.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/styleeditor/ui/NameValuePrompt.h"
#include "windows/ui/ContentSize.h"
#include "windows/ui/wViewer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The size the rows of kLayout are measured in; the constructor also hands it to ResizeToContent.
constexpr QSize kDesignSize(505, 480);
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr Anchors kLeftRightBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;
constexpr Anchors kTopRight = Anchor::Top | Anchor::Right;
// Rows given kDisabled start disabled: Apply and the two remove buttons, which handlers enable
// later.
constexpr int kDisabled = LayoutRow::Disabled;
constexpr int kEscape = 27;

const QString kHint = QStringLiteral(
    "To modify a property value, first select a style and then double-click on a Property's Value cell.");

// The window's controls in tab order.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name           class                          left, top, width, height  anchors           caption
    {"lbStyleNames",  makeControl<Listbox>,          {20, 75, 175, 323},       kLeftTopBottom},
    {"lbProperties",  makeControl<Listbox>,          {208, 75, 277, 323},      kAllEdges},
    {"bApply",        makeControl<QPushButton>,      {253, 442, 70, 18},       kRightBottom,     "Apply", {}, -1, kDisabled},
    {"bSave",         makeControl<QPushButton>,      {415, 442, 70, 18},       kRightBottom,     "Save"},
    {"bAddStyle",     makeControl<cButton>,          {20, 43, 23, 20},         kLeftTop},
    {"bDeleteStyle",  makeControl<cButton>,          {43, 43, 23, 20},         kLeftTop,         {}, {}, -1, kDisabled},
    {"bAddProp",      makeControl<cButton>,          {208, 48, 23, 20},        kLeftTop},
    {"bDeleteProp",   makeControl<cButton>,          {231, 48, 23, 20},        kLeftTop,         {}, {}, -1, kDisabled},
    {"cbColor",       makeControl<QCheckBox>,        {267, 48, 123, 20},       kLeftTop,         "Use Color Picker"},
    {"bReset",        makeControl<QPushButton>,      {102, 442, 70, 18},       kLeftBottom,      "Reset..."},
    {"bPreview",      makeControl<QPushButton>,      {20, 442, 70, 18},        kLeftBottom,      "Preview..."},
    {"stComment",     makeControl<QLabel>,           {20, 404, 465, 31},       kLeftRightBottom, kHint},
    {"splitterCSS",   makeControl<SmartSplitter>,    {195, 48, 15, 350},       kLeftTop},
    {"puThemes",      makeControl<QComboBox>,        {325, 14, 160, 20},       kTopRight},
    {"puStyles",      makeControl<QComboBox>,        {88, 14, 114, 20},        kLeftTop,         "Main Report\nBracket"},
    {"StaticText1",   makeControl<QLabel>,           {20, 14, 64, 20},         kLeftTop,         "Styles for:"},
    {"StaticText2",   makeControl<QLabel>,           {221, 14, 101, 20},       kTopRight,        "Quick Themes:"},
    {"bCancel",       makeControl<QPushButton>,      {335, 442, 70, 18},       kRightBottom,     "Cancel"},
};
// clang-format on

// The shipped faces of an add button and of a remove button.
void giveAddPictures(cButton* button)
{
    button->PicUp = ShippedResources::PicAdd();
    button->PicDown = ShippedResources::PicAddPressed();
    button->PicDisabled = ShippedResources::PicAddDisabled();
    button->Update();
}

void giveRemovePictures(cButton* button)
{
    button->PicUp = ShippedResources::PicRemove();
    button->PicDown = ShippedResources::PicRemovePressed();
    button->PicDisabled = ShippedResources::PicRemoveDisabled();
    button->Update();
}

// Fills a list from the model's description, keeping its columns' widths; raises nothing.
void fill(Listbox* list, ListBoxContents rows)
{
    // Keeping the current widths stops a refill from undoing column widths the user set; the
    // blocker means callers must run any change handler themselves, as SelectRule and
    // lbStyleNames_Change do.
    rows.columnWidths = list->ColumnWidths();
    const QSignalBlocker quiet(list);
    list->setContents(rows);
}

// The sheet texts the pool holds, or the built-in defaults.
QString templateText(PoolDocument& pool, const PoolKey& sheet)
{
    if (const PoolReportBuild* build = pool.reportBuild())
        return build->TemplateContents(sheet.name);
    return ReportGlobals::TemplateContents(pool.fc(), sheet.name);
}

} // namespace

wCSS::wCSS(PoolWindowServices& window, std::unique_ptr<NameValuePrompt> prompt)
    : wCSS(window, std::move(prompt), ShippedResources::cssthemes())
{}

wCSS::wCSS(PoolWindowServices& window, std::unique_ptr<NameValuePrompt> prompt, const QString& themeText)
    : m_window(window), m_prompt(std::move(prompt))
{
    // The default preview; it can be replaced after construction, and bPreview_Action does nothing
    // when it is empty.
    ShowPreview = [](const PoolSettingsAccess& pool, const QString& page, QWidget* parent) {
        wViewer::ShowPage(pool, page, parent);
    };
    setWindowTitle(QStringLiteral("Modify Web Styles"));
    WindowPlacer::Attach(*this, window.dialogParent());
    setMinimumSize(500, 200);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    // Each name that ResolveControls asks for must be a row of kLayout with the same class.
    m_layout = new WindowLayout(content, kDesignSize, kLayout);
    ResolveControls();
    SetUpControls();

    // Event_Close writes this choice back to the pool.
    cbColor()->setChecked(pool().fc().GetBoolean(PoolKeys::StylesColorPicker));
    // The model must hold the themes before FillThemeRows reads m_editing.themes.
    LoadThemes(themeText);
    FillThemeRows();

    // The controls' own set-up, then the window's opening, before any sheet is loaded.
    ConnectControls();
    bAddStyle_Open();
    bDeleteStyle_Open();
    bAddProp_Open();
    bDeleteProp_Open();
    lbProperties_Open();
    ResizeToContent(*this, kDesignSize);
    // This comes after ResizeToContent so that the stored splitter position is applied while the
    // window has its design size.
    Event_Open();

    // The pool's build texts when there is a build, otherwise the defaults; the model keeps both
    // sheets from here on.
    m_editing.Open(templateText(pool(), PoolKeys::MasterStyles),
                   templateText(pool(), PoolKeys::BracketStyles));
    // SetUpControls left this pop-up at -1 with its signals blocked, so this step is a real
    // change: it runs puStyles_Change(0) and shows the main sheet's rules.
    puStyles()->setCurrentIndex(0);
}

wCSS::~wCSS() = default;

PoolDocument& wCSS::pool() const
{
    return m_window.pool();
}

// ---- Controls ------------------------------------------------------------------------------------

void wCSS::ResolveControls()
{
    // Looked up once so the accessors below only return a stored pointer.
    m_lbStyleNames = m_layout->required<Listbox>(QStringLiteral("lbStyleNames"));
    m_lbProperties = m_layout->required<Listbox>(QStringLiteral("lbProperties"));
    m_bApply = m_layout->required<QPushButton>(QStringLiteral("bApply"));
    m_bSave = m_layout->required<QPushButton>(QStringLiteral("bSave"));
    m_bAddStyle = m_layout->required<cButton>(QStringLiteral("bAddStyle"));
    m_bDeleteStyle = m_layout->required<cButton>(QStringLiteral("bDeleteStyle"));
    m_bAddProp = m_layout->required<cButton>(QStringLiteral("bAddProp"));
    m_bDeleteProp = m_layout->required<cButton>(QStringLiteral("bDeleteProp"));
    m_cbColor = m_layout->required<QCheckBox>(QStringLiteral("cbColor"));
    m_bReset = m_layout->required<QPushButton>(QStringLiteral("bReset"));
    m_bPreview = m_layout->required<QPushButton>(QStringLiteral("bPreview"));
    m_stComment = m_layout->required<QLabel>(QStringLiteral("stComment"));
    m_splitterCSS = m_layout->required<SmartSplitter>(QStringLiteral("splitterCSS"));
    m_puThemes = m_layout->required<QComboBox>(QStringLiteral("puThemes"));
    m_puStyles = m_layout->required<QComboBox>(QStringLiteral("puStyles"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_StaticText2 = m_layout->required<QLabel>(QStringLiteral("StaticText2"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

Listbox* wCSS::lbStyleNames() const
{
    return m_lbStyleNames;
}

Listbox* wCSS::lbProperties() const
{
    return m_lbProperties;
}

QPushButton* wCSS::bApply() const
{
    return m_bApply;
}

QPushButton* wCSS::bSave() const
{
    return m_bSave;
}

cButton* wCSS::bAddStyle() const
{
    return m_bAddStyle;
}

cButton* wCSS::bDeleteStyle() const
{
    return m_bDeleteStyle;
}

cButton* wCSS::bAddProp() const
{
    return m_bAddProp;
}

cButton* wCSS::bDeleteProp() const
{
    return m_bDeleteProp;
}

QCheckBox* wCSS::cbColor() const
{
    return m_cbColor;
}

QPushButton* wCSS::bReset() const
{
    return m_bReset;
}

QPushButton* wCSS::bPreview() const
{
    return m_bPreview;
}

QLabel* wCSS::stComment() const
{
    return m_stComment;
}

SmartSplitter* wCSS::splitterCSS() const
{
    return m_splitterCSS;
}

QComboBox* wCSS::puThemes() const
{
    return m_puThemes;
}

QComboBox* wCSS::puStyles() const
{
    return m_puStyles;
}

QLabel* wCSS::StaticText1() const
{
    return m_StaticText1;
}

QLabel* wCSS::StaticText2() const
{
    return m_StaticText2;
}

QPushButton* wCSS::bCancel() const
{
    return m_bCancel;
}

void wCSS::SetUpControls()
{
    // Every control but the two lists takes the small system font.
    for (int i = 0; i < kLayout.size(); ++i) {
        // controlAt follows the order of kLayout, so i reaches every control once.
        QWidget* control = m_layout->controlAt(i);
        if (!qobject_cast<Listbox*>(control))
            control->setFont(DesignFonts::SmallSystem());
    }
    // The style list gets one column; the property list gets two, and column 1, Value, is made
    // editable in lbProperties_Open.
    const struct
    {
        Listbox* list;
        QStringList headings;
    } lists[] = {{lbStyleNames(), {QStringLiteral("Styles")}},
                 {lbProperties(), {QStringLiteral("Property"), QStringLiteral("Value")}}};
    for (const auto& l : lists) {
        l.list->setColumnCount(int(l.headings.size()));
        for (int c = 0; c < l.headings.size(); ++c)
            l.list->setHeading(c, l.headings.at(c));
        l.list->setHasHeading(true);
        l.list->setTextFont(QStringLiteral("Arial"));
        l.list->setTextSize(DesignFonts::Points(12));
        l.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    bAddStyle()->setToolTip(QStringLiteral("Add Style"));
    bDeleteStyle()->setToolTip(QStringLiteral("Remove Style"));
    bAddProp()->setToolTip(QStringLiteral("Add Property"));
    bDeleteProp()->setToolTip(QStringLiteral("Remove Property"));
    stComment()->setWordWrap(true);
    stComment()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stComment()->setAutoFillBackground(true);
    QPalette hint = stComment()->palette();
    hint.setColor(QPalette::WindowText, QColor(76, 76, 76));
    stComment()->setPalette(hint);
    StaticText1()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // In a document window Return still saves, from any control that does not take it itself.
    bSave()->setDefault(true);
    {
        // -1 with signals blocked loads no sheet yet, and it makes the constructor's later choice
        // of row 0 count as a change.
        const QSignalBlocker quiet(puStyles());
        puStyles()->setCurrentIndex(-1);
    }
}

void wCSS::ConnectControls()
{
    connect(lbStyleNames(), &Listbox::Change, this, &wCSS::lbStyleNames_Change);
    connect(lbProperties(), &Listbox::Change, this, &wCSS::lbProperties_Change);
    for (Listbox* list : {lbStyleNames(), lbProperties()}) {
        // Sorting is refused because handlers pass list rows straight to the model as rule and
        // property indexes, so the rows must stay in the model's order.
        connect(list, &Listbox::HeaderPressed, this,
                [list](int, bool* handled) { *handled = RefuseSorting(list); });
    }
    connect(lbProperties(), &Listbox::CellTextChange, this, &wCSS::lbProperties_CellTextChange);
    connect(lbProperties(), &Listbox::CellKeyDown, this,
            [this](int row, int column, const QString& key, bool* handled) {
                *handled = lbProperties_CellKeyDown(row, column, key);
            });
    connect(lbProperties(), &Listbox::CellClick, this,
            [this](int row, int column, int x, int y, bool* handled) {
                *handled = lbProperties_CellClick(row, column, x, y);
            });
    connect(lbProperties(), &Listbox::CellBackgroundPaint, this,
            [this](QPainter* g, int row, int column, bool* handled) {
                *handled = lbProperties_CellBackgroundPaint(*g, row, column);
            });
    // Only the pen is set here; reporting the event as unhandled lets the list draw the text with
    // that pen.
    connect(lbProperties(), &Listbox::CellTextPaint, this,
            [this](QPainter* g, int row, int column, int, int, bool* handled) {
                lbProperties_CellTextPaint(*g, row, column);
                *handled = false;
            });
    connect(bApply(), &QPushButton::clicked, this, &wCSS::bApply_Action);
    connect(bSave(), &QPushButton::clicked, this, &wCSS::bSave_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wCSS::bCancel_Action);
    connect(bAddStyle(), &cButton::Action, this, &wCSS::bAddStyle_Action);
    connect(bDeleteStyle(), &cButton::Action, this, &wCSS::bDeleteStyle_Action);
    connect(bAddProp(), &cButton::Action, this, &wCSS::bAddProp_Action);
    connect(bDeleteProp(), &cButton::Action, this, &wCSS::bDeleteProp_Action);
    connect(bReset(), &QPushButton::clicked, this, &wCSS::bReset_Action);
    connect(bPreview(), &QPushButton::clicked, this, &wCSS::bPreview_Action);
    connect(splitterCSS(), &SmartSplitter::Open, this, &wCSS::splitterCSS_Open);
    // Unlike the list handlers, these get the new row from the signal itself.
    connect(puThemes(), &QComboBox::currentIndexChanged, this, &wCSS::puThemes_Change);
    connect(puStyles(), &QComboBox::currentIndexChanged, this, &wCSS::puStyles_Change);
}

void wCSS::LoadThemes(const QString& themeText)
{
    m_editing.LoadThemes(themeText);
}

// "Select ...", the themes, a separator and the conversion: theme i is row i + 1.
void wCSS::FillThemeRows()
{
    // Blocked so that clearing and refilling the rows does not reach puThemes_Change.
    const QSignalBlocker quiet(puThemes());
    puThemes()->clear();
    puThemes()->addItem(QStringLiteral("Select ..."));
    for (const cssTheme& theme : m_editing.themes) {
        // A doubled "&" is how the theme's name keeps a single one in a menu.
        QString name = theme.name;
        // replace works on the local copy, so the model's name keeps its doubled "&".
        puThemes()->addItem(name.replace(QLatin1String("&&"), QLatin1String("&")));
    }
    // With three themes the rows are 0 "Select ...", 1 to 3 the themes, 4 the separator and 5 the
    // conversion, which is themes + 2 as puThemes_Change expects.
    puThemes()->insertSeparator(puThemes()->count());
    puThemes()->addItem(QStringLiteral("Convert From 2013 Files"));
    puThemes()->setCurrentIndex(0);
}

void wCSS::LoadRuleList()
{
    ListBoxContents rules;
    m_editing.rules.LoadListbox(rules);
    fill(lbStyleNames(), rules);
    // Clears the property list and disables the rule buttons through lbStyleNames_Change.
    SelectRule(-1);
}

// Selecting from code runs the rule selection once, also for the row already selected.
void wCSS::SelectRule(int row)
{
    {
        const QSignalBlocker quiet(lbStyleNames());
        // The blocker also keeps a changed index from running the handler a second time.
        lbStyleNames()->setListIndex(row);
    }
    lbStyleNames_Change();
}

void wCSS::ShowApplyState()
{
    // The button only mirrors the model; each edit sets the model's flag and then calls this.
    bApply()->setEnabled(m_editing.applyEnabled());
}

// ---- Commands ------------------------------------------------------------------------------------

void wCSS::LoadStylesForPopup(int sheet)
{
    m_editing.LoadStylesForPopup(sheet);
    // The model switches sheets first, so the refilled list shows the new sheet's rules.
    LoadRuleList();
}

void wCSS::SaveToFile()
{
    // The shown sheet's edits go into the model's sheet texts first, so cssMain and cssBracket
    // hold them when they are written.
    m_editing.StoreShownSheet();
    // Both settings below fall inside this one batch.
    const PoolDocument::EditBatch batch(pool());
    pool().SetSetting(PoolKeys::MasterStyles, m_editing.cssMain);
    pool().SetSetting(PoolKeys::BracketStyles, m_editing.cssBracket);
}

void wCSS::ChangeTheme(int theme)
{
    // Read before LoadRuleList clears the selection.
    const int row = lbStyleNames()->ListIndex();
    // When the model refuses the theme, the lists stay as they are and only the hint changes.
    if (!m_editing.ChangeTheme(theme)) {
        stComment()->setText(CSSEditorModel::kThemeNotUsable);
        return;
    }
    LoadRuleList();
    // Back to "Select ..." so the same theme can be picked again; this change runs
    // puThemes_Change(0), which does nothing.
    puThemes()->setCurrentIndex(0);
    // A theme adds and removes no rule: the same row is the same rule.
    SelectRule(row);
    stComment()->setText(CSSEditorModel::kColorsChanged);
    ShowApplyState();
}

void wCSS::ConvertPreviousSheets()
{
    // The previous version kept each sheet in a file named as the pool key is.
    const QString main = ReportGlobals::ConvertTemplate(PoolKeys::MasterStyles.name);
    const QString bracket = ReportGlobals::ConvertTemplate(PoolKeys::BracketStyles.name);
    bool shownReplaced = false;
    // shownReplaced tells whether the shown sheet's text changed, and only then is its rule list
    // reloaded.
    if (!m_editing.Convert(main, bracket, &shownReplaced)) {
        stComment()->setText(CSSEditorModel::kNoPreviousSheets);
        return;
    }
    if (shownReplaced) {
        LoadRuleList();
        puThemes()->setCurrentIndex(0);
    }
    stComment()->setText(CSSEditorModel::kColorsChanged);
    ShowApplyState();
}

QString wCSS::PreviewPageText()
{
    // Read before PreviewPage; for the bracket sheet the list is rebuilt afterwards as if the
    // sheet had been chosen again.
    const bool bracket = m_editing.shownSheet() == CSSEditorModel::BracketSheet;
    const QString page =
        m_editing.PreviewPage(ShippedResources::SampleReport(), ShippedResources::SampleBracket());
    if (bracket) {
        // The bracket sheet was left and shown again, as two choices in the sheet pop-up would.
        LoadRuleList();
        puThemes()->setCurrentIndex(0);
    }
    return page;
}

// ---- Handlers ------------------------------------------------------------------------------------

void wCSS::lbStyleNames_Change()
{
    const int rule = lbStyleNames()->ListIndex();
    ListBoxContents properties;
    // The current hint goes in and may come back changed, so the model decides what the label
    // shows for this rule.
    QString comment = stComment()->text();
    m_editing.rules.LoadStyleProperties(rule, properties, comment);
    fill(lbProperties(), properties);
    stComment()->setText(comment);
    // Adding a property and removing a style need a selected rule.
    bAddProp()->setEnabled(rule >= 0);
    bDeleteStyle()->setEnabled(rule >= 0);
    // fill blocked the property list's Change, so the remove button's state is updated here.
    lbProperties_Change();
}

void wCSS::lbProperties_Change()
{
    bDeleteProp()->setEnabled(lbProperties()->ListIndex() >= 0);
}

void wCSS::lbProperties_Open()
{
    // Column 1 is the Value column; the Property column stays read-only.
    lbProperties()->setColumnType(1, ListboxModel::TypeEditable);
}

bool wCSS::RefuseSorting(Listbox* list)
{
    // Clears any sort column the press set; returning true reports the press as handled.
    list->setSortedColumn(-1);
    return true;
}

void wCSS::lbProperties_CellTextChange(int row, int column)
{
    const int rule = lbStyleNames()->ListIndex();
    // With no rule selected there is nothing in the model to change.
    if (rule < 0)
        return;
    Listbox* grid = lbProperties();
    // While the cell is being typed in, its text is the editor's.
    const bool typing = grid->ActiveRow() == row && grid->ActiveColumn() == column;
    // The Value column is the only editable one, so row is the property's index in the model.
    m_editing.ChangePropertyValue(rule, row, typing ? grid->ActiveCellText() : grid->Cell(row, column));
    ShowApplyState();
}

// Escape takes the cell back to the value it had; the model follows it, so what Apply stores is
// what the grid shows.
bool wCSS::lbProperties_CellKeyDown(int row, int column, const QString& key)
{
    const int rule = lbStyleNames()->ListIndex();
    // The cell's stored text is still the value from before the edit, so the model gets that value
    // back; returning false lets the list handle Escape itself.
    if (KeyText::Code(key) == kEscape && rule >= 0)
        m_editing.ChangePropertyValue(rule, row, lbProperties()->Cell(row, column));
    return false;
}

bool wCSS::lbProperties_CellClick(int row, int column, int, int)
{
    const int rule = lbStyleNames()->ListIndex();
    const QString value = lbProperties()->Cell(row, column);
    // The picker opens only when the box is checked, the click is on a Value cell holding a colour
    // value and a rule is selected; in every other case the click goes on unchanged.
    if (!cbColor()->isChecked() || column != 1 || !CSSEditorModel::IsColorValue(value) || rule < 0)
        return false;
    const std::optional<QColor> chosen =
        ColorSeam::choose({this, CSSEditorModel::ValueColor(value), QStringLiteral("Select a Color")});
    if (chosen) {
        const QString changed = CSSEditorModel::ValueWithColor(value, *chosen);
        // The grid and the model get the same text, so what Apply stores is what the grid shows.
        lbProperties()->setCell(row, column, changed);
        m_editing.ChangePropertyValue(rule, row, changed);
        ShowApplyState();
    }
    // The click goes on: the row is selected and the value cell opens for editing.
    return false;
}

bool wCSS::lbProperties_CellBackgroundPaint(QPainter& g, int row, int column)
{
    const Listbox* grid = lbProperties();
    // Past the last row or column there is no cell to read; true reports the paint as handled.
    if (row > grid->ListCount() - 1 || column > grid->ColumnCount() - 1)
        return true;
    const QString text = grid->Cell(row, column);
    if (CSSEditorModel::IsColorValue(text))
        g.fillRect(g.window(), CSSEditorModel::ValueColor(text));
    return false;
}

// The value stays legible on its own swatch: light text on a dark colour. A selected row shows
// the list's highlight instead of the swatch, with the list's own text colour.
void wCSS::lbProperties_CellTextPaint(QPainter& g, int row, int column)
{
    const Listbox* grid = lbProperties();
    if (row > grid->ListCount() - 1 || column > grid->ColumnCount() - 1 || grid->Selected(row))
        return;
    const QString text = grid->Cell(row, column);
    if (CSSEditorModel::IsColorValue(text))
        g.setPen(CSSEditorModel::ValueColor(text).lightness() < 128 ? Qt::white : Qt::black);
}

void wCSS::bApply_Action()
{
    SaveToFile();
    // Apply stays disabled until the next edit sets the model's flag again.
    m_editing.setApplyEnabled(false);
    ShowApplyState();
}

void wCSS::bSave_Action()
{
    SaveToFile();
    // CloseMe is set before hiding, so the opener's later close runs Event_Close instead of being
    // turned into a hide.
    CloseMe = true;
    hide();
}

void wCSS::bCancel_Action()
{
    // Edits that were not applied stay only in the model, and the model is dropped with the
    // window.
    CloseMe = true;
    hide();
}

void wCSS::bAddStyle_Action()
{
    // The value row stays hidden because asksValue is false.
    NameValuePrompt::Request request;
    request.nameLabel = QStringLiteral("Property Name:");
    request.width = 300;
    request.height = 125;
    request.title = QStringLiteral("Add Style");
    request.name = QStringLiteral("[Style Name]");
    const std::optional<NameValuePrompt::Answer> answer = m_prompt->Ask(request, this);
    if (!answer)
        return;
    // The new style is not selected: LoadRuleList leaves no rule selected.
    m_editing.AddStyle(answer->name);
    LoadRuleList();
    ShowApplyState();
}

void wCSS::bDeleteStyle_Action()
{
    const int rule = lbStyleNames()->ListIndex();
    if (rule < 0)
        return;
    m_editing.DeleteStyle(rule);
    LoadRuleList();
    ShowApplyState();
}

void wCSS::bAddProp_Action()
{
    const int rule = lbStyleNames()->ListIndex();
    if (rule < 0)
        return;
    NameValuePrompt::Request request;
    request.nameLabel = QStringLiteral("Property Name:");
    request.asksValue = true;
    request.valueLabel = QStringLiteral("Property Value:");
    // Height stays 0, so the dialog keeps its own height.
    request.width = 300;
    request.title = QStringLiteral("Add Property");
    request.name = QStringLiteral("[Prop Name]");
    request.value = QStringLiteral("[Prop Value]");
    const std::optional<NameValuePrompt::Answer> answer = m_prompt->Ask(request, this);
    if (!answer)
        return;
    m_editing.AddProperty(rule, answer->name, answer->value);
    // Reselecting the same rule refills its properties, the new one among them.
    SelectRule(rule);
    ShowApplyState();
}

void wCSS::bDeleteProp_Action()
{
    const int rule = lbStyleNames()->ListIndex();
    const int property = lbProperties()->ListIndex();
    // Both a rule and a property must be selected.
    if (rule < 0 || property < 0)
        return;
    m_editing.DeleteProperty(rule, property);
    SelectRule(rule);
    ShowApplyState();
}

void wCSS::bAddStyle_Open()
{
    giveAddPictures(bAddStyle());
}

void wCSS::bDeleteStyle_Open()
{
    giveRemovePictures(bDeleteStyle());
}

void wCSS::bAddProp_Open()
{
    giveAddPictures(bAddProp());
}

void wCSS::bDeleteProp_Open()
{
    giveRemovePictures(bDeleteProp());
}

void wCSS::bReset_Action()
{
    MessageDialog question;
    question.parent = this;
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("Are you sure you want to reset all the styles to their default values?");
    question.actionCaption = QStringLiteral("Yes");
    question.cancelCaption = QStringLiteral("Cancel");
    if (MessageSeam::present(question) != MessageDialog::Button::Action)
        return;
    // Only the shown sheet is reset, to the shipped default for that sheet.
    m_editing.Reset(m_editing.shownSheet() == CSSEditorModel::BracketSheet
                        ? ShippedResources::BracketStyles1()
                        : ShippedResources::MasterStyles1());
    LoadRuleList();
    ShowApplyState();
}

void wCSS::bPreview_Action()
{
    if (ShowPreview)
        ShowPreview(pool().SettingsAccess(), PreviewPageText(), this);
}

// The two lists grow and shrink against each other; the property buttons and the colour box
// move with the bar at their own size.
void wCSS::splitterCSS_Open()
{
    SmartSplitter* bar = splitterCSS();
    // The bar picks up nearby controls; the remove property button and the colour box are attached
    // by name, and the two property buttons and the colour box keep their size.
    bar->attachNearbyControls();
    bar->attach(bDeleteProp());
    bar->setAttachedControlShouldResize(bAddProp(), false);
    bar->setAttachedControlShouldResize(bDeleteProp(), false);
    bar->attach(cbColor());
    bar->setAttachedControlShouldResize(cbColor(), false);
    bar->setHandleType(1);
}

void wCSS::puThemes_Change(int row)
{
    const int themes = int(m_editing.themes.size());
    // Row 0 and the separator row, themes + 1, match neither branch and do nothing.
    if (row == themes + 2)
        ConvertPreviousSheets();
    else if (row >= 1 && row <= themes)
        ChangeTheme(row - 1);
}

void wCSS::puStyles_Change(int row)
{
    // -1, as left by SetUpControls, loads nothing; row 0 is the main sheet and row 1 the bracket
    // sheet.
    if (row < 0)
        return;
    LoadStylesForPopup(row);
    // A newly shown sheet starts with the theme pop-up back at "Select ...".
    puThemes()->setCurrentIndex(0);
}

// The stored splitter position is taken while the window still has its design size; the opener
// restores the stored bounds only afterwards.
void wCSS::Event_Open()
{
    CloseMe = false;
    // Without a stored position the splitter keeps its place from kLayout.
    if (pool().HasSetting(PoolKeys::StylesSplitter))
        splitterCSS()->setPosition(pool().fc().GetInteger(PoolKeys::StylesSplitter));
}

void wCSS::Event_Close()
{
    // Runs only on the close that really closes the window, from closeEvent.
    pool().SetSetting(PoolKeys::StylesSplitter, splitterCSS()->position());
    pool().SetSetting(PoolKeys::StylesColorPicker, cbColor()->isChecked());
}

// The first close request (the close box, the Close command, quitting) only hides the window and
// drops what was not applied, as Cancel does; the opener's own close then goes through.
void wCSS::closeEvent(QCloseEvent* event)
{
    // A hide ends the modal showing; the ignored event keeps the window alive for the opener,
    // whose own close then passes this check.
    if (!CloseMe) {
        hide();
        CloseMe = true;
        event->ignore();
        return;
    }
    Event_Close();
    WindowMenuWindow::closeEvent(event);
}

void wCSS::resizeEvent(QResizeEvent* event)
{
    WindowMenuWindow::resizeEvent(event);
    // The splitter rearranges its attached controls for the new size.
    splitterCSS()->behave();
}

void wCSS::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter that reaches the window itself acts as a click on Save.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        bSave()->click();
        return;
    }
    WindowMenuWindow::keyPressEvent(event);
}
