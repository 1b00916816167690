#include "controls/ui/wProgressBar.h"

#include "controls/ui/WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kProgressBarSize(352, 77);
// A job that can be cancelled gets a row for its Cancel button below the bar.
constexpr QSize kCancellableSize(352, 109);

// Drawn at the cancellable size; Cancel keeps to the bottom-right corner as the window changes.
const QList<LayoutRow> kProgressBarLayout = {
    {"action", makeControl<QLabel>, {20, 14, 312, 20}, kLeftTop, "Saving..."},
    {"ProgressBar1", makeControl<QProgressBar>, {20, 37, 312, 20}, kLeftTop | Anchor::Right},
    {"bCancel",
     makeControl<QPushButton>,
     {252, 73, 80, 24},
     kRightBottom,
     "Cancel",
     {},
     -1,
     LayoutRow::Hidden},
};

} // namespace

wProgressBar::wProgressBar(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QString());
    m_layout = new WindowLayout(this, kCancellableSize, kProgressBarLayout);
    m_action = m_layout->required<QLabel>(QStringLiteral("action"));
    m_bar = m_layout->required<QProgressBar>(QStringLiteral("ProgressBar1"));
    m_cancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &wProgressBar::cancel);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 0);
    setFixedSize(kProgressBarSize);

    const QRect over =
        parentWidget() ? parentWidget()->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    const int left = over.left() + over.width() / 2 - kProgressBarSize.width() / 2;
    const int top = over.top() + over.height() / 2 - kProgressBarSize.height() / 2;
    setGeometry(left, top, kProgressBarSize.width(), kProgressBarSize.height());
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
}

void wProgressBar::setCancellable(bool cancellable)
{
    m_cancellable = cancellable;
    m_cancel->setVisible(cancellable);
    setFixedSize(cancellable ? kCancellableSize : kProgressBarSize);
}

void wProgressBar::UpdateNow()
{
    repaint();
    QCoreApplication::processEvents();
}

void wProgressBar::finish()
{
    hide();
    deleteLater();
}

// Escape, and an attempt to close the window (which QDialog turns into reject()), cancel a job
// that can be cancelled; the window stays until the job closes it.
void wProgressBar::reject()
{
    if (m_cancellable)
        cancel();
}

void wProgressBar::cancel()
{
    m_cancelled = true;
    m_cancel->setEnabled(false);
}
