/*
 * Runs a documentation browser window whose controls come from a fixed layout table. Every load,
 * whether typed, taken from Back or Forward, or followed from a link, reaches HTMLView and is put
 * to the CancelLoad hook. That hook asks BrowserNavigation whether the address may load; the same
 * object keeps the history that Back and Forward read and that enables their buttons. A page that
 * cannot be reached comes back as LoadFailed and is replaced by the documentation site's own
 * notice. Edit menu commands are passed on to the view.
 */
#include "windows/ui/wBrowser.h"

#include "controls/ui/WindowLayout.h"
#include "model/HarborvaleGlobals.h"
#include "model/ui/WindowPlacer.h"
#include "windows/DocumentationSite.h"
#include "windows/ui/ContentSize.h"
#include "windows/ui/HTMLView.h"
#include "windows/ui/LayoutFonts.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWebEngineSettings>

namespace {

// Positions are for a 900 by 640 content area. The address field stretches with the width and Go
// follows the right edge. The viewer follows all four edges, so resizing the window grows only the
// page area.
const QList<LayoutRow>& browserLayoutRows()
{
    static const QList<LayoutRow> rows = {
        {"efUrl", makeControl<QLineEdit>, {184, 14, 644, 22}, Anchor::Left | Anchor::Right | Anchor::Top},
        {"bGo", makeControl<QPushButton>, {840, 15, 40, 18}, Anchor::Right | Anchor::Top, "Go"},
        {"hViewer", makeControl<HTMLView>, {20, 47, 860, 573}, kAllEdges},
        {"bForward", makeControl<QPushButton>, {51, 12, 28, 24}, kLeftTop},
        {"bBack", makeControl<QPushButton>, {20, 12, 28, 24}, kLeftTop},
        {"bHome", makeControl<QPushButton>, {82, 12, 28, 24}, kLeftTop},
    };
    return rows;
}

// The Home button's picture: the desktop theme's, else a house drawn here (the style has arrows
// for Back and Forward, but for home only a folder).
QIcon homePicture(const QPalette& palette)
{
    // A theme icon, when the desktop has one, is used as it stands and nothing is drawn.
    QIcon icon = QIcon::fromTheme(QStringLiteral("go-home"));
    if (!icon.isNull())
        return icon;
    const QColor ink = palette.color(QPalette::ButtonText);
    // Both sizes share one drawing made in 16-unit coordinates. At 32 pixels the scale is 2, so
    // the house fills the larger pixmap the same way.
    for (const int size : {16, 32}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(palette.color(QPalette::Base));
        // The body of the house, then its door, filled with the base colour and outlined in the
        // button text colour.
        painter.drawRect(QRectF(3.5, 7.5, 9, 7));
        painter.drawRect(QRectF(6.5, 10.5, 3, 4));
        painter.setBrush(ink);
        // The roof, a triangle filled with the ink colour, drawn last so it lies over the top of
        // the body.
        painter.drawPolygon(QPolygonF({QPointF(1.5, 8.5), QPointF(8, 2), QPointF(14.5, 8.5)}));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

// m_navigation is given the domain in the initializer, so the address filter exists before any
// load can ask it.
wBrowser::wBrowser(const QString& domain, QWidget* parent) : WindowMenuWindow(parent), m_navigation(domain)
{
    setWindowTitle(QStringLiteral("Browser"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    m_layout = new WindowLayout(content, QSize(900, 640), browserLayoutRows());
    m_efUrl = m_layout->required<QLineEdit>(QStringLiteral("efUrl"));
    m_bGo = m_layout->required<QPushButton>(QStringLiteral("bGo"));
    m_hViewer = m_layout->required<HTMLView>(QStringLiteral("hViewer"));
    m_bForward = m_layout->required<QPushButton>(QStringLiteral("bForward"));
    m_bBack = m_layout->required<QPushButton>(QStringLiteral("bBack"));
    m_bHome = m_layout->required<QPushButton>(QStringLiteral("bHome"));
    ResizeToContent(*this, QSize(900, 640));

    efUrl()->setFont(LayoutFonts::System(11));
    bGo()->setFont(LayoutFonts::System(11));
    bGo()->setAutoDefault(false);
    const struct
    {
        QPushButton* button;
        const char* tag;
        QIcon picture;
    } buttons[] = {{bForward(), "Forward", style()->standardIcon(QStyle::SP_ArrowForward)},
                   {bBack(), "Back", style()->standardIcon(QStyle::SP_ArrowBack)},
                   {bHome(), "Documentation Home", homePicture(palette())}};
    for (const auto& [button, tag, picture] : buttons) {
        button->setToolTip(QString::fromLatin1(tag));
        // With no focus policy, clicking these buttons leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(picture);
    }
    // Sets the Back and Forward buttons from the navigation's state before anything has loaded.
    SetButtons();

    // Every navigation the view is about to make is put to the navigation filter first; true
    // refuses it.
    hViewer()->CancelLoad = [this](const QString& address) { return hViewer_CancelLoad(address); };
    // A page that cannot be reached gets a notice in our words, not the engine's error page; it
    // follows once the engine has finished with the failed load.
    hViewer()->page()->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(hViewer(), &HTMLView::LoadFailed, this, &wBrowser::hViewer_LoadFailed, Qt::QueuedConnection);
    connect(efUrl(), &QLineEdit::returnPressed, this, &wBrowser::efUrl_KeyDown);
    connect(bGo(), &QPushButton::clicked, this, &wBrowser::bGo_Action);
    connect(bBack(), &QPushButton::clicked, this, &wBrowser::bBack_Action);
    connect(bForward(), &QPushButton::clicked, this, &wBrowser::bForward_Action);
    connect(bHome(), &QPushButton::clicked, this, &wBrowser::bHome_Action);
    AddMenuHandlers();
}

// Sets the home page and the address field to the start page before showing the window. The load
// itself comes from clicking the hidden Go button, which runs bGo_Action on the field's text.
wBrowser* wBrowser::OpenDocumentation(const QWidget* over)
{
    const QString startPage = DocumentationSite::StartPage(HarborvaleGlobals::Prefs());
    auto* browser = new wBrowser(DocumentationSite::Domain(startPage));
    // Closing the window deletes it, so the returned pointer must not be kept past the close.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->efUrl()->setText(startPage);
    browser->homepage = startPage;
    browser->setWindowTitle(QStringLiteral("Documentation Browser"));
    // Over the pool window whose Help menu opened it.
    WindowPlacer::Attach(*browser, over ? over : QApplication::activeWindow());
    browser->bGo()->setVisible(false);
    browser->efUrl()->setVisible(false);
    browser->show();
    // click() works on a hidden button; it emits clicked, so the start page loads as if Go had
    // been pressed.
    browser->bGo()->click();
    return browser;
}

QLineEdit* wBrowser::efUrl() const
{
    return m_efUrl;
}

QPushButton* wBrowser::bGo() const
{
    return m_bGo;
}

HTMLView* wBrowser::hViewer() const
{
    return m_hViewer;
}

QPushButton* wBrowser::bForward() const
{
    return m_bForward;
}

QPushButton* wBrowser::bBack() const
{
    return m_bBack;
}

QPushButton* wBrowser::bHome() const
{
    return m_bHome;
}

void wBrowser::Load(const QString& address)
{
    hViewer()->LoadURL(address);
}

void wBrowser::SetButtons()
{
    bBack()->setEnabled(m_navigation.BackEnabled());
    bForward()->setEnabled(m_navigation.ForwardEnabled());
}

bool wBrowser::hViewer_CancelLoad(const QString& address)
{
    // A refused address leaves the buttons untouched; they are refreshed only when the address
    // goes ahead.
    if (m_navigation.CancelLoad(address))
        return true;
    SetButtons();
    return false;
}

void wBrowser::hViewer_LoadFailed(const QString& address, const QString& reason)
{
    // ShowOwnPage skips CancelLoad, so the notice is neither filtered nor entered into the
    // history.
    hViewer()->ShowOwnPage(DocumentationSite::UnreachablePage(address, reason));
}

void wBrowser::efUrl_KeyDown()
{
    // Return in an empty field does nothing, whereas Go loads the field's text even when it is
    // empty.
    if (!efUrl()->text().isEmpty())
        Load(efUrl()->text());
}

void wBrowser::bGo_Action()
{
    Load(efUrl()->text());
}

void wBrowser::bBack_Action()
{
    // Back gives an empty string when there is nothing to go back to. Then nothing loads, but the
    // buttons are still refreshed.
    const QString address = m_navigation.Back();
    if (!address.isEmpty())
        Load(address);
    SetButtons();
}

void wBrowser::bForward_Action()
{
    const QString address = m_navigation.Fwd();
    if (!address.isEmpty())
        Load(address);
    SetButtons();
}

void wBrowser::bHome_Action()
{
    Load(homepage);
}

void wBrowser::AddMenuHandlers()
{
    // One handler per Edit command. Each handler returns AnswerEditCommand's result, which is
    // false while the view lacks the keyboard focus.
    for (const QString& name : HTMLView::EditCommandNames())
        AddMenuHandler(name, [this, name] { return hViewer()->AnswerEditCommand(name); });
}
