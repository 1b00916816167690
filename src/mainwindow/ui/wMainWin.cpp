// wMainWin: building the window (its layout, toolbar and panes) and its life, from opening the
// pool to the close question.
#include "mainwindow/ui/wMainWin.h"

#include "app/FileTypes.h"
#include "app/ShippedResources.h"
#include "app/ui/AppClass.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/EmailManagerPane.h"
#include "mainwindow/PoolInterchange.h"
#include "mainwindow/ReportsPane.h"
#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/wBaselines.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"
#include "model/PoolKeys.h"
#include "model/SaveFileSeam.h"
#include "model/ui/PoolWindowTracking.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
// The content widget cannot shrink below this, and the window layout never gets less room than
// this.
const QSize kMinimumSize(550, 400);
// In effect no upper limit on the content area.
const QSize kMaximumSize(32000, 32000);

// Anchor sets used by the rows of kMainWinLayout.
constexpr Anchors kLeftTopBottom = Anchor::Left | Anchor::Top | Anchor::Bottom;
constexpr Anchors kMainLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchors kLeftRight = Anchor::Left | Anchor::Right;
constexpr Anchors kTopRight = Anchor::Top | Anchor::Right;

// Parent name for rows that are pages of the stacked widget; each such row gives its page
// constant.
const QString kPanel = QStringLiteral("ppWindow");
// Parent name for the controls inside the e-mail import group box.
const QString kEmails = QStringLiteral("GroupBox1");

// clang-format off
const QList<LayoutRow> kMainWinLayout = {
    // name                    class                             left, top, width, height  anchors
    {"ppWindow",               makeControl<QStackedWidget>,      {-6, 2, 994, 750},        kAllEdges},
    {"cWebFormBack",           makeControl<cRectangle>,          {15, 20, 610, 426},       kLeftTop, {}, kPanel, wMainWin::kWebFormPage},
    {"cclWebEntryForm",        makeControl<QWidget>,             {36, 37, 571, 390},       kLeftTop, {}, "cWebFormBack"},
    {"GroupBox1",              makeControl<QGroupBox>,           {8, 17, 398, 702},        kLeftTopBottom, "Import from Emails", kPanel, wMainWin::kImportPage},
    {"StaticText1(7)",         makeControl<QLabel>,              {32, 186, 205, 42},       kMainLeftTopRight,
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
    // The font arrives by value, so only the returned copy is resized, to 11 pixels.
    font.setPixelSize(11);
    return font;
}

// Drops a window that never opened once control is back in the event loop.
wMainWin* opened(wMainWin* window, bool keep)
{
    // On success the window is returned unchanged.
    if (keep)
        return window;
    // Deferred deletion, because Constructor still calls PoolStarted on this window after this
    // returns.
    window->deleteLater();
    // Null tells Constructor's caller that no window opened.
    return nullptr;
}

// Makes a pane through its factory and lets it fill its spot.
template <class Pane>
Pane* placePane(const std::function<Pane*(QWidget*)>& factory, QWidget* spot, QList<PoolPane*>& panes)
{
    // Without a factory, the spot stays empty and the window's pointer for that pane stays null,
    // which every pane-using method checks.
    if (!factory)
        return nullptr;
    Pane* pane = factory(spot);
    if (!pane)
        return nullptr;
    QWidget* widget = pane->paneWidget();
    // Sized to the spot at once, before the layout takes over.
    widget->setGeometry(spot->rect());
    // The spot's size stays the window layout's to decide; the pane follows it.
    auto* fill = new QVBoxLayout(spot);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(widget);
    // Panes are kept in placement order, which is the order in which OpenWindow initializes them.
    panes.append(pane);
    return pane;
}

} // namespace

