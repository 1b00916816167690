/*
 * A window for editing the pool's eight web templates: the combo box picks a template and the text
 * pane edits it. Four parallel lists (templateText, originalTemplate, defaultTemplate, reportName)
 * are indexed by combo row, with empty entries standing in for separator rows. Typing copies the
 * pane into templateText. Revert and Default put the saved or built-in text into the pane, and the
 * text-change handler then stores it. Save writes every named row to the pool in one batch;
 * closing records the window's bounds.
 */
#include "reports/web/ui/wTemplateEdit.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "model/ui/WidgetRecords.h"
#include "model/ui/WindowPlacer.h"
#include "reports/engine/ReportGlobals.h"
#include "windows/ui/ContentSize.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr QSize kDesignSize(600, 400);
constexpr Anchors kTopRight = Anchor::Top | Anchor::Right;

// The captions of the eight templates, in the order of their names (ReportGlobals), and the
// rows after which a separator stands.
const char* const kCaptions[] = {
    "Master Styles (CSS)",       "Bracket Styles (CSS)",       "Report Template",
    "Bracket Template",          "Java Bracket Template",      "Web Entry Form (Horizontal)",
    "Web Entry Form (Vertical)", "Web Entry Form (No Submit)",
};
// Indexes into kCaptions, not combo rows: separators follow "Bracket Styles (CSS)" and "Java
// Bracket Template", so the combo holds ten rows, with separators at rows 2 and 6.
const QList<int> kSeparatorsAfter = {1, 4};

// The window's controls in tab order.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name          class                            left, top, width, height  anchors       caption
    {"efContents",   makeControl<QPlainTextEdit>,     {20, 46, 560, 302},       kAllEdges},
    {"pmTemplate",   makeControl<QComboBox>,          {408, 14, 172, 20},       kTopRight},
    {"bSave",        makeControl<QPushButton>,        {500, 360, 80, 22},       kRightBottom, "Save"},
    {"bCancel",      makeControl<QPushButton>,        {408, 360, 80, 22},       kRightBottom, "Cancel"},
    {"StaticText1",  makeControl<QLabel>,             {267, 14, 135, 20},       kTopRight,    "Template to modify"},
    {"bRevert",      makeControl<QPushButton>,        {20, 12, 60, 20},         kLeftTop,     "Revert"},
    {"bDefault",     makeControl<QPushButton>,        {92, 12, 60, 20},         kLeftTop,     "Default"},
};
// clang-format on

} // namespace

