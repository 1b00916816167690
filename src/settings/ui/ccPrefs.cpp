// ccPrefs: building the editor, loading it in its fixed order, and moving between the pages.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/AKCoreWidgets.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/EmailSettingsPane.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/PrefsKeys.h"
#include "settings/PrefsPages.h"
#include "settings/TeamsPage.h"
#include "settings/ui/PayoutLB.h"
#include "settings/ui/PrefsToolbar.h"
#include "settings/ui/SimpleCanvasButton.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/wPrefsWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The container as laid out, and the least size the editor gives itself once loaded.
const QSize kDesignSize(658, 459);
// Initialize grows the editor to at least this size but never shrinks it: a 658 by 459 container
// becomes 720 by 459.
const QSize kLeastSize(720, 450);

// The animated resize of a page change: its duration in seconds and the linear curve.
constexpr double kResizeSeconds = 0.15;
constexpr int kLinear = 0;

// Builds the layout name of an indexed control: indexed("fldInfo", 3) gives "fldInfo(3)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// The layout must be built before the controls can be looked up in it, and they must be resolved
// before SetUpControls connects their handlers.
ccPrefs::ccPrefs(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, kDesignSize, LayoutTable());
    ResolveControls();
    SetUpControls();
    connect(PrefsToolbar1(), &PrefsToolbar::Action, this, &ccPrefs::PrefsToolbar1_Action);
}

ccPrefs::~ccPrefs() = default;