wMainWin::wMainWin(const PoolWindowParts& parts) : m_parts(parts), m_pool(*this, parts.NewReportManager)
{
    // A close that closeEvent lets through deletes the window; an ignored close keeps it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    // The pool gets both factories from the composition root's parts.
    m_pool.SetReportBuild(parts.NewReportBuild);

    // The toolbar must exist before BuildLayout, which adds its height to the window size.
    m_toolbar = new MainToolbar(this);
    m_toolbar->setObjectName(QStringLiteral("MainToolbar1"));
    addToolBar(m_toolbar);
    connect(m_toolbar, &MainToolbar::Action, this, &wMainWin::MainToolbar1_Action);

    // Each step needs the one before it: the panes need the layout's spots, and the connections
    // need both the controls and the panes.
    BuildLayout();
    PlacePanes();
    ConnectControls();
    ConnectPool();
    AddMenuHandlers();
    EnableToolbarItems();
}

wMainWin::~wMainWin() = default;

wMainWin* wMainWin::Constructor(const PoolWindowParts& parts, const FolderItem& file)
{
    // The window is built before the file is read, so the pool has its window while opening.
    auto* window = new wMainWin(parts);
    // If OpenPoolFile fails, opened schedules the window for deletion and returns null, and
    // PoolStarted then does nothing.
    return window->PoolStarted(opened(window, window->m_pool.OpenPoolFile(file)));
}

wMainWin* wMainWin::Constructor(const PoolWindowParts& parts)
{
    auto* window = new wMainWin(parts);
    const PoolDocument::WizardOutcome outcome =
        window->m_pool.OpenNewStartupWizard([window] { return window->RunNewPoolWizard(); });
    // Only a cancel may end the application. Any outcome other than Opened drops the window.
    if (outcome == PoolDocument::WizardOutcome::Cancelled)
        window->QuitWhenNothingIsLeft();
    return window->PoolStarted(opened(window, outcome == PoolDocument::WizardOutcome::Opened));
}

wMainWin* wMainWin::PoolStarted(wMainWin* opened)
{
    // Page setup is reset only for a window that opened, and only when the parts supply a reset.
    if (opened && m_parts.ResetPageSetup)
        m_parts.ResetPageSetup();
    return opened;
}

// Returns the parts' wizard answer. Without that wizard, the default choice below is used.
PoolDocument::WizardChoice wMainWin::RunNewPoolWizard()
{
    if (m_parts.RunNewPoolWizard)
        return m_parts.RunNewPoolWizard(*this);
    // What the wizard's Finish leaves on its first page.
    return {PoolDocument::WizardChoice::Ending::NewPool, FolderItem(),
            ShippedResources::TeamLists().first().accessor()};
}

// On a desktop with its own menu bar, the application stays open with its menu even when no pool
// window is left.
void wMainWin::QuitWhenNothingIsLeft()
{
    // Without a menu bar of the desktop's own, an application without a pool window would go on
    // with nothing on the screen.
    if (OpenPoolWindows::frontToBack().isEmpty() && !menuBar()->isNativeMenuBar())
        QCoreApplication::quit();
}

