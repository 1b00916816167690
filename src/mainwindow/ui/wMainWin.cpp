// wMainWin: building the window (its layout, toolbar and panes) and its life, from opening the
// pool to the close question.
#include "mainwindow/ui/wMainWin.h"

#include "app/FileTypes.h"
#include "app/ShippedResources.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "mainwindow/ui/BracketPane.h"
#include "mainwindow/ui/EmailManagerPane.h"
#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/PoolWindowHooks.h"
#include "mainwindow/ui/ReportsPane.h"
#include "mainwindow/ui/wBaselines.h"
#include "model/HarborvaleGlobals.h"
#include "model/ui/PoolWindowTracking.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The content area the layout was drawn for, and its limits.
const QSize kDesignSize(976, 725);
const QSize kMinimumSize(550, 400);
const QSize kMaximumSize(32000, 32000);

constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchors kLeftRight = Anchor::Left | Anchor::Right;
constexpr Anchors kTopRight = Anchor::Top | Anchor::Right;

const QString kPanel = QStringLiteral("ppWindow");
const QString kEmails = QStringLiteral("GroupBox1");

// clang-format off
const QList<LayoutRow> kLayout = {
    // name                    class                             left, top, width, height  anchors
    {"ppWindow",               makeControl<QStackedWidget>,      {-6, 2, 994, 750},        kAllEdges},
    {"cWebFormBack",           makeControl<cRectangle>,          {15, 20, 610, 426},       kLeftTop, {}, kPanel, wMainWin::kWebFormPage},
    {"cclWebEntryForm",        makeControl<QWidget>,             {36, 37, 571, 390},       kLeftTop, {}, "cWebFormBack"},
    {"GroupBox1",              makeControl<QGroupBox>,           {8, 17, 398, 702},        kLeftTopBottom, "Import from Emails", kPanel, wMainWin::kImportPage},
    {"StaticText1(7)",         makeControl<QLabel>,              {32, 186, 205, 42},       kLeftTopRight,
     "Copy the SOURCE of Email and Paste it into the field below.", kEmails},
    {"efWebEntryContents",     makeControl<QPlainTextEdit>,      {32, 229, 350, 200},      kAllEdges, {}, kEmails},
    {"rbEmailImport(2)",       makeControl<QRadioButton>,        {36, 145, 170, 20},       kLeftTop, "Import Email Contents", kEmails},
    {"rbEmailImport(1)",       makeControl<QRadioButton>,        {35, 113, 170, 20},       kLeftTop, "Import Single Email File", kEmails},
    {"rbEmailImport(0)",       makeControl<QRadioButton>,        {35, 81, 170, 20},        kLeftTop, "Import Directory of Emails", kEmails},
    {"StaticText1(8)",         makeControl<QLabel>,              {21, 49, 361, 31},        kLeftRight, "Select one of the options below:", kEmails},
    {"bImportEmail",           makeControl<QPushButton>,         {282, 81, 100, 24},       kTopRight, "Import Emails...", kEmails},
    {"bImportContents",        makeControl<QPushButton>,         {242, 186, 140, 24},      kTopRight, "Import Email Contents", kEmails, -1,
     LayoutRow::Disabled},
    {"Splitterdatabase",       makeControl<SmartSplitter>,       {407, 37, 10, 682},       kLeftTop, {}, kPanel, wMainWin::kImportPage},
    {"GroupBox2",              makeControl<QGroupBox>,           {420, 17, 539, 702},      kAllEdges, "Import from Online Database", kPanel, wMainWin::kImportPage},
    {"cclDatabase",            makeControl<QWidget>,             {418, 37, 541, 682},      kAllEdges, {}, kPanel, wMainWin::kImportPage},
    {"cclEmailManager",        makeControl<QWidget>,             {0, 17, 969, 711},        kAllEdges, {}, kPanel, wMainWin::kPoolManagerPage},
    {"cclReports",             makeControl<QWidget>,             {0, 5, 976, 723},         kAllEdges, {}, kPanel, wMainWin::kReportsPage},
    {"cclFTP",                 makeControl<QWidget>,             {1, 15, 977, 711},        kAllEdges, {}, kPanel, wMainWin::kFtpPage},
    {"ccBracket",              makeControl<QWidget>,             {0, 0, 975, 724},         kAllEdges, {}, kPanel, wMainWin::kBracketPage},
};
// clang-format on

