#pragma once
// wProgressBar: the small window long jobs put up while they run, a one-line status caption
// above a progress bar. It stands window-modal over the job's window, so the pool cannot be
// edited while the job runs, and offers Cancel (and Escape) when the job can stop part-way.
// Jobs drive it through the progress seam (ProgressBarWindow), not directly.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class WindowLayout;

class wProgressBar : public QDialog
{
    Q_OBJECT
public:
    // Centred horizontally over the parent's window; without one, on the screen. Visible from
    // the start, with a busy bar (maximum 0) until the job sets a maximum.
    explicit wProgressBar(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1() const { return m_bar; }
    QLabel* action() const { return m_action; }

    void setCancellable(bool cancellable);
    bool isCancellable() const { return m_cancellable; }
    bool wasCancelled() const { return m_cancelled; }

    // Redraws at once and lets the event loop run, so the window answers (Cancel) while the job
    // holds the thread. Called through the progress seam, which paces it by time.
    void UpdateNow();
    // Closes the window for good; only the job that opened it does.
    void finish();

protected:
    void reject() override;

private:
    void cancel();

    WindowLayout* m_layout;
    QLabel* m_action;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_cancellable = false;
    bool m_cancelled = false;
};