void wMainWin::BuildLayout()
{
    // A plain content widget holds the layout, so its size limits apply to the content area only
    // and not to the bar and toolbar.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("wMainWinContent"));
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumSize);
    setCentralWidget(m_content);
    // Scales the rows from the 976 by 725 design size as the content area resizes.
    m_layout = new WindowLayout(m_content, kDesignSize, kMainWinLayout);
    m_ppWindow = m_layout->required<QStackedWidget>(QStringLiteral("ppWindow"));
    m_cWebFormBack = m_layout->required<cRectangle>(QStringLiteral("cWebFormBack"));
    m_cclWebEntryForm = m_layout->required<QWidget>(QStringLiteral("cclWebEntryForm"));
    m_cclDatabase = m_layout->required<QWidget>(QStringLiteral("cclDatabase"));
    m_cclEmailManager = m_layout->required<QWidget>(QStringLiteral("cclEmailManager"));
    m_cclReports = m_layout->required<QWidget>(QStringLiteral("cclReports"));
    m_cclFTP = m_layout->required<QWidget>(QStringLiteral("cclFTP"));
    m_ccBracket = m_layout->required<QWidget>(QStringLiteral("ccBracket"));
    m_GroupBox1 = m_layout->required<QGroupBox>(QStringLiteral("GroupBox1"));
    m_GroupBox2 = m_layout->required<QGroupBox>(QStringLiteral("GroupBox2"));
    m_StaticText1_7 = m_layout->required<QLabel>(QStringLiteral("StaticText1(7)"));
    m_StaticText1_8 = m_layout->required<QLabel>(QStringLiteral("StaticText1(8)"));
    m_efWebEntryContents = m_layout->required<QPlainTextEdit>(QStringLiteral("efWebEntryContents"));
    for (int index : {0, 1, 2})
        m_rbEmailImport.append(
            m_layout->required<QRadioButton>(QStringLiteral("rbEmailImport(%1)").arg(index)));
    m_bImportEmail = m_layout->required<QPushButton>(QStringLiteral("bImportEmail"));
    m_bImportContents = m_layout->required<QPushButton>(QStringLiteral("bImportContents"));
    m_Splitterdatabase = m_layout->required<SmartSplitter>(QStringLiteral("Splitterdatabase"));

    // The content area is the size the layout was drawn for; the bar and toolbar come on top.
    const int chrome = menuBar()->sizeHint().height() + m_toolbar->sizeHint().height();
    resize(kDesignSize.width(), kDesignSize.height() + chrome);
    // Records the size the code chose, as SetBounds does.
    m_sizeByCode = size();

    // Makes the web form's backing rectangle draw no fill of its own.
    cWebFormBack()->BackgroundColor = Qt::transparent;
    for (int index : {7, 8})
        StaticText1(index)->setWordWrap(true);
    StaticText1(7)->setFont(smallSystemFont(StaticText1(7)->font()));
    for (int index : {0, 1, 2})
        rbEmailImport(index)->setFont(smallSystemFont(rbEmailImport(index)->font()));
    for (QPushButton* button : {bImportEmail(), bImportContents()})
        button->setFont(smallSystemFont(button->font()));
    // Option 0 starts selected. EmailImportChoice also falls back to 0 if none is checked.
    rbEmailImport(0)->setChecked(true);
    // Tab moves focus out of the pasted-contents field instead of inserting a tab.
    efWebEntryContents()->setTabChangesFocus(true);
    efWebEntryContents()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efWebEntryContents()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void wMainWin::PlacePanes()
{
    // Every factory is optional. A missing one leaves that pane's pointer null and its page empty.
    m_webEntryFormPane = placePane(m_parts.NewWebEntryFormPane, cclWebEntryForm(), m_panes);
    m_databasePane = placePane(m_parts.NewDatabasePane, cclDatabase(), m_panes);
    m_emailManagerPane = placePane(m_parts.NewEmailManagerPane, cclEmailManager(), m_panes);
    m_reportsPane = placePane(m_parts.NewReportsPane, cclReports(), m_panes);
    m_ftpPane = placePane(m_parts.NewFtpPane, cclFTP(), m_panes);
    m_bracketPane = placePane(m_parts.NewBracketPane, ccBracket(), m_panes);
}

void wMainWin::ConnectControls()
{
    // ShowPage and every other index change reach ppWindow_Change through this connection.
    connect(ppWindow(), &QStackedWidget::currentChanged, this, &wMainWin::ppWindow_Change);
    connect(Splitterdatabase(), &SmartSplitter::Open, this, &wMainWin::Splitterdatabase_Open);
    connect(efWebEntryContents(), &QPlainTextEdit::textChanged, this,
            &wMainWin::efWebEntryContents_TextChange);
    // The three buttons share a parent, so a switch toggles two of them and the handler runs once
    // for each.
    for (int index : {0, 1, 2})
        connect(rbEmailImport(index), &QRadioButton::toggled, this, &wMainWin::rbEmailImport_Action);
    connect(bImportEmail(), &QPushButton::clicked, this, &wMainWin::bImportEmail_Action);
    connect(bImportContents(), &QPushButton::clicked, this, &wMainWin::bImportContents_Action);
    // The imports are the interchange subsystem's; without it the page offers none.
    bImportEmail()->setEnabled(Offers(PoolInterchange::Operation::ImportWebEntries));
}