// Every lookup goes through required, and the key-keeping boxes are held in m_boxes as QPointer so
// that box() can still tell later whether one has been destroyed.
void ccPrefs::ResolveControls()
{
    const WindowLayout& layout = *m_layout;
    for (const PrefsKeys::BoxKey& entry : PrefsKeys::BoxKeys())
        m_boxes.insert(entry.box, layout.required<QCheckBox>(entry.box));
    m_PrefsToolbar1 = layout.required<PrefsToolbar>(QStringLiteral("PrefsToolbar1"));
    m_ppPrefs = layout.required<QStackedWidget>(QStringLiteral("ppPrefs"));
    for (int i = 0; i < 4; ++i) {
        m_stRegion[i] = layout.required<QLabel>(indexed("stRegion", i));
        m_sText[i] = layout.required<QLabel>(indexed("sText", i));
    }
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i) {
        m_fldInfo[i] = layout.required<QLineEdit>(indexed("fldInfo", i));
        m_cbMultiline[i] = layout.required<QCheckBox>(PrefsKeys::MultiLineBox(i));
    }
    for (int i = 0; i < 5; ++i)
        m_cbIncludeInfo[i] = layout.required<QCheckBox>(PrefsKeys::IncludeInfoBox(i));
    m_cbUpdateScores = layout.required<QCheckBox>(QStringLiteral("cbUpdateScores"));
    m_lbRegion = layout.required<Listbox>(QStringLiteral("lbRegion"));
    m_lbEditTeams = layout.required<Listbox>(QStringLiteral("lbEditTeams"));
    m_cbFirstFour = layout.required<QCheckBox>(QStringLiteral("cbFirstFour"));
    m_stOpponentFF = layout.required<QLabel>(QStringLiteral("stOpponentFF"));
    m_pmOpponentsForFF = layout.required<QComboBox>(QStringLiteral("pmOpponentsForFF"));
    m_stFirstFour = layout.required<QLabel>(QStringLiteral("stFirstFour"));
    for (int i = 0; i < 2; ++i) {
        m_Popup[i] = layout.required<QComboBox>(indexed("Popup", i));
        // These canvas names count from one, unlike the indexed names: index 0 resolves
        // "cBkt_pic1".
        m_cBkt_pic[i] = layout.required<Canvas>(QStringLiteral("cBkt_pic%1").arg(i + 1));
        m_stBktWinPopupText[i] = layout.required<QLabel>(indexed("stBktWinPopupText", i));
    }
    m_pmThemes = layout.required<QComboBox>(QStringLiteral("pmThemes"));
    m_puBackground_State = layout.required<QComboBox>(QStringLiteral("puBackground_State"));
    m_cBack = layout.required<Canvas>(QStringLiteral("cBack"));
    m_bWin_back_color = layout.required<QPushButton>(QStringLiteral("bWin_back_color"));
    m_cCorPick = layout.required<SimpleCanvasButton>(QStringLiteral("cCorPick"));
    m_cDontCntPick = layout.required<SimpleCanvasButton>(QStringLiteral("cDontCntPick"));
    m_efEntryFee = layout.required<QLineEdit>(QStringLiteral("efEntryFee"));
    m_efViriRivFee = layout.required<QLineEdit>(QStringLiteral("efViriRivFee"));
    m_efPayoutPlaces = layout.required<numberTextField>(QStringLiteral("efPayoutPlaces"));
    m_lbPayoutPct = layout.required<PayoutLB>(QStringLiteral("lbPayoutPct"));
    m_stTotal = layout.required<QLabel>(QStringLiteral("stTotal"));
    m_efPoolTitle = layout.required<QLineEdit>(QStringLiteral("efPoolTitle"));
    m_cBoxScoreFormat = layout.required<QComboBox>(QStringLiteral("cBoxScoreFormat"));
    m_efWebTableRows = layout.required<numberTextField>(QStringLiteral("efWebTableRows"));
    m_cBoxWebReportExtension = layout.required<QComboBox>(QStringLiteral("cBoxWebReportExtension"));
    m_efBktWinPopupWidth = layout.required<numberTextField>(QStringLiteral("efBktWinPopupWidth"));
    m_efBktWinPopupHeight = layout.required<numberTextField>(QStringLiteral("efBktWinPopupHeight"));
    m_efReportsHeaderMargin = layout.required<numberTextField>(QStringLiteral("efReportsHeaderMargin"));
    m_efReportsFooterMargin = layout.required<numberTextField>(QStringLiteral("efReportsFooterMargin"));
    m_efHeaderST = layout.required<FontEditField>(QStringLiteral("efHeaderST"));
    m_efFooterST = layout.required<FontEditField>(QStringLiteral("efFooterST"));
    m_ccSettings = layout.required<QWidget>(QStringLiteral("ccSettings"));
    m_ccHTTPSettings1 = layout.required<ccHTTPSettings>(QStringLiteral("ccHTTPSettings1"));
    m_ccScorePrefs = layout.required<ccScoring>(QStringLiteral("ccScorePrefs"));
}

QCheckBox* ccPrefs::box(const QString& name) const
{
    // QHash::value gives a null QPointer for a name that was never inserted, and a stored QPointer
    // reads null once its box is destroyed, so both cases throw here.
    QCheckBox* found = m_boxes.value(name);
    if (!found)
        throw std::logic_error("the settings window has no check box " + name.toStdString());
    return found;
}

QWidget* ccPrefs::cBack() const
{
    return m_cBack;
}

// Dereferences wb, so it may only be called once Initialize has set it.
PoolDocument& ccPrefs::pool() const
{
    return wb->pool();
}

