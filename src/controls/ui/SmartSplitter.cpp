/*
 * Gives a SplitterGeometry model a widget: the bar draws itself, takes the mouse, and turns the
 * model's callbacks into Qt signals. Every setting is forwarded to the model, with each control
 * translated into its index in the WindowLayout. Nothing takes effect until bind has set a layout;
 * before then model() answers null and each forwarder does nothing. A drag runs mouseDown,
 * mouseDrag and mouseUp on the model, and closing the bar's top-level window detaches its controls
 * and emits CloseMe.
 */
#include "controls/ui/SmartSplitter.h"

#include "controls/SplitterGeometry.h"
#include "controls/ui/WindowLayout.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Without focus, clicking the bar leaves keyboard focus with the controls it moves.
SmartSplitter::SmartSplitter(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

SmartSplitter::~SmartSplitter()
{
    // The callbacks capture this, so they are cleared before the widget goes. Otherwise a later
    // model call would emit on a destroyed object.
    if (SplitterGeometry* bar = model()) {
        bar->onOpen = nullptr;
        bar->onMoved = nullptr;
        bar->onRepaint = nullptr;
        // The model stays with the layout; detached, it moves nothing when a neighbour calls it.
        bar->unAttachAllControls();
    }
}

// The model is used again in the destructor, so both pointers have to stay valid for the bar's
// whole life. Binding does not clear callbacks set on a model bound earlier.
void SmartSplitter::bind(WindowLayout* layout, SplitterGeometry* model)
{
    m_layout = layout;
    m_model = model;
    model->onOpen = [this] { emit Open(); };
    model->onMoved = [this](int distance) { emit Moved(distance); };
    model->onRepaint = [this] { update(); };
}

SplitterGeometry* SmartSplitter::model() const
{
    // The layout is the gate: with no layout this answers null even when a model was given.
    return m_layout ? m_model : nullptr;
}

int SmartSplitter::indexOf(QWidget* control) const
{
    // Answers -1 for a null control or when there is no layout. Most forwarders pass that index to
    // the model unchanged; only setMinAttachedControl and setMaxAttachedControl skip a negative
    // one.
    return control && m_layout ? m_layout->indexOf(control) : -1;
}

// Every operation of the model, with controls given as widgets. Without a layout the bar has
// no controls to work on and does nothing.
void SmartSplitter::attach(QWidget* control)
{
    if (SplitterGeometry* bar = model())
        bar->attach(indexOf(control));
}

void SmartSplitter::attachNearbyControls()
{
    if (SplitterGeometry* bar = model())
        bar->attachNearbyControls();
}

void SmartSplitter::unAttach(QWidget* control, bool silent)
{
    if (SplitterGeometry* bar = model())
        bar->unAttach(indexOf(control), silent);
}

void SmartSplitter::unAttachAllControls()
{
    if (SplitterGeometry* bar = model())
        bar->unAttachAllControls();
}

void SmartSplitter::behave()
{
    if (SplitterGeometry* bar = model())
        bar->behave();
}

void SmartSplitter::moveDistance(int distance, bool relayout)
{
    if (SplitterGeometry* bar = model())
        bar->moveDistance(distance, relayout);
}

int SmartSplitter::position()
{
    SplitterGeometry* bar = model();
    // Without a model the position reads 0; proportion does the same below.
    return bar ? bar->position() : 0;
}

double SmartSplitter::proportion()
{
    SplitterGeometry* bar = model();
    return bar ? bar->proportion() : 0;
}

void SmartSplitter::setPosition(int position)
{
    if (SplitterGeometry* bar = model())
        bar->setPosition(position);
}

void SmartSplitter::setProportion(const QVariant& value)
{
    if (SplitterGeometry* bar = model())
        bar->setProportion(value);
}

void SmartSplitter::resetPosition()
{
    if (SplitterGeometry* bar = model())
        bar->resetPosition();
}

void SmartSplitter::setMinLimit(int value)
{
    if (SplitterGeometry* bar = model())
        bar->setMinLimit(value);
}

void SmartSplitter::setMaxLimit(int value)
{
    if (SplitterGeometry* bar = model())
        bar->setMaxLimit(value);
}

void SmartSplitter::setMinLimitOffset(int value)
{
    if (SplitterGeometry* bar = model())
        bar->setMinLimitOffset(value);
}

void SmartSplitter::setMaxLimitOffset(int value)
{
    if (SplitterGeometry* bar = model())
        bar->setMaxLimitOffset(value);
}

void SmartSplitter::setMinLimitOffset(QWidget* control)
{
    if (SplitterGeometry* bar = model())
        bar->setMinLimitOffsetToControl(indexOf(control));
}

void SmartSplitter::setMaxLimitOffset(QWidget* control)
{
    if (SplitterGeometry* bar = model())
        bar->setMaxLimitOffsetToControl(indexOf(control));
}

void SmartSplitter::setAttachedControlMinSizeVisible(QWidget* control, int size)
{
    if (SplitterGeometry* bar = model())
        bar->setAttachedControlMinSizeVisible(indexOf(control), size);
}

void SmartSplitter::setAttachedControlNormallyVisible(QWidget* control, bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setAttachedControlNormallyVisible(indexOf(control), value);
}

void SmartSplitter::setAttachedControlShouldCenter(QWidget* control, bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setAttachedControlShouldCenter(indexOf(control), value);
}

void SmartSplitter::setAttachedControlShouldMove(QWidget* control, bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setAttachedControlShouldMove(indexOf(control), value);
}

void SmartSplitter::setAttachedControlShouldResize(QWidget* control, bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setAttachedControlShouldResize(indexOf(control), value);
}

void SmartSplitter::setMinAttachedControl(QWidget* control, bool compare)
{
    SplitterGeometry* bar = model();
    // The index is looked up twice: once for the check, once for the call.
    if (bar && indexOf(control) >= 0)
        bar->setMinAttachedControl(indexOf(control), compare);
}

void SmartSplitter::setMaxAttachedControl(QWidget* control, bool compare)
{
    SplitterGeometry* bar = model();
    if (bar && indexOf(control) >= 0)
        bar->setMaxAttachedControl(indexOf(control), compare);
}

void SmartSplitter::setConceal(bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setConceal(value);
}

void SmartSplitter::setDebug(bool value)
{
    if (SplitterGeometry* bar = model())
        bar->setDebug(value);
}

void SmartSplitter::setHandleType(int type)
{
    if (SplitterGeometry* bar = model())
        bar->setHandleType(type);
}

void SmartSplitter::mousePressEvent(QMouseEvent* event)
{
    SplitterGeometry* bar = model();
    const QPoint at = event->position().toPoint();
    // The model's mouseDown decides whether the point grabs the bar. An ignored press, any button
    // other than left included, passes on to the parent widget.
    if (event->button() != Qt::LeftButton || !bar || !bar->mouseDown(at.x(), at.y())) {
        event->ignore();
        return;
    }
    raise(); // stays in sight over the controls it passes while they wait for the mouse-up
    emit MouseDown(at.x(), at.y());
}

void SmartSplitter::mouseMoveEvent(QMouseEvent* event)
{
    SplitterGeometry* bar = model();
    // Moves count only after the model has accepted a press.
    if (!bar || !bar->mouseDownTriggered())
        return;
    const QPoint at = event->position().toPoint();
    bar->mouseDrag(at.x(), at.y());
    emit MouseDrag(at.x(), at.y());
}

void SmartSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    SplitterGeometry* bar = model();
    // Releasing another button leaves a left-button drag running.
    if (!bar || !bar->mouseDownTriggered() || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    bar->mouseUp(at.x(), at.y());
    if (bar->DisableLiveDrag)
        window()->update(); // the controls jumped at once: the whole window is drawn again
    else
        update();
    emit MouseUp(at.x(), at.y());
}

void SmartSplitter::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The cursor is recomputed on each entry, since conceal and the enabled state can change
    // between visits.
    assignCursor();
    emit MouseEnter();
}