void wMainWin::ConnectPool()
{
    // The toolbar's Save is enabled exactly while the pool is unsaved.
    m_toolbar->tbSave->setEnabled(!m_pool.Saved());
    // Saving or editing later keeps Save and the menus in step through pool_SavedChanged.
    connect(&m_pool, &PoolDocument::savedChanged, this, &wMainWin::pool_SavedChanged);
    // Some items need participants.
    connect(&m_pool, &PoolDocument::entriesChanged, this, &wMainWin::RefreshMenus);
    connect(&m_pool, &PoolDocument::settingsChanged, this, &wMainWin::pool_SettingsChanged);
    // With no ShowTips in the parts, the pool's request for tips does nothing.
    m_pool.SetTipsWindow([this] {
        if (m_parts.ShowTips)
            m_parts.ShowTips(*this);
    });
    // The dialog lives on the stack for one modal run; its done has written the settings before it
    // is destroyed.
    m_pool.SetBaselinesWindow([this] {
        wBaselines baselines(*this);
        ModalRun::exec(baselines);
    });
}

// ---- The pool's announcements ---------------------------------------------------------------

void wMainWin::pool_SavedChanged(bool saved)
{
    // Save is enabled exactly while the pool is unsaved, and the menus are refreshed to match.
    m_toolbar->tbSave->setEnabled(!saved);
    RefreshMenus();
}

void wMainWin::pool_SettingsChanged(const QString& key)
{
    // Only the help-tag and bracket background keys are acted on here; any other key is ignored.
    if (key == PoolKeys::DisplayHelpTags.name)
        ShowHelpTags(m_pool.Setting(PoolKeys::DisplayHelpTags).toBool());
    else if (key == PoolKeys::BackgroundState.name || key == PoolKeys::BackgroundColor.name)
        DrawBracketBackdrop();
}

void wMainWin::RefreshMenus()
{
    // Only the active window rebuilds the application's menus, since they follow the frontmost
    // window. Without an application object, nothing happens.
    if (App() && isActiveWindow())
        App()->RefreshMenus();
}

// ---- The layout's controls ------------------------------------------------------------------

QStackedWidget* wMainWin::ppWindow() const
{
    return m_ppWindow;
}

cRectangle* wMainWin::cWebFormBack() const
{
    return m_cWebFormBack;
}

QWidget* wMainWin::cclWebEntryForm() const
{
    return m_cclWebEntryForm;
}

QWidget* wMainWin::cclDatabase() const
{
    return m_cclDatabase;
}

QWidget* wMainWin::cclEmailManager() const
{
    return m_cclEmailManager;
}

QWidget* wMainWin::cclReports() const
{
    return m_cclReports;
}

QWidget* wMainWin::cclFTP() const
{
    return m_cclFTP;
}

QWidget* wMainWin::ccBracket() const
{
    return m_ccBracket;
}

QGroupBox* wMainWin::GroupBox1() const
{
    return m_GroupBox1;
}

QGroupBox* wMainWin::GroupBox2() const
{
    return m_GroupBox2;
}

QLabel* wMainWin::StaticText1(int index) const
{
    // Only 7 and 8 exist here; any other index gives nullptr.
    return index == 7 ? m_StaticText1_7 : index == 8 ? m_StaticText1_8 : nullptr;
}

QPlainTextEdit* wMainWin::efWebEntryContents() const
{
    return m_efWebEntryContents;
}

QRadioButton* wMainWin::rbEmailImport(int index) const
{
    // QList::value returns nullptr for an index outside 0 to 2.
    return m_rbEmailImport.value(index);
}

QPushButton* wMainWin::bImportEmail() const
{
    return m_bImportEmail;
}

QPushButton* wMainWin::bImportContents() const
{
    return m_bImportContents;
}

SmartSplitter* wMainWin::Splitterdatabase() const
{
    return m_Splitterdatabase;
}

// ---- Life of the window ---------------------------------------------------------------------