// wb and cw are set first because pool() and the window calls below use them.
void ccPrefs::Initialize(PoolWindowServices& window, wPrefsWin& host)
{
    wb = &window;
    cw = &host;
    // The Teams page edits only this copy; the pool's own teams stay untouched while the window is
    // open.
    workingTeams = TeamsPage::WorkingCopy(pool().poolTeams());
    // No entry is shown while the teams may change under it; OK shows the same one again.
    if (BracketPane* bracket = window.bracketPane()) {
        userSelectedEntry = bracket->eLb()->ListIndex();
        bracket->ResetEntry();
    }
    // The e-mail pane is placed inside the ccSettings container with a zero-margin layout, so it
    // fills the container exactly; without a pane the container stays empty.
    m_emailSettings = window.NewEmailSettingsPane(m_ccSettings);
    if (m_emailSettings) {
        auto* fill = new QVBoxLayout(m_ccSettings);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(m_emailSettings->paneWidget());
    }

    // The window and controls are filled first, and the HTTP, scoring and e-mail sub-panes are
    // bound to the pool only after them.
    InitializeWindow();
    InitializeControls();
    if (m_emailSettings)
        m_emailSettings->Initialize(window);
    ccHTTPSettings1()->Initialize(window);
    ccScorePrefs()->Initialize(pool());
    // Keeps the current size when it is already larger: 800 by 400 becomes 800 by 450.
    resize(std::max(width(), kLeastSize.width()), std::max(height(), kLeastSize.height()));
    // Filling the pages is no edit of the teams.
    teamsDidChange = false;
}

void ccPrefs::InitializeWindow()
{
    // A pool that names fewer than four regions shows the missing ones without a name.
    QList<QString> regions = pool().regionName();
    // Pads with empty names up to TeamsPage::kRegions; a pool that names two regions gets empty
    // strings for the rest, and any names past kRegions are kept but never shown.
    regions.resize(std::max<qsizetype>(regions.size(), TeamsPage::kRegions));
    // Cleared before adding, so loading again does not add the rows a second time.
    lbRegion()->DeleteAllRows();
    for (int i = 0; i < TeamsPage::kRegions; ++i) {
        stRegion(i)->setText(regions[i]);
        lbRegion()->AddRow({regions[i]});
    }
    InitializeFirstFour();

    // The page and the window height read back the two pool keys that ppPrefs_Close writes.
    ppPrefs()->setCurrentIndex(PrefsPages::StoredPage(pool().Setting(PoolKeys::PrefsPanelIndex).toInt()));
    cw->SetContentHeight(PrefsPages::StoredWindowHeight(pool().Setting(PoolKeys::PrefsWindowHeight).toInt()));

    // Both flags are cleared at load; the page handlers set them again as changes come in.
    AppearanceChanged = false;
    PayoutsChanged = false;

    // Runs the box's handler right after loading it, so the controls that depend on the bracket
    // type match the stored value.
    LoadBox(QStringLiteral("cbBracketType"));
    cbBracketType_Action();
}

void ccPrefs::Open()
{
    // Each control's open handler is called in this fixed order, once the window has opened.
    lbEditTeams_Open();
    OpenAppearance();
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        fldInfo_Open(i);
    OpenPayouts();
    cbUpdateScores_Open();
}

void ccPrefs::GoToPanel(const QString& name)
{
    // PageOf answers a negative index for an unknown name, and then neither the page nor the
    // window size changes.
    const int page = PrefsPages::PageOf(name);
    if (page < 0)
        return;
    ppPrefs()->setCurrentIndex(page);
    // The page's height is taken from the entry at the same index in the PrefsPages table.
    ResizeWindow(PrefsPages::Pages().at(page).pageHeight);
}

void ccPrefs::ResizeWindow(int pageHeight)
{
    // The window is animated, over kResizeSeconds, to the geometry whose content height
    // WindowHeightOver gives for the page.
    AKCore::Animate(cw, cw->GeometryForContentHeight(PrefsPages::WindowHeightOver(pageHeight)),
                    kResizeSeconds, kLinear);
}

void ccPrefs::PrefsToolbar1_Action(QAction* item)
{
    // Each toolbar item's object name is the name of the page it shows.
    GoToPanel(item->objectName());
}

void ccPrefs::ppPrefs_Close()
{
    // Both values go into the pool's settings, so the next Initialize reopens the same page at the
    // same height.
    pool().SetSetting(PoolKeys::PrefsPanelIndex, ppPrefs()->currentIndex());
    pool().SetSetting(PoolKeys::PrefsWindowHeight, cw->ContentHeight());
}
