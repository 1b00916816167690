/*
 * Builds the progress sheet from a fixed layout table. Set ties it to a window and shows it.
 * Update and Transfer refresh the texts and bar and bring the sheet back if it was hidden. Hide
 * clears everything for the next operation. Abort, or a cancel key through reject, disables the
 * button and calls abortRequested; the button stays disabled until Hide enables it again, so an
 * operation is asked to abort only once.
 */
#include "ftpmanager/ui/ProgressWin.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "ftpmanager/FtpPageRules.h"
#include "model/ui/WindowPlacer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr QSize kProgressWinSize(253, 123);

const QList<LayoutRow> kProgressWinLayout = {
    {"AbortButton", makeControl<QPushButton>, {167, 85, 69, 20}, kLeftTop, "Abort"},
    {"TaskField", makeControl<QLabel>, {14, 11, 222, 20}},
    {"ProgressField", makeControl<QLabel>, {14, 32, 222, 20}},
    {"TransferBar", makeControl<QProgressBar>, {14, 55, 222, 12}},
    {"TransferDetails", makeControl<QLabel>, {14, 69, 141, 20}},
};

} // namespace

ProgressWin::ProgressWin(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Progress"));
    m_layout = new WindowLayout(this, kProgressWinSize, kProgressWinLayout);
    m_AbortButton = m_layout->required<QPushButton>(QStringLiteral("AbortButton"));
    m_TaskField = m_layout->required<QLabel>(QStringLiteral("TaskField"));
    m_ProgressField = m_layout->required<QLabel>(QStringLiteral("ProgressField"));
    m_TransferBar = m_layout->required<QProgressBar>(QStringLiteral("TransferBar"));
    m_TransferDetails = m_layout->required<QLabel>(QStringLiteral("TransferDetails"));
    setFixedSize(kProgressWinSize);

    m_AbortButton->setFont(DesignFonts::System(13));
    // Without auto-default, Return does not press Abort; only a click or a cancel key does.
    m_AbortButton->setAutoDefault(false);
    QFont task = DesignFonts::System(13);
    task.setBold(true);
    m_TaskField->setFont(task);
    m_ProgressField->setFont(DesignFonts::System(11));
    m_TransferDetails->setFont(DesignFonts::System(11));
    // The step texts carry names from the server: shown as they are, never read as markup.
    for (QLabel* label : {m_TaskField, m_ProgressField, m_TransferDetails})
        label->setTextFormat(Qt::PlainText);
    m_TransferBar->setTextVisible(false);
    // An empty range shows the bar as busy until Transfer gives it real bounds.
    m_TransferBar->setRange(0, 0);
    m_TransferBar->setValue(0);
    connect(m_AbortButton, &QPushButton::clicked, this, &ProgressWin::AbortButton_Action);
}

void ProgressWin::Set(QWidget* window)
{
    // The top-level window is stored, not the widget passed in; Attach and modality work on that
    // window.
    Parent = window ? window->window() : nullptr;
    WindowPlacer::Attach(*this, Parent);
    setWindowModality(Qt::WindowModal);
    show();
}

void ProgressWin::Update(const QString& task, const QString& step)
{
    m_TaskField->setText(task);
    m_ProgressField->setText(step);
    showAgain();
}

void ProgressWin::Transfer(qint64 done, qint64 total, qint64)
{
    // FtpPageRules decides the bar's maximum, its value and the text beside it. The third count,
    // the piece, is not used here.
    const FtpPageRules::TransferShown shown = FtpPageRules::Transfer(done, total);
    m_TransferBar->setRange(0, shown.maximum);
    m_TransferBar->setValue(shown.value);
    m_TransferDetails->setText(shown.details);
    showAgain();
}

void ProgressWin::Hide()
{
    hide();
    // Re-enabled so the next operation can be aborted, and so reject presses it again.
    m_AbortButton->setEnabled(true);
    m_TaskField->clear();
    m_ProgressField->clear();
    m_TransferDetails->clear();
    // Back to the busy look that the constructor gives.
    m_TransferBar->setRange(0, 0);
    m_TransferBar->setValue(0);
}

void ProgressWin::showAgain()
{
    if (!isVisible())
        show();
}

void ProgressWin::AbortButton_Action()
{
    // Disabled before calling out, so a second click or cancel key cannot call abortRequested
    // again; reject checks this state.
    m_AbortButton->setEnabled(false);
    if (abortRequested)
        abortRequested();
}

// The cancel keys press Abort; the sheet itself stays until the page hides it.
void ProgressWin::reject()
{
    // QDialog::reject is not called, so Escape never hides the sheet itself.
    if (m_AbortButton->isEnabled())
        m_AbortButton->click();
}

void ProgressWin::closeEvent(QCloseEvent* event)
{
    // Cleared so Parent no longer names a window once the sheet has closed.
    Parent = nullptr;
    QDialog::closeEvent(event);
}
