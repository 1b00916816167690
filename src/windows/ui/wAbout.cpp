/*
 * Builds the About box from a fixed table of controls, then styles each control in the constructor
 * and fills its text through the _Open helpers. ShowAbout builds a fresh box on the stack, runs it
 * modally and closes it once ModalRun::exec returns. Close only hides the box. The web link opens
 * its own text when clicked. The box's mousePressEvent also opens the site, with a trailing slash,
 * when a press reaches the window while the link shows its hover colour.
 */
#include "windows/ui/wAbout.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "model/UrlOpenerSeam.h"
#include "windows/ui/LayoutFonts.h"
#include "windows/ui/StaticText_URL.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Built once and shared by every box. Each row gives a control's name, its factory, its rectangle
// in the 475 by 300 window, its anchoring and an optional starting text. The constructor fetches
// controls by these exact names, so renaming a row means renaming the lookup too.
const QList<LayoutRow>& layoutRows()
{
    // The grey copy of the name comes before the navy one, so the navy name lies over it two
    // pixels up and to the left: a drop shadow.
    static const QList<LayoutRow> rows = {
        {"cRectangle1", makeControl<cRectangle>, {20, 29, 435, 100}, kLeftTop},
        {"stAppName(1)", makeControl<QLabel>, {21, 34, 435, 60}, kLeftTop},
        {"stAppName(0)", makeControl<QLabel>, {19, 32, 435, 60}, kLeftTop},
        {"stCopyright", makeControl<QLabel>, {20, 90, 435, 21}, kLeftTop},
        {"stVersion", makeControl<QLabel>, {20, 106, 435, 20}, kLeftTop, "Version:"},
        {"stWeb", makeControl<StaticText_URL>, {174, 206, 200, 20}, kLeftTop, wAbout::kSiteAddress},
        {"StaticText1(0)", makeControl<QLabel>, {97, 206, 72, 20}, kLeftTop, "Web site:"},
        {"bClose", makeControl<QPushButton>, {375, 260, 80, 20}, kLeftTop, "Close"},
    };
    return rows;
}

// Copies the label's palette and changes only the WindowText role, so every other colour the label
// had stays as it was.
void setTextColor(QLabel* label, const QColor& color)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
}

} // namespace

wAbout::wAbout(QWidget* parent) : QDialog(parent)
{
    // A movable modal box with an empty title, no close box and a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setModal(true);
    // The layout creates every control from the rows. The size given here matches the setFixedSize
    // call below, so positions are never rescaled.
    m_layout = new WindowLayout(this, QSize(475, 300), layoutRows());
    m_cRectangle1 = m_layout->required<cRectangle>(QStringLiteral("cRectangle1"));
    // Appended in the order 0 then 1, so m_stAppName.value(i) is the label of row "stAppName(i)".
    for (int index : {0, 1})
        m_stAppName.append(m_layout->required<QLabel>(QStringLiteral("stAppName(%1)").arg(index)));
    m_stCopyright = m_layout->required<QLabel>(QStringLiteral("stCopyright"));
    m_stVersion = m_layout->required<QLabel>(QStringLiteral("stVersion"));
    m_stWeb = m_layout->required<StaticText_URL>(QStringLiteral("stWeb"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1(0)"));
    m_bClose = m_layout->required<QPushButton>(QStringLiteral("bClose"));
    setFixedSize(475, 300);

    cRectangle1()->BackgroundColor = QColor::fromRgb(0xFFFFFFu);
    cRectangle1()->BorderColor = QColor::fromRgb(0x000000u);
    cRectangle1()->arc = 10;

    // Indexed like stAppName: entry 0 colours the front copy of the name and entry 1 its shadow.
    const QColor nameColours[] = {QColor::fromRgb(0x000080u), QColor::fromRgb(0x999999u)};
    for (int index : {1, 0}) {
        QLabel* name = stAppName(index);
        name->setFont(LayoutFonts::Times(48, true));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColor(name, nameColours[index]);
        stAppName_Open(name);
    }
    for (QLabel* line : {stCopyright(), stVersion()}) {
        line->setFont(LayoutFonts::Arial(11));
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColor(line, QColor::fromRgb(0x000000u));
    }
    stCopyright_Open(stCopyright());
    stVersion_Open(stVersion());
    StaticText1(0)->setFont(LayoutFonts::Arial(12));
    StaticText1(0)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColor(StaticText1(0), QColor::fromRgb(0x000000u));
    // Only the pixel size changes. The link's own look is reapplied to whatever font it then has
    // on first show, so bold and underline survive alongside the 12 pixels.
    QFont linkFont = stWeb()->font();
    linkFont.setPixelSize(12);
    stWeb()->setFont(linkFont);

    connect(bClose(), &QPushButton::clicked, this, &wAbout::bClose_Action);
}

void wAbout::ShowAbout(QWidget* parent)
{
    // The box is a local, so it is destroyed when ShowAbout returns, and each call builds a new
    // one.
    wAbout box(parent);
    ModalRun::exec(box);
    box.close();
}

cRectangle* wAbout::cRectangle1() const
{
    return m_cRectangle1;
}

QLabel* wAbout::stAppName(int index) const
{
    // value() gives nullptr for any index other than 0 or 1, rather than failing.
    return m_stAppName.value(index);
}

QLabel* wAbout::stCopyright() const
{
    return m_stCopyright;
}

QLabel* wAbout::stVersion() const
{
    return m_stVersion;
}

StaticText_URL* wAbout::stWeb() const
{
    return m_stWeb;
}

QLabel* wAbout::StaticText1(int index) const
{
    // Only index 0 exists; every other index gives nullptr.
    return index == 0 ? m_StaticText1 : nullptr;
}

QPushButton* wAbout::bClose() const
{
    return m_bClose;
}

void wAbout::stAppName_Open(QLabel* label)
{
    label->setText(kProductName);
}

void wAbout::stCopyright_Open(QLabel* label)
{
    label->setText(QStringLiteral("Copyright \u00A9 1999-2016 Harborvale Software. All rights reserved."));
}

void wAbout::stVersion_Open(QLabel* label)
{
    label->setText(QStringLiteral("Version: ") + QCoreApplication::applicationVersion());
}

void wAbout::bClose_Action()
{
    // Hiding rather than closing leaves the close to ShowAbout, after the modal run returns.
    hide();
}

void wAbout::mousePressEvent(QMouseEvent* event)
{
    // The link shows kHoverColor only between its enterEvent and leaveEvent, so this test stands
    // for "the pointer is over the link".
    if (stWeb()->TextColor() == StaticText_URL::kHoverColor)
        UrlOpenerSeam::open(kSiteAddress + QLatin1Char('/'));
    // The window does not claim the press.
    event->ignore();
}
