// ccPrefs: building the editor, loading it in its fixed order, and moving between the pages.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/AKCoreWidgets.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/EmailSettingsPane.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/FileClass.h"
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
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The container as laid out, and the least size the editor gives itself once loaded.
const QSize kDesignSize(658, 459);
const QSize kLeastSize(720, 450);

// The animated resize of a page change: its duration in seconds and the linear curve.
constexpr double kResizeSeconds = 0.15;
constexpr int kLinear = 0;

} // namespace

ccPrefs::ccPrefs(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, kDesignSize, LayoutTable());
    SetUpControls();
    connect(PrefsToolbar1(), &PrefsToolbar::Action, this, &ccPrefs::PrefsToolbar1_Action);
}

ccPrefs::~ccPrefs() = default;

PrefsToolbar* ccPrefs::PrefsToolbar1() const
{
    return control<PrefsToolbar>(QStringLiteral("PrefsToolbar1"));
}

QStackedWidget* ccPrefs::ppPrefs() const
{
    return control<QStackedWidget>(QStringLiteral("ppPrefs"));
}

QLabel* ccPrefs::stRegion(int index) const
{
    return control<QLabel>(QStringLiteral("stRegion(%1)").arg(index));
}

QLineEdit* ccPrefs::fldInfo(int index) const
{
    return control<QLineEdit>(QStringLiteral("fldInfo(%1)").arg(index));
}

QCheckBox* ccPrefs::cbMultiline(int index) const
{
    return control<QCheckBox>(PrefsKeys::MultiLineBox(index));
}

QCheckBox* ccPrefs::cbIncludeInfo(int index) const
{
    return control<QCheckBox>(PrefsKeys::IncludeInfoBox(index));
}

QCheckBox* ccPrefs::cbUpdateScores() const
{
    return control<QCheckBox>(QStringLiteral("cbUpdateScores"));
}

numberTextField* ccPrefs::efPayoutPlaces() const
{
    return control<numberTextField>(QStringLiteral("efPayoutPlaces"));
}

PayoutLB* ccPrefs::lbPayoutPct() const
{
    return control<PayoutLB>(QStringLiteral("lbPayoutPct"));
}

Listbox* ccPrefs::lbRegion() const
{
    return control<Listbox>(QStringLiteral("lbRegion"));
}

Listbox* ccPrefs::lbEditTeams() const
{
    return control<Listbox>(QStringLiteral("lbEditTeams"));
}

QCheckBox* ccPrefs::cbFirstFour() const
{
    return control<QCheckBox>(QStringLiteral("cbFirstFour"));
}

QComboBox* ccPrefs::pmOpponentsForFF() const
{
    return control<QComboBox>(QStringLiteral("pmOpponentsForFF"));
}

QLabel* ccPrefs::stFirstFour() const
{
    return control<QLabel>(QStringLiteral("stFirstFour"));
}

QComboBox* ccPrefs::Popup(int index) const
{
    return control<QComboBox>(QStringLiteral("Popup(%1)").arg(index));
}

QComboBox* ccPrefs::pmThemes() const
{
    return control<QComboBox>(QStringLiteral("pmThemes"));
}

QComboBox* ccPrefs::puBackground_State() const
{
    return control<QComboBox>(QStringLiteral("puBackground_State"));
}

QWidget* ccPrefs::cBack() const
{
    return control<QWidget>(QStringLiteral("cBack"));
}

SimpleCanvasButton* ccPrefs::cCorPick() const
{
    return control<SimpleCanvasButton>(QStringLiteral("cCorPick"));
}

SimpleCanvasButton* ccPrefs::cDontCntPick() const
{
    return control<SimpleCanvasButton>(QStringLiteral("cDontCntPick"));
}

FontEditField* ccPrefs::efHeaderST() const
{
    return control<FontEditField>(QStringLiteral("efHeaderST"));
}

FontEditField* ccPrefs::efFooterST() const
{
    return control<FontEditField>(QStringLiteral("efFooterST"));
}

