/*
 * Paints one bracket slot and passes its mouse and menu events to the owner as signals. SetText
 * stores the name and pick state, then repaints and rebuilds the tool tip. The name is elided to
 * the room left in the slot, and the tool tip carries the whole name when it is cut, followed by
 * the help tag. A press is followed by its release only when the owner claims it; the contextual
 * menu is filled by the owner and run through ModalRun.
 */
#include "bracket/ui/CanvasClass.h"

#include "controls/ui/ModalRun.h"

#include "bracket/BracketGeometry.h"
#include "controls/ui/DesignFonts.h"
#include "model/BracketLook.h"
#include "model/HarborvaleGlobals.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace {

// Where the name's baseline starts in the slot, and what the slot's right edge keeps clear.
const QPoint kNameAt(5, 12);
// The gap kept at the slot's right edge, subtracted from the room the name may use.
constexpr int kNameEndMargin = 2;
// The face when the pool names none: narrow enough that the longest shipped team names fit the
// slot in its 10-pixel size.
const QString kDefaultNameFace = QStringLiteral("Arial");

// The look of a slot that belongs to no pool.
const BracketLook& noPoolLook()
{
    // A default-constructed look, shared by every slot without a pool.
    static const BracketLook look;
    return look;
}

} // namespace

CanvasClass::CanvasClass(QWidget* parent, int index, const BracketLook* look)
    : QWidget(parent), m_index(index), m_look(look ? look : &noPoolLook())
{
    resize(BracketGeometry::kSlotWidth, BracketGeometry::kSlotHeight);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QFont CanvasClass::NameFont()
{
    const QString& face = HarborvaleGlobals::font_sans;
    // An empty font_sans falls back to the default face; the size is always 10.
    return DesignFonts::Font(face.isEmpty() ? kDefaultNameFace : face, 10);
}

void CanvasClass::SetTeamID(int id)
{
    teamID = id;
    // Emitted even when the ID is unchanged, since the owner's handler writes the pick.
    emit TeamIDhasChanged();
}

void CanvasClass::SetText(const QString& name, int state)
{
    text = name;
    pickState = state;
    // Paint also clears the pressed look, so new text is always drawn in the normal look.
    Paint();
    UpdateToolTip();
}

QFont CanvasClass::ShownFont() const
{
    QFont font = NameFont();
    // Bold is only for a correct pick that is not pressed and not "don't count"; ShownText
    // measures with this same font, so a bold name is cut sooner.
    if (!m_pressed && pickState == 1 && teamID > 0)
        font.setBold(true);
    return font;
}

QString CanvasClass::ShownText() const
{
    // At the slot width of 95 this leaves 95 - 5 - 2 = 88 pixels for the name.
    const int room = width() - kNameAt.x() - kNameEndMargin;
    return QFontMetrics(ShownFont()).elidedText(text, Qt::ElideRight, room);
}

void CanvasClass::SetHelpTag(const QString& tag)
{
    m_helpTag = tag;
    UpdateToolTip();
}

void CanvasClass::UpdateToolTip()
{
    QStringList lines;
    // The whole name goes into the tool tip only when the drawn name was cut.
    if (ShownText() != text)
        lines << text;
    if (!m_helpTag.isEmpty())
        lines << m_helpTag;
    setToolTip(lines.join(QLatin1Char('\n')));
}

void CanvasClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width changes the elision, and with it whether the tool tip needs the whole name.
    UpdateToolTip();
}

void CanvasClass::Paint()
{
    m_pressed = false;
    update();
}

void CanvasClass::PaintDown()
{
    m_pressed = true;
    // repaint draws at once rather than queuing an update, so the pressed look appears without
    // waiting for the event loop.
    repaint();
}

void CanvasClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setFont(ShownFont());
    const QString name = ShownText();
    if (m_pressed) {
        // The pressed look swaps the pictures and shows the name plain.
        if (text.isEmpty()) {
            g.drawImage(QPoint(0, 0), m_look->bkt_pic2);
            return;
        }
        g.drawImage(QPoint(0, 0), m_look->bkt_pic1);
        g.setPen(Qt::black);
        g.drawText(kNameAt, name);
        return;
    }

    // This pen colours the name of a "don't count" pick in the look's own colour; it is used by
    // the plain branch below.
    g.setPen(teamID < 0 ? m_look->kDontCountPickColor : QColor(Qt::black));
    if (text.isEmpty()) {
        g.drawImage(QPoint(0, 0), m_look->bkt_pic1);
        return;
    }
    g.drawImage(QPoint(0, 0), m_look->bkt_pic2);
    // A "don't count" pick never shows the correct or incorrect look.
    if (pickState == 2 && teamID > 0) {
        g.drawText(kNameAt, name);
        // A 2-pixel red line strikes through the middle of the slot, from x 3 to 12 pixels short
        // of the right edge; at a height of 16 it lies at y 8.
        g.setPen(QPen(QColor(255, 0, 0), 2));
        g.drawLine(3, height() / 2, width() - 12, height() / 2);
    } else if (pickState == 1 && teamID > 0) {
        g.setPen(m_look->kCorrectPickColor);
        g.drawText(kNameAt, name);
    } else {
        g.drawText(kNameAt, name);
    }
}

void CanvasClass::mousePressEvent(QMouseEvent* event)
{
    bool handled = false;
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y(), event->button(), event->modifiers(), &handled);
    // An unclaimed press is still accepted, so it does not reach the parent widget, but its
    // release is then ignored.
    m_tracking = handled;
    event->accept();
}

void CanvasClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y(), event->modifiers());
}

void CanvasClass::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    bool show = false;
    emit ConstructContextualMenu(&menu, event->pos().x(), event->pos().y(), &show);
    // The menu is run only when the owner asked for it and added at least one item.
    if (!show || menu.isEmpty())
        return;
    if (QAction* chosen = ModalRun::execMenu(menu, event->globalPos())) {
        bool handled = false;
        emit ContextualMenuAction(chosen, &handled);
    }
}
