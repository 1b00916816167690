#include "settings/ui/wPrefsWin.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/EmailSettingsPane.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/ScreenGeometry.h"
#include "model/ui/WindowPlacer.h"
#include "pool/PoolDocument.h"
#include "settings/PrefsKeys.h"
#include "settings/PrefsPages.h"
#include "settings/ui/ccHTTPSettings.h"
#include "settings/ui/ccPrefs.h"
#include "settings/ui/ccScoring.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// The content area as the window was drawn; its width never changes.
const QSize kPrefsDesignSize(657, 540);

constexpr Anchors kBottomAcross = Anchor::Left | Anchor::Right | Anchor::Bottom;

QWidget* makeSeparator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// clang-format off
const QList<LayoutRow> kPrefsLayout = {
    // name          class                   left, top, width, height  anchors        caption
    {"cclPrefs",     makeControl<ccPrefs>,   {0, 0, 657, 401},         kLeftTop},
    {"Separator1",   makeSeparator,          {0, 486, 657, 2},         kBottomAcross},
    {"bCancel",      makeControl<QPushButton>, {473, 500, 80, 24},     kRightBottom,  "Cancel"},
    {"bOK",          makeControl<QPushButton>, {565, 500, 80, 24},     kRightBottom,  "OK"},
};
// clang-format on

const QString kIncorrectEmail = QStringLiteral("Incorrect Email Settings");
const QString kApplyFailed = QStringLiteral("ERROR: Problem occured when applying the preferences");
constexpr int kFixOrIgnore = 6;
constexpr int kFix = 1;

} // namespace

wPrefsWin::wPrefsWin(PoolWindowServices& window)
    : WindowMenuWindow(window.dialogParent(), MainBar::Left), m_window(window)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Preferences"));
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_layout = new WindowLayout(m_content, kPrefsDesignSize, kPrefsLayout);
    m_scroller->setWidget(m_content);
    setCentralWidget(m_scroller);
    setFixedWidth(kPrefsDesignSize.width());
    SetContentHeight(kPrefsDesignSize.height());
    bOK()->setDefault(true);
    connect(bOK(), &QPushButton::clicked, this, &wPrefsWin::bOK_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wPrefsWin::bCancel_Action);

    // Over its pool window; with more than one screen its left edge 100 pixels right of the pool
    // window's.
    const ScreenGeometry screens = WindowPlacer::screens();
    const QWidget* poolWindow = window.dialogParent();
    WindowPlacer::Attach(
        *this, poolWindow,
        PrefsPages::WindowLeft(int(screens.available.size()),
                               poolWindow ? WindowPlacer::Frame(*poolWindow->window()).left() : 0));
    cclPrefs()->Initialize(window, *this);
    cclPrefs()->Open();
}

wPrefsWin::~wPrefsWin() = default;

void wPrefsWin::Edit(PoolWindowServices& window, const QString& page)
{
    wPrefsWin prefs(window);
    if (!page.isEmpty())
        prefs.cclPrefs()->GoToPanel(page);
    // Modal on its pool window only: other pools stay usable.
    ModalRun::run(prefs, Qt::WindowModal, [&prefs] { prefs.ShowModal(Qt::WindowModal); });
    prefs.close();
}

ccPrefs* wPrefsWin::cclPrefs() const
{
    return m_layout->required<ccPrefs>(QStringLiteral("cclPrefs"));
}

QPushButton* wPrefsWin::bOK() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bOK"));
}

QPushButton* wPrefsWin::bCancel() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

QFrame* wPrefsWin::Separator1() const
{
    return m_layout->required<QFrame>(QStringLiteral("Separator1"));
}

int wPrefsWin::MenuBarHeight() const
{
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    return bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
}

int wPrefsWin::ContentHeight() const
{
    const int scrolled = m_content->minimumHeight();
    return scrolled > 0 ? scrolled : height() - MenuBarHeight();
}

void wPrefsWin::SetContentHeight(int height)
{
    resize(width(), height + MenuBarHeight());
    ScrollWhenShortened(height, WindowPlacer::KeptOnScreen(*this, geometry()));
}

QRect wPrefsWin::GeometryForContentHeight(int height)
{
    QRect target = geometry();
    target.setHeight(height + MenuBarHeight());
    // A page that grows the window past the screen's edge moves it up, so OK stays in reach.
    const QRect kept = WindowPlacer::KeptOnScreen(*this, target);
    ScrollWhenShortened(height, kept);
    return kept;
}

void wPrefsWin::ScrollWhenShortened(int height, const QRect& kept)
{
    m_content->setMinimumHeight(kept.height() - MenuBarHeight() < height ? height : 0);
}

void wPrefsWin::closeEvent(QCloseEvent* event)
{
    // However the window closes, it remembers its page and height once.
    if (!m_closed) {
        m_closed = true;
        cclPrefs()->ppPrefs_Close();
    }
    WindowMenuWindow::closeEvent(event);
}

void wPrefsWin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        bCancel()->click();
        return;
    }
    WindowMenuWindow::keyPressEvent(event);
}

void wPrefsWin::bOK_Action()
{
    ccPrefs* prefs = cclPrefs();
    const QString placesProblem = PrefsKeys::PayoutPlacesProblem(prefs->efPayoutPlaces()->text());
    if (!placesProblem.isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(placesProblem, this, QString());
        prefs->efPayoutPlaces()->setText(QStringLiteral("1"));
        return;
    }
    // The window stays open on a number or extension it cannot store, so nothing is stored wrong.
    if (const QString problem = prefs->ccScorePrefs()->TypedValuesProblem(); !problem.isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(problem, this, QString());
        prefs->ppPrefs()->setCurrentIndex(PrefsPages::kScoring);
        return;
    }
    int problemPage = 0;
    if (const QString problem = prefs->TypedValuesProblem(problemPage); !problem.isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(problem, this, QString());
        prefs->ppPrefs()->setCurrentIndex(problemPage);
        return;
    }
    if (EmailSettingsPane* email = prefs->ccSettings()) {
        QString reason;
        if (!email->SaveValues(reason) &&
            HarborvaleGlobals::MsgBoxPC(kIncorrectEmail, this, kFixOrIgnore, reason) == kFix) {
            prefs->ppPrefs()->setCurrentIndex(PrefsPages::kEmail);
            return;
        }
    }
    // A pool that never chose its connection is asked for it before its first exchange with the
    // data server: an Internet page left as it showed does not answer for the user.
    ccHTTPSettings* internet = prefs->ccHTTPSettings1();
    if (internet->HasChoice() && !internet->SaveSettings()) {
        prefs->ppPrefs()->setCurrentIndex(PrefsPages::kInternet);
        return;
    }

    hide();
    try {
        prefs->SavePreferences();
    } catch (const ccPrefs::ApplyFailure& failure) {
        // What was applied before the failing step stays; the pool is rescored over it.
        HarborvaleGlobals::MsgBoxPC(
            kApplyFailed, m_window.dialogParent(),
            QStringLiteral("Applying the settings stopped at %1: %2. The settings before it "
                           "were applied.")
                .arg(failure.step, QString::fromUtf8(failure.what())));
        if (m_window.pool().scoresNeedUpdating())
            m_window.pool().CalculateAllScores();
    }
    close();
}

void wPrefsWin::bCancel_Action()
{
    close();
}