void SmartSplitter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The model is initialized on every show, not just the first.
    if (SplitterGeometry* bar = model())
        bar->initialize();
    assignCursor();
    // The filter goes on the window the bar is in at its first show, and only that window is
    // watched afterwards.
    if (!m_watchedWindow) {
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
}

void SmartSplitter::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only a repaint follows here; the cursor is reassigned only on enter and show.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange)
        update();
}

// The bar closes with its window: once a close was accepted (the window is hidden afterwards),
// it lets go of its controls and tells the host.
bool SmartSplitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Close) {
        // Deferred to the event loop, because another handler may still refuse the close. A
        // refused close leaves the window visible, and the check below then does nothing. The
        // timer's context is this bar, so Qt drops the call if the bar is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (!m_watchedWindow || m_watchedWindow->isVisible())
                return;
            unAttachAllControls();
            emit CloseMe();
        });
    }
    // Returning false lets the window receive its close event as usual.
    return false;
}

void SmartSplitter::assignCursor()
{
    SplitterGeometry* bar = model();
    // No model, a concealed bar or a disabled one means no cursor. A vertical bar, which splits
    // left from right, shows the horizontal-split arrows.
    if (!bar || bar->conceal() || !isEnabled())
        unsetCursor();
    else
        setCursor(bar->isVertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void SmartSplitter::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The handle is drawn first, so Paint listeners draw over it with the same painter, which is
    // valid only while they run.
    drawHandle(g);
    emit Paint(&g);
}