wTemplateEdit::wTemplateEdit(PoolWindowServices& window)
    : m_pool(&window.pool()), m_poolWindow(window.dialogParent())
{
    // close() destroys the editor, so Save, Cancel and the pool window's closing all end its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Template Editor"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    m_layout = new WindowLayout(content, kDesignSize, kLayout);
    m_efContents = m_layout->required<QPlainTextEdit>(QStringLiteral("efContents"));
    m_pmTemplate = m_layout->required<QComboBox>(QStringLiteral("pmTemplate"));
    m_bSave = m_layout->required<QPushButton>(QStringLiteral("bSave"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_bRevert = m_layout->required<QPushButton>(QStringLiteral("bRevert"));
    m_bDefault = m_layout->required<QPushButton>(QStringLiteral("bDefault"));
    SetUpControls();
    ResizeToContent(*this, kDesignSize);
    // The editor closes with its pool window, since it saves into that window's pool.
    if (m_poolWindow)
        connect(m_poolWindow, &QObject::destroyed, this, &wTemplateEdit::PoolWindowClosed);

    // The lists must be filled before a row is chosen below, because choosing a row reads
    // templateText.
    LoadTemplates();
    WindowPlacer::Attach(*this, m_poolWindow);
    WidgetRecords::GetWindow(m_pool->fc(), PoolKeys::TemplateEditWindow.name, *this);
    // Not blocked here, so the change handler shows the remembered row's text. It works even for
    // row 0, because LoadTemplates left the index at -1.
    pmTemplate()->setCurrentIndex(m_pool->fc().GetInteger(PoolKeys::TemplateEditRow));
}

wTemplateEdit::~wTemplateEdit() = default;

QPlainTextEdit* wTemplateEdit::efContents() const
{
    return m_efContents;
}

QComboBox* wTemplateEdit::pmTemplate() const
{
    return m_pmTemplate;
}

QPushButton* wTemplateEdit::bSave() const
{
    return m_bSave;
}

QPushButton* wTemplateEdit::bCancel() const
{
    return m_bCancel;
}

QLabel* wTemplateEdit::StaticText1() const
{
    return m_StaticText1;
}

QPushButton* wTemplateEdit::bRevert() const
{
    return m_bRevert;
}

QPushButton* wTemplateEdit::bDefault() const
{
    return m_bDefault;
}

void wTemplateEdit::SetUpControls()
{
    const QFont small = DesignFonts::SmallSystem();
    for (QWidget* control :
         std::initializer_list<QWidget*>{efContents(), pmTemplate(), StaticText1(), bRevert(), bDefault()})
        control->setFont(small);
    efContents()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efContents()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efContents()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    efContents()->setTabChangesFocus(true);
    // Templates indent with tabs; four blanks' width keeps style sheets readable.
    efContents()->setTabStopDistance(QFontMetricsF(small).horizontalAdvance(QLatin1Char(' ')) * 4);
    efContents()->setToolTip(QStringLiteral("TIP: You can copy or paste to/from another application (e.g., "
                                            "HTML/CSS editor) or Harborvale file. "));
    StaticText1()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bRevert()->setToolTip(QStringLiteral("Sets selected report to last saved version"));
    bDefault()->setToolTip(QStringLiteral("Sets the selected report back to Harborvale defaults"));
    bSave()->setDefault(true);

    connect(pmTemplate(), &QComboBox::currentIndexChanged, this, &wTemplateEdit::pmTemplate_Change);
    connect(efContents(), &QPlainTextEdit::textChanged, this, &wTemplateEdit::efContents_TextChange);
    connect(bRevert(), &QPushButton::clicked, this, &wTemplateEdit::bRevert_Action);
    connect(bDefault(), &QPushButton::clicked, this, &wTemplateEdit::bDefault_Action);
    connect(bSave(), &QPushButton::clicked, this, &wTemplateEdit::bSave_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wTemplateEdit::bCancel_Action);
}

// The rows and their four texts; the bracket bodies' defaults follow the pool's layout as it is
// now, for the editor's whole life.
void wTemplateEdit::LoadTemplates()
{
    // Blocks signals so that the first addItem, which moves the current index from -1 to 0, does
    // not run pmTemplate_Change while the lists are still empty.
    const QSignalBlocker quiet(pmTemplate());
    const QStringList& names = ReportGlobals::TemplateNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString& key = names.at(i);
        const QString builtIn = ReportGlobals::GetTemplate(key, &m_pool->fc());
        pmTemplate()->addItem(QLatin1String(kCaptions[i]));
        // A template the pool has no text of its own for shows the built-in one.
        templateText.append(m_pool->fc().HasKey(key) ? m_pool->Setting(key).toString() : builtIn);
        defaultTemplate.append(builtIn);
        reportName.append(key);
        // A separator takes a combo row of its own, so each list gets a blank entry to keep rows
        // aligned. For example, the name at i = 2 sits at row 3.
        if (kSeparatorsAfter.contains(i)) {
            pmTemplate()->insertSeparator(pmTemplate()->count());
            templateText.append(QString());
            defaultTemplate.append(QString());
            reportName.append(QString());
        }
    }
    // A copy kept for Revert: the texts as the pool held them when the editor opened, not as last
    // saved from this window.
    originalTemplate = templateText;
    // With the index at -1, any later row choice counts as a change and fills the pane.
    pmTemplate()->setCurrentIndex(-1);
}

void wTemplateEdit::ShowText(const QString& text)
{
    efContents()->setPlainText(text);
}

void wTemplateEdit::pmTemplate_Change(int row)
{
    // Row -1 (nothing chosen) leaves the pane as it is; a separator row gets the empty text from
    // value().
    if (row >= 0)
        ShowText(templateText.value(row));
}

void wTemplateEdit::efContents_TextChange()
{
    const int row = pmTemplate()->currentIndex();
    // Text set while no row is chosen is not kept. Revert and Default reach templateText through
    // this handler, because setPlainText emits textChanged.
    if (row >= 0 && row < templateText.size())
        templateText[row] = efContents()->toPlainText();
}

void wTemplateEdit::bRevert_Action()
{
    const int row = pmTemplate()->currentIndex();
    // Shows the text the pool held when the editor opened; the pool itself is unchanged until
    // Save.
    if (row >= 0)
        ShowText(originalTemplate.value(row));
}

void wTemplateEdit::bDefault_Action()
{
    const int row = pmTemplate()->currentIndex();
    // The built-in text was read once in LoadTemplates, so for the bracket bodies it follows the
    // pool's layout at that moment.
    if (row >= 0)
        ShowText(defaultTemplate.value(row));
}

// Every template is stored, edited or not: the editor's texts replace what the pool holds, as one
// change of the pool.
void wTemplateEdit::bSave_Action()
{
    // Without the pool or its window, nothing is stored and Save only closes the editor.
    if (m_pool && m_poolWindow) {
        // The batch makes all template writes and the row choice one change of the pool.
        const PoolDocument::EditBatch batch(*m_pool);
        for (int row = 0; row < reportName.size(); ++row) {
            // Separator rows have no name and are skipped.
            if (!reportName.at(row).isEmpty())
                m_pool->SetSetting(reportName.at(row), templateText.at(row));
        }
        // Read back on the next opening to choose the same template.
        m_pool->SetSetting(PoolKeys::TemplateEditRow, pmTemplate()->currentIndex());
    }
    close();
}

void wTemplateEdit::bCancel_Action()
{
    close();
}

// An editor closing after its pool window has nowhere to keep its bounds.
void wTemplateEdit::Event_Close()
{
    if (m_pool && m_poolWindow)
        m_pool->SetSetting(PoolKeys::TemplateEditWindow, geometry());
}

void wTemplateEdit::PoolWindowClosed()
{
    close();
}

void wTemplateEdit::closeEvent(QCloseEvent* event)
{
    Event_Close();
    // The bounds are stored before the base class handles the close.
    WindowMenuWindow::closeEvent(event);
}

void wTemplateEdit::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused control does not take reach here. Return and Enter act as Save (the
    // default button) and Escape as Cancel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bSave()->click();
        return;
    case Qt::Key_Escape:
        bCancel()->click();
        return;
    default:
        WindowMenuWindow::keyPressEvent(event);
    }
}
