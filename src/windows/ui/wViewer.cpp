/*
 * Builds the preview window around an HTMLView and runs its one-page lifecycle. ShowPage checks
 * for the temporary page, builds a viewer, places it from the ViewerWindow setting, loads the
 * page, shows it modally, saves its bounds and closes it. Once DocumentComplete arrives,
 * CancelLoadingPage is set and the CancelLoad callback refuses every further load. Done, File >
 * Close and the first close request all hide the window and set CloseMe, and closeEvent lets a
 * close through only after CloseMe is set. Each of HTMLView's edit command names is routed to the
 * view through a menu handler.
 */
#include "windows/ui/wViewer.h"

#include "app/MenuItems.h"
#include "controls/ui/WindowLayout.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ui/WidgetRecords.h"
#include "windows/PreviewTempPage.h"
#include "windows/ui/ContentSize.h"
#include "windows/ui/HTMLView.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

const QList<LayoutRow>& viewerLayoutRows()
{
    static const QList<LayoutRow> rows = {
        {"htmlPreview", makeControl<HTMLView>, {20, 14, 500, 414}, kAllEdges},
        {"bDone", makeControl<QPushButton>, {440, 440, 80, 20}, kRightBottom, "Done"},
        {"bPrint", makeControl<QPushButton>, {348, 440, 80, 20}, kRightBottom, "Print"},
    };
    return rows;
}

} // namespace

wViewer::wViewer(QWidget* parent) : WindowMenuWindow(parent)
{
    setWindowTitle(QStringLiteral("Preview"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    m_layout = new WindowLayout(content, QSize(540, 480), viewerLayoutRows());
    m_htmlPreview = m_layout->required<HTMLView>(QStringLiteral("htmlPreview"));
    m_bDone = m_layout->required<QPushButton>(QStringLiteral("bDone"));
    m_bPrint = m_layout->required<QPushButton>(QStringLiteral("bPrint"));
    // Sized to the same 540×480 design size that the layout rectangles use.
    ResizeToContent(*this, QSize(540, 480));

    bDone()->setDefault(true);
    bDone()->setAutoDefault(true);
    // Tab moves from the page to Done, then to Print.
    setTabOrder(htmlPreview(), bDone());
    setTabOrder(bDone(), bPrint());

    // CancelLoad is a callback the view asks before loading an address; it answers with
    // CancelLoadingPage.
    htmlPreview()->CancelLoad = [this](const QString& address) { return htmlPreview_CancelLoad(address); };
    connect(htmlPreview(), &HTMLView::DocumentComplete, this, &wViewer::htmlPreview_DocumentComplete);
    connect(bDone(), &QPushButton::clicked, this, &wViewer::bDone_Action);
    connect(bPrint(), &QPushButton::clicked, this, &wViewer::bPrint_Action);
    AddMenuHandlers();
}

bool wViewer::ShowPage(const PoolSettingsAccess& pool, const QString& pageText, QWidget* parent)
{
    // Checked before any window is built, so a failure shows only the message and returns false.
    PreviewTempPage page;
    if (!page.exists()) {
        HarborvaleGlobals::MsgBoxPC(PreviewTempPage::kCannotLaunch, parent, QString());
        return false;
    }
    wViewer viewer(parent);
    WidgetRecords::PlaceWindow(viewer, pool.Setting(PoolKeys::ViewerWindow).toRect());
    // A page that cannot be written (a full disk) would show an empty window.
    if (!viewer.htmlPreview()->LoadPage(pageText, page.path())) {
        HarborvaleGlobals::MsgBoxPC(PreviewTempPage::kCannotLaunch, parent, QString());
        return false;
    }
    // Blocks until Done, File > Close or the close box hides the window.
    viewer.ShowModal(Qt::ApplicationModal);
    // Saved while the hidden viewer still exists, so the bounds are the ones the user left it
    // with.
    pool.SetSetting(PoolKeys::ViewerWindow, WidgetRecords::WindowRecord(viewer));
    // Every path that ends the modal run also sets CloseMe, so this close reaches the base
    // handler.
    viewer.close();
    return true;
}

HTMLView* wViewer::htmlPreview() const
{
    return m_htmlPreview;
}

QPushButton* wViewer::bDone() const
{
    return m_bDone;
}

QPushButton* wViewer::bPrint() const
{
    return m_bPrint;
}

bool wViewer::htmlPreview_CancelLoad(const QString&)
{
    // False until the first document completes, which lets the initial page load; true afterwards.
    return CancelLoadingPage;
}

void wViewer::htmlPreview_DocumentComplete(const QString&)
{
    // For example, once the preview page finishes, clicking a link in it is refused.
    CancelLoadingPage = true;
}

void wViewer::bDone_Action()
{
    CloseMe = true;
    hide();
}

void wViewer::bPrint_Action()
{}

bool wViewer::_FileClose_Action()
{
    CloseMe = true;
    hide();
    return true;
}

void wViewer::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    // name is captured by value, so each handler answers its own command rather than the loop's
    // last one.
    for (const QString& name : HTMLView::EditCommandNames())
        AddMenuHandler(name, [this, name] { return htmlPreview()->AnswerEditCommand(name); });
}

void wViewer::EnableMenuItems()
{
    // File > Close is enabled whenever the menu items are refreshed for this window.
    MenuItems::FileClose()->setEnabled(true);
}

void wViewer::closeEvent(QCloseEvent* event)
{
    // The first request only hides the window; the opener's own close then goes through.
    if (CloseMe) {
        WindowMenuWindow::closeEvent(event);
        return;
    }
    hide();
    CloseMe = true;
    // Ignoring the event keeps the window alive, so ShowPage can still read its bounds.
    event->ignore();
}
