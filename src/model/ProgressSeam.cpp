/*
 * Keeps one process-wide factory for progress windows and falls back to SilentProgressWindow when
 * none is installed.
 */
#include "model/ProgressSeam.h"

namespace {
ProgressWindow::Factory& factory()
{
    static ProgressWindow::Factory installed;
    return installed;
}
} // namespace

std::unique_ptr<ProgressWindow> ProgressWindow::open(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return std::make_unique<SilentProgressWindow>();
}

ProgressWindow::Factory ProgressWindow::installFactory(Factory newFactory)
{
    return std::exchange(factory(), std::move(newFactory));
}

bool ProgressWindow::Pacing::due()
{
    // An unstarted timer is invalid, so the first call passes. Each passing call restarts the
    // timer.
    if (m_sinceRedraw.isValid() && m_sinceRedraw.elapsed() < kRedrawEveryMs)
        return false;
    m_sinceRedraw.start();
    return true;
}