void wMainWin::closeEvent(QCloseEvent* event)
{
    // When the pool cancels the close, the event is ignored, so the window stays open and is not
    // deleted.
    if (m_pool.Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    // An accepted close is handed on to the window-menu base class.
    WindowMenuWindow::closeEvent(event);
}

void wMainWin::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

int wMainWin::CurrentPage() const
{
    return ppWindow()->currentIndex();
}

void wMainWin::ShowPage(int page)
{
    // A change of page emits currentChanged, which runs ppWindow_Change; setting the page already
    // shown emits nothing.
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
    // Keeps m_sizeByCode matching a size set by code, as BuildLayout does.
    m_sizeByCode = size();
}

void wMainWin::OpenWindow()
{
    // Registered with the pool's store before the panes start. Panes are initialized in placement
    // order and get this window.
    registerPoolWindow(this, m_pool.fc());
    for (PoolPane* pane : m_panes)
        pane->Initialize(*this);
}

// ---- Services -------------------------------------------------------------------------------

void wMainWin::AddMenuHandler(const QString& name, std::function<bool()> handler)
{
    MenuClient::AddMenuHandler(name, std::move(handler));
}

bool wMainWin::HasMenuHandler(const QString& name) const
{
    return MenuClient::HasMenuHandler(name);
}

QList<int> wMainWin::SelectedEntries() const
{
    // Without a bracket pane, the list is empty.
    return m_bracketPane ? m_bracketPane->SelectedEntries(true) : QList<int>();
}

void wMainWin::ShowResultsEntry()
{
    // Does nothing without a bracket pane or when eLb is already at index 0.
    if (m_bracketPane && m_bracketPane->eLb()->ListIndex() != 0)
        m_bracketPane->eLb()->setListIndex(0);
}

bool wMainWin::CanPrintBrackets() const
{
    // Bracket printing is offered only when the parts supply a printer.
    return bool(m_parts.PrintBracket);
}

void wMainWin::PrintBracket(int kind)
{
    if (m_parts.PrintBracket)
        m_parts.PrintBracket(kind, *this);
}

void wMainWin::Select_Last_Entries_Added(int previousUpperBound)
{
    if (m_bracketPane)
        m_bracketPane->SelectEntriesAfter(previousUpperBound);
}

int wMainWin::EmailImportChoice() const
{
    // Returns the index of the first checked option.
    for (int index : {0, 1, 2}) {
        if (rbEmailImport(index)->isChecked())
            return index;
    }
    return 0;
}

QString wMainWin::WebEntryContents() const
{
    return efWebEntryContents()->toPlainText();
}

bool wMainWin::Offers(PoolInterchange::Operation operation) const
{
    return m_parts.Interchange && m_parts.Interchange->Offers(operation);
}

bool wMainWin::CanDownloadResults() const
{
    return Offers(PoolInterchange::Operation::DownloadResults);
}

void wMainWin::DownloadResults()
{
    // Starts an asynchronous download only when the interchange offers it; the returned result is
    // not used.
    if (CanDownloadResults())
        m_parts.Interchange->Download_Results_Action(*this, true);
}

bool wMainWin::ShowConnectionSettings()
{
    // False when the parts supply no connection settings window.
    return m_parts.ShowConnectionSettings && m_parts.ShowConnectionSettings(*this);
}

void wMainWin::SetDownloadStatus(const QString& text)
{
    if (m_bracketPane)
        m_bracketPane->SetDownloadStatus(text);
}

void wMainWin::ShowDownloadProgress(bool shown)
{
    if (m_bracketPane)
        m_bracketPane->ShowDownloadProgress(shown);
}

void wMainWin::ShowWindow()
{
    // Raising and activating bring an already open window to the front.
    show();
    raise();
    activateWindow();
}

FolderItem wMainWin::AskSaveFileAs(const FolderItem& folder, const QString& suggestedName)
{
    SaveFileDialog dialog;
    dialog.parent = this;
    dialog.title = QStringLiteral("Save Harborvale File As...");
    dialog.initialFolder = folder;
    dialog.suggestedName = suggestedName;
    dialog.filter = HarborvaleGlobals::DIALOG_FILTER();
    // mid(1) drops the first character of the extension string, so a form like ".ext" becomes
    // "ext".
    dialog.defaultSuffix = FileTypes::HarborvaleDocumentHvl()->Extensions.mid(1);
    return SaveFileSeam::choose(dialog);
}
