/*
 * Draws an icon button from one picture and swaps its faces as the pointer presses, drags and
 * releases. On the first show, Event_Open takes the backdrop or a built-in picture, and buildIcons
 * derives the disabled and pressed faces. The state is read by comparing m_backdrop with
 * enabledIcon or pressedIcon by pointer identity, so the faces must stay the same shared images.
 * The Qt mouse handlers forward positions to the Event_ methods only after a claimed press.
 * mePainted stops DrawIt from resetting the face on every paint until Enable or a release clears
 * it.
 */
#include "controls/ui/AutoButton.h"

#include "app/ShippedResources.h"
#include "controls/ButtonIcons.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Any other type gives null, and Event_Open then leaves the button without faces.
AutoButton::Picture builtInPicture(int buttonType)
{
    using namespace ShippedResources;
    switch (buttonType) {
    case 1:
        return AddButton();
    case 2:
        return RemoveButton();
    case 3:
        return ActionMenuButton();
    case 4:
        return HelpButton();
    case 5:
        return DeleteButton();
    case 6:
        return column2_16x16();
    case 7:
        return ok();
    case 8:
        return xcancel();
    default:
        return nullptr;
    }
}

} // namespace

AutoButton::AutoButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void AutoButton::setBackdrop(Picture picture)
{
    // Identity comparison: an equal but separate image still counts as a change. Any change also
    // drops the overlay set by DrawPressed.
    if (picture == m_backdrop)
        return;
    m_backdrop = std::move(picture);
    m_pressedOverlay = false;
    update();
}

void AutoButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_opened keeps a later show after a hide from rebuilding the faces or raising open again.
    if (!m_opened)
        Event_Open();
}

void AutoButton::Event_Open()
{
    m_opened = true;
    // Set before the faces are built, so the pressed face uses 0.13.
    darknessValue = 0.13;
    if (m_backdrop) {
        buildIcons();
    } else if (ButtonType >= 1 && ButtonType <= 8) {
        setBackdrop(builtInPicture(ButtonType));
        if (m_backdrop)
            buildIcons();
    }
    emit open();
}

void AutoButton::buildIcons()
{
    enabledIcon = m_backdrop;
    // The disabled face first: it marks the source's white transparent for the pressed face.
    disabledIcon = makeDisabledIcon(m_backdrop);
    pressedIcon = makePressedIcon(m_backdrop);
    // A button disabled at opening shows its disabled face at once.
    if (!isEnabled())
        setBackdrop(disabledIcon);
}

AutoButton::Picture AutoButton::makeDisabledIcon(const Picture& source)
{
    if (!source)
        return nullptr;
    // The faces take the widget's size at the time they are built.
    return std::make_shared<QImage>(ButtonIcons::DisabledIcon(*source, size()));
}

AutoButton::Picture AutoButton::makePressedIcon(const Picture& source)
{
    if (!source)
        return nullptr;
    return std::make_shared<QImage>(ButtonIcons::PressedIcon(*source, size(), darknessValue));
}

void AutoButton::DrawIt()
{
    if (mePainted)
        return;
    // While a toggle is on, its pressed face stays on show.
    if (!(Toggle && toggleOn))
        setBackdrop(isEnabled() ? enabledIcon : disabledIcon);
    mePainted = true;
}

void AutoButton::DrawPressed()
{
    m_pressedOverlay = true;
    repaint();
}

void AutoButton::Enable(bool value)
{
    setEnabled(value);
    mePainted = false;
    DrawIt();
}

void AutoButton::paintEvent(QPaintEvent*)
{
    DrawIt();
    QPainter painter(this);
    if (m_backdrop)
        painter.drawImage(0, 0, *m_backdrop);
    if (m_pressedOverlay && pressedIcon)
        painter.drawImage(0, 0, *pressedIcon);
}

void AutoButton::setLabelBold(bool bold)
{
    if (!myText)
        return;
    QFont font = myText->font();
    font.setBold(bold);
    myText->setFont(font);
    myText->update();
}

bool AutoButton::Event_MouseDown()
{
    // A button without a picture has nothing to press.
    if (!enabledIcon)
        return false;
    if (Toggle)
        toggleOn = !toggleOn;
    if (!pressedIcon)
        pressedIcon = makePressedIcon(enabledIcon);
    // The enabled face on show means the button is not pressed: it shows the pressed face and
    // claims the press. A toggle already showing its pressed face is released here instead, with
    // both signals, and returns false, so no drag or release follows.
    if (m_backdrop == enabledIcon) {
        setLabelBold(true);
        setBackdrop(pressedIcon);
        emit MouseDown();
        return true;
    }
    if (Toggle) {
        setLabelBold(false);
        setBackdrop(enabledIcon);
        emit MouseDown();
        emit MouseUp();
    }
    return false;
}

void AutoButton::leavePressedLook()
{
    setLabelBold(false);
    setBackdrop(enabledIcon);
    dragOutside = true;
    toggleOn = false;
}

void AutoButton::Event_MouseDrag(int x, int y)
{
    if (!pressedIcon)
        pressedIcon = makePressedIcon(enabledIcon);
    if (m_backdrop == pressedIcon) {
        // Leaving uses inclusive bounds, so a point with x of 0 or x equal to the width still
        // counts as inside. Re-entry below needs a point strictly inside.
        if (x < 0 || x > width())
            leavePressedLook();
        if (y < 0 || y > height())
            leavePressedLook();
    }
    if (m_backdrop == enabledIcon && x > 0 && x < width() && y > 0 && y < height()) {
        setLabelBold(true);
        setBackdrop(pressedIcon);
        dragOutside = false;
        toggleOn = true;
    }
}

void AutoButton::Event_MouseUp(int x, int y)
{
    mePainted = false;
    // Action fires only for a release strictly inside. A toggle keeps its face, so it stays
    // pressed until the next press.
    if (x > 0 && x < width() && y > 0 && y < height()) {
        if (isEnabled() && !Toggle) {
            setBackdrop(enabledIcon);
            setLabelBold(false);
        }
        emit Action();
    }
    // After the pointer was dragged out, MouseUp is held back once and the flag is cleared.
    if (dragOutside) {
        dragOutside = false;
        return;
    }
    emit MouseUp();
}

void AutoButton::mousePressEvent(QMouseEvent* event)
{
    // A declined press gets no drag or release; Qt would still deliver them.
    m_pressClaimed = Event_MouseDown();
    event->setAccepted(m_pressClaimed);
}

void AutoButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressClaimed)
        return event->ignore();
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void AutoButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressClaimed)
        return event->ignore();
    m_pressClaimed = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
