/*
 * Implements the progress window on a wProgressBar opened over the top-level window that holds the
 * parent object. The maximum and value are kept on this object and pushed to the bar only by
 * setMaximum, and by updateNow when the pacing allows. Every call first checks the guarded
 * pointer, so after close, setters do nothing and getters answer empty or false.
 */
#include "controls/ui/ProgressBarWindow.h"

#include "controls/ui/wProgressBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace {

// Walks up the parents to the first widget and takes its top-level window, so a plain QObject
// owned by a dialog's button yields the dialog. Answers null when no ancestor is a widget.
QWidget* windowOf(QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window();
    }
    return nullptr;
}

} // namespace

ProgressBarWindow::ProgressBarWindow(QObject* parent) : m_window(new wProgressBar(windowOf(parent)))
{}

ProgressBarWindow::~ProgressBarWindow()
{
    // Closing here runs the bar's finish even for a caller that never called close.
    close();
}

void ProgressBarWindow::install()
{
    ProgressWindow::installFactory(
        [](QObject* parent) { return std::make_unique<ProgressBarWindow>(parent); });
}

void ProgressBarWindow::setLabel(const QString& text)
{
    if (m_window)
        m_window->action()->setText(text);
}

QString ProgressBarWindow::label() const
{
    return m_window ? m_window->action()->text() : QString();
}

void ProgressBarWindow::setLabelTextSize(int points)
{
    // Zero or negative point sizes are ignored.
    if (!m_window || points <= 0)
        return;
    QFont font = m_window->action()->font();
    font.setPointSize(points);
    m_window->action()->setFont(font);
}

void ProgressBarWindow::setMaximum(int maximum)
{
    m_maximum = maximum;
    showValue();
}

// Drawn by the next redraw: setting a progress bar's value can repaint it at once.
void ProgressBarWindow::setValue(int value)
{
    m_value = value;
}

// A maximum of 0 shows the busy bar; a value outside the range shows as empty or full.
void ProgressBarWindow::showValue()
{
    if (!m_window)
        return;
    QProgressBar* bar = m_window->ProgressBar1();
    // A negative maximum counts as 0. For example, setMaximum(-5) sets the range to 0..0, the busy
    // bar, and leaves the value unset.
    const int maximum = std::max(m_maximum, 0);
    bar->setRange(0, maximum);
    if (maximum > 0)
        bar->setValue(std::clamp(m_value, 0, maximum));
}

void ProgressBarWindow::setCancellable(bool cancellable)
{
    if (m_window)
        m_window->setCancellable(cancellable);
}

bool ProgressBarWindow::wasCancelled() const
{
    return m_window && m_window->wasCancelled();
}

void ProgressBarWindow::show()
{
    if (m_window) {
        m_window->show();
        m_window->raise();
    }
}

void ProgressBarWindow::updateNow()
{
    // Calls between pacing ticks are dropped; the stored value reaches the bar at the next due
    // call.
    if (!m_window || !m_pacing.due())
        return;
    showValue();
    m_window->UpdateNow();
}

void ProgressBarWindow::close()
{
    if (m_window)
        m_window->finish();
    // Nulling the pointer turns every later call, a second close included, into a no-op.
    m_window = nullptr;
}