// The system's small font, for the import page's radio buttons, buttons and note.
QFont smallSystemFont(QFont font)
{
    font.setPixelSize(11);
    return font;
}

// Drops a window that never opened once control is back in the event loop.
wMainWin* opened(wMainWin* window, bool keep)
{
    if (keep)
        return window;
    window->deleteLater();
    return nullptr;
}

// Makes a pane through its factory and lets it fill its spot.
template <class Pane>
Pane* placePane(const std::function<Pane*(QWidget*)>& factory, QWidget* spot, QList<PoolPane*>& panes)
{
    if (!factory)
        return nullptr;
    Pane* pane = factory(spot);
    if (!pane)
        return nullptr;
    QWidget* widget = pane->paneWidget();
    widget->setGeometry(spot->rect());
    // The spot's size stays the window layout's to decide; the pane follows it.
    auto* fill = new QVBoxLayout(spot);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(widget);
    panes.append(pane);
    return pane;
}

} // namespace

wMainWin::wMainWin() : m_pool(*this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));

    m_toolbar = new MainToolbar(this);
    m_toolbar->setObjectName(QStringLiteral("MainToolbar1"));
    addToolBar(m_toolbar);
    connect(m_toolbar, &MainToolbar::Action, this, &wMainWin::MainToolbar1_Action);

    BuildLayout();
    PlacePanes();
    ConnectControls();
    AddMenuHandlers();
    EnableToolbarItems();

    m_pool.showTipsWindow = [this] {
        if (PoolWindowHooks::ShowTips)
            PoolWindowHooks::ShowTips(*this);
    };
    m_pool.showBaselinesWindow = [this] {
        wBaselines baselines(*this);
        baselines.exec();
    };
}

wMainWin::~wMainWin() = default;

wMainWin* wMainWin::Constructor(const FolderItem& file)
{
    auto* window = new wMainWin;
    return opened(window, window->m_pool.OpenPoolFile(file));
}

wMainWin* wMainWin::Constructor()
{
    // The first shipped team list stands for the new-pool wizard's default choice.
    auto* window = new wMainWin;
    return opened(window, window->m_pool.OpenNewPool(ShippedResources::TeamLists().first().accessor()));
}

void wMainWin::BuildLayout()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("wMainWinContent"));
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumSize);
    setCentralWidget(m_content);
    m_layout = new WindowLayout(m_content, kDesignSize, kLayout);

    // The content area is the size the layout was drawn for; the bar and toolbar come on top.
    const int chrome = menuBar()->sizeHint().height() + m_toolbar->sizeHint().height();
    resize(kDesignSize.width(), kDesignSize.height() + chrome);
    m_sizeByCode = size();

    cWebFormBack()->BackgroundColor = Qt::transparent;
    for (int index : {7, 8})
        StaticText1(index)->setWordWrap(true);
    StaticText1(7)->setFont(smallSystemFont(StaticText1(7)->font()));
    for (int index : {0, 1, 2})
        rbEmailImport(index)->setFont(smallSystemFont(rbEmailImport(index)->font()));
    for (QPushButton* button : {bImportEmail(), bImportContents()})
        button->setFont(smallSystemFont(button->font()));
    rbEmailImport(0)->setChecked(true);
    efWebEntryContents()->setTabChangesFocus(true);
    efWebEntryContents()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efWebEntryContents()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void wMainWin::PlacePanes()
{
    m_webEntryFormPane = placePane(PoolWindowHooks::NewWebEntryFormPane, cclWebEntryForm(), m_panes);
    m_databasePane = placePane(PoolWindowHooks::NewDatabasePane, cclDatabase(), m_panes);
    m_emailManagerPane = placePane(PoolWindowHooks::NewEmailManagerPane, cclEmailManager(), m_panes);
    m_reportsPane = placePane(PoolWindowHooks::NewReportsPane, cclReports(), m_panes);
    m_ftpPane = placePane(PoolWindowHooks::NewFtpPane, cclFTP(), m_panes);
    m_bracketPane = placePane(PoolWindowHooks::NewBracketPane, ccBracket(), m_panes);
}

