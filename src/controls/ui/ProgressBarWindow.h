#pragma once
// ProgressBarWindow: the progress seam's window on screen. Every long job's progress goes
// through ProgressWindow::open(parent); once install() has run (the application does it at
// start-up) that opens a wProgressBar over the job's window. Values are kept as they come and
// drawn when the seam's pacing says the window may redraw.

#include "controls/ui/wProgressBar.h"
#include "model/ProgressSeam.h"

#include <QPointer>

class ProgressBarWindow : public ProgressWindow
{
public:
    // parent: the job's window, or any object inside it; nullptr for none.
    explicit ProgressBarWindow(QObject* parent);
    ~ProgressBarWindow() override;

    // Makes wProgressBar the progress window of the application.
    static void install();

    void setLabel(const QString& text) override;
    QString label() const override;
    void setLabelTextSize(int points) override;
    void setMaximum(int maximum) override;
    int maximum() const override { return m_maximum; }
    void setValue(int value) override;
    int value() const override { return m_value; }
    void setCancellable(bool cancellable) override;
    bool wasCancelled() const override;
    void show() override;
    void updateNow() override;
    void close() override;

    wProgressBar* window() const { return m_window; }

private:
    void showValue();

    QPointer<wProgressBar> m_window;
    int m_maximum = 0;
    int m_value = 0;
    Pacing m_pacing;
};