ccHTTPSettings* ccPrefs::ccHTTPSettings1() const
{
    return control<ccHTTPSettings>(QStringLiteral("ccHTTPSettings1"));
}

ccScoring* ccPrefs::ccScorePrefs() const
{
    return control<ccScoring>(QStringLiteral("ccScorePrefs"));
}

void ccPrefs::Initialize(wMainWin& window, wPrefsWin& host)
{
    wb = &window;
    fc = window.pool().legacyFc();
    cw = &host;
    workingTeams = TeamsPage::WorkingCopy(window.pool().poolTeams());
    ccl = window.reportsPane();
    if (window.parts().NewEmailSettingsPane) {
        auto* spot = control<QWidget>(QStringLiteral("ccSettings"));
        m_emailSettings = window.parts().NewEmailSettingsPane(spot);
        if (m_emailSettings) {
            auto* fill = new QVBoxLayout(spot);
            fill->setContentsMargins(0, 0, 0, 0);
            fill->addWidget(m_emailSettings->paneWidget());
        }
    }

    InitializeWindow();
    InitializeControls();
    if (m_emailSettings)
        m_emailSettings->Initialize(window);
    ccHTTPSettings1()->Initialize(window);
    ccScorePrefs()->Initialize(window);
    resize(std::max(width(), kLeastSize.width()), std::max(height(), kLeastSize.height()));
    // Filling the pages is no edit of the teams.
    teamsDidChange = false;
}

void ccPrefs::InitializeWindow()
{
    BracketPane* bracket = wb->bracketPane();
    userSelectedEntry = bracket ? bracket->eLb()->ListIndex() : -1;
    if (bracket)
        bracket->ResetEntry();

    // A pool that names fewer than four regions shows the missing ones without a name.
    QList<QString> regions(TeamsPage::kRegions);
    fc->GetArrayString(PrefsKeys::kRegionNamesKey, regions);
    regions.resize(std::max<qsizetype>(regions.size(), TeamsPage::kRegions));
    lbRegion()->DeleteAllRows();
    for (int i = 0; i < TeamsPage::kRegions; ++i) {
        stRegion(i)->setText(regions[i]);
        lbRegion()->AddRow({regions[i]});
    }
    InitializeFirstFour();

    ppPrefs()->setCurrentIndex(
        PrefsPages::StoredPage(fc->GetInteger(PrefsKeys::kPanelIndexKey, PrefsPages::kTeams)));
    cw->SetContentHeight(PrefsPages::StoredWindowHeight(
        fc->GetInteger(PrefsKeys::kWindowHeightKey, PrefsPages::WindowHeight(PrefsPages::kTeams))));

    AppearanceChanged = false;
    PayoutsChanged = false;

    LoadBox(QStringLiteral("cbBracketType"));
    cbBracketType_Action();
}

void ccPrefs::Open()
{
    lbEditTeams_Open();
    OpenAppearance();
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        fldInfo_Open(i);
    OpenPayouts();
    cbUpdateScores_Open();
}

void ccPrefs::GoToPanel(const QString& name)
{
    const int page = PrefsPages::PageOf(name);
    if (page < 0)
        return;
    ppPrefs()->setCurrentIndex(page);
    ResizeWindow(PrefsPages::Pages().at(page).pageHeight);
}

void ccPrefs::ResizeWindow(int pageHeight)
{
    AKCore::Animate(cw, cw->GeometryForContentHeight(PrefsPages::WindowHeightOver(pageHeight)),
                    kResizeSeconds, kLinear);
}

void ccPrefs::PrefsToolbar1_Action(QAction* item)
{
    GoToPanel(item->objectName());
}

void ccPrefs::ppPrefs_Close()
{
    fc->SetInteger(PrefsKeys::kPanelIndexKey, ppPrefs()->currentIndex());
    fc->SetInteger(PrefsKeys::kWindowHeightKey, cw->ContentHeight());
}