void wMainWin::ConnectControls()
{
    connect(ppWindow(), &QStackedWidget::currentChanged, this, &wMainWin::ppWindow_Change);
    connect(Splitterdatabase(), &SmartSplitter::Open, this, &wMainWin::Splitterdatabase_Open);
    connect(efWebEntryContents(), &QPlainTextEdit::textChanged, this,
            &wMainWin::efWebEntryContents_TextChange);
    for (int index : {0, 1, 2})
        connect(rbEmailImport(index), &QRadioButton::toggled, this, &wMainWin::rbEmailImport_Action);
    connect(bImportEmail(), &QPushButton::clicked, this, &wMainWin::bImportEmail_Action);
    connect(bImportContents(), &QPushButton::clicked, this, &wMainWin::bImportContents_Action);
    // The imports are the interchange subsystem's; without it the page offers none.
    bImportEmail()->setEnabled(bool(PoolWindowHooks::Interchange));
}

// ---- The layout's controls ------------------------------------------------------------------

QStackedWidget* wMainWin::ppWindow() const
{
    return m_layout->control<QStackedWidget>(QStringLiteral("ppWindow"));
}

cRectangle* wMainWin::cWebFormBack() const
{
    return m_layout->control<cRectangle>(QStringLiteral("cWebFormBack"));
}

QWidget* wMainWin::cclWebEntryForm() const
{
    return m_layout->control(QStringLiteral("cclWebEntryForm"));
}

QWidget* wMainWin::cclDatabase() const
{
    return m_layout->control(QStringLiteral("cclDatabase"));
}

QWidget* wMainWin::cclEmailManager() const
{
    return m_layout->control(QStringLiteral("cclEmailManager"));
}

QWidget* wMainWin::cclReports() const
{
    return m_layout->control(QStringLiteral("cclReports"));
}

QWidget* wMainWin::cclFTP() const
{
    return m_layout->control(QStringLiteral("cclFTP"));
}

QWidget* wMainWin::ccBracket() const
{
    return m_layout->control(QStringLiteral("ccBracket"));
}

QGroupBox* wMainWin::GroupBox1() const
{
    return m_layout->control<QGroupBox>(QStringLiteral("GroupBox1"));
}

QGroupBox* wMainWin::GroupBox2() const
{
    return m_layout->control<QGroupBox>(QStringLiteral("GroupBox2"));
}

QLabel* wMainWin::StaticText1(int index) const
{
    return m_layout->control<QLabel>(QStringLiteral("StaticText1(%1)").arg(index));
}

QPlainTextEdit* wMainWin::efWebEntryContents() const
{
    return m_layout->control<QPlainTextEdit>(QStringLiteral("efWebEntryContents"));
}

QRadioButton* wMainWin::rbEmailImport(int index) const
{
    return m_layout->control<QRadioButton>(QStringLiteral("rbEmailImport(%1)").arg(index));
}

QPushButton* wMainWin::bImportEmail() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bImportEmail"));
}

QPushButton* wMainWin::bImportContents() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bImportContents"));
}

SmartSplitter* wMainWin::Splitterdatabase() const
{
    return m_layout->control<SmartSplitter>(QStringLiteral("Splitterdatabase"));
}

// ---- Life of the window ---------------------------------------------------------------------

void wMainWin::closeEvent(QCloseEvent* event)
{
    if (m_pool.Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    WindowMenuWindow::closeEvent(event);
}

void wMainWin::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void wMainWin::SavedChanged(bool saved)
{
    m_toolbar->tbSave->setEnabled(!saved);
}

int wMainWin::CurrentPage() const
{
    return ppWindow()->currentIndex();
}

void wMainWin::ShowPage(int page)
{
    ppWindow()->setCurrentIndex(page);
}

int wMainWin::DatabaseSplitterPosition() const
{
    return Splitterdatabase()->position();
}

void wMainWin::SetDatabaseSplitterPosition(int position)
{
    Splitterdatabase()->setPosition(position);
}

void wMainWin::SetBounds(const QRect& bounds)
{
    setGeometry(bounds);
    m_sizeByCode = size();
}

void wMainWin::OpenWindow()
{
    registerPoolWindow(this, *m_pool.fc);
    for (PoolPane* pane : m_panes)
        pane->Initialize(this);
}

void wMainWin::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

FolderItem wMainWin::AskSaveFileAs(const FolderItem& folder, const QString& suggestedName)
{
    QFileDialog dialog(this, QStringLiteral("Save Harborvale File As..."), folder.absoluteFilePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(FileTypes::NameFilters(HarborvaleGlobals::DIALOG_FILTER()));
    dialog.setDefaultSuffix(FileTypes::HarborvaleDocumentHvl()->Extensions.mid(1));
    dialog.selectFile(suggestedName);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FolderItem();
    return FolderItem(dialog.selectedFiles().first());
}
